// history, backups and their restore: a change of a command is preceded by
// its entry in the history, which the listings show and a restore puts
// back.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

class HistoryCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    game.writeTitles({"First", "No Saved Game", "No Saved Game", "No Saved Game"});
    // A roster with a cut-off last record and no line end at its last line:
    // the restore must give back these bytes, not a cleaned copy.
    game.put(
        1, kRoster,
        JoinRecords({RosterHeader(), With(Wrestler("Hurt"), pwedit::RosterField::injury, "3")}) +
            "Half\r\nrecord");
  }
  // The names `backups` lists, one per line, first in each line.
  std::vector<std::string> Names() const {
    const CliRun run = game.run({"backups"});
    EXPECT_EQ(run.code, 0) << run.err;
    std::vector<std::string> names;
    for (std::size_t start = 0; start < run.out.size();) {
      const std::size_t end = run.out.find('\n', start);
      names.push_back(run.out.substr(start, run.out.find(' ', start) - start));
      start = end + 1;
    }
    return names;
  }
  CliGame game;
};

TEST_F(HistoryCommands, AChangeIsRecordedListedAndRestoredByteForByte) {
  const std::string before = game.rosterBytes();
  EXPECT_TRUE(IsSilentSuccess(game.run({"backups"})));
  EXPECT_TRUE(IsSilentSuccess(game.run({"history"})));
  // A command that only reads makes none.
  ASSERT_EQ(game.run({"injured"}).code, 0);
  EXPECT_TRUE(Names().empty());

  // The roster ends inside a record: heal says so.
  ASSERT_TRUE(IsSuccessWarning(game.run({"heal"}), "its last wrestler is cut short"));
  ASSERT_NE(game.rosterBytes(), before);
  const CliRun listed = game.run({"backups"});
  ASSERT_EQ(listed.code, 0);
  ASSERT_EQ(Names(), std::vector<std::string>{"1"});
  // name, slot, time, size
  const std::size_t size = before.size() + ReadBytes(game.game() / "saveslots.pw1").size() +
                           ReadBytes(game.folder() / "options.dat").size();
  EXPECT_EQ(listed.out.substr(0, 10), "1  save1  ");
  EXPECT_NE(listed.out.find("  " + std::to_string(size) + " bytes\n"), std::string::npos)
      << listed.out;
  const CliRun history = game.run({"history"});
  ASSERT_EQ(history.code, 0);
  EXPECT_EQ(history.out.substr(0, 2), "1\t");
  EXPECT_NE(history.out.find("\tsave1\tRoster: Hurt, Injury 3 to 0\n"), std::string::npos)
      << history.out;

  ASSERT_TRUE(IsSilentSuccess(game.run({"backups", "restore", "1"})));
  EXPECT_EQ(game.rosterBytes(), before);
  // The healed state it replaced was recorded first, and is listed first.
  EXPECT_EQ(Names(), (std::vector<std::string>{"2", "1"}));
  EXPECT_NE(ReadBytes(game.folder() / "history" / "2-save1" / "yourfed.pw1"), before);
  EXPECT_NE(game.run({"history"}).out.find("2\t"), std::string::npos);
  EXPECT_NE(game.run({"history"}).out.find("\tsave1\tRestore of entry 1\n"), std::string::npos);
}

TEST_F(HistoryCommands, NoChangeWithoutItsEntry) {
  WriteBytes(game.folder() / "history", "a file where the folder should be");
  const std::string before = game.rosterBytes();
  const CliRun run = game.run({"heal"});
  EXPECT_TRUE(IsFailure(run));
  EXPECT_NE(run.err.find("the history entry of save1 could not be made, so nothing was changed"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(game.rosterBytes(), before);
}

TEST_F(HistoryCommands, RestoreOfAnUnknownNameFailsAndChangesNothing) {
  const std::string before = Snapshot(game.folder());
  for (const char* name : {"save1-20260101-000000", "../game", "", "7"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsFailure(game.run({"backups", "restore", name})));
    EXPECT_EQ(Snapshot(game.folder()), before);
  }
  EXPECT_EQ(game.run({"backups", "restore"}).code, 2);
}

}  // namespace
}  // namespace pwtest
