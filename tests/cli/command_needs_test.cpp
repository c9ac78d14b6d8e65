// What every command says when the game cannot be found, or its slot holds
// no saved game: the same words whichever command meets it, with what to do.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

using Args = std::vector<std::string>;

// A command of each group that reads or writes the game, with its arguments.
const Args kGameCommands[] = {
    {"roster", "list"},
    {"roster", "show", "Somebody"},
    {"roster", "delete", "Somebody"},
    {"roster", "set", "Somebody", "morale=1"},
    {"roster", "add"},
    {"injured"},
    {"heal"},
    {"background", "list", "ecw"},
    {"managers", "list"},
    {"alterego", "add", "Somebody", "Ego"},
    {"export", "Somebody"},
    {"import", "x.pwe"},
    {"move", "up", "Somebody"},
    {"report"},
    {"trade", "ecw", "yourfed", "Somebody"},
    {"header"},
    {"titles"},
    {"feuds"},
    {"slots"},
};

TEST(CommandNeeds, AMissingOptionsFileOrGameFolderIsSaidAlikeByEveryCommand) {
  const struct {
    const char* what;
    std::optional<std::string> options;
    std::string said;
  } cases[] = {
      {"no options.dat", std::nullopt, "no game folder is set ("},
      {"an empty options.dat", "", "no game folder is set ("},
      {"a game folder that is not there", CrLf({"elsewhere"}),
       "the game folder \"elsewhere\" that options.dat names is not there; "},
  };
  for (const auto& c : cases) {
    for (const Args& args : kGameCommands) {
      SCOPED_TRACE(std::string(c.what) + ": " + ::testing::PrintToString(args));
      CliGame game;
      game.writeDemo();
      fs::remove(game.folder() / "options.dat");
      if (c.options) WriteBytes(game.folder() / "options.dat", *c.options);
      const std::string before = ListFolder(game.folder());
      const CliRun run = game.run(args);
      EXPECT_TRUE(IsFailure(run));
      EXPECT_EQ(run.err.rfind("pwedit-cli: " + c.said, 0), 0u) << run.err;
      EXPECT_NE(run.err.find("; give the folder Promotion Wars is installed in with "
                             "\"pwedit-cli path set FOLDER\"\n"),
                std::string::npos)
          << run.err;
      EXPECT_EQ(ListFolder(game.folder()), before);
    }
  }
}

// The demo's slot 2 is empty, as the game leaves one: no folder, and the
// title "No Saved Game".
TEST(CommandNeeds, AnEmptySlotIsSaidToHoldNoSavedGame) {
  for (const Args& args : kGameCommands) {
    if (args[0] == "slots") continue;
    SCOPED_TRACE(::testing::PrintToString(args));
    CliGame game;
    game.writeDemo();
    Args inSlot2 = args;
    inSlot2.insert(inSlot2.end(), {"--slot", "2"});
    const std::string before = ListFolder(game.folder());
    const CliRun run = game.run(inSlot2);
    EXPECT_TRUE(IsFailure(run));
    EXPECT_EQ(run.err,
              "pwedit-cli: slot 2 holds no saved game (\"No Saved Game\" in saveslots.pw1); "
              "\"pwedit-cli slots\" lists the slots, --slot N picks one\n");
    EXPECT_EQ(ListFolder(game.folder()), before);
  }
}

// Every command given a name that is not there fails, and names the one
// that differs from it only in letter case.
TEST(CommandNeeds, ANameNotThereFailsAndNamesItsTwinInAnotherCase) {
  CliGame game;
  game.writeDemo();
  const std::string first =
      game.run({"roster", "list"}).out.substr(0, game.run({"roster", "list"}).out.find('\n'));
  std::string lower = first;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ASSERT_NE(lower, first);
  const std::string hint =
      "names are matched exactly, letter case included: \"" + first + "\" is there";
  const Args commands[] = {
      {"roster", "show", lower},
      {"roster", "delete", lower},
      {"roster", "set", lower, "morale=1"},
      {"export", lower},
      {"move", "up", lower},
      {"move", "down", lower},
      {"alterego", "add", lower, "Ego"},
  };
  for (const Args& args : commands) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const std::string before = ListFolder(game.folder());
    const std::string roster = ReadBytes(game.slotFile(1, kRoster));
    const CliRun run = game.run(args);
    EXPECT_TRUE(IsFailure(run));
    EXPECT_NE(run.err.find(hint), std::string::npos) << run.err;
    EXPECT_EQ(ListFolder(game.folder()), before);
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), roster);
  }
}

}  // namespace
}  // namespace pwtest
