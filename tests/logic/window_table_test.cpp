// Adding a window is its logic class, its Qt class and their tests: the
// compiler holds the window table, the Qt factory and the command line
// against each other, and these tests hold them against the sources, where
// a window declared but listed nowhere would otherwise go unseen.

#include "start/window_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace pwedit {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = PWEDIT_SOURCE_DIR;

std::string Text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each match of `pattern`'s first group in the files of `folders` (every
// folder of src/ when empty), with the file it is in.
std::multimap<std::string, std::string> Found(const std::regex& pattern,
                                              const std::vector<std::string>& folders,
                                              const std::string& extension) {
  std::multimap<std::string, std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSources)) {
    const fs::path relative = fs::relative(entry.path(), kSources);
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    if (!folders.empty() &&
        std::find(folders.begin(), folders.end(), relative.begin()->string()) == folders.end()) {
      continue;
    }
    const std::string text = Text(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
      found.emplace((*it)[1].str(), relative.generic_string());
    }
  }
  return found;
}

struct Declared {
  std::string logic;  // the class
  std::string form;
  std::string file;
};

// Every logic class that declares its window: the class the declaration
// stands in, and the form name it gives.
std::vector<Declared> DeclaredWindows() {
  const std::regex declaration(R"(\n *static constexpr WindowInfo kWindow\{\s*"([^"]*)\")");
  const std::regex opening(R"(class (\w+) (: [^{]*)?\{)");
  std::vector<Declared> declared;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSources)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
    const std::string text = Text(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
      std::string logic;
      const auto before = text.begin() + it->position();
      for (std::sregex_iterator c(text.begin(), before, opening); c != end; ++c) {
        logic = (*c)[1].str();
      }
      declared.push_back(
          {logic, (*it)[1].str(), fs::relative(entry.path(), kSources).generic_string()});
    }
  }
  return declared;
}

std::set<std::string> TableForms() {
  std::set<std::string> forms;
  for (WindowKind kind : AllWindows()) forms.emplace(kind.info().formName);
  return forms;
}

TEST(WindowTable, HoldsEveryWindowDeclaredOnceAndNothingElse) {
  const std::vector<Declared> declared = DeclaredWindows();
  ASSERT_FALSE(declared.empty()) << "no window declared under " << kSources;
  std::multiset<std::string> forms;
  for (const Declared& window : declared) {
    forms.insert(window.form);
    EXPECT_EQ(TableForms().count(window.form), 1u)
        << window.file << " declares the window " << window.logic << " (" << window.form
        << "), which is not a line of Windows in start/window_table.h";
  }
  EXPECT_EQ(std::set<std::string>(forms.begin(), forms.end()), TableForms());
  EXPECT_EQ(forms.size(), TableForms().size()) << "a form name declared twice";
}

// The logic classes the Qt windows bind against the classes that declare a
// window: the compiler checks the Qt classes the factory lists, this test
// also a Qt window class left out of it.
TEST(WindowTable, EveryQtWindowBindsADeclaredLogicAndEveryLogicHasOne) {
  const std::multimap<std::string, std::string> bound =
      Found(std::regex(R"(public TaskWindow \{[^}]*?using Logic = (\w+);)"), {"gui"}, ".h");
  std::set<std::string> logics, windows;
  for (const Declared& window : DeclaredWindows()) logics.insert(window.logic);
  for (const auto& [logic, file] : bound) {
    EXPECT_EQ(bound.count(logic), 1u) << logic << " is bound by more than one Qt window";
    EXPECT_EQ(logics.count(logic), 1u)
        << file << " binds " << logic << ", which declares no window";
    windows.insert(logic);
  }
  EXPECT_EQ(windows, logics);
  EXPECT_EQ(windows.size(), AllWindows().size());
  // Every Qt window class names its logic.
  const std::multimap<std::string, std::string> derived =
      Found(std::regex(R"(class (\w+) : public TaskWindow)"), {"gui"}, ".h");
  EXPECT_EQ(derived.size(), bound.size());
}

// A command reaches a window only through WithWindow, whose context comes
// from the window's own row: no command builds a window's context itself.
TEST(WindowTable, CommandsReachWindowsOnlyThroughTheirDeclaration) {
  const std::multimap<std::string, std::string> contexts =
      Found(std::regex(R"(\b(ContextFor|SlotSource|CurrentSlot)\b)"), {"cli"}, ".cpp");
  for (const auto& [call, file] : contexts) ADD_FAILURE() << file << " uses " << call;
  EXPECT_FALSE(Found(std::regex(R"(WithWindow<(\w+)>)"), {"cli"}, ".cpp").empty());
}

}  // namespace
}  // namespace pwedit
