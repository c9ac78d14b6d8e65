// demo DIR: the demo game written by the command, found by the commands
// that follow, and never written over a game.

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

// Runs the demo command in-process on temporary folders and judges it by its exit code, its output
// and the files it leaves. The target is taken from the working folder, which -C moves, unless it
// is absolute. Once written and set as the game folder, the game must serve the commands that read
// a slot. Where a game already stands, or no folder can be made, the run must fail and leave what
// was there.
TEST(DemoCommand, WritesBelowTheWorkingFolderSilently) {
  TempFolder start;
  fs::create_directories(start.path() / "work");
  EXPECT_TRUE(IsSilentSuccess(RunCliIn(start.path(), {"-C", "work", "demo", "game"})));
  EXPECT_TRUE(fs::exists(start.path() / "work" / "game" / "saveslots.pw1"));
  EXPECT_FALSE(fs::exists(start.path() / "game"));

  TempFolder other;
  const fs::path absolute = other.path() / "elsewhere";
  EXPECT_TRUE(IsSilentSuccess(RunCliIn(start.path(), {"demo", absolute.string()})));
  // The same game, whichever way the folder was named.
  EXPECT_EQ(Snapshot(absolute), Snapshot(start.path() / "work" / "game"));
}

TEST(DemoCommand, TheGameWorksWithTheOtherCommands) {
  TempFolder start;
  EXPECT_TRUE(IsSilentSuccess(RunCliIn(start.path(), {"demo", "game"})));
  // The commands below find the game through the folder set here, so this has to come before them.
  EXPECT_TRUE(IsSilentSuccess(RunCliIn(start.path(), {"path", "set", "game"})));
  const CliRun slots = RunCliIn(start.path(), {"slots"});
  EXPECT_EQ(slots.code, 0);
  EXPECT_EQ(std::count(slots.out.begin(), slots.out.end(), '\n'), 4);
  // Slot 2 is left out because the demo leaves it empty, and a roster or managers listing fails on
  // a slot with no saved game.
  for (const char* slot : {"1", "3"}) {
    for (const std::vector<std::string>& command : {std::vector<std::string>{"roster", "list"},
                                                    {"managers", "list"},
                                                    {"background", "list", "otherbig"},
                                                    {"background", "list", "ecw"},
                                                    {"background", "list", "otherindy"}}) {
      std::vector<std::string> args{"--slot", slot};
      args.insert(args.end(), command.begin(), command.end());
      const CliRun run = RunCliIn(start.path(), args);
      EXPECT_EQ(run.code, 0) << slot << " " << command[0] << ": " << run.err;
      EXPECT_FALSE(run.out.empty()) << slot << " " << command[0];
    }
  }
}

TEST(DemoCommand, RefusesAFolderHoldingAGame) {
  // The second spelling differs only in letter case, so a game must be recognised even where the
  // file system tells the two names apart.
  for (const char* titles : {"saveslots.pw1", "SaveSlots.PW1"}) {
    SCOPED_TRACE(titles);
    TempFolder start;
    WriteBytes(start.path() / "game" / titles, CrLf({"Mine", "Mine too", "x", "y"}));
    WriteBytes(start.path() / "game" / "save1" / "Controlled" / "yourfed.pw1", "precious\r\n");
    const std::string before = Snapshot(start.path());
    EXPECT_TRUE(IsFailure(RunCliIn(start.path(), {"demo", "game"})));
    EXPECT_EQ(Snapshot(start.path()), before);
  }
  TempFolder start;
  // A game that demo wrote itself counts as a game too: the second run is refused.
  EXPECT_TRUE(IsSilentSuccess(RunCliIn(start.path(), {"demo", "game"})));
  const std::string written = Snapshot(start.path());
  EXPECT_TRUE(IsFailure(RunCliIn(start.path(), {"demo", "game"})));
  EXPECT_EQ(Snapshot(start.path()), written);
}

TEST(DemoCommand, FailsWhereNoFolderCanBeMade) {
  TempFolder start;
  WriteBytes(start.path() / "plain-file", "not a folder\r\n");
  // Three ways to have no folder: the target is a plain file, its parent is one, or the name is
  // empty.
  EXPECT_TRUE(IsFailure(RunCliIn(start.path(), {"demo", "plain-file"})));
  EXPECT_TRUE(IsFailure(RunCliIn(start.path(), {"demo", "plain-file/game"})));
  EXPECT_TRUE(IsFailure(RunCliIn(start.path(), {"demo", ""})));
  EXPECT_EQ(ReadBytes(start.path() / "plain-file"), "not a folder\r\n");
}

}  // namespace
}  // namespace pwtest
