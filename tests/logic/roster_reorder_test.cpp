#include "reorder/roster_reorder.h"

#include <gtest/gtest.h>

#include "logic/game_fixture.h"
#include "support/failed_steps.h"
#include "support/mentions.h"

namespace pwedit {
namespace {

using pwtest::Cut;
using pwtest::Header;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::TaggedWrestler;
using pwtest::Wrestler;
using pwtest::WriteBytes;

using Names = std::vector<std::string>;
using Row = std::optional<std::size_t>;

// A reordering screen on slot 1 of a game whose roster a test writes.
using ReorderTest = pwtest::WindowTest<RosterReorder, &RosterReorder::LoadReorderList>;

// Records told apart by their tags, so an exchange shows in every line.
std::vector<Lines> Tagged(const Names& names) {
  // The header comes first, so a roster of n names has n + 1 records, and the wrestler at index i
  // is record i + 2.
  std::vector<Lines> records = {Header()};
  for (const std::string& name : names) records.push_back(TaggedWrestler(name, name + " tag"));
  return records;
}

TEST_F(ReorderTest, LoadListsTheWrestlersSelectsTheFirstAndCountsEveryRecord) {
  // The record named "name" is read as a header: it is not listed, yet it counts. One header and
  // four more records give "5" beside three names.
  RosterReorder reorder = open(Tagged({"A", "B", "name", "C"}));
  EXPECT_EQ(reorder.names(), (Names{"A", "B", "C"}));
  EXPECT_EQ(reorder.selected(), Row(0));
  EXPECT_EQ(reorder.loadedCount(), "5");
  // Until a move has been made, this is the text it starts with.
  EXPECT_EQ(reorder.movedName(), "Text1");
}

TEST_F(ReorderTest, LoadSelectsOnlyAWrestlerOfTheFirstTwoRecords) {
  // Two headers first: the first wrestler is record 3 and stays unselected.
  std::vector<Lines> records = Tagged({"A"});
  // The second header pushes "A" down to record 3. It is still listed, only not selected.
  records.insert(records.begin(), Header());
  EXPECT_EQ(open(records).selected(), Row());
  // Without a header, records 1 and 2 are both wrestlers: the second one,
  // listed last of the two, is the one left selected.
  EXPECT_EQ(open({Wrestler("X"), Wrestler("Y"), Wrestler("Z")}).selected(), Row(1));
  RosterReorder empty = open({Header()});
  EXPECT_TRUE(empty.names().empty());
  EXPECT_EQ(empty.selected(), Row());
  EXPECT_EQ(empty.loadedCount(), "1");
}

TEST_F(ReorderTest, UpExchangesTwoWholeRecordsAndSelectsTheMovedWrestler) {
  const Names names = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
  RosterReorder reorder = open(Tagged(names));
  // Record 5 is "D".
  const Outcome moved = reorder.MoveWrestlerUp("D");
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved.message(), "");
  EXPECT_EQ(game.rosterBytes(), JoinRecords(Tagged({"A", "B", "D", "C", "E", "F", "G", "H", "I"})));
  EXPECT_EQ(reorder.names(), (Names{"A", "B", "D", "C", "E", "F", "G", "H", "I"}));
  EXPECT_EQ(reorder.selected(), Row(2));
  EXPECT_EQ(reorder.movedName(), "D");
  EXPECT_EQ(reorder.loadedCount(), "10");
  // Repeated clicks keep moving the same wrestler.
  ASSERT_TRUE(reorder.MoveWrestlerDown("D"));
  ASSERT_TRUE(reorder.MoveWrestlerDown("D"));
  EXPECT_EQ(game.rosterBytes(), JoinRecords(Tagged({"A", "B", "C", "E", "D", "F", "G", "H", "I"})));
  EXPECT_EQ(reorder.selected(), Row(4));
}

TEST_F(ReorderTest, StopTestsLeaveTheFileTheListAndTheSelectionAsTheyWere) {
  const struct {
    const char* label;
    Names onLoad;
    Names now;  // the roster when the move is made
    bool up;
    const char* name;
  } cases[] = {
      {"up on the first wrestler", {"A", "B", "C"}, {"A", "B", "C"}, true, "A"},
      {"down on the last record", {"A", "B", "C"}, {"A", "B", "C"}, false, "C"},
      {"down on the last record after deletions", {"A", "B", "C"}, {"A", "B"}, false, "B"},
      {"down on the record counted last on load", {"A", "B"}, {"A", "B", "C"}, false, "B"},
  };
  for (const auto& c : cases) {
    RosterReorder reorder = open(Tagged(c.onLoad));
    // Load selects row 0; a different row is chosen so that a stop that selected afresh would
    // show.
    reorder.Select(1);
    const std::string before = JoinRecords(Tagged(c.now));
    WriteBytes(game.roster(), before);
    const Outcome stopped =
        c.up ? reorder.MoveWrestlerUp(c.name) : reorder.MoveWrestlerDown(c.name);
    EXPECT_TRUE(stopped) << c.label;
    EXPECT_EQ(stopped.message(), "") << c.label;
    EXPECT_EQ(game.rosterBytes(), before) << c.label;
    // A stop does not refresh the list either: it stays the one from load even where the file now
    // holds other wrestlers.
    EXPECT_EQ(reorder.names(), c.onLoad) << c.label;
    EXPECT_EQ(reorder.selected(), Row(1)) << c.label;
  }
}

TEST_F(ReorderTest, TheFirstOfTwoEqualNamesMovesAndIsSelectedAgain) {
  std::vector<Lines> records = {Header(), TaggedWrestler("A", "a"), TaggedWrestler("Twin", "one"),
                                TaggedWrestler("B", "b"), TaggedWrestler("Twin", "two")};
  RosterReorder reorder = open(records);
  // The second "Twin" entry was selected; the first record of the name moves.
  reorder.Select(3);
  ASSERT_TRUE(reorder.MoveWrestlerUp("Twin"));
  EXPECT_EQ(game.rosterBytes(),
            JoinRecords({records[0], records[2], records[1], records[3], records[4]}));
  EXPECT_EQ(reorder.selected(), Row(0));
}

TEST_F(ReorderTest, AHeaderNeverMovesButALaterRecordNamedNameIsPassedLikeAnyOther) {
  std::vector<Lines> records = {Header(), TaggedWrestler("A", "a"), TaggedWrestler("name", "n"),
                                TaggedWrestler("B", "b")};
  RosterReorder reorder = open(records);
  EXPECT_EQ(reorder.names(), (Names{"A", "B"}));
  // The neighbour in the file counts, not the neighbour on the list: "A" changes places with the
  // unlisted "name" record, so the file changes while the order on the list does not.
  ASSERT_TRUE(reorder.MoveWrestlerDown("A"));
  EXPECT_EQ(game.rosterBytes(), JoinRecords({records[0], records[2], records[1], records[3]}));
  ASSERT_TRUE(reorder.MoveWrestlerUp("B"));
  // After the first move the order was header, "name", "A", "B"; now "B" has passed "A".
  EXPECT_EQ(game.rosterBytes(), JoinRecords({records[0], records[2], records[3], records[1]}));
  // The header itself is on no list, so no move takes it.
  const std::string before = game.rosterBytes();
  const Outcome header = reorder.MoveWrestlerDown("name");
  EXPECT_FALSE(header);
  EXPECT_EQ(game.rosterBytes(), before);
}

TEST_F(ReorderTest, WithoutAHeaderTheFirstRecordHasNothingAbove) {
  const std::vector<Lines> records = {TaggedWrestler("X", "x"), TaggedWrestler("Y", "y"),
                                      TaggedWrestler("Z", "z")};
  RosterReorder reorder = open(records);
  // Moving up stops at records 1 and 2 whatever record 1 is, because that is where the header is
  // expected. "Y" therefore stays below "X", although "X" is a wrestler.
  for (const char* name : {"X", "Y"}) {
    EXPECT_TRUE(reorder.MoveWrestlerUp(name)) << name;
    EXPECT_EQ(game.rosterBytes(), JoinRecords(records)) << name;
  }
  // Moving down has no such rule, so the first record can still change places with the second.
  ASSERT_TRUE(reorder.MoveWrestlerDown("X"));
  EXPECT_EQ(game.rosterBytes(), JoinRecords({records[1], records[0], records[2]}));
}

TEST_F(ReorderTest, EveryByteOfTheOtherRecordsSurvivesASwap) {
  // Lone LFs, blanks and bytes above 127 are copied as read; a last line
  // left open comes back ended.
  const Lines odd = {"Odd", " 1 ", "a\nb", "", "\xE9t\xE9", "x, \"y\"", " 2 ", "Face", "",   "",
                     "",    "0",   "",     "", "",          "",         "s",   "",     " 9 "};
  const std::string bytes = JoinRecords({Header(), Wrestler("A"), Wrestler("B"), odd});
  WriteBytes(game.roster(), bytes.substr(0, bytes.size() - 2));
  RosterReorder reorder(ContextFor(KindOf<RosterReorder>(), game.workspace(), main, random));
  ASSERT_TRUE(reorder.LoadReorderList());
  ASSERT_TRUE(reorder.MoveWrestlerUp("B"));
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("B"), Wrestler("A"), odd}));
}

TEST_F(ReorderTest, RefusalsAreSaidAndWriteNothing) {
  // In the second row "B" and its neighbour "A" are both whole, but the broken record after them
  // is enough to refuse the move: a rewrite has to copy every record.
  const struct {
    const char* label;
    std::string bytes;
    const char* name;
    const char* said;
  } cases[] = {
      {"a name no record carries", JoinRecords(Tagged({"A", "B"})), "Gone", "no wrestler named"},
      {"a roster that ends inside a record",
       JoinRecords({Header(), Wrestler("A"), Wrestler("B"), Cut(Wrestler("C"), 7)}), "B",
       "yourfed.pw1"},
  };
  for (const auto& c : cases) {
    RosterReorder reorder = open(Tagged({"A", "B"}));
    // The file is changed after a good load, so it is the move, not the load, that has to notice.
    WriteBytes(game.roster(), c.bytes);
    const Outcome refused = reorder.MoveWrestlerUp(c.name);
    EXPECT_FALSE(refused) << c.label;
    EXPECT_TRUE(pwtest::Mentions(refused.message(), c.said)) << c.label;
    EXPECT_EQ(game.rosterBytes(), c.bytes) << c.label;
    EXPECT_EQ(reorder.names(), (Names{"A", "B"})) << c.label;
  }
}

// Past the limit the file is read no further than the record after it: a
// roster cut short far below is refused as too long all the same.
TEST_F(ReorderTest, MoreThanAThousandRecordsAreRefusedAndAThousandAreMoved) {
  for (const std::size_t records : {kReorderLimit, kReorderLimit + 1, 3 * kReorderLimit}) {
    std::vector<Lines> lines = {Header()};
    for (std::size_t i = 1; i < records; ++i) lines.push_back(Wrestler("W" + std::to_string(i)));
    if (records > kReorderLimit + 1) lines.push_back(pwtest::Cut(Wrestler("Cut"), 5));
    RosterReorder reorder = open(lines);
    const std::string before = game.rosterBytes();
    const Outcome moved = reorder.MoveWrestlerDown("W1");
    if (records == kReorderLimit) {
      ASSERT_TRUE(moved);
      std::swap(lines[1], lines[2]);
      EXPECT_EQ(game.rosterBytes(), JoinRecords(lines));
    } else {
      EXPECT_FALSE(moved);
      EXPECT_TRUE(pwtest::Mentions(moved.message(), "more than the 1000 records"));
      EXPECT_TRUE(pwtest::Mentions(moved.message(), "nothing was moved"));
      EXPECT_EQ(game.rosterBytes(), before);
    }
  }
}

// The roster as it is when the move is made decides, not as it was listed:
// one listed too long and shortened since is moved, one grown past the
// limit since is refused.
TEST_F(ReorderTest, TheRosterOnDiskDecidesWhetherItIsTooLong) {
  const auto roster = [](std::size_t records) {
    std::vector<Lines> lines = {Header()};
    for (std::size_t i = 1; i < records; ++i) lines.push_back(Wrestler("W" + std::to_string(i)));
    return lines;
  };
  for (const auto& [listed, onDisk] :
       {std::pair{kReorderLimit + 1, kReorderLimit}, std::pair{kReorderLimit, kReorderLimit + 1}}) {
    SCOPED_TRACE(std::to_string(listed) + " records listed, " + std::to_string(onDisk) +
                 " on disk");
    RosterReorder reorder = open(roster(listed));
    std::vector<Lines> lines = roster(onDisk);
    game.writeRoster(lines);
    const Outcome moved = reorder.MoveWrestlerDown("W1");
    if (onDisk <= kReorderLimit) {
      ASSERT_TRUE(moved) << moved.message();
      std::swap(lines[1], lines[2]);
    } else {
      EXPECT_TRUE(pwtest::Mentions(moved.message(), "more than the 1000 records"));
    }
    EXPECT_EQ(game.rosterBytes(), JoinRecords(lines));
  }
}

TEST_F(ReorderTest, EachMoveWorksOnTheMainWindowsSlotOfTheMoment) {
  RosterReorder reorder = open(Tagged({"A", "B"}));
  game.writeRoster(Tagged({"C", "D", "E"}), 2);
  // Only the main window's slot changes; the screen is not loaded again. The move has to ask for
  // the slot when it is made, or it would look for "D" in the roster of slot 1.
  main.set(*SlotId::FromNumber(2));
  ASSERT_TRUE(reorder.MoveWrestlerUp("D"));
  EXPECT_EQ(game.rosterBytes(2), JoinRecords(Tagged({"D", "C", "E"})));
  EXPECT_EQ(game.rosterBytes(1), JoinRecords(Tagged({"A", "B"})));
}

TEST_F(ReorderTest, AFailureAtAnyStepOfTheRewriteLeavesTheRoster) {
  game.writeRoster(Tagged({"A", "B", "C"}));
  pwtest::ExpectFailedStepsLeaveFile(
      game.workspace(), game.roster(), JoinRecords(Tagged({"A", "B", "C"})),
      {"up", [&](const Workspace& ws) {
         RosterReorder reorder(ContextFor(KindOf<RosterReorder>(), ws, main, random));
         (void)reorder.LoadReorderList();
         return reorder.MoveWrestlerUp("B").status();
       }});
}

// A change made elsewhere: the list and the count afresh, the selection on
// the same wrestler; the next move goes by the count read now.
TEST_F(ReorderTest, RefreshKeepsTheSelectedWrestlerAndCountsAfresh) {
  RosterReorder reorder = open(Tagged({"A", "B", "C"}));
  reorder.Select(1);
  game.writeRoster(Tagged({"C", "A", "B", "D"}));
  const Outcome refreshed = reorder.RefreshReorderList();
  ASSERT_TRUE(refreshed);
  EXPECT_EQ(refreshed.message(), "");
  EXPECT_EQ(reorder.names(), (Names{"C", "A", "B", "D"}));
  // The selection follows the name: "B" was at row 1 and is found again at row 2.
  EXPECT_EQ(reorder.selected(), Row(2));
  EXPECT_EQ(reorder.loadedCount(), "5");
  // "B" is now record 4 of 5. The count from load was 4, and going by it "B" would be the last
  // record and the move would stop.
  ASSERT_TRUE(reorder.MoveWrestlerDown("B"));
  EXPECT_EQ(game.rosterBytes(), JoinRecords(Tagged({"C", "A", "D", "B"})));

  game.writeRoster(Tagged({"C", "A", "D"}));
  ASSERT_TRUE(reorder.RefreshReorderList());
  // "B" is gone from the file, so nothing is selected, rather than whoever now stands in its row.
  EXPECT_EQ(reorder.selected(), Row());
  // A damaged roster is said, as on load.
  WriteBytes(game.roster(), JoinRecords({Header(), Wrestler("A"), Cut(Wrestler("Z"), 3)}));
  const Outcome damaged = reorder.RefreshReorderList();
  EXPECT_TRUE(damaged);
  EXPECT_TRUE(pwtest::Mentions(damaged.message(), "cut short"));
  EXPECT_EQ(reorder.names(), Names{"A"});
}

}  // namespace
}  // namespace pwedit
