/*
 * Builds a uniquely named folder for a test, clears it away again, and turns folder contents into
 * sorted text that a test can compare before and after a step.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "gamedata/history_record.h"

namespace pwtest {

TempFolder::TempFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  // Parameterized tests have slashes in their names, which would nest folders: "A/Suite.Name/0"
  // becomes "A_Suite.Name_0".
  std::replace(name.begin(), name.end(), '/', '_');
  std::random_device random;
  path_ = fs::temp_directory_path() /
          ("pwedit-" + name + "-" + std::to_string(random()) + std::to_string(random()));
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // A test may have taken away the owner's rights to this folder, which would stop the removal.
  // Both calls report through ec, since a destructor must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

fs::path TempFolder::make(std::string_view relative) const {
  const fs::path full = (path_ / fs::path(std::string(relative))).make_preferred();
  // Only the parents are made; the last part of the path is left for the test to create.
  fs::create_directories(full.parent_path());
  return full;
}

std::string CrLf(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) {
    out.append(line);
    out.append("\r\n");
  }
  return out;
}

std::string ListFolder(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order, so sorting keeps the text comparable.
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& name : names) out += name + "\n";
  return out;
}

std::string Snapshot(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // An entry's records of versions are not files of the game.
    const fs::path name = entry.path().filename();
    if (entry.is_regular_file() && name != pwedit::kEntryRecord && name != pwedit::kAfterRecord) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  std::string text;
  for (const fs::path& file : files) {
    // Relative paths with forward slashes let snapshots of different folders match.
    text += fs::relative(file, folder).generic_string() + "\n" + ReadBytes(file) + "\n";
  }
  return text;
}

}  // namespace pwtest
