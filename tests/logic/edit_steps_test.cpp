// The Edit menu's logic: captions naming the change, nothing written when
// a window keeps its edits, and a question before stepping over a file
// changed outside the program.

#include "start/edit_steps.h"

#include <gtest/gtest.h>

#include "gamedata/change.h"
#include "gamedata/history_guard.h"
#include "gamedata/roster_file.h"
#include "logic/game_fixture.h"

namespace pwtest {
namespace {

using pwedit::EditSteps;
using pwedit::Outcome;

// Starts with one recorded change, a morale raised from 80 to 77's place in the roster, so there
// is a step to undo and none to redo.
class EditStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.writeRoster({Header(), Wrestler("Abel Ironbark")});
    before = game.rosterBytes();
    // The change is held in a variable until SetUp ends, so it is still open while the roster is
    // rewritten. Both calls go through the guarded workspace, which is what gives the steps a
    // history to work on.
    auto change = pwedit::BeginChange(guarded());
    ASSERT_TRUE(change);
    ASSERT_TRUE(pwedit::RewriteRoster(guarded(), pwedit::kFirstSlot,
                                      [](pwedit::RosterRecord& record, bool&) {
                                        if (record[pwedit::RosterField::name] == "Abel Ironbark") {
                                          record[pwedit::RosterField::morale] = "77";
                                        }
                                      }));
  }
  pwedit::Workspace guarded() { return guard.workspace(); }

  GameFolder game;
  // Members are built in the order they are declared. The guard needs the game's folder, and the
  // steps need the guard's workspace, so these three must keep their order.
  pwedit::HistoryGuard guard{game.work(), pwedit::SystemFileSystem(),
                             [] { return pwedit::kFirstSlot; }};
  std::string before;
  bool mayLeave = true;
  // The callback reads mayLeave when a step is tried, not when the steps are built, so a test can
  // set it to false later on.
  EditSteps steps{guard.workspace(), [this] { return mayLeave; }};
};

TEST_F(EditStepsTest, NamesTheChangeAndStepsBackAndForth) {
  steps.Look(pwedit::kFirstSlot);
  EXPECT_TRUE(steps.canUndo());
  EXPECT_FALSE(steps.canRedo());
  EXPECT_EQ(steps.undoCaption(), "Undo Roster: Abel Ironbark, Morale 80 to 77");
  const std::string changed = game.rosterBytes();
  const Outcome undone = steps.Undo(pwedit::kFirstSlot);
  ASSERT_TRUE(undone) << undone.message();
  EXPECT_EQ(undone.message(), "Undo Roster: Abel Ironbark, Morale 80 to 77");
  EXPECT_EQ(game.rosterBytes(), before);
  // The steps are looked at again after the undo, before the captions are read. "Undo" then stands
  // without a change behind it, and the same description has moved to the redo side.
  steps.Look(pwedit::kFirstSlot);
  EXPECT_FALSE(steps.canUndo());
  EXPECT_EQ(steps.undoCaption(), "Undo");
  EXPECT_EQ(steps.redoCaption(), "Redo Roster: Abel Ironbark, Morale 80 to 77");
  ASSERT_TRUE(steps.Redo(pwedit::kFirstSlot));
  EXPECT_EQ(game.rosterBytes(), changed);
}

TEST_F(EditStepsTest, AWindowThatKeepsItsEditsStopsTheStep) {
  // Taken after the recorded change, so equality at the end shows that the refused undo left the
  // morale at 77.
  const std::string changed = game.rosterBytes();
  mayLeave = false;
  const Outcome kept = steps.Undo(pwedit::kFirstSlot);
  EXPECT_EQ(kept.message(), "Nothing was done: a window keeps its edits not applied.");
  EXPECT_EQ(game.rosterBytes(), changed);
}

TEST_F(EditStepsTest, AnOutsideChangeIsAskedAboutFirst) {
  std::string outside = game.rosterBytes();
  // One extra line is enough to make the roster differ from what the recorded change left behind.
  outside += "Tail\r\n";
  WriteBytes(game.roster(1), outside);
  const Outcome asked = steps.Undo(pwedit::kFirstSlot);
  const auto* question = asked.find<pwedit::AskYesNo>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->question.find("yourfed.pw1 changed outside the program since the latest "
                                    "change of save1. The undo would make these changes:\n"),
            0u)
      << question->question;
  EXPECT_EQ(game.rosterBytes(), outside);
  // Answering no gives no further steps and leaves the outside edit on disk. Answering yes
  // afterwards goes back to the bytes from before the change, so the added "Tail" line is lost as
  // well.
  EXPECT_TRUE(question->answer(false).steps().empty());
  EXPECT_EQ(game.rosterBytes(), outside);
  ASSERT_TRUE(question->answer(true));
  EXPECT_EQ(game.rosterBytes(), before);
}

}  // namespace
}  // namespace pwtest
