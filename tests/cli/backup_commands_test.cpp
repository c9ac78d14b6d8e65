// backups and backups restore NAME: a change of a command is preceded by
// its backup, which the listing shows and a restore puts back.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

class BackupCommands : public ::testing::Test {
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

TEST_F(BackupCommands, AChangeIsBackedUpListedAndRestoredByteForByte) {
  const std::string before = game.rosterBytes();
  EXPECT_TRUE(IsSilentSuccess(game.run({"backups"})));
  // A command that only reads makes none.
  ASSERT_EQ(game.run({"injured"}).code, 0);
  EXPECT_TRUE(Names().empty());

  ASSERT_TRUE(IsSilentSuccess(game.run({"heal"})));
  ASSERT_NE(game.rosterBytes(), before);
  const CliRun listed = game.run({"backups"});
  ASSERT_EQ(listed.code, 0);
  const std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 1u);
  // name, slot, time, size
  const std::size_t size = before.size() + ReadBytes(game.game() / "saveslots.pw1").size() +
                           ReadBytes(game.folder() / "options.dat").size();
  const std::string name = names[0];
  EXPECT_EQ(listed.out.substr(0, 8), "save1-20");
  EXPECT_NE(listed.out.find("  save1  20"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("  " + std::to_string(size) + " bytes\n"), std::string::npos)
      << listed.out;

  ASSERT_TRUE(IsSilentSuccess(game.run({"backups", "restore", name})));
  EXPECT_EQ(game.rosterBytes(), before);
  // The healed state it replaced was backed up first, and is listed first.
  const std::vector<std::string> after = Names();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[1], name);
  EXPECT_NE(ReadBytes(game.folder() / "backups" / after[0] / std::string(kRoster)), before);
}

TEST_F(BackupCommands, NoChangeWithoutItsBackup) {
  WriteBytes(game.folder() / "backups", "a file where the folder should be");
  const std::string before = game.rosterBytes();
  const CliRun run = game.run({"heal"});
  EXPECT_TRUE(IsFailure(run));
  EXPECT_NE(run.err.find("the backup of save1 could not be made"), std::string::npos) << run.err;
  EXPECT_EQ(game.rosterBytes(), before);
}

TEST_F(BackupCommands, RestoreOfAnUnknownNameFailsAndChangesNothing) {
  const std::string before = Snapshot(game.folder());
  for (const char* name : {"save1-20260101-000000", "../game", ""}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsFailure(game.run({"backups", "restore", name})));
    EXPECT_EQ(Snapshot(game.folder()), before);
  }
  EXPECT_EQ(game.run({"backups", "restore"}).code, 2);
}

}  // namespace
}  // namespace pwtest
