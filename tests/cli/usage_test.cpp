// Help for every command, and the exit code 2 of a command line that does
// not parse, which must leave every file alone.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

using Args = std::vector<std::string>;

// Joins the words with single spaces, so {"roster", "show"} gives "roster show" and an empty list
// gives "". The result serves as a trace label, and in the help test also as part of the usage
// text expected, so a change to the separator breaks that comparison.
std::string Joined(const Args& args) {
  std::string text;
  for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg;
  return text;
}

TEST(Usage, TopHelpNamesEveryCommandAndItsArguments) {
  TempFolder folder;
  const CliRun run = RunCliIn(folder.path(), {"--help"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  // Each text is looked for anywhere in the output, so the layout and order of the help may
  // change, but a command and its argument must stay next to each other: "show FED NAME" does not
  // satisfy "show NAME".
  for (const char* text :
       {"path", "slots", "roster", "show NAME", "delete NAME", "background", "show FED NAME",
        "managers", "alterego", "lookup NAME", "export", "demo", "-C DIR", "--slot N"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
}

TEST(Usage, EveryCommandHasItsOwnHelp) {
  const struct {
    Args command;
    // Compared for equality below, so false is a demand too: the help of such a command must not
    // mention the "--" rule.
    bool takesName;
  } commands[] = {
      {{"path"}, false},
      {{"path", "set"}, false},
      {{"slots"}, false},
      {{"roster"}, false},
      {{"roster", "list"}, false},
      {{"roster", "show"}, true},
      {{"roster", "add"}, false},
      {{"roster", "delete"}, true},
      {{"background"}, false},
      {{"background", "list"}, false},
      {{"background", "show"}, true},
      {{"managers"}, false},
      {{"managers", "list"}, false},
      {{"alterego"}, false},
      {{"alterego", "list"}, false},
      {{"alterego", "lookup"}, true},
      {{"export"}, true},
      {{"demo"}, false},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(Joined(c.command));
    // No game is written into the folder, so help must answer without one.
    TempFolder folder;
    Args args = c.command;
    args.push_back("--help");
    const CliRun run = RunCliIn(folder.path(), args);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("Usage: pwedit-cli " + Joined(c.command)), std::string::npos) << run.out;
    // A name that looks like an option needs "--"; the help says how.
    EXPECT_EQ(run.out.find("after \"--\"") != std::string::npos, c.takesName) << run.out;
  }
}

TEST(Usage, CommandLinesThatDoNotParseExitWithTwoAndChangeNothing) {
  // Federation words are matched with their case: "ecw" is accepted elsewhere, "ECW" is refused
  // here. The first row is an empty command line.
  const Args cases[] = {
      {},
      {"bogus"},
      {"roster"},
      {"roster", "bogus"},
      {"roster", "show"},
      {"roster", "show", "-Dash"},
      {"roster", "delete"},
      {"roster", "delete", "--all"},
      {"roster", "add", "extra"},
      {"roster", "list", "extra"},
      {"background"},
      {"background", "list"},
      {"background", "list", "wwf"},
      {"background", "list", "ECW"},
      {"background", "show", "ecw"},
      {"background", "show", "nowhere", "Somebody"},
      {"managers"},
      {"alterego", "lookup"},
      {"export"},
      {"demo"},
      {"--slot", "0", "roster", "list"},
      {"--slot", "5", "roster", "add"},
      {"--slot", "two", "roster", "add"},
      // Not the decimal a player means: CLI11 alone reads these as 3.
      {"--slot", "0x3", "roster", "add"},
      {"--slot", "0b11", "roster", "add"},
      {"-C"},
  };
  for (const Args& args : cases) {
    SCOPED_TRACE(Joined(args));
    // A fresh game for each row keeps a change made by one command line from hiding or causing a
    // failure in the next.
    CliGame game;
    game.writeDemo();
    const fs::path roster = game.slotFile(1, "Controlled/yourfed.pw1");
    const std::string before = ReadBytes(roster);
    // The roster's bytes show an edit in place; the listing shows files added or removed elsewhere
    // in the game folder.
    const std::string folderBefore = ListFolder(game.folder());
    const CliRun run = game.run(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    // rfind from position 0 can match only at the start, so 0 means the message begins with the
    // program's name.
    EXPECT_EQ(run.err.rfind("pwedit-cli: ", 0), 0u) << run.err;
    EXPECT_EQ(ReadBytes(roster), before);
    EXPECT_EQ(ListFolder(game.folder()), folderBefore);
  }
}

// A slot number is the decimal typed: "03" is slot 3, not octal.
TEST(Usage, ASlotNumberIsReadAsTheDecimalTyped) {
  CliGame game;
  game.writeDemo();
  const CliRun three = game.run({"--slot", "3", "roster", "list"});
  ASSERT_EQ(three.code, 0) << three.err;
  // Slot 3 must list differently from the default slot, or the last check would also pass if
  // "--slot" were ignored.
  ASSERT_NE(three.out, game.run({"roster", "list"}).out);
  EXPECT_EQ(game.run({"--slot", "03", "roster", "list"}).out, three.out);
}

}  // namespace
}  // namespace pwtest
