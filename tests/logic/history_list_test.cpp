/*
 * Runs the history list over a game whose roster was changed twice, with an entry recorded before
 * each change. It follows a restore from choosing a row, through the differences shown and the
 * question asked, to the answer that writes the files. The list's rows, the roster's bytes and the
 * steps of the outcome are compared after each stage.
 */
#include "start/history_list.h"

#include <gtest/gtest.h>

#include "gamedata/change.h"
#include "logic/game_fixture.h"
#include "start/window_table.h"

namespace pwtest {
namespace {

using pwedit::HistoryList;
using pwedit::Outcome;

class HistoryListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Writing and recording alternate, so entry 1 keeps "first state" and entry 2 "second state".
    // The last write is recorded by nothing: "now" is the state a restore would replace.
    writeRosterAt(1, "first state\r\n");
    record("2026-12-22 10:15:00");
    writeRosterAt(1, "second state\r\n");
    record("2026-12-22 11:00:00");
    writeRosterAt(1, "now\r\n");
  }
  void record(const std::string& time) const {
    // The change is held in a variable so that it stays open until the entry is recorded.
    auto change = pwedit::BeginChange(game.workspace());
    ASSERT_TRUE(change);
    ASSERT_TRUE(pwedit::RecordBefore(game.workspace(), pwedit::kFirstSlot, {}, {},
                                     [time] { return time; }));
  }
  void writeRosterAt(int slot, const std::string& bytes) const {
    WriteBytes(game.roster(slot), bytes);
  }
  GameFolder game;
  // Declared after the game because its initializer uses the game's workspace, and members are
  // made in the order of declaration. The fixed clock gives the entry made by a restore a time the
  // test can compare.
  HistoryList list{game.workspace(), nullptr, [] { return std::string("2026-12-22 12:00:00"); }};
};

TEST_F(HistoryListTest, ListsNewestFirstAndRestoresTheChosenOneOnYes) {
  ASSERT_TRUE(list.ListBackups());
  ASSERT_EQ(list.rows().size(), 2u);
  EXPECT_EQ(list.rows()[0].when, "2026-12-22 11:00:00");
  EXPECT_EQ(list.rows()[0].slot, "save1");
  EXPECT_EQ(list.rows()[0].what, "Roster: 1 change");
  EXPECT_TRUE(list.ChosenDifferences().empty());
  // Rows count from 0 with the newest first, so row 1 is the older entry, numbered 1.
  list.ChooseBackup(1);
  EXPECT_EQ(list.ChosenDifferences(),
            (std::vector<std::string>{"Restoring entry 1 would change:",
                                      "yourfed.pw1: lines after the last whole record or line "
                                      "ends: changed"}));
  const Outcome asked = list.RestoreChosen();
  const auto* question = asked.find<pwedit::AskYesNo>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->question,
            "Put save1 back as it was before entry 1 (2026-12-22 10:15:00)? The restore is itself "
            "kept in the history, and the windows open on the game close.");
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
  EXPECT_EQ(closed->kinds.size(), pwedit::AllWindows().size() - 1);
  EXPECT_EQ(std::count(closed->kinds.begin(), closed->kinds.end(),
                       pwedit::KindOf<pwedit::FolderChooser>()),
            0);
  EXPECT_TRUE(restored.has<pwedit::ReloadMainWindow>());
  // The third row is there without another call of ListBackups: the restore lists the history
  // again itself.
  ASSERT_EQ(list.rows().size(), 3u);
  EXPECT_EQ(list.rows()[0].what, "Restore of entry 1");
  EXPECT_EQ(list.rows()[0].when, "2026-12-22 12:00:00");
}

TEST_F(HistoryListTest, NothingChosenOrNothingKeptIsSaid) {
  ASSERT_TRUE(list.ListBackups());
  // There are two rows, so row 5 chooses nothing, and the restore fails with a message instead of
  // asking.
  list.ChooseBackup(5);
  const Outcome none = list.RestoreChosen();
  EXPECT_FALSE(none);
  EXPECT_EQ(none.message(), "Choose an entry to restore.");
  fs::remove_all(game.work() / "history");
  const Outcome empty = list.ListBackups();
  // An empty history is no failure: the outcome is good and still carries a message.
  EXPECT_TRUE(empty);
  EXPECT_EQ(empty.message(), "No history yet: an entry is made before every change.");
}

}  // namespace
}  // namespace pwtest
