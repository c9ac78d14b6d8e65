/*
 * Checks listing and restoring the backups of a save slot through a BackupList. SetUp makes two
 * backups with different roster contents and then changes the live roster, so the bytes show which
 * state is in place. A restore takes three calls in order: list, choose a row, then answer the
 * yes/no question that RestoreChosen returns.
 */
#include "mainwindow/backup_list.h"

#include <gtest/gtest.h>

#include "logic/game_fixture.h"

namespace pwtest {
namespace {

using pwedit::BackupList;
using pwedit::Outcome;

class BackupListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeRosterAt(1, "first state\r\n");
    ASSERT_TRUE(
        pwedit::BackUpSlot(game.workspace(), pwedit::kFirstSlot, {2026, 12, 22, 10, 15, 0}));
    writeRosterAt(1, "second state\r\n");
    ASSERT_TRUE(pwedit::BackUpSlot(game.workspace(), pwedit::kFirstSlot, {2026, 12, 22, 11, 0, 0}));
    writeRosterAt(1, "now\r\n");
  }
  void writeRosterAt(int slot, const std::string& bytes) const {
    WriteBytes(game.roster(slot), bytes);
  }
  GameFolder game;
  // Members are initialised in declaration order, so game must stay above list. The clock is fixed
  // at 12:00, later than both backups, so the backup made during a restore sorts first under a
  // known time.
  BackupList list{game.workspace(), [] { return pwedit::BackupTime{2026, 12, 22, 12, 0, 0}; }};
};

TEST_F(BackupListTest, ListsNewestFirstAndRestoresTheChosenOneOnYes) {
  ASSERT_TRUE(list.ListBackups());
  ASSERT_EQ(list.rows().size(), 2u);
  // The size is summed from the files because it covers more than the roster: the roster copy, 14
  // bytes here, plus saveslots.pw1 and options.dat.
  EXPECT_EQ(list.rows()[0],
            "save1   2026-12-22 11:00:00   " +
                std::to_string(
                    ReadBytes(game.work() / "backups/save1-20261222-110000/Controlled/yourfed.pw1")
                        .size() +
                    ReadBytes(game.game() / "saveslots.pw1").size() +
                    ReadBytes(game.work() / "options.dat").size()) +
                " bytes   (save1-20261222-110000)");
  list.ChooseBackup(1);
  const Outcome asked = list.RestoreChosen();
  const auto* question = asked.find<pwedit::AskYesNo>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->question,
            "Put save1 back as it was at 2026-12-22 10:15:00? The slot as it is now is backed up "
            "first, and the windows open on the game close.");
  // No leaves the slot as it is.
  EXPECT_TRUE(question->answer(false).steps().empty());
  EXPECT_EQ(game.rosterBytes(), "now\r\n");

  const Outcome restored = question->answer(true);
  ASSERT_TRUE(restored) << restored.message();
  EXPECT_EQ(game.rosterBytes(), "first state\r\n");
  // The windows on the game close, the folder chooser aside, and the main
  // window shows the titles again; the state replaced is listed first.
  const auto* closed = restored.find<pwedit::CloseWindows>();
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->kinds.size(), pwedit::kWindowKindCount - 1);
  EXPECT_EQ(
      std::count(closed->kinds.begin(), closed->kinds.end(), pwedit::WindowKind::FolderChooser), 0);
  EXPECT_TRUE(restored.has<pwedit::ReloadMainWindow>());
  ASSERT_EQ(list.rows().size(), 3u);
  // The first 30 characters are the slot, the time and their spacing: 5 + 3 + 19 + 3. The row is
  // there without another ListBackups call.
  EXPECT_EQ(list.rows()[0].substr(0, 30), "save1   2026-12-22 12:00:00   ");
}

TEST_F(BackupListTest, NothingChosenOrNothingKeptIsSaid) {
  ASSERT_TRUE(list.ListBackups());
  // Only rows 0 and 1 exist, so choosing row 5 counts as choosing nothing.
  list.ChooseBackup(5);
  const Outcome none = list.RestoreChosen();
  EXPECT_FALSE(none);
  EXPECT_EQ(none.message(), "Choose a backup to restore.");
  fs::remove_all(game.work() / "backups");
  const Outcome empty = list.ListBackups();
  EXPECT_TRUE(empty);
  EXPECT_EQ(empty.message(), "No backups yet: one is made before the first change of each slot.");
}

}  // namespace
}  // namespace pwtest
