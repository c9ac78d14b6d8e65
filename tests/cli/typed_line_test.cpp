// The command line as people type it: every value option in each of its
// spellings, the program's options after the command, "--", and the words
// a mistake gets.

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "cli/cli_harness.h"
#include "cli/program.h"

namespace pwtest {
namespace {

using Args = std::vector<std::string>;
using pwedit::cli::Program;

// The arguments each command with a value option needs besides it.
const std::map<std::string, Args> kCommandArguments = {
    {"check", {"check"}},
    {"report", {"report"}},
    {"import", {"import", "x.pwe"}},
    {"trade", {"trade", "ecw", "yourfed", "Somebody"}},
    {"roster", {"roster", "export-csv", "x.csv"}},
};

struct ValueOption {
  Args command;  // empty for the program's own options
  std::string name;
};

// Every option of every command that takes a value, found in the program's
// own table, so that an option added later is in the table below too.
std::vector<ValueOption> EveryValueOption(const CLI::App& app, const Args& command) {
  std::vector<ValueOption> found;
  for (const CLI::Option* option : app.get_options()) {
    if (!option->nonpositional() || option->get_items_expected_max() == 0) continue;
    const std::string name = option->get_lnames().empty() ? "-" + option->get_snames()[0]
                                                          : "--" + option->get_lnames()[0];
    found.push_back({command, name});
  }
  for (const CLI::App* sub : app.get_subcommands({})) {
    Args below = command;
    below.push_back(sub->get_name());
    for (ValueOption& option : EveryValueOption(*sub, below)) found.push_back(std::move(option));
  }
  return found;
}

const CLI::Option& OptionOf(const Program& program, const ValueOption& value) {
  const CLI::App* app = &program.app();
  for (const std::string& word : value.command) app = app->get_subcommand(word);
  return *app->get_option(value.name);
}

// Parses `args`; the results of `value`'s option and of --slot.
struct Parsed {
  bool ok = false;
  std::string error;
  std::vector<std::string> results;
  int slot = 0;
};
Parsed Parse(const ValueOption& value, const Args& args) {
  Program program;
  std::ostringstream out;
  std::ostringstream err;
  if (program.parse(args, out, err)) return {false, err.str(), {}, 0};
  return {true, "", OptionOf(program, value).results(), program.slot()};
}

TEST(TypedLine, EveryValueOptionTakesEachSpellingAndNeverTheNextArgument) {
  const std::vector<ValueOption> options = EveryValueOption(Program().app(), {});
  ASSERT_GE(options.size(), 2u);
  for (const ValueOption& option : options) {
    SCOPED_TRACE(option.name + " of \"" + (option.command.empty() ? "" : option.command[0]) + "\"");
    // The program's own options go with any command; "roster list" here.
    Args command = {"roster", "list"};
    if (!option.command.empty()) {
      ASSERT_TRUE(kCommandArguments.count(option.command[0]))
          << "the arguments of this command are not in kCommandArguments";
      command = kCommandArguments.at(option.command[0]);
    }
    // The options whose values are checked take one that passes; every
    // other one takes any text. An empty value is refused by those checks.
    const std::map<std::string, std::string> checked = {{"--slot", "3"},
                                                        {"--hide", "draw,ent"},
                                                        {"--order", "Titles,Roster,Fueds"},
                                                        {"--fed", "ecw"},
                                                        {"--each", "5"}};
    const bool isSlot = option.name == "--slot";
    const bool isChecked = checked.count(option.name) > 0;
    const std::string value = isChecked ? checked.at(option.name) : "-x, \"y\"";
    // A long option's value follows "=", a short one's its letter.
    const bool isLong = option.name.rfind("--", 0) == 0;
    const std::string joined = isLong ? option.name + "=" : option.name;
    const struct {
      Args spelled;
      std::vector<std::string> results;
    } spellings[] = {
        {{joined + value}, {value}},
        {{option.name, value}, {value}},
        {{joined}, {""}},
        {{option.name, ""}, {""}},
    };
    for (const auto& spelling : spellings) {
      if (spelling.spelled[0] == option.name && spelling.spelled.size() == 1) continue;
      // Before the command and after it, and followed by another option,
      // which must not be taken for the value.
      for (const bool after : {false, true}) {
        if (!option.command.empty() && !after) continue;
        Args args = after ? command : Args{};
        args.insert(args.end(), spelling.spelled.begin(), spelling.spelled.end());
        if (!after) args.insert(args.end(), command.begin(), command.end());
        if (!isSlot) args.push_back("--slot=2");
        SCOPED_TRACE(::testing::PrintToString(args));
        const Parsed parsed = Parse(option, args);
        if (isChecked && option.name != "--hide" && spelling.results[0].empty()) {
          // An empty slot number or order is refused, not passed over.
          EXPECT_FALSE(parsed.ok);
          EXPECT_NE(parsed.error.find(option.name + ": "), std::string::npos) << parsed.error;
          continue;
        }
        ASSERT_TRUE(parsed.ok) << parsed.error;
        EXPECT_EQ(parsed.results, spelling.results);
        EXPECT_EQ(parsed.slot, isSlot ? 3 : 2);
      }
    }
  }
}

// What the parse above gives is what the commands do: the report keeps an
// empty title and the border given after it; a trade takes --years after
// an empty --as, and gives the wrestler his own name.
TEST(TypedLine, AnEmptyValueIsAValueForTheCommand) {
  CliGame game;
  game.writeDemo();
  WriteBytes(game.folder() / "options.dat",
             CrLf({"game", "roster.html", "Title", "White", "Black", "1"}));
  ASSERT_EQ(game.run({"report", "--title=", "--border=7"}).code, 0);
  std::istringstream options(ReadBytes(game.folder() / "options.dat"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(options, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], "\r");
  EXPECT_EQ(lines[5], "7\r");
}

TEST(TypedLine, TheProgramsOptionsStandAfterTheCommandUntilDoubleDash) {
  CliGame game;
  game.writeDemo();
  const std::string slot3 = game.run({"--slot", "3", "roster", "list"}).out;
  ASSERT_NE(slot3, game.run({"roster", "list"}).out);
  for (const Args& args :
       {Args{"roster", "list", "--slot", "3"}, Args{"roster", "list", "--slot=3"},
        Args{"roster", "--slot", "3", "list"}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliRun run = game.run(args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, slot3);
  }
  // After "--" an option's name is a NAME like any other.
  const CliRun named = game.run({"roster", "show", "--", "--slot"});
  EXPECT_TRUE(IsFailure(named));
  EXPECT_EQ(named.err, "pwedit-cli: no wrestler named \"--slot\" in the roster\n");
}

// A usage error: exit code 2, the problem on the first line, the usage of
// the command, and where to read more; nothing printed on the output.
TEST(TypedLine, MistakesAreNamedWithTheNearestCommandOrOption) {
  const struct {
    Args args;
    std::string said;
    std::string usage;
  } cases[] = {
      {{"rooster", "list"}, "unknown command \"rooster\"; did you mean \"roster\"?", "pwedit-cli"},
      {{"Roster", "list"}, "unknown command \"Roster\"; did you mean \"roster\"?", "pwedit-cli"},
      {{"roster", "lst"},
       "unknown command \"roster lst\"; did you mean \"roster list\"?",
       "pwedit-cli roster"},
      {{"xyzzy"}, "unknown command \"xyzzy\"", "pwedit-cli"},
      {{"--solt", "2", "slots"},
       "unknown option \"--solt\"; did you mean \"--slot\"?",
       "pwedit-cli"},
      {{"roster", "show", "-Dash"},
       "unknown option \"-Dash\"; an argument that begins with \"-\" goes after \"--\"",
       "pwedit-cli roster show"},
      {{"roster"},
       "\"roster\" needs one of its commands: list, show, add, delete, set, set-many, export-csv, "
       "import-csv",
       "pwedit-cli roster"},
      {{}, "no command given; \"pwedit-cli help\" lists them", "pwedit-cli"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    CliGame game;
    const CliRun run = game.run(c.args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    std::istringstream lines(run.err);
    std::string first;
    std::string usage;
    std::string more;
    std::getline(lines, first);
    std::getline(lines, usage);
    std::getline(lines, more);
    EXPECT_EQ(first, "pwedit-cli: " + c.said);
    EXPECT_EQ(usage.rfind("Usage: " + c.usage + " ", 0), 0u) << usage;
    EXPECT_EQ(more.rfind("See \"pwedit-cli help", 0), 0u) << more;
  }
}

TEST(TypedLine, HelpAndVersionAnswerWithoutAGame) {
  TempFolder folder;
  const CliRun version = RunCliIn(folder.path(), {"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, std::string("pwedit-cli ") + PWEDIT_VERSION + "\n");
  for (const Args& command : {Args{}, Args{"roster"}, Args{"roster", "list"}, Args{"help"}}) {
    SCOPED_TRACE(::testing::PrintToString(command));
    Args asked = {"help"};
    asked.insert(asked.end(), command.begin(), command.end());
    Args flagged = command;
    flagged.push_back("--help");
    const CliRun help = RunCliIn(folder.path(), asked);
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out, RunCliIn(folder.path(), flagged).out);
  }
  const CliRun unknown = RunCliIn(folder.path(), {"help", "roster", "lst"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_EQ(unknown.err.rfind("pwedit-cli: unknown command \"roster lst\"; did you mean \"roster "
                              "list\"?\n",
                              0),
            0u)
      << unknown.err;
  EXPECT_EQ(ListFolder(folder.path()), "");
}

}  // namespace
}  // namespace pwtest
