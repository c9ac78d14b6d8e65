#include "trading/alter_ego_editor.h"

#include <gtest/gtest.h>

#include "framework/unapplied_edits.h"
#include "gamedata/background_file.h"
#include "logic/game_fixture.h"
#include "trading/transfer_engine.h"

namespace pwedit {
namespace {

using pwtest::BackgroundHeader;
using pwtest::BackgroundWrestler;
using pwtest::Header;
using pwtest::JoinLines;
using pwtest::ReadBytes;
using pwtest::Wrestler;

using Names = std::vector<std::string>;
constexpr auto Text1 = AlterEgoEditor::Text1;
constexpr auto Text2 = AlterEgoEditor::Text2;

class AlterEgoEditorTest : public ::testing::Test {
 protected:
  AlterEgoEditorTest() {
    game.writeFedKey("WWF");
    game.writeRoster({Header(), Wrestler("Rob"), Wrestler("Al")});
    game.writeBackground("ecw.pw1", {BackgroundHeader(), BackgroundWrestler("Eve")});
    game.writeBackground("wcw.pw1", {BackgroundWrestler("Cy"), BackgroundWrestler("Al")});
    game.writeBackground("wwf.pw1", {BackgroundWrestler("Wes")});
    game.writeBackground("otherbig.pw1", {BackgroundWrestler("Ind")});
  }
  AlterEgoEditor open() {
    AlterEgoEditor editor(ContextFor(KindOf<AlterEgoEditor>(), game.workspace(), main, random));
    const Outcome loaded = editor.LoadAlterEgoScreen();
    EXPECT_TRUE(loaded) << loaded.message();
    return editor;
  }
  static std::size_t rowOf(const Names& names, const std::string& name) {
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  }
  std::string egoFile() const { return ReadBytes(game.work() / "alterego.dat"); }

  pwtest::GameFolder game;
  CurrentSlot main;
  RandomSource random;
};

TEST_F(AlterEgoEditorTest, ListsTheEntriesAndEveryWrestlerOfTheFourFederations) {
  game.writeAlterEgos({{"Zak", "Z"}, {"Bo", "B"}, {"Zak", "Y"}});
  AlterEgoEditor editor = open();
  EXPECT_EQ(editor.entryNames(), (Names{"Bo", "Zak", "Zak"}));
  // A name in two files is listed twice; headers never.
  EXPECT_EQ(editor.wrestlers(), (Names{"Al", "Al", "Cy", "Eve", "Ind", "Rob"}));
  EXPECT_FALSE(editor.selectedEntry());
  EXPECT_FALSE(editor.selectedWrestler());
  // A key of neither big federation: the three other files still list.
  game.writeFedKey("AWA");
  // The key decides which big federation's file is read. Under WWF it was wcw.pw1, which gave Cy
  // and the second Al; under AWA neither wcw.pw1 nor wwf.pw1 counts, so those two drop out and Wes
  // still does not appear.
  EXPECT_EQ(open().wrestlers(), (Names{"Al", "Eve", "Ind", "Rob"}));
}

// The command line's add and change, which list nothing, write what the
// window's buttons write after a click on the name; a name the lists would
// not show (a header's, one of a federation the key does not name, or
// none) is left to the window's load, which says why.
TEST_F(AlterEgoEditorTest, TheCommandsAddAndChangeAsTheButtonsDoOrLeaveItToTheWindow) {
  game.writeBackground("otherbig.pw1",
                       {BackgroundWrestler("Ind"), pwtest::Cut(BackgroundWrestler("Cut"), 3)});
  for (const std::string name : {"Rob", "Al", "Cy", "Eve", "Ind"}) {
    SCOPED_TRACE(name);
    game.writeAlterEgos({{"Zak", "Z"}});
    AlterEgoEditor window = open();
    window.SelectWrestler(rowOf(window.wrestlers(), name));
    window.Type(Text1, "New, \"quoted\"");
    ASSERT_TRUE(window.AddAlterEgo());
    ASSERT_TRUE(window.SelectEntry(rowOf(window.entryNames(), name)));
    window.Type(Text2, "Changed");
    ASSERT_TRUE(window.ChangeAlterEgo());
    const std::string written = egoFile();

    game.writeAlterEgos({{"Zak", "Z"}});
    AlterEgoEditor command(ContextFor(KindOf<AlterEgoEditor>(), game.workspace(), main, random));
    const auto added = command.AddAlterEgoFor(name, "New, \"quoted\"");
    ASSERT_TRUE(added && added->ok());
    const auto changed = command.ChangeAlterEgoOf(name, "Changed");
    ASSERT_TRUE(changed && changed->ok());
    EXPECT_EQ(egoFile(), written);
  }
  game.writeFedKey("AWA");  // wcw.pw1 is no federation of the slot then
  for (const std::string name : {"Cy", "name", "Cut", "Nobody"}) {
    SCOPED_TRACE(name);
    game.writeAlterEgos({{"Zak", "Z"}});
    AlterEgoEditor command(ContextFor(KindOf<AlterEgoEditor>(), game.workspace(), main, random));
    EXPECT_FALSE(command.AddAlterEgoFor(name, "X"));
    EXPECT_FALSE(command.ChangeAlterEgoOf(name, "X"));
    EXPECT_EQ(egoFile(), JoinLines({"Zak", "Z"}));
  }
}

// A second entry would show one alter ego and trade another: the button
// and the command refuse it alike and write nothing, whichever entry the
// name has. A file that holds two (written elsewhere) still shows the first
// and trades the last.
TEST_F(AlterEgoEditorTest, ASecondEntryForANameIsRefusedOneAlreadyThereShowsFirstTradesLast) {
  AlterEgoEditor editor = open();
  const auto add = [&](const std::string& name, const std::string& alterEgo) {
    editor.SelectWrestler(rowOf(editor.wrestlers(), name));
    editor.Type(AlterEgoEditor::Text1, alterEgo);
    return editor.AddAlterEgo();
  };
  ASSERT_TRUE(add("Rob", "X"));
  EXPECT_EQ(editor.entryNames(), (Names{"Rob"}));
  const std::string one = egoFile();
  EXPECT_EQ(one, JoinLines({"Rob", "X"}));
  const std::string said = "Rob already has the alter ego \"X\" in alterego.dat";
  const Outcome again = add("Rob", "Y");
  EXPECT_FALSE(again.ok());
  EXPECT_NE(again.message().find(said), std::string::npos) << again.message();
  AlterEgoEditor command(ContextFor(KindOf<AlterEgoEditor>(), game.workspace(), main, random));
  const auto byCommand = command.AddAlterEgoFor("Rob", "Y");
  ASSERT_TRUE(byCommand);
  EXPECT_FALSE(byCommand->ok());
  EXPECT_NE(byCommand->message().find(said), std::string::npos) << byCommand->message();
  EXPECT_EQ(egoFile(), one);
  EXPECT_EQ(editor.entryNames(), (Names{"Rob"}));
  // The name's entry is the one told, not another name's first entry.
  game.writeAlterEgos({{"Al", "A"}, {"Rob", "X"}});
  const auto behind = command.AddAlterEgoFor("Rob", "Y");
  ASSERT_TRUE(behind);
  EXPECT_NE(behind->message().find(said), std::string::npos) << behind->message();

  game.writeAlterEgos({{"Rob", "X"}, {"Rob", "Y"}});
  AlterEgoEditor twice = open();
  EXPECT_EQ(twice.entryNames(), (Names{"Rob", "Rob"}));
  for (std::size_t row : {0u, 1u}) {
    ASSERT_TRUE(twice.SelectEntry(row));
    EXPECT_EQ(twice.text(AlterEgoEditor::Text2), "X");
  }
  const TransferRequest leave{TradeFed::YourFed, TradeFed::Ecw, "Rob", "", ""};
  const auto moved = TransferWrestler(game.workspace(), kFirstSlot, "WWF", leave, random);
  ASSERT_TRUE(moved && moved->moved);
  const auto record = FindBackgroundRecord(game.workspace(), kFirstSlot, "ecw.pw1", "Rob");
  ASSERT_TRUE(record && *record);
  EXPECT_EQ((**record)[BackgroundField::alterEgo], "Y");
}

TEST_F(AlterEgoEditorTest, ChangeRewritesEveryEntryOfTheNameAndDeleteRemovesThemAll) {
  game.writeAlterEgos({{"Rob", "X"}, {"Al", "A"}, {"Rob", "Y"}});
  AlterEgoEditor editor = open();
  ASSERT_TRUE(editor.SelectEntry(rowOf(editor.entryNames(), "Rob")));
  editor.Type(AlterEgoEditor::Text2, "Z");
  ASSERT_TRUE(editor.ChangeAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "Z", "Al", "A", "Rob", "Z"}));
  EXPECT_EQ(editor.entryNames(), (Names{"Al", "Rob", "Rob"}));
  ASSERT_TRUE(editor.selectedEntry());
  ASSERT_TRUE(editor.DeleteAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Al", "A"}));
  EXPECT_EQ(editor.entryNames(), (Names{"Al"}));
  EXPECT_FALSE(editor.selectedEntry());
  // The box no longer shows the alter ego deleted, and holds no edit.
  EXPECT_EQ(editor.text(AlterEgoEditor::Text2), "");
  EXPECT_FALSE(editor.edited());
}

TEST_F(AlterEgoEditorTest, WithNothingSelectedTheButtonsActOnTheEmptyName) {
  game.writeAlterEgos({{"Rob", "X"}});
  AlterEgoEditor editor = open();
  // No wrestler is selected and Text1 is empty, so two empty lines are appended. The empty name
  // sorts before Rob, and the change and deletion below find this entry by that same empty name.
  ASSERT_TRUE(editor.AddAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "X", "", ""}));
  EXPECT_EQ(editor.entryNames(), (Names{"", "Rob"}));
  editor.Type(AlterEgoEditor::Text2, "Nameless");
  ASSERT_TRUE(editor.ChangeAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "X", "", "Nameless"}));
  ASSERT_TRUE(editor.DeleteAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "X"}));
}

TEST_F(AlterEgoEditorTest, ANameTheFileNoLongerHoldsShowsAnEmptyBox) {
  game.writeAlterEgos({{"Rob", "X"}});
  AlterEgoEditor editor = open();
  editor.Type(AlterEgoEditor::Text2, "typed");
  // The list still holds Rob from the load, but selecting him reads the file again. A missing file
  // then counts as a name without an alter ego: the selection succeeds and the earlier typed text
  // is cleared.
  fs::remove(game.work() / "alterego.dat");
  EXPECT_TRUE(editor.SelectEntry(0u));
  EXPECT_EQ(editor.text(AlterEgoEditor::Text2), "");
}

TEST_F(AlterEgoEditorTest, TextTheFilesCannotHoldStopsOnlyItsOwnButton) {
  game.writeAlterEgos({{"Rob", "X"}});
  AlterEgoEditor editor = open();
  editor.SelectWrestler(rowOf(editor.wrestlers(), "Al"));
  // The refusal belongs to Text1 alone. Adding stops before it writes, while changing, which uses
  // Text2, still works below; typing writable text into Text1 lifts the refusal.
  editor.TypeUnwritable(AlterEgoEditor::Text1, "Text1: \"\xE2\x98\x83\" has no byte");
  const Outcome refused = editor.AddAlterEgo();
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.message().find("Nothing was written"), std::string::npos);
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "X"}));
  ASSERT_TRUE(editor.SelectEntry(0u));
  editor.Type(AlterEgoEditor::Text2, "W");
  EXPECT_TRUE(editor.ChangeAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "W"}));
  editor.Type(AlterEgoEditor::Text1, "Fine");
  EXPECT_TRUE(editor.AddAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "W", "Al", "Fine"}));
}

// The editor loses no work: an entry changed elsewhere is never written
// over without asking, edits not applied ask before another entry, an
// addition or the window's closing takes them, and the lists keep their
// selection when the files change.
class AlterEgoEdits : public AlterEgoEditorTest {
 protected:
  // The editor on Rob's and Al's entries, with Rob's selected and Text2
  // typed "Typed".
  AlterEgoEditor editingRob() {
    // Writing the file on every call lets each pass of a loop start from X and A, whatever the
    // pass before wrote. Text2 must be typed after the selection, because selecting an entry fills
    // that box.
    game.writeAlterEgos({{"Rob", "X"}, {"Al", "A"}});
    AlterEgoEditor editor = open();
    EXPECT_TRUE(editor.SelectEntry(rowOf(editor.entryNames(), "Rob")));
    editor.Type(Text2, "Typed");
    EXPECT_TRUE(editor.edited());
    return editor;
  }
};

// Picks an answer by its position in the question and returns what it led to. Without a question
// the EXPECT has already failed the test, and the empty Outcome only avoids following a null
// pointer.
Outcome Answer(const Outcome& asked, std::size_t answer) {
  const auto* question = asked.find<AskChoice>();
  EXPECT_NE(question, nullptr);
  return question ? question->answer(answer) : Outcome();
}

TEST_F(AlterEgoEdits, ChangeOverAnEntryChangedOnDiskAsks) {
  const struct {
    std::size_t answer;
    std::string fileAfter;
    const char* text2;
  } cases[] = {
      {0, JoinLines({"Rob", "Typed", "Al", "A"}), "Typed"},  // Overwrite
      {1, JoinLines({"Rob", "Mask", "Al", "A"}), "Mask"},    // Reload: the edit gone
      {2, JoinLines({"Rob", "Mask", "Al", "A"}), "Typed"},   // Cancel: the edit kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    AlterEgoEditor editor = editingRob();
    // The editor read X when Rob was selected and the file now says Mask. That difference makes
    // the change ask instead of writing.
    game.writeAlterEgos({{"Rob", "Mask"}, {"Al", "A"}});
    const Outcome asked = editor.ChangeAlterEgo();
    const auto* question = asked.find<AskChoice>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->answers, (Names{"Overwrite", "Reload", "Cancel"}));
    EXPECT_EQ(egoFile(), JoinLines({"Rob", "Mask", "Al", "A"}));  // nothing before the answer
    ASSERT_TRUE(Answer(asked, c.answer));
    EXPECT_EQ(egoFile(), c.fileAfter);
    EXPECT_EQ(editor.text(Text2), c.text2);
    EXPECT_EQ(editor.edited(), c.answer == 2);
  }
  // A second entry of the name added elsewhere is a change of the name too.
  AlterEgoEditor editor = editingRob();
  // Rob's first entry is still X, so comparing that value alone would miss this. A change rewrites
  // all entries of the name and would also replace Other.
  game.writeAlterEgos({{"Rob", "X"}, {"Al", "A"}, {"Rob", "Other"}});
  EXPECT_TRUE(editor.ChangeAlterEgo().has<AskChoice>());
  // The entry gone: refused, nothing written.
  game.writeAlterEgos({{"Al", "A"}});
  const Outcome refused = editor.ChangeAlterEgo();
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.message().find("no entry in alterego.dat any more"), std::string::npos);
  EXPECT_EQ(egoFile(), JoinLines({"Al", "A"}));
  // Unchanged on disk: written at once, and no longer an edit.
  AlterEgoEditor plain = editingRob();
  const Outcome changed = plain.ChangeAlterEgo();
  ASSERT_TRUE(changed);
  EXPECT_TRUE(changed.steps().empty());
  EXPECT_FALSE(plain.edited());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "Typed", "Al", "A"}));
}

TEST_F(AlterEgoEdits, AnotherEntryOrAnAdditionWithText2EditedAsksApplyDiscardOrCancel) {
  const struct {
    // Cast to a number, this is the answer's position in the question, so the order of the
    // enumerators must match the order in which the answers are offered.
    LeaveAnswer answer;
    const char* robOnDisk;
    const char* text2;
    bool alSelected;
  } cases[] = {
      {LeaveAnswer::Apply, "Typed", "A", true},
      {LeaveAnswer::Discard, "X", "A", true},
      {LeaveAnswer::Cancel, "X", "Typed", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    AlterEgoEditor editor = editingRob();
    const Outcome asked = editor.SelectEntry(rowOf(editor.entryNames(), "Al"));
    const auto* question = asked.find<AskChoice>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->question, kUnappliedQuestion);
    ASSERT_TRUE(question->answer(static_cast<std::size_t>(c.answer)));
    EXPECT_EQ(egoFile(), JoinLines({"Rob", c.robOnDisk, "Al", "A"}));
    EXPECT_EQ(editor.text(Text2), c.text2);
    EXPECT_EQ(editor.selectedEntry() == rowOf(editor.entryNames(), "Al"), c.alSelected);
  }
  // "Add Alter Ego" lists the entries with none selected: it asks too, and
  // Apply changes Rob's before Eve's is added.
  AlterEgoEditor editor = editingRob();
  editor.SelectWrestler(rowOf(editor.wrestlers(), "Eve"));
  editor.Type(Text1, "Night");
  const Outcome asked = editor.AddAlterEgo();
  ASSERT_TRUE(asked.has<AskChoice>());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "X", "Al", "A"}));
  ASSERT_TRUE(Answer(asked, static_cast<std::size_t>(LeaveAnswer::Apply)));
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "Typed", "Al", "A", "Eve", "Night"}));
  EXPECT_FALSE(editor.edited());
}

TEST_F(AlterEgoEdits, LeavingAppliesBothBoxesOrDiscardsThem) {
  for (const LeaveAnswer answer : {LeaveAnswer::Apply, LeaveAnswer::Discard}) {
    SCOPED_TRACE(static_cast<int>(answer));
    AlterEgoEditor editor = editingRob();
    editor.SelectWrestler(rowOf(editor.wrestlers(), "Eve"));
    editor.Type(Text1, "Night");
    bool left = false;
    // The callback stands for the closing itself. It is held back until the question is answered,
    // so the flag is checked both before and after the answer.
    const Outcome asked = editor.BeforeLeaving([&] {
      left = true;
      return Outcome();
    });
    EXPECT_FALSE(left);
    ASSERT_TRUE(Answer(asked, static_cast<std::size_t>(answer)));
    EXPECT_TRUE(left);
    EXPECT_FALSE(editor.edited());
    EXPECT_EQ(egoFile(), answer == LeaveAnswer::Apply
                             ? JoinLines({"Rob", "Typed", "Al", "A", "Eve", "Night"})
                             : JoinLines({"Rob", "X", "Al", "A"}));
    // After Apply, Night stays in the box though it no longer counts as an edit; Discard empties
    // the box.
    EXPECT_EQ(editor.text(Text1), answer == LeaveAnswer::Apply ? "Night" : "");
  }
  // Text1 typed with no wrestler to add it for is no edit of anything.
  AlterEgoEditor editor = open();
  editor.Type(Text1, "Loose");
  EXPECT_FALSE(editor.edited());
  bool left = false;
  EXPECT_TRUE(editor
                  .BeforeLeaving([&] {
                    left = true;
                    return Outcome();
                  })
                  .steps()
                  .empty());
  EXPECT_TRUE(left);
}

TEST_F(AlterEgoEdits, FilesShownAfreshKeepTheSelectionsAndFlagAnEditedEntry) {
  game.writeAlterEgos({{"Rob", "X"}, {"Al", "A"}});
  AlterEgoEditor editor = open();
  ASSERT_TRUE(editor.SelectEntry(rowOf(editor.entryNames(), "Rob")));
  editor.SelectWrestler(rowOf(editor.wrestlers(), "Rob"));
  editor.Type(Text1, "Kept");
  // Elsewhere: an entry before Rob's, his alter ego changed, a wrestler
  // before him.
  game.writeAlterEgos({{"Ann", "N"}, {"Rob", "Mask"}, {"Al", "A"}});
  game.writeRoster({Header(), Wrestler("Rob"), Wrestler("Al"), Wrestler("Bea")});
  ASSERT_TRUE(editor.ShowFilesAfresh());
  EXPECT_EQ(editor.entryNames(), (Names{"Al", "Ann", "Rob"}));
  EXPECT_EQ(editor.selectedEntry(), std::optional<std::size_t>(2));
  EXPECT_EQ(editor.text(Text2), "Mask");
  EXPECT_EQ(editor.wrestlers(), (Names{"Al", "Al", "Bea", "Cy", "Eve", "Ind", "Rob"}));
  EXPECT_EQ(editor.selectedWrestler(), std::optional<std::size_t>(6));
  EXPECT_EQ(editor.text(Text1), "Kept");

  // Edited, then changed again: Text2 stays and the change is said.
  editor.Type(Text2, "Typed");
  game.writeAlterEgos({{"Rob", "Hood"}, {"Al", "A"}});
  const Outcome flagged = editor.ShowFilesAfresh();
  EXPECT_NE(flagged.warning().find("Rob was changed elsewhere"), std::string::npos);
  EXPECT_EQ(editor.text(Text2), "Typed");
  EXPECT_TRUE(editor.edited(Text2));
  // The entry gone: nothing selected, so no Change writes the edit to
  // another; that is said.
  game.writeAlterEgos({{"Al", "A"}});
  const Outcome gone = editor.ShowFilesAfresh();
  EXPECT_NE(gone.warning().find("Rob is no longer in alterego.dat"), std::string::npos);
  EXPECT_FALSE(editor.selectedEntry());
}

}  // namespace
}  // namespace pwedit
