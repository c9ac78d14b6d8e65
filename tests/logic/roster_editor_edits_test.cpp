// The roster editor loses no work: a wrestler changed elsewhere is never
// written over without asking, a rename to a name taken asks, and edits
// not applied ask before another wrestler takes the boxes.

#include <gtest/gtest.h>

#include "framework/unapplied_edits.h"
#include "logic/game_fixture.h"
#include "roster/injury_clinic.h"
#include "roster/roster_editor.h"

namespace pwedit {
namespace {

using pwtest::Header;
using pwtest::Lines;
using pwtest::With;
using pwtest::Wrestler;
using enum RosterField;

using RosterEditorEdits = pwtest::WindowTest<RosterEditor, &RosterEditor::LoadRosterEditor>;

const Lines kHurt = With(Wrestler("Hurt"), injury, "3");

// The answer `answer` to the question the outcome asks.
Outcome Answer(const Outcome& asked, std::size_t answer) {
  const auto* question = asked.find<AskChoice>();
  EXPECT_NE(question, nullptr);
  return question ? question->answer(answer) : Outcome();
}

std::string InjuryOnDisk(const Workspace& ws, std::string_view name) {
  auto record = FindRosterRecord(ws, kFirstSlot, name);
  return record && *record ? (**record)[injury] : "<none>";
}

void HealInTheClinic(const Workspace& ws, const CurrentSlot& main, RandomSource& random) {
  InjuryClinic clinic(ContextFor(KindOf<InjuryClinic>(), ws, main, random));
  ASSERT_TRUE(clinic.ListInjured());
  ASSERT_TRUE(clinic.HealAll());
}

TEST_F(RosterEditorEdits, AHealElsewhereRefreshesAnUneditedEditorAndFlagsAnEditedOne) {
  RosterEditor editor = open({Header(), kHurt, Wrestler("Other")});
  ASSERT_TRUE(editor.ShowWrestler(0));
  HealInTheClinic(game.workspace(), main, random);
  const Outcome refreshed = editor.RefreshRosterEditor();
  EXPECT_TRUE(refreshed.warning().empty());
  EXPECT_EQ(editor.box(injury), " 0 ");
  EXPECT_EQ(editor.selected(), std::optional<int>(0));

  // Edited, then changed again elsewhere: the boxes stay and it is said.
  editor.TypeBox(morale, "99");
  pwtest::WriteBytes(game.roster(), pwtest::JoinRecords({Header(), kHurt, Wrestler("Other")}));
  const Outcome flagged = editor.RefreshRosterEditor();
  EXPECT_NE(flagged.warning().find("Hurt was changed elsewhere"), std::string::npos);
  EXPECT_EQ(editor.box(morale), "99");
  EXPECT_TRUE(editor.edited());
}

// A wrestler removed above the selected one: the selection stays on him, so
// Delete Selected Wrestler deletes the wrestler the boxes show.
TEST_F(RosterEditorEdits, ARefreshKeepsTheSelectionOnTheSameWrestler) {
  RosterEditor editor = open({Header(), Wrestler("Ann"), Wrestler("Bo"), Wrestler("Cy")});
  ASSERT_TRUE(editor.ShowWrestler(1));
  pwtest::WriteBytes(game.roster(),
                     pwtest::JoinRecords({Header(), Wrestler("Bo"), Wrestler("Cy")}));
  ASSERT_TRUE(editor.RefreshRosterEditor());
  EXPECT_EQ(editor.selected(), std::optional<int>(0));
  EXPECT_EQ(editor.key(), "Bo");
  ASSERT_TRUE(editor.DeleteSelectedWrestler());
  EXPECT_EQ(game.rosterBytes(), pwtest::JoinRecords({Header(), Wrestler("Cy")}));
}

// The wrestler shown deleted elsewhere: the list no longer holds him and
// the boxes, which no record stands behind any more, say so.
TEST_F(RosterEditorEdits, AWrestlerDeletedElsewhereIsSaidGone) {
  RosterEditor editor = open({Header(), Wrestler("Ann"), Wrestler("Bo")});
  ASSERT_TRUE(editor.ShowWrestler(0));
  pwtest::WriteBytes(game.roster(), pwtest::JoinRecords({Header(), Wrestler("Bo")}));
  const Outcome refreshed = editor.RefreshRosterEditor();
  EXPECT_TRUE(refreshed);
  EXPECT_EQ(refreshed.warning(), "Ann is no longer in the roster.");
  EXPECT_EQ(editor.names(), std::vector<std::string>{"Bo"});
  EXPECT_EQ(editor.selected(), std::nullopt);
  EXPECT_EQ(editor.box(name), "Ann");
}

// Edits typed over a wrestler then deleted elsewhere: the refresh says he
// is gone, Apply writes nothing and says so, and the boxes keep the edits,
// also when he goes between the question and its Overwrite.
TEST_F(RosterEditorEdits, EditsOverAWrestlerDeletedElsewhereAreKeptAndNothingIsWritten) {
  const std::string gone =
      "Ann is no longer in the roster, so Apply Changes writes nothing; "
      "the boxes keep what was typed.";
  const std::string onlyBo = pwtest::JoinRecords({Header(), Wrestler("Bo")});
  RosterEditor editor = open({Header(), Wrestler("Ann"), Wrestler("Bo")});
  ASSERT_TRUE(editor.ShowWrestler(0));
  editor.TypeBox(wages, "12345");
  pwtest::WriteBytes(game.roster(), onlyBo);
  EXPECT_EQ(editor.RefreshRosterEditor().warning(), gone);
  const Outcome applied = editor.ApplyWrestlerChanges();
  EXPECT_EQ(applied.warning(), gone);
  EXPECT_EQ(game.rosterBytes(), onlyBo);
  EXPECT_EQ(editor.box(wages), "12345");
  EXPECT_TRUE(editor.edited());

  RosterEditor asking = open({Header(), Wrestler("Ann"), Wrestler("Bo")});
  ASSERT_TRUE(asking.ShowWrestler(0));
  asking.TypeBox(wages, "12345");
  pwtest::WriteBytes(game.roster(), pwtest::JoinRecords({Header(), With(Wrestler("Ann"), draw, "1"),
                                                         Wrestler("Bo")}));
  const Outcome asked = asking.ApplyWrestlerChanges();
  pwtest::WriteBytes(game.roster(), onlyBo);
  EXPECT_EQ(Answer(asked, 0).warning(), gone);
  EXPECT_EQ(game.rosterBytes(), onlyBo);
  EXPECT_EQ(asking.box(wages), "12345");
}

TEST_F(RosterEditorEdits, ApplyOverAWrestlerChangedOnDiskAsks) {
  const struct {
    std::size_t answer;
    const char* injuryAfter;  // on disk
    const char* moraleBox;    // in the editor
  } cases[] = {
      {0, "3", ""},        // Overwrite: the boxes as they are, his old injury included
      {1, " 0 ", " 80 "},  // Reload: the healed wrestler, the edit gone
      {2, " 0 ", "99"},    // Cancel: nothing written, the edit kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    RosterEditor editor = open({Header(), kHurt, Wrestler("Other")});
    ASSERT_TRUE(editor.ShowWrestler(0));
    editor.TypeBox(morale, "99");
    HealInTheClinic(game.workspace(), main, random);
    const Outcome asked = editor.ApplyWrestlerChanges();
    const auto* question = asked.find<AskChoice>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->answers, (std::vector<std::string>{"Overwrite", "Reload", "Cancel"}));
    EXPECT_EQ(InjuryOnDisk(game.workspace(), "Hurt"), " 0 ");  // nothing written before the answer
    ASSERT_TRUE(Answer(asked, c.answer));
    EXPECT_EQ(InjuryOnDisk(game.workspace(), "Hurt"), c.injuryAfter);
    EXPECT_EQ(editor.box(morale), c.moraleBox);
  }
}

TEST_F(RosterEditorEdits, ARenameToANameTakenAsksFirst) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    RosterEditor editor = open({Header(), Wrestler("Ace"), Wrestler("Blade")});
    ASSERT_TRUE(editor.ShowWrestler(1));
    editor.TypeBox(name, "Ace");
    const Outcome asked = editor.ApplyWrestlerChanges();
    const auto* question = asked.find<AskYesNo>();
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->question.find("edited and deleted together"), std::string::npos);
    ASSERT_TRUE(question->answer(yes));
    auto names = ListRosterNames(game.workspace(), kFirstSlot);
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, yes ? (std::vector<std::string>{"Ace", "Ace"})
                          : (std::vector<std::string>{"Ace", "Blade"}));
  }
  // A name of his own, or one no other wrestler has, asks nothing.
  RosterEditor editor = open({Header(), Wrestler("Ace"), Wrestler("Blade")});
  ASSERT_TRUE(editor.ShowWrestler(1));
  editor.TypeBox(name, "Cutter");
  const Outcome applied = editor.ApplyWrestlerChanges();
  EXPECT_TRUE(applied.steps().empty());
  EXPECT_EQ(editor.names(), (std::vector<std::string>{"Ace", "Cutter"}));
}

TEST_F(RosterEditorEdits, SelectingAnotherWrestlerWithEditsAsksApplyDiscardOrCancel) {
  const struct {
    LeaveAnswer answer;
    int selectedAfter;
    const char* drawOfAce;  // on disk
    const char* drawBox;
  } cases[] = {
      {LeaveAnswer::Apply, 1, "77", "50"},
      {LeaveAnswer::Discard, 1, "50", "50"},
      {LeaveAnswer::Cancel, 0, "50", "77"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    RosterEditor editor = open({Header(), Wrestler("Ace"), Wrestler("Blade")});
    ASSERT_TRUE(editor.ShowWrestler(0));
    EXPECT_FALSE(editor.edited());
    editor.TypeBox(draw, "77");
    EXPECT_TRUE(editor.edited());
    const Outcome asked = editor.ShowWrestler(1);
    const auto* question = asked.find<AskChoice>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->question, kUnappliedQuestion);
    ASSERT_TRUE(question->answer(static_cast<std::size_t>(c.answer)));
    EXPECT_EQ(editor.selected(), std::optional<int>(c.selectedAfter));
    auto ace = FindRosterRecord(game.workspace(), kFirstSlot, "Ace");
    ASSERT_TRUE(ace && *ace);
    EXPECT_EQ((**ace)[draw], c.drawOfAce);
    EXPECT_EQ(editor.box(draw), c.drawBox);
  }
  // Typed back to what was shown: nothing to ask.
  RosterEditor editor = open({Header(), Wrestler("Ace"), Wrestler("Blade")});
  ASSERT_TRUE(editor.ShowWrestler(0));
  editor.TypeBox(draw, "77");
  editor.TypeBox(draw, "50");
  EXPECT_TRUE(editor.ShowWrestler(1).steps().empty());
  EXPECT_EQ(editor.selected(), std::optional<int>(1));
}

// The wrestler selected, chosen again (a click on his entry): the boxes show
// him as he is on disk, and edits not applied ask first, as for any other
// wrestler, rather than go unasked.
TEST_F(RosterEditorEdits, TheSelectedWrestlerChosenAgainIsShownAfreshAskingFirstWithEdits) {
  const struct {
    LeaveAnswer answer;
    const char* drawBox;
    const char* injuryBox;
    bool editedAfter;
  } cases[] = {
      {LeaveAnswer::Discard, "50", "3", false},
      {LeaveAnswer::Cancel, "77", "0", true},
  };
  const Lines changed = With(Wrestler("Ace"), injury, "3");
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    RosterEditor editor = open({Header(), Wrestler("Ace"), Wrestler("Blade")});
    ASSERT_TRUE(editor.ShowWrestler(0));
    editor.TypeBox(draw, "77");
    pwtest::WriteBytes(game.roster(), pwtest::JoinRecords({Header(), changed, Wrestler("Blade")}));
    const Outcome asked = editor.ShowWrestler(0);
    const auto* question = asked.find<AskChoice>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->question, kUnappliedQuestion);
    ASSERT_TRUE(question->answer(static_cast<std::size_t>(c.answer)));
    EXPECT_EQ(editor.selected(), std::optional<int>(0));
    EXPECT_EQ(editor.box(draw), c.drawBox);
    EXPECT_EQ(editor.box(injury), c.injuryBox);
    EXPECT_EQ(editor.edited(), c.editedAfter);
  }
  // Without edits nothing is asked: he is read again.
  RosterEditor editor = open({Header(), Wrestler("Ace"), Wrestler("Blade")});
  ASSERT_TRUE(editor.ShowWrestler(0));
  pwtest::WriteBytes(game.roster(), pwtest::JoinRecords({Header(), changed, Wrestler("Blade")}));
  EXPECT_TRUE(editor.ShowWrestler(0).steps().empty());
  EXPECT_EQ(editor.box(injury), "3");
}

// An apply that renames no one says so, so that the windows showing only
// the roster's names read nothing again; a rename does not.
TEST_F(RosterEditorEdits, AnApplyThatRenamesNoOneSaysTheNamesWereKept) {
  const struct {
    RosterField box;
    std::string typed;
    bool kept;
  } cases[] = {{wages, "12345", true}, {name, "Ann", true}, {name, "Cy", false}};
  for (const auto& c : cases) {
    RosterEditor editor = open({Header(), Wrestler("Ann"), Wrestler("Bo")});
    ASSERT_TRUE(editor.ShowWrestler(0));
    editor.TypeBox(c.box, c.typed);
    const Outcome applied = editor.ApplyWrestlerChanges();
    ASSERT_TRUE(applied) << applied.message();
    EXPECT_EQ(applied.namesKept(), c.kept) << c.typed;
  }
}

}  // namespace
}  // namespace pwedit
