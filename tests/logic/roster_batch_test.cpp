// Edits of many wrestlers at once: the values the roster editor would
// write, by place so that two of one name stay apart, in one rewrite that
// asks before it writes over a wrestler changed elsewhere.

#include "roster/roster_batch.h"

#include <gtest/gtest.h>

#include "logic/game_fixture.h"
#include "roster/roster_editor.h"
#include "roster/roster_filter.h"
#include "roster/roster_values.h"
#include "support/failed_steps.h"

namespace pwedit {
namespace {

using pwtest::Header;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::With;
using pwtest::Wrestler;
using enum RosterField;

// One row of the table: `typed` is entered for `field` over the stored line `old`, and `written`
// is the exact line expected, blanks included. The blanks matter because the roster stores them as
// part of the line.
struct ValueCase {
  RosterField field;
  std::string typed;
  std::string old;
  std::string written;  // kRefused where the value is refused
};

// Stands in for a result when parsing or applying fails, so refusals and written lines go through
// the same comparison. It must stay a text that no row expects as a real value.
const std::string kRefused = "<refused>";

TEST(RosterValues, EachFormGivesTheLineTheEditorWritesOrIsRefused) {
  // Plain text is stored as typed, so 70 gets no blanks, while a computed number gets a blank
  // after it and one before it unless a minus sign stands there: 80 - 90 gives "-10 ". Percentages
  // round to a whole number, so 50% of 3 is 1.5 and becomes 2. The multiplication sign's bytes are
  // a literal of their own because a hex escape would otherwise swallow the digits of 110 that
  // follow.
  const ValueCase cases[] = {
      {morale, "70", " 80 ", "70"},
      {morale, "+5", " 80 ", " 85 "},
      {morale, "-90", "80", "-10 "},
      {wages,
       "\xC3\x97"
       "110%",
       " 1500 ", " 1650 "},
      {wages, "x110%", "1500", " 1650 "},
      {wages, "*12.5%", "1000", " 125 "},
      {wages, "x50%", "3", " 2 "},     // halves away from zero
      {wages, "+5", "", kRefused},     // no number to add to
      {wages, "+5", "2.5", kRefused},  // no whole number
      {wages, "+", "10", kRefused},
      {wages, "+-5", "10", kRefused},
      {wages, "x%", "10", kRefused},
      {wages, "x10", "10", kRefused},
      {tagTeam, "+5", "no", "+5"},  // a text field takes the text
      {carder, "Upper Carder", "2", " 3 "},
      {carder, "upper carder", "2", kRefused},
      {carder, "3", "2", kRefused},
      {finisherType, "Submission", "p", "s"},
      {finisherType, "s", "p", kRefused},
      {tagTeam, "", "The Crew", "no"},
      {stable, "", "x", "no"},
      {manager, "", "Bobby", ""},
      {description, "two\r\nlines", "", "two lines"},
      {name, "name", "Abe", kRefused},
  };
  for (const ValueCase& c : cases) {
    // The enum's value is the index into the name table, so the two must keep the same order for
    // the trace to name the right field.
    SCOPED_TRACE(std::string(kRosterFieldNames[static_cast<std::size_t>(c.field)]) + " " + c.typed +
                 " over " + c.old);
    // Parsing sees only the field and the typed text; the old line comes in when the form is
    // applied. A form that fails to parse becomes a failed result here, so the table does not tell
    // at which of the two steps a row is refused.
    const auto form = ParseSetForm(c.field, c.typed);
    const auto line = form ? ApplySetForm(c.field, *form, c.old) : Result<std::string>(Fail(""));
    EXPECT_EQ(line ? *line : kRefused, c.written) << (line ? "" : line.error());
  }
}

// Stored values are looser than typed ones: "3" is refused when typed for carder in the table
// above but accepted here. Both spellings end as the same kind of line, padded for carder and bare
// for finisherType, while draw text passes through with its blanks.
TEST(RosterValues, AStoredValueTakesTheCodeOrTheCaption) {
  EXPECT_EQ(*LineForStored(carder, "3"), " 3 ");
  EXPECT_EQ(*LineForStored(carder, "Lower Carder"), " 1 ");
  EXPECT_FALSE(LineForStored(carder, "4"));
  EXPECT_FALSE(LineForStored(carder, ""));
  EXPECT_EQ(*LineForStored(finisherType, "s"), "s");
  EXPECT_EQ(*LineForStored(finisherType, "Power Move"), "p");
  EXPECT_FALSE(LineForStored(finisherType, "3"));
  EXPECT_EQ(*LineForStored(draw, " 40 "), " 40 ");
}

struct FilterCase {
  std::string filter;
  // In roster order, since the whole vector is compared.
  std::vector<std::string> passing;  // of Abe, Bo, Cy, Dee
};

TEST(RosterFilter, EachFilterTakesTheWrestlersItNames) {
  // The draws cover a padded number, a plain one, a fraction and a word. Cy's 2.5 passes draw>2,
  // so numbers are not cut to whole ones, and Dee's "big" passes no numeric comparison but can
  // still be matched with an equals sign.
  const std::vector<Lines> records = {
      With(With(Wrestler("Abe", " 40 "), injury, " 3 "), carder, "3"),
      With(Wrestler("Bo", "70"), morale, "55"),
      With(Wrestler("Cy", "2.5"), injury, "0"),
      With(Wrestler("Dee", "big"), finisherType, "s"),
  };
  // Comparisons are strict, so Abe's 40 passes neither draw<40 nor draw>40. Blanks around a number
  // do not count in an equality, but the case of a name does. Terms joined by a semicolon must all
  // hold: morale<60 takes Bo and injured takes Abe, so together they take no one.
  const FilterCase cases[] = {
      {"name=Bo", {"Bo"}},
      {"name=bo", {}},
      {"injured", {"Abe"}},
      {"draw<40", {"Cy"}},
      {"draw>40", {"Bo"}},
      {"draw>2", {"Abe", "Bo", "Cy"}},
      {"draw=40", {"Abe"}},
      {"draw= 40 ", {"Abe"}},
      {"draw=big", {"Dee"}},
      {"carder=Upper Carder", {"Abe"}},
      {"finisherType=Submission", {"Dee"}},
      {"morale<60;draw>50", {"Bo"}},
      {"morale<60;injured", {}},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.filter);
    const auto filter = RosterFilter::Parse(c.filter);
    ASSERT_TRUE(filter) << filter.error();
    std::vector<std::string> passing;
    for (const Lines& lines : records) {
      // The first line of a record is the wrestler's name.
      if (filter->passes(pwtest::ToRosterRecord(lines))) passing.push_back(lines[0]);
    }
    EXPECT_EQ(passing, c.passing);
  }
  // Refused are an empty filter, an unknown word, an unknown field, an order comparison with a
  // word, a missing field, and the empty term that a trailing semicolon leaves.
  for (std::string bad : {"", "hurt", "power>3", "draw<many", "=3", "draw>3;"}) {
    EXPECT_FALSE(RosterFilter::Parse(bad)) << bad;
  }
}

class RosterBatchTest : public ::testing::Test {
 protected:
  // A batch over the roster as it is now, with `set` for each wrestler.
  RosterBatch batchOf(
      const std::function<void(RosterBatch&, std::size_t row, const RosterRecord&)>& set) {
    // The version is taken before the records are read, so it can't be newer than the records the
    // edits are based on.
    RosterBatch batch(RosterVersion(ws(), kFirstSlot));
    std::size_t row = 0;
    // A function that returns a value can't use the ASSERT macros, so a failed read is recorded
    // here and the batch is still returned.
    EXPECT_TRUE(ReadRoster(
        ws(), kFirstSlot,
        [&](const RosterRecord& record) {
          // Rows count wrestlers from zero and skip headers wherever they stand, so a header in
          // the middle of the roster does not shift the rows after it.
          if (!IsHeaderRecord(record)) set(batch, row++, record);
          return true;
        },
        kEveryField));
    return batch;
  }
  Workspace ws() const { return game.workspace(); }

  pwtest::GameFolder game;
};

// The same edits typed into the roster editor one wrestler at a time.
std::string ThroughTheEditor(pwtest::GameFolder& game, const std::vector<Lines>& records,
                             const std::vector<std::pair<int, std::string>>& morales) {
  // This replaces the roster on disk, so a caller that compares another way of editing must write
  // the records again first.
  game.writeRoster(records);
  CurrentSlot main;
  RandomSource random;
  RosterEditor editor(ContextFor(KindOf<RosterEditor>(), game.workspace(), main, random));
  EXPECT_TRUE(editor.LoadRosterEditor());
  // Each edit is applied before the next wrestler is shown, because ShowWrestler asks a question
  // while edits are unapplied.
  for (const auto& [index, value] : morales) {
    EXPECT_TRUE(editor.ShowWrestler(index));
    editor.TypeBox(morale, value);
    EXPECT_TRUE(editor.ApplyWrestlerChanges());
  }
  return game.rosterBytes();
}

TEST_F(RosterBatchTest, ABatchWritesWhatTheEditorWritesOneByOne) {
  const std::vector<Lines> records = {Header(),        Wrestler("Abe"),
                                      Wrestler("Bo"),  With(Wrestler("Cy"), carder, "2"),
                                      Wrestler("Dee"), Wrestler("Eve")};
  // The editor writes the card position's caption back as its number.
  const std::string expected = ThroughTheEditor(game, records, {{0, "61"}, {2, "63"}, {3, "64"}});
  game.writeRoster(records);
  // Rows 0, 2 and 3 get morale 61, 63 and 64, the same values the editor run typed at those
  // indexes.
  RosterBatch batch = batchOf([](RosterBatch& b, std::size_t row, const RosterRecord& record) {
    if (row == 1 || row == 4) return;
    b.set(row, record, morale, std::to_string(61 + row));
    // What the editor's card position box writes for the line it shows.
    b.set(row, record, carder, *LineForTyped(carder, *CarderCaption(record[carder])));
  });
  // Six calls of set leave four lines: three morales and Cy's card position, which goes from "2"
  // to " 2 ". An edit equal to the line already there is dropped from the preview.
  ASSERT_EQ(batch.preview().size(), 4u);  // Cy's " 2 " is no change for Abe, Dee
  const Outcome applied = batch.Apply(ws(), kFirstSlot, nullptr);
  ASSERT_TRUE(applied) << applied.message();
  EXPECT_FALSE(applied.has<AskChoice>());
  EXPECT_EQ(game.rosterBytes(), expected);
}

TEST_F(RosterBatchTest, TwinsStayApartAndTheTailAndOddLineEndsStay) {
  // A header in the middle, a lone LF inside a line, a CR-only record and
  // a cut last record: only the edited line of the second twin changes.
  const std::string before = JoinRecords({Header(), Wrestler("Twin", "1"), Header(),
                                          With(Wrestler("Twin", "2"), weapon, "lead\npipe")}) +
                             JoinRecords({Wrestler("Cr")}, "\r") + "Cut\r\n12\r\n";
  pwtest::WriteBytes(game.roster(), before);
  // Row 1 is the second Twin, as the header between the twins is not counted, and row 2 is the
  // record with CR line ends.
  RosterBatch batch = batchOf([](RosterBatch& b, std::size_t row, const RosterRecord& record) {
    if (row == 1) b.set(row, record, morale, "99");
    if (row == 2) b.set(row, record, draw, "7");
  });
  // The preview carries the old line with its blanks and the place, which is what tells the two
  // Twins apart.
  ASSERT_EQ(batch.preview(), (std::vector<BatchLine>{{1, "Twin", morale, " 80 ", "99"},
                                                     {2, "Cr", draw, "50", "7"}}));
  ASSERT_TRUE(batch.Apply(ws(), kFirstSlot, nullptr));
  // The edited Cr record comes out with the default line ends in place of its CRs, while the lone
  // LF inside Twin's weapon line and the cut tail stay byte for byte.
  const std::string expected =
      JoinRecords({Header(), Wrestler("Twin", "1"), Header(),
                   With(With(Wrestler("Twin", "2"), weapon, "lead\npipe"), morale, "99"),
                   Wrestler("Cr", "7")}) +
      "Cut\r\n12\r\n";
  EXPECT_EQ(game.rosterBytes(), expected);
}

TEST_F(RosterBatchTest, AWrestlerChangedElsewhereAsksAndOneMovedIsNeverWritten) {
  const std::vector<Lines> records = {Header(), Wrestler("Abe"), Wrestler("Bo")};
  game.writeRoster(records);
  RosterBatch batch = batchOf([](RosterBatch& b, std::size_t row, const RosterRecord& record) {
    if (row == 1) b.set(row, record, morale, "10");
  });
  // Bo's draw changed elsewhere: asked, and Cancel writes nothing.
  const std::vector<Lines> changed = {Header(), Wrestler("Abe"), Wrestler("Bo", "77")};
  game.writeRoster(changed);
  // The place still holds a Bo, but not the Bo the batch was built from, so Apply asks and leaves
  // the writing to the answer.
  const Outcome asked = batch.Apply(ws(), kFirstSlot, nullptr);
  const auto* question = asked.find<AskChoice>();
  ASSERT_NE(question, nullptr);
  EXPECT_NE(question->question.find("Bo changed elsewhere"), std::string::npos);
  EXPECT_TRUE(question->answer(1));
  EXPECT_EQ(game.rosterBytes(), JoinRecords(changed));
  // Overwrite sets his morale over the draw changed elsewhere.
  bool told = false;
  // The same batch is applied again, so a cancelled question must leave its edits in place. The
  // callback has to have run by the time the Overwrite answer returns.
  const Outcome asked2 = batch.Apply(ws(), kFirstSlot, [&] {
    told = true;
    return Outcome();
  });
  ASSERT_TRUE(asked2.find<AskChoice>()->answer(0));
  EXPECT_TRUE(told);
  // Overwrite puts in only the fields the batch sets, so the draw of 77 written elsewhere survives
  // beside the new morale of 10.
  EXPECT_EQ(game.rosterBytes(),
            JoinRecords({Header(), Wrestler("Abe"), With(Wrestler("Bo", "77"), morale, "10")}));

  // Abe deleted elsewhere: another wrestler stands at Bo's place now.
  RosterBatch again = batchOf([](RosterBatch& b, std::size_t row, const RosterRecord& record) {
    if (row == 1) b.set(row, record, morale, "20");
  });
  // Row 1 now holds Cy, and Bo stands at row 0. Apply refuses outright instead of asking, and does
  // not go looking for Bo by name.
  const std::vector<Lines> moved = {Header(), Wrestler("Bo"), Wrestler("Cy")};
  game.writeRoster(moved);
  const Outcome refused = again.Apply(ws(), kFirstSlot, nullptr);
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.message().find("no longer stand where"), std::string::npos);
  EXPECT_EQ(game.rosterBytes(), JoinRecords(moved));
}

TEST_F(RosterBatchTest, AddsAndRemovesGoInTheSameRewrite) {
  game.writeRoster({Header(), Wrestler("Abe"), Wrestler("Bo"), Wrestler("Cy")});
  // Rows are the places as they were read: removing row 1 does not turn Cy's row 2 into row 1 for
  // the edit that follows.
  RosterBatch batch = batchOf([](RosterBatch& b, std::size_t row, const RosterRecord& record) {
    if (row == 1) b.remove(row, record);
    if (row == 2) b.set(row, record, draw, "9");
  });
  batch.add(pwtest::ToRosterRecord(Wrestler("New")));
  ASSERT_TRUE(batch.Apply(ws(), kFirstSlot, nullptr));
  EXPECT_EQ(game.rosterBytes(),
            JoinRecords({Header(), Wrestler("Abe"), Wrestler("Cy", "9"), Wrestler("New")}));
  // A roster cut inside a record takes no new wrestler after the cut.
  const std::string cut = JoinRecords({Header(), Wrestler("Abe")}) + "Cut\r\n";
  pwtest::WriteBytes(game.roster(), cut);
  // This batch holds nothing but the add, so the refusal can only come from it. Edits alone are
  // still written to a roster with a cut tail, as the twins test shows.
  RosterBatch adding(RosterVersion(ws(), kFirstSlot));
  adding.add(pwtest::ToRosterRecord(Wrestler("New")));
  EXPECT_FALSE(adding.Apply(ws(), kFirstSlot, nullptr));
  EXPECT_EQ(game.rosterBytes(), cut);
}

TEST_F(RosterBatchTest, AFailedStepLeavesTheRosterAsItWas) {
  const std::string before = JoinRecords({Header(), Wrestler("Abe"), Wrestler("Bo")});
  pwtest::ExpectFailedStepsLeaveFile(ws(), game.roster(), before,
                                     {"set many", [&](const Workspace& failing) -> Status {
                                        // The batch is built inside the step, so a run carries
                                        // nothing over from an earlier one. It has no roster
                                        // version, and Bo's record is made by hand to equal the
                                        // one at row 1.
                                        RosterBatch batch;
                                        batch.set(1, pwtest::ToRosterRecord(Wrestler("Bo")), morale,
                                                  "1");
                                        // With an edit and an add in one batch, a failed step must
                                        // leave out both.
                                        batch.add(pwtest::ToRosterRecord(Wrestler("New")));
                                        return batch.Apply(failing, kFirstSlot, nullptr).status();
                                      }});
}

}  // namespace
}  // namespace pwedit
