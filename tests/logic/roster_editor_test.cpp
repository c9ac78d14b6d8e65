/*
 * Drives the roster editor against roster files written to disk and compares what it shows and
 * writes, down to the byte. Most tests follow one path: records go into the file, the editor loads
 * its list, a wrestler is shown in the boxes, text is typed, and an apply, add or delete rewrites
 * the file. The state passed between those steps is the list of names, the selection, the boxes
 * and the key, which is the name apply looks for in the file. Selection and key are separate: a
 * cleared selection or an add leaves the key in place. Failing and counting file systems stand in
 * for the disk where a write must break or reads are counted, and the closing tests check the
 * caption lists and the table of boxes without a game folder.
 */
#include "roster/roster_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "logic/game_fixture.h"
#include "support/failing_file_system.h"
#include "support/mentions.h"

namespace pwedit {
namespace {

using pwtest::CrLf;
using pwtest::Cut;
using pwtest::GameFolder;
using pwtest::Header;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::With;
using pwtest::Wrestler;
using pwtest::WriteBytes;

using Names = std::vector<std::string>;
using enum RosterField;

// Collects the boxes in the order of kRosterFieldNames, so the result can be compared directly
// with the Lines of a record. Each name in that table must be known to RosterFieldByName, because
// its result is dereferenced unchecked.
Lines BoxesOf(const RosterEditor& editor) {
  Lines boxes;
  for (std::string_view name : kRosterFieldNames)
    boxes.push_back(editor.box(*RosterFieldByName(name)));
  return boxes;
}

// An editor on slot 1 of a game whose roster a test writes.
using RosterEditorTest = pwtest::WindowTest<RosterEditor, &RosterEditor::LoadRosterEditor>;

TEST_F(RosterEditorTest, LoadListsNamesInFileOrderWithoutHeadersAndSelectsNothing) {
  // A record named exactly "name" counts as a header wherever it stands, and a record cut after 5
  // lines is not listed. An empty name and a repeated one both keep their entries, so "Zed"
  // appears twice.
  const Lines laterHeader = With(Wrestler("x"), name, "name");
  const Lines cutOff = Cut(Wrestler("Cut off"), 5);
  RosterEditor editor = open({Header(), Wrestler("Zed"), Wrestler("Abe"), laterHeader,
                              Wrestler("Zed"), Wrestler(""), cutOff});
  EXPECT_EQ(editor.names(), (Names{"Zed", "Abe", "Zed", ""}));
  EXPECT_FALSE(editor.selected());
  EXPECT_EQ(editor.key(), "");
}

TEST_F(RosterEditorTest, LoadEmptiesTheCarderAndAlignTexts) {
  game.writeRoster({Header(), Wrestler("A")});
  // Built by hand instead of through open(), so that the boxes already hold text when the load
  // runs. Only carder and align are emptied by it; the style typed here survives.
  RosterEditor editor(ContextFor(KindOf<RosterEditor>(), game.workspace(), main, random));
  editor.TypeBox(carder, "Upper Carder");
  editor.TypeBox(align, "Face");
  editor.TypeBox(style, "Hardcore");
  ASSERT_TRUE(editor.LoadRosterEditor());
  EXPECT_EQ(editor.box(carder), "");
  EXPECT_EQ(editor.box(align), "");
  EXPECT_EQ(editor.box(style), "Hardcore");
}

TEST_F(RosterEditorTest, ManagerChoicesComeFromTheFederationsFile) {
  const struct {
    const char* fedKey;
    const char* file;
    // The expected lists fit a file of pairs, a name and then a letter, parted by a line end or a
    // comma. "Paul Bearer" takes "m", "Sunny" takes "f", and "Jimmy" at the end counts although no
    // letter follows. The choices begin with "no" in each case.
    std::string bytes;
    Names expected;
  } cases[] = {
      {"WWF",
       "Background/wwfmanagers.pw1",
       CrLf({"Paul Bearer", "m", "Sunny, f", "Jimmy"}),
       {"no", "Paul Bearer", "Sunny", "Jimmy"}},
      {"WCW", "background/WCWMANAGERS.PW1", CrLf({"Sherri", "f"}), {"no", "Sherri"}},
      // The other federation's file is not the one the player runs.
      {"WCW", "Background/wwfmanagers.pw1", CrLf({"Paul Bearer", "m"}), {"no"}},
      {"ECW", "Background/wwfmanagers.pw1", CrLf({"Paul Bearer", "m"}), {"no"}},
  };
  for (const auto& c : cases) {
    GameFolder g;
    g.writeRoster({Header(), Wrestler("A")});
    g.writeFedKey(c.fedKey);
    // The second case writes the folder and file name in other letter case than the first, and the
    // file must still be found.
    WriteBytes(g.slotFile(1, c.file), c.bytes);
    RosterEditor editor(ContextFor(KindOf<RosterEditor>(), g.workspace(), main, random));
    ASSERT_TRUE(editor.LoadRosterEditor());
    EXPECT_EQ(editor.managerChoices(), c.expected) << c.fedKey << " " << c.file;
  }
  // No saved game at all: still a usable editor with "no" to choose.
  RosterEditor editor = open({Header(), Wrestler("A")});
  EXPECT_EQ(editor.managerChoices(), Names{"no"});
}

TEST_F(RosterEditorTest, LoadWithoutARosterFileReportsItAndStaysUsable) {
  RosterEditor editor(ContextFor(KindOf<RosterEditor>(), game.workspace(), main, random));
  const Outcome loaded = editor.LoadRosterEditor();
  ASSERT_FALSE(loaded);
  // The message is the status error itself, with nothing added to it.
  EXPECT_EQ(loaded.message(), loaded.status().error());
  EXPECT_NE(loaded.message().find("yourfed.pw1"), std::string::npos);
  EXPECT_TRUE(editor.names().empty());
  EXPECT_EQ(editor.managerChoices(), Names{"no"});

  game.writeRoster({Header(), Wrestler("A")});
  // The add reads the roster that has appeared since the failed load, so "A" gets listed although
  // no load ever succeeded.
  EXPECT_EQ(editor.AddBlankWrestler().message(), "");
  EXPECT_EQ(editor.names(), (Names{"A", "Your Wrestler"}));
}

TEST_F(RosterEditorTest, ADamagedRosterIsSaidOnLoadAndTheEditorStaysUsable) {
  const struct {
    const char* what;
    std::string bytes;
    const char* said;
    Names names;
  } cases[] = {
      {"cut short",
       JoinRecords({Header(), Wrestler("A"), Cut(Wrestler("B"), 7)}),
       "cut short",
       {"A"}},
      {"no header", JoinRecords({Wrestler("A"), Wrestler("B")}), "does not begin", {"A", "B"}},
      {"empty", "", "empty", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameFolder g;
    WriteBytes(g.roster(), c.bytes);
    RosterEditor editor(ContextFor(KindOf<RosterEditor>(), g.workspace(), main, random));
    const Outcome loaded = editor.LoadRosterEditor();
    // Damage is a success with a message, unlike a missing file, which is a failure. Callers that
    // test only the outcome will not notice it and must look at the message.
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(pwtest::Mentions(loaded.message(), "yourfed.pw1"));
    EXPECT_TRUE(pwtest::Mentions(loaded.message(), c.said));
    EXPECT_EQ(editor.names(), c.names);
    // Loading reports the damage but does not mend it: the file keeps its bytes.
    EXPECT_EQ(g.rosterBytes(), c.bytes);
    // Still usable: a wrestler it lists can be shown and changed.
    if (!c.names.empty()) {
      ASSERT_TRUE(editor.ShowWrestler(0));
      EXPECT_EQ(editor.box(name), c.names[0]);
    }
  }
  // A sound roster loads without a word.
  EXPECT_EQ(open({Header(), Wrestler("A")}).LoadRosterEditor().message(), "");
}

TEST_F(RosterEditorTest, ShowFillsEveryBoxWithTheLineAsRead) {
  // The lines are awkward on purpose: blanks around numbers, a letter O in "6O", a tab, a
  // lower-case "face". A box that trimmed or parsed its line would show something else.
  const Lines record = {"Hank",  " 70 ",   "6O",   "",           " 2000", "Big\tguy ", " 3 ",
                        "face",  "1 year", "Drop", "no",         " 0 ",   " 80 ",      "The Crew",
                        "Sunny", "",       "s",    "Lumberjack", "x"};
  RosterEditor editor = open({Header(), Wrestler("Other"), record});
  ASSERT_TRUE(editor.ShowWrestler(1));
  EXPECT_EQ(editor.selected(), 1);
  EXPECT_EQ(editor.key(), "Hank");
  // Only the two coded lines differ from the file: " 3 " is shown as "Upper Carder" and "s" as
  // "Submission".
  Lines expected = With(With(record, carder, "Upper Carder"), finisherType, "Submission");
  EXPECT_EQ(BoxesOf(editor), expected);
}

TEST_F(RosterEditorTest, CodedBoxesShowACaptionOnlyForAValueThatMapsToOne) {
  // Each row is shown after the one above it: a value that maps to no
  // caption shows an empty box, never what the row above left.
  const struct {
    // The carder line is read as a number, so " 3 ", "1 " and "+3" map to captions, while "4" is
    // out of range and "three" is no number. The finisher line must be exactly "p" or "s": "P", "
    // s" and "p " show nothing.
    const char* carderLine;
    const char* finisherLine;
    const char* carderShown;
    const char* finisherShown;
  } rows[] = {
      {" 3 ", "p", "Upper Carder", "Power Move"},
      {"2", "s", "Middle Carder", "Submission"},
      {"1 ", "P", "Lower Carder", ""},
      {"4", "", "", ""},
      {"", " s", "", ""},
      {"three", "p ", "", ""},
      {"+3", "Power Move", "Upper Carder", ""},
  };
  std::vector<Lines> records{Header()};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    records.push_back(With(With(Wrestler("W" + std::to_string(i)), carder, rows[i].carderLine),
                           finisherType, rows[i].finisherLine));
  }
  RosterEditor editor = open(records);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    ASSERT_TRUE(editor.ShowWrestler(static_cast<int>(i)));
    EXPECT_EQ(editor.box(carder), rows[i].carderShown)
        << "carder line \"" << rows[i].carderLine << "\"";
    EXPECT_EQ(editor.box(finisherType), rows[i].finisherShown)
        << "type line \"" << rows[i].finisherLine << "\"";
  }
}

TEST_F(RosterEditorTest, ShowOutsideTheListOrOfAVanishedNameChangesNothing) {
  RosterEditor editor = open({Header(), Wrestler("A"), Wrestler("B", "77")});
  ASSERT_TRUE(editor.ShowWrestler(1));
  const Lines shown = BoxesOf(editor);
  // An index outside the list, negative or past the end, is no error: the call succeeds and the
  // selection stays on 1.
  for (int index : {-1, 2, 99}) {
    ASSERT_TRUE(editor.ShowWrestler(index));
    EXPECT_EQ(editor.selected(), 1);
  }
  // Names are matched by exact letter case, so "a" does not find "A", and "name" does not bring up
  // the header. Asking by name for a missing record fails, whereas the index calls in this test
  // succeed without effect.
  for (const char* missing : {"Nobody", "name", "a"})
    EXPECT_FALSE(editor.ShowWrestlerNamed(missing));
  game.writeRoster({Header(), Wrestler("B", "77")});
  ASSERT_TRUE(editor.ShowWrestler(0));  // "A" is in the list but no longer in the file
  // The boxes and the key must stay together. If the key moved to "A" while the boxes still held
  // "B", a later apply would look for the wrong record.
  EXPECT_EQ(BoxesOf(editor), shown);
  EXPECT_EQ(editor.key(), "B");
}

TEST_F(RosterEditorTest, ApplyWritesTheBoxesIntoTheKeyedRecordAndEmptiesTheEditor) {
  RosterEditor editor = open({Header(), Wrestler("A"), Wrestler("B"), Wrestler("C")});
  ASSERT_TRUE(editor.ShowWrestler(1));
  editor.TypeBox(name, "Bee");
  editor.TypeBox(morale, "99");
  editor.TypeBox(carder, "Upper Carder");
  editor.TypeBox(finisherType, "Submission");
  // Three emptied boxes with two outcomes: the tag team and stable lines become "no", while the
  // manager line is written empty.
  editor.TypeBox(tagTeam, "");
  editor.TypeBox(stable, "");
  editor.TypeBox(manager, "");
  editor.TypeBox(description, "line one\r\nline two");
  EXPECT_EQ(editor.ApplyWrestlerChanges().message(), "");

  Lines changed = Wrestler("Bee");
  // Captions go back to the file as codes. The carder number is written with a blank on each side,
  // " 3 ", and the finisher type as the bare letter "s".
  changed = With(With(With(changed, morale, "99"), carder, " 3 "), finisherType, "s");
  changed = With(With(With(changed, tagTeam, "no"), stable, "no"), manager, "");
  // A record has a fixed number of lines, so a line break inside the description would push the
  // later fields out of place. The CR LF pair becomes a single blank.
  changed = With(changed, description, "line one line two");
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("A"), changed, Wrestler("C")}));
  EXPECT_EQ(editor.names(), (Names{"A", "Bee", "C"}));
  EXPECT_FALSE(editor.selected());
  EXPECT_EQ(editor.key(), "");
  // Lines built from a count holds that many empty strings, so this expects all boxes to be empty
  // after a successful apply.
  EXPECT_EQ(BoxesOf(editor), Lines(kRosterRecordLines));
}

TEST_F(RosterEditorTest, CaptionsThatAreNoChoiceLeaveTheirLinesByteForByte) {
  // Both "2" and " 2 " stand for the same code, and apply writes codes with blanks around them.
  // Writing the code anew would turn "2" into " 2 ", so the stored line itself has to be kept.
  for (const char* line : {"2", " 2 ", "x"}) {
    const Lines record = With(With(Wrestler("A"), carder, line), finisherType, "q");
    RosterEditor editor = open({Header(), record});
    ASSERT_TRUE(editor.ShowWrestler(0));
    editor.TypeBox(carder, "upper carder");
    editor.TypeBox(finisherType, "power move");
    ASSERT_TRUE(editor.ApplyWrestlerChanges());
    EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), record})) << line;
  }
}

TEST_F(RosterEditorTest, NoCodeOfThePreviousWrestlerIsWrittenIntoTheNext) {
  const Lines low = With(With(Wrestler("Low"), carder, "1"), finisherType, "s");
  const Lines odd = With(With(Wrestler("Odd"), carder, "4"), finisherType, "x");
  RosterEditor editor = open({Header(), low, odd});
  // Showing "Low" first gives the editor the codes 1 and "s". "Odd" holds "4" and "x", which map
  // to no caption, so a code left over from "Low" would show up in the bytes written for "Odd".
  ASSERT_TRUE(editor.ShowWrestler(0));
  ASSERT_TRUE(editor.ShowWrestler(1));
  EXPECT_EQ(editor.box(carder), "");
  EXPECT_EQ(editor.box(finisherType), "");
  ASSERT_TRUE(editor.ApplyWrestlerChanges());
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), low, odd}));
}

TEST_F(RosterEditorTest, TypedBoxesAreWhatApplyWritesWhateverTheOrderOfEvents) {
  RosterEditor editor = open({Header(), Wrestler("A"), Wrestler("B")});
  // Typing before a wrestler is shown is replaced by the wrestler's lines.
  editor.TypeBox(morale, "1");
  ASSERT_TRUE(editor.ShowWrestler(1));
  EXPECT_EQ(editor.box(morale), " 80 ");
  editor.TypeBox(morale, "42");
  editor.TypeBox(carder, "Upper Carder");
  ASSERT_TRUE(editor.ApplyWrestlerChanges());
  EXPECT_EQ(game.rosterBytes(),
            JoinRecords(
                {Header(), Wrestler("A"), With(With(Wrestler("B"), morale, "42"), carder, " 3 ")}));
}

TEST_F(RosterEditorTest, ABoxTheFilesCannotHoldStopsApplyUntilItIsTypedAgain) {
  const std::vector<Lines> records = {Header(), Wrestler("A")};
  RosterEditor editor = open(records);
  ASSERT_TRUE(editor.ShowWrestler(0));
  editor.TypeBox(draw, "61");
  // Marks the name box as holding text that cannot be stored, with the reason to report. The mark
  // stops the whole apply, so the valid draw of "61" is not written either; typing the name again
  // lifts it.
  editor.TypeUnwritable(name, "Name: \"\u2603\" cannot be stored");
  const Outcome refused = editor.ApplyWrestlerChanges();
  EXPECT_FALSE(refused);
  EXPECT_TRUE(pwtest::Mentions(refused.message(), "Name: "));
  EXPECT_TRUE(pwtest::Mentions(refused.message(), "Nothing was written."));
  EXPECT_EQ(game.rosterBytes(), JoinRecords(records));
  // The boxes stay for the player to mend.
  EXPECT_EQ(editor.box(draw), "61");
  EXPECT_EQ(editor.key(), "A");

  editor.TypeBox(name, "Ann");
  ASSERT_TRUE(editor.ApplyWrestlerChanges());
  EXPECT_EQ(game.rosterBytes(),
            JoinRecords({Header(), With(With(Wrestler("A"), name, "Ann"), draw, "61")}));
}

TEST_F(RosterEditorTest, TwoOfOneNameAreShownAsTheFirstAndChangedAndDeletedTogether) {
  RosterEditor editor =
      open({Header(), Wrestler("Twin", "11"), Wrestler("Solo"), Wrestler("Twin", "22")});
  // Index 2 is the second "Twin", whose draw is "22", yet the first record of that name fills the
  // boxes.
  ASSERT_TRUE(editor.ShowWrestler(2));
  EXPECT_EQ(editor.box(draw), "11");
  editor.TypeBox(ent, "99");
  ASSERT_TRUE(editor.ApplyWrestlerChanges());
  // Apply writes all the boxes into each record with the key's name. The second twin therefore
  // loses its draw of "22" and becomes a copy of the first, with "11".
  const Lines twin = With(Wrestler("Twin", "11"), ent, "99");
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), twin, Wrestler("Solo"), twin}));

  // The apply emptied the editor, so a wrestler must be shown again before the delete has one to
  // work on.
  ASSERT_TRUE(editor.ShowWrestler(2));
  ASSERT_TRUE(editor.DeleteSelectedWrestler());
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("Solo")}));
  EXPECT_EQ(editor.names(), Names{"Solo"});
}

TEST_F(RosterEditorTest, AnEmptyKeyChangesOnlyRecordsWithAnEmptyName) {
  const std::vector<Lines> plain = {Header(), Wrestler("A"), Wrestler("B")};
  RosterEditor editor = open(plain);
  // No wrestler was shown, so the key is still empty. No record here has an empty name, and the
  // apply succeeds without changing a byte.
  editor.TypeBox(morale, "1");
  ASSERT_TRUE(editor.ApplyWrestlerChanges());
  EXPECT_EQ(game.rosterBytes(), JoinRecords(plain));

  RosterEditor nameless = open({Header(), Wrestler(""), Wrestler("B")});
  nameless.TypeBox(name, "Named");
  ASSERT_TRUE(nameless.ApplyWrestlerChanges());
  EXPECT_EQ(nameless.names(), (Names{"Named", "B"}));
}

TEST_F(RosterEditorTest, ApplyAfterDeleteChangesNoRecord) {
  RosterEditor editor = open({Header(), Wrestler("A"), Wrestler("B")});
  ASSERT_TRUE(editor.ShowWrestler(0));
  editor.TypeBox(morale, "5");
  ASSERT_TRUE(editor.DeleteSelectedWrestler());
  // Unlike apply, a delete leaves the key and the boxes as they were. The apply that follows
  // therefore looks for "A", finds no such record, and succeeds with a warning.
  EXPECT_EQ(editor.key(), "A");
  EXPECT_EQ(editor.box(morale), "5");
  const Outcome applied = editor.ApplyWrestlerChanges();
  ASSERT_TRUE(applied);
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("B")}));
  // The boxes he was typed into stay, and the line says nothing was written.
  EXPECT_NE(applied.warning().find("A is no longer in the roster"), std::string::npos);
  EXPECT_EQ(editor.box(morale), "5");
}

TEST_F(RosterEditorTest, DeleteWithoutSelectionRemovesOnlyNamelessRecords) {
  RosterEditor editor = open({Header(), Wrestler("A"), Wrestler(""), Wrestler("B"), Wrestler("")});
  ASSERT_TRUE(editor.DeleteSelectedWrestler());
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("A"), Wrestler("B")}));
  EXPECT_EQ(editor.names(), (Names{"A", "B"}));
}

TEST_F(RosterEditorTest, DeleteAfterTheSelectionWasClearedKeepsTheWrestlerLastShown) {
  RosterEditor editor = open({Header(), Wrestler("A"), Wrestler(""), Wrestler("B")});
  ASSERT_TRUE(editor.ShowWrestler(2));
  ASSERT_EQ(editor.selected(), 2);
  editor.ClearSelection();
  EXPECT_FALSE(editor.selected());
  // Delete goes by the selection and not by the key. With nothing selected it looks for an empty
  // name, so the nameless record goes and "B", the last one shown, stays.
  ASSERT_TRUE(editor.DeleteSelectedWrestler());
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("A"), Wrestler("B")}));
}

TEST_F(RosterEditorTest, AddBlankTwiceAppendsTwoAndKeepsTheBoxes) {
  RosterEditor editor = open({Header(), Wrestler("A")});
  ASSERT_TRUE(editor.ShowWrestler(0));
  const Lines shown = BoxesOf(editor);
  ASSERT_TRUE(editor.AddBlankWrestler());
  ASSERT_TRUE(editor.AddBlankWrestler());
  // Only five of the 19 lines hold text, and the numbers are plain: "2" here, not the " 2 " that
  // apply would write.
  const Lines blank = {"Your Wrestler",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "2",
                       "",
                       "",
                       "",
                       "",
                       "0",
                       "80",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "20"};
  // Adding does not look for an existing "Your Wrestler", so the second call appends another
  // record with the same name.
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("A"), blank, blank}));
  EXPECT_EQ(editor.names(), (Names{"A", "Your Wrestler", "Your Wrestler"}));
  EXPECT_FALSE(editor.selected());
  EXPECT_EQ(BoxesOf(editor), shown);
  EXPECT_EQ(editor.key(), "A");
}

TEST_F(RosterEditorTest, AFailedWriteChangesNothingAndTheNextSuccessClearsTheMessage) {
  const std::vector<Lines> records = {Header(), Wrestler("A"), Wrestler("B")};
  for (pwtest::FailAt step :
       {pwtest::FailAt::Create, pwtest::FailAt::Write, pwtest::FailAt::Replace}) {
    GameFolder g;
    g.writeRoster(records);
    // Declared before the editor, which reaches it through the pointer in ws.files, so it is
    // destroyed after the editor.
    pwtest::FailingFileSystem failing(step);
    Workspace ws = g.workspace();
    ws.files = &failing;
    RosterEditor editor(ContextFor(KindOf<RosterEditor>(), ws, main, random));
    ASSERT_TRUE(editor.LoadRosterEditor());
    ASSERT_TRUE(editor.ShowWrestler(1));
    editor.TypeBox(morale, "1");
    // An applied empty tag team is written as "no". The comparison of boxes below shows that this
    // change does not reach the box when the write fails.
    editor.TypeBox(tagTeam, "");
    const Lines boxes = BoxesOf(editor);

    using Operation = Outcome (RosterEditor::*)();
    // All three operations run on one editor, so each starts from what the failed one before it
    // left behind. A selection or key lost in the first would show in the next.
    for (Operation operation :
         {&RosterEditor::ApplyWrestlerChanges, &RosterEditor::AddBlankWrestler,
          &RosterEditor::DeleteSelectedWrestler}) {
      const Outcome outcome = (editor.*operation)();
      ASSERT_FALSE(outcome);
      EXPECT_EQ(outcome.message(), outcome.status().error());
      EXPECT_EQ(BoxesOf(editor), boxes);
      EXPECT_EQ(editor.key(), "B");
      EXPECT_EQ(editor.selected(), 1);
      EXPECT_EQ(editor.names(), (Names{"A", "B"}));
      EXPECT_EQ(g.rosterBytes(), JoinRecords(records));
    }
    EXPECT_EQ(editor.ShowWrestler(0).message(), "");
  }
}

// Each event reads the roster once, and the list after a change is what
// that pass wrote: a wrestler another program added between two events is
// in it, never a list kept from before.
TEST_F(RosterEditorTest, EachEventReadsTheRosterOnceAndListsWhatItWrote) {
  game.writeRoster({Header(), Wrestler("A"), Wrestler("B")});
  pwtest::FailingFileSystem counting(pwtest::FailAt::Nothing);
  Workspace ws = game.workspace();
  ws.files = &counting;
  RosterEditor editor(ContextFor(KindOf<RosterEditor>(), ws, main, random));
  const auto rosterReads = [&] {
    // Compares files and not spellings, so a roster opened under a differently written path is
    // still counted.
    return std::count_if(counting.opened().begin(), counting.opened().end(),
                         [&](const fs::path& path) { return fs::equivalent(path, game.roster()); });
  };
  const auto addedElsewhere = [&](const std::string& name) {
    WriteBytes(game.roster(), game.rosterBytes() + JoinRecords({Wrestler(name)}));
  };
  using Operation = std::function<Outcome()>;
  // The rows depend on their order, since they share one editor and one file. "show" selects "B",
  // which "apply" then renames to "Bee", and the records "C", "D" and "E" added on the way pile up
  // in the expected lists.
  const struct {
    const char* event;
    Operation operation;
    Names names;
  } events[] = {
      {"load", [&] { return editor.LoadRosterEditor(); }, {"A", "B"}},
      {"show", [&] { return editor.ShowWrestler(1); }, {"A", "B"}},
      {"apply",
       [&] {
         addedElsewhere("C");
         editor.TypeBox(name, "Bee");
         return editor.ApplyWrestlerChanges();
       },
       {"A", "Bee", "C"}},
      {"add",
       [&] {
         addedElsewhere("D");
         return editor.AddBlankWrestler();
       },
       {"A", "Bee", "C", "D", "Your Wrestler"}},
      {"delete",
       [&] {
         addedElsewhere("E");
         // Index 0 is "A", so "A" goes, while "E", appended just before, has to be in the list
         // that results.
         EXPECT_TRUE(editor.ShowWrestler(0));
         return editor.DeleteSelectedWrestler();
       },
       {"Bee", "C", "D", "Your Wrestler", "E"}},
  };
  for (const auto& e : events) {
    SCOPED_TRACE(e.event);
    const auto before = rosterReads();
    ASSERT_TRUE(e.operation());
    // Delete shows the wrestler first; apply first compares the record on
    // disk with the one the boxes showed, reading only up to it.
    const std::string_view event = e.event;
    // The event is held as a string_view so that == compares its text; on the plain const char* it
    // would compare addresses. Load, show and add come to 1 read, apply and delete to 2.
    const int extra = event == "delete" || event == "apply" ? 1 : 0;
    EXPECT_EQ(rosterReads() - before, 1 + extra);
    EXPECT_EQ(editor.names(), e.names);
  }
}

TEST_F(RosterEditorTest, ShowWithoutARosterFileReportsItAndKeepsTheBoxes) {
  RosterEditor editor = open({Header(), Wrestler("A")});
  ASSERT_TRUE(editor.ShowWrestler(0));
  const Lines shown = BoxesOf(editor);
  // With the file gone the call fails and names it, and the boxes still keep what was shown.
  fs::remove(game.roster());
  const Outcome shownAgain = editor.ShowWrestlerNamed("A");
  EXPECT_FALSE(shownAgain);
  EXPECT_NE(shownAgain.message().find("yourfed.pw1"), std::string::npos);
  EXPECT_EQ(BoxesOf(editor), shown);
}

TEST(RosterChoices, ListsAndCodes) {
  EXPECT_EQ(CarderChoices(), (Names{"Upper Carder", "Middle Carder", "Lower Carder"}));
  EXPECT_EQ(AlignChoices(), (Names{"Face", "Heel"}));
  EXPECT_EQ(FinisherTypeChoices(), (Names{"Power Move", "Submission"}));
  EXPECT_EQ(StyleChoices(),
            (Names{"Big Man", "Powerful", "Basic Wrestler", "Hardcore", "High Flyer",
                   "Old Heavyweight", "Super Heavyweight", "Technical Wrestler", "Cruiserweight"}));
  for (int code = 1; code <= 3; ++code) {
    // Codes run against the order of the list: code 3 is entry 0, "Upper Carder", and code 1 is
    // entry 2, "Lower Carder". Reordering the choices would change what stored codes mean.
    const std::string caption = CarderChoices()[static_cast<std::size_t>(3 - code)];
    EXPECT_EQ(CarderCaption(std::to_string(code)), caption);
    EXPECT_EQ(CarderFromCaption(caption), code);
  }
  EXPECT_EQ(FinisherTypeFromCaption("Power Move"), "p");
  EXPECT_EQ(FinisherTypeCaption("s"), "Submission");
  // Only the exact caption gives a code. Other letter case, a leading blank, the bare number and
  // an empty text give none.
  for (const char* typed : {"Upper carder", " Upper Carder", "3", ""})
    EXPECT_FALSE(CarderFromCaption(typed));
  for (const char* typed : {"Power move", "p", "Submission "})
    EXPECT_FALSE(FinisherTypeFromCaption(typed));
}

TEST(RosterBoxes, EveryFieldOnceWithItsControlAndLabel) {
  const std::vector<RosterBox>& boxes = RosterBoxes();
  ASSERT_EQ(boxes.size(), kRosterRecordLines);
  // Counts the boxes for each field. The size check alone would pass if one field had two boxes
  // and another had none; a count of 1 throughout rules that out.
  std::vector<int> seen(kRosterRecordLines, 0);
  for (const RosterBox& box : boxes) ++seen[static_cast<std::size_t>(box.field)];
  EXPECT_EQ(seen, std::vector<int>(kRosterRecordLines, 1));
  const struct {
    std::string_view control, label;
    RosterField field;
  } samples[] = {{"Text2", "Name", name},
                 {"Text4", "Entertainment ", ent},
                 {"Combo1", "", carder},
                 {"Text7", "Discription", description},
                 {"Text11", "Injuried for ? weeks", injury},
                 {"Combo3", "Type of Finsher", finisherType},
                 {"Text15", "Weapon of choice", weapon},
                 {"Text14", "Years till retirement", yearsLeft}};
  for (const auto& sample : samples) {
    const auto box = std::find_if(boxes.begin(), boxes.end(),
                                  [&](const RosterBox& b) { return b.control == sample.control; });
    // Stops the test when no box has this control, since the checks below dereference the
    // iterator.
    ASSERT_NE(box, boxes.end()) << sample.control;
    EXPECT_EQ(box->label, sample.label);
    EXPECT_EQ(box->field, sample.field) << sample.control;
  }
}

TEST(RosterBoxes, KindsChoicesAndNamesForScreenReaders) {
  const struct {
    std::string_view control, accessibleName;
    BoxKind kind;
    Names choices;
  } samples[] = {{"Text2", "Name", BoxKind::Line, {}},
                 {"Text4", "Entertainment", BoxKind::Line, {}},
                 {"Combo1", "Card position", BoxKind::Choice, CarderChoices()},
                 {"Combo2", "Alignment", BoxKind::Choice, AlignChoices()},
                 {"Text7", "Discription", BoxKind::Lines, {}},
                 {"Combo3", "Type of Finsher", BoxKind::Choice, FinisherTypeChoices()},
                 // Its entries come from the managers file.
                 {"Combo4", "Manager", BoxKind::Choice, {}},
                 {"Combo5", "Wrestling Style", BoxKind::Choice, StyleChoices()}};
  const std::vector<RosterBox>& boxes = RosterBoxes();
  for (const auto& sample : samples) {
    const auto box = std::find_if(boxes.begin(), boxes.end(),
                                  [&](const RosterBox& b) { return b.control == sample.control; });
    ASSERT_NE(box, boxes.end()) << sample.control;
    // The accessible name is not always the label: "Entertainment " loses its trailing blank, and
    // Combo1, whose label is empty, is called "Card position".
    EXPECT_EQ(box->accessibleName(), sample.accessibleName);
    EXPECT_EQ(box->kind, sample.kind) << sample.control;
    EXPECT_EQ(box->choices(), sample.choices) << sample.control;
  }
  for (const RosterBox& box : boxes) {
    EXPECT_FALSE(box.accessibleName().empty()) << box.control;
    // Holds in both directions: each Choice box has a control named "Combo…", and no other kind of
    // box has one.
    EXPECT_EQ(box.kind == BoxKind::Choice, box.control.starts_with("Combo")) << box.control;
  }
}

}  // namespace
}  // namespace pwedit
