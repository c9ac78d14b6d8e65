/*
 * Exercises the reading, searching, checking and rewriting of a slot's roster, a file of 19-line
 * records in which headers and an incomplete tail can stand beside the wrestlers. The fixture
 * builds a temporary game folder. A typical test writes exact bytes to the roster, calls one
 * operation through the workspace, and compares the resulting bytes, names or error text. Many
 * also list the folder, so that a leftover temporary shows up. Expected bytes use CR LF even where
 * the input had bare CR, because a completed rewrite normalizes line ends. The failure tests near
 * the end share one table of changes.
 */
#include "gamedata/roster_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/failed_steps.h"
#include "support/failing_file_system.h"
#include "support/game_lines.h"
#include "support/mentions.h"
#include "support/record_lines.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::Concat;
using pwtest::CrLf;
using pwtest::Cut;
using pwtest::FailAt;
using pwtest::FailingFileSystem;
using pwtest::JoinLines;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::ListFolder;
using pwtest::Mentions;
using pwtest::ReadBytes;
using pwtest::RosterHeader;
using pwtest::TempFolder;
using pwtest::ToLines;
using pwtest::ToRosterRecord;
using pwtest::With;
using pwtest::Wrestler;
using pwtest::WriteBytes;

using Names = std::vector<std::string>;

// A game folder whose slot 1 holds an empty Controlled folder.
class RosterFileTest : public ::testing::Test {
 protected:
  // Only the folder is created here, never the roster, so a test that writes no bytes of its own
  // starts from a missing file. The first line of options.dat is the path by which the operations
  // reach the game folder.
  void SetUp() override {
    WriteBytes(tmp.path() / "options.dat", CrLf({(tmp.path() / "game").string(), "roster.html"}));
    // Native separators matter because tests look for roster().string() word for word inside error
    // messages; on Windows a path left with forward slashes could differ from the one reported.
    folder = (tmp.path() / "game/save1/Controlled").make_preferred();
    fs::create_directories(folder);
  }
  fs::path roster() const { return folder / "yourfed.pw1"; }
  // A failed listing is reported and then yields a name no test expects. Returning an empty list
  // instead would let a case that expects no names pass its comparison.
  Names List() {
    auto names = ListRosterNames(ws, kFirstSlot);
    EXPECT_TRUE(names) << names.error();
    return names ? *names : Names{"<failed>"};
  }

  // Declared before ws, whose initializer calls it; members are built in the order of their
  // declaration.
  TempFolder tmp;
  // Built before SetUp writes options.dat, so the options have to be read when an operation runs,
  // not when the workspace is made. The last test relies on the same thing when it deletes them.
  Workspace ws = tmp.workspace();
  fs::path folder;
};

TEST(RosterFieldByName, KnowsEveryFieldByItsExactName) {
  // The index in the name table must equal the enum value. Adding a field to one and not at the
  // same position in the other breaks this loop, and with it each lookup by name.
  for (std::size_t i = 0; i < kRosterFieldNames.size(); ++i) {
    EXPECT_EQ(RosterFieldByName(kRosterFieldNames[i]), static_cast<RosterField>(i))
        << kRosterFieldNames[i];
  }
  // The match is exact: a capital letter or a trailing space is enough to miss, and an unknown
  // name gives nullopt rather than some default field.
  for (std::string_view unknown : {"", "Name", "yearsleft", "potential", "name "}) {
    EXPECT_EQ(RosterFieldByName(unknown), std::nullopt) << unknown;
  }
}

TEST(BlankRosterRecord, IsTheBlankWrestlerAsText) {
  // Nineteen lines, 14 of them empty. The carder at index 6 is a bare "2", unlike a carder set
  // through a replace, which is written with a space on either side.
  EXPECT_EQ(ToLines(BlankRosterRecord()), (Lines{"Your Wrestler", "", "", "", "", "", "2", "", "",
                                                 "", "", "0", "80", "", "", "", "", "", "20"}));
}

// Names come back byte for byte, with their quotes, outer spaces, lone 0xE9 byte or no text at
// all. Headers are told by the lowercase "name", so a wrestler called "Name" is listed. Ghost has
// 18 of his 19 lines and is left out.
TEST_F(RosterFileTest, ListsEveryNameButHeadersAndTheIncompleteTail) {
  // Taking the last two bytes off this text removes just the final CR LF. Bravo's nineteenth line
  // is still there, so his record counts as whole and not as a tail.
  const std::string open = JoinRecords({RosterHeader(), Wrestler("Alpha"), Wrestler("Bravo")});
  const struct {
    const char* label;
    std::string bytes;
    Names names;
  } cases[] = {
      {"empty file", "", {}},
      {"header only", JoinRecords({RosterHeader()}), {}},
      {"odd names",
       JoinRecords({RosterHeader(), Wrestler("Smith, John"), Wrestler("\"The Hammer\""),
                    Wrestler("  Lead"), Wrestler("Jos\xe9"), Wrestler(""), Wrestler("Alpha "),
                    Wrestler("alpha"), Wrestler("Name")}),
       {"Smith, John", "\"The Hammer\"", "  Lead", "Jos\xe9", "", "Alpha ", "alpha", "Name"}},
      {"header in the middle, duplicates kept",
       JoinRecords({RosterHeader(), Wrestler("Alpha"), RosterHeader(), Wrestler("Bravo"),
                    Wrestler("Alpha", "70")}),
       {"Alpha", "Bravo", "Alpha"}},
      {"CR-only line ends",
       JoinRecords({RosterHeader(), Wrestler("Alpha"), Wrestler("Bravo")}, "\r"),
       {"Alpha", "Bravo"}},
      {"last line without CR LF", open.substr(0, open.size() - 2), {"Alpha", "Bravo"}},
      {"incomplete last record",
       JoinRecords({RosterHeader(), Wrestler("Alpha"), Cut(Wrestler("Ghost"), 18)}),
       {"Alpha"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(roster(), c.bytes);
    EXPECT_EQ(List(), c.names);
  }
}

// The search compares whole names, so "Lead" does not find " Lead" and "ALPHA" does not find
// "Alpha". Of the two Alphas the one with "10" comes back, being first. Unlike FindRosterWrestler,
// this search does return a header when asked for "name". A miss is an empty optional inside a
// successful result, not an error.
TEST_F(RosterFileTest, FindsTheFirstWholeRecordWithExactlyThatName) {
  WriteBytes(roster(),
             JoinRecords({RosterHeader(), Wrestler("Alpha", "10"), Wrestler("Smith, \"J\""),
                          Wrestler(" Lead"), Wrestler("Alpha", "20"), Cut(Wrestler("Ghost"), 1)}));
  const struct {
    std::string name;
    std::optional<Lines> record;
  } cases[] = {
      {"Alpha", Wrestler("Alpha", "10")},
      {"Smith, \"J\"", Wrestler("Smith, \"J\"")},
      {" Lead", Wrestler(" Lead")},
      {"name", RosterHeader()},
      {"Lead", std::nullopt},
      {"ALPHA", std::nullopt},
      {"Ghost", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("[" + c.name + "]");
    auto found = FindRosterRecord(ws, kFirstSlot, c.name);
    ASSERT_TRUE(found) << found.error();
    // An ASSERT, since the lines below dereference the inner optional whenever a record is
    // expected.
    ASSERT_EQ(found->has_value(), c.record.has_value());
    if (c.record) {
      EXPECT_EQ(ToLines(**found), *c.record);
    }
  }
}

TEST_F(RosterFileTest, ReadRosterStopsWhenTheVisitSaysSo) {
  WriteBytes(roster(), JoinRecords({RosterHeader(), Wrestler("Alpha"), Wrestler("Bravo"),
                                    Wrestler("Charlie")}));
  Names seen;
  // Returning true asks for the next record. The header is visited too, and the record that
  // answers false has already been seen, so the names end with Alpha and Bravo is never reached.
  ASSERT_TRUE(ReadRoster(ws, kFirstSlot, [&](const RosterRecord& record) {
    seen.push_back(record[RosterField::name]);
    return record[RosterField::name] != "Alpha";
  }));
  EXPECT_EQ(seen, (Names{"name", "Alpha"}));
}

// The two optional arguments carry the carder and the finisher type. Left out, they tell a replace
// to keep what each record in the file already has, whatever the values say at indexes 6 and 16.
RosterChanges ChangesTo(const Lines& values, std::optional<int> carder = std::nullopt,
                        std::optional<std::string> finisherType = std::nullopt) {
  return RosterChanges{ToRosterRecord(values), carder, std::move(finisherType)};
}

TEST_F(RosterFileTest, ReplaceChangesEveryRecordWithTheKeyAndCopiesTheRest) {
  // Seven lines are enough to hold the name Alpha and a carder, yet the record is incomplete, so
  // the replace must copy it as a tail and not match it.
  const Lines ghost = Cut(Wrestler("Alpha"), 7);
  WriteBytes(roster(),
             JoinRecords({RosterHeader(), Wrestler("Alpha", "10"), Wrestler("Bravo"),
                          With(Wrestler("Alpha", "20"), RosterField::carder, " 3 "), ghost},
                         "\r"));
  Lines typed = Wrestler("Alpha Prime", "99");
  // Quotes and commas must reach the file unescaped, as a field is simply one line of text.
  typed[5] = "A \"new\", darker man";
  typed[16] = "ignored";
  ASSERT_TRUE(ReplaceRosterRecords(ws, kFirstSlot, "Alpha", ChangesTo(typed)));
  Lines first = typed, second = typed;
  // Both Alphas take the typed values, but each keeps its own carder line, spaces included: " 2 "
  // for the first and " 3 " for the second. The typed finisher type is dropped in favour of the
  // "p" in the file.
  first[6] = " 2 ", second[6] = " 3 ";
  first[16] = second[16] = "p";
  // The input had CR-only line ends and the expected text has CR LF, also for Bravo and the tail,
  // which were only copied.
  EXPECT_EQ(ReadBytes(roster()),
            JoinRecords({RosterHeader(), first, Wrestler("Bravo"), second, ghost}));
  EXPECT_EQ(ListFolder(folder), "yourfed.pw1\n");
}

TEST_F(RosterFileTest, CarderAndFinisherTypeStayUnlessSet) {
  // An unset carder leaves the line exactly as read, so "2" gains no spaces and " 2 " loses none.
  // A set one is written with a space on each side: 3 over "2" gives " 3 ".
  const struct {
    std::string line;
    std::optional<int> carder;
    std::string written;
  } carders[] = {
      {"2", std::nullopt, "2"},
      {" 2 ", std::nullopt, " 2 "},
      {"2", 3, " 3 "},
      {" 3 ", 1, " 1 "},
  };
  for (const auto& c : carders) {
    // Each carder case runs with and without a finisher type, which shows that setting one of the
    // two does not disturb the other.
    for (const std::optional<std::string>& type :
         {std::optional<std::string>(), std::optional<std::string>("s")}) {
      SCOPED_TRACE("[" + c.line + "] type " + type.value_or("absent"));
      WriteBytes(roster(), JoinRecords({RosterHeader(), With(Wrestler("Alpha", "10"),
                                                             RosterField::carder, c.line)}));
      // Texts that could not come from the file or from the optional arguments; if either turned
      // up in the result, the replace would have taken it from the typed record.
      Lines typed = With(Wrestler("Alpha", "11"), RosterField::carder, "typed carder");
      typed[16] = "typed type";
      ASSERT_TRUE(ReplaceRosterRecords(ws, kFirstSlot, "Alpha", ChangesTo(typed, c.carder, type)));
      Lines expected = typed;
      expected[6] = c.written;
      expected[16] = type.value_or("p");
      EXPECT_EQ(ReadBytes(roster()), JoinRecords({RosterHeader(), expected}));
    }
  }
}

TEST_F(RosterFileTest, ReplaceNeverTouchesAHeaderAndKeepsLinesInStep) {
  WriteBytes(roster(), JoinRecords({RosterHeader(), Wrestler("Alpha"), Wrestler("Bravo")}));
  // Only the header bears this name, so nothing matches. The replace still succeeds, and the file
  // reads as before, without the intruder.
  ASSERT_TRUE(ReplaceRosterRecords(ws, kFirstSlot, "name", ChangesTo(Wrestler("Intruder"))));
  EXPECT_EQ(ReadBytes(roster()),
            JoinRecords({RosterHeader(), Wrestler("Alpha"), Wrestler("Bravo")}));

  Lines broken = Wrestler("Alpha");
  // A line break inside a value would add lines to the record and shift each later one. The
  // replace turns each break into one space, with CR LF counted as a single break, so the value
  // becomes "two lines three" and Bravo is still found.
  broken[5] = "two\r\nlines\rthree";
  ASSERT_TRUE(ReplaceRosterRecords(ws, kFirstSlot, "Alpha", ChangesTo(broken)));
  EXPECT_EQ(List(), (Names{"Alpha", "Bravo"}));
  auto found = FindRosterRecord(ws, kFirstSlot, "Alpha");
  ASSERT_TRUE(found && found->has_value());
  EXPECT_EQ((**found)[RosterField::description], "two lines three");

  // Renamed to "name", a wrestler stays in the file but is no longer listed.
  ASSERT_TRUE(ReplaceRosterRecords(ws, kFirstSlot, "Bravo", ChangesTo(RosterHeader())));
  EXPECT_EQ(List(), (Names{"Alpha"}));
  EXPECT_NE(ReadBytes(roster()).find("draw\r\nent\r\n"), std::string::npos);
}

TEST_F(RosterFileTest, AppendBlankWrestlerAddsTheBlankRecordAfterEverything) {
  const std::string open = JoinRecords({RosterHeader(), Wrestler("Alpha")});
  const struct {
    const char* label;
    std::string before;
    // What should stand before the new record: the old content with CR LF line ends. An empty file
    // gets no header added, and an unfinished last line is closed first, as the blank name would
    // otherwise run on from it.
    std::string kept;
  } cases[] = {
      {"header only", JoinRecords({RosterHeader()}), JoinRecords({RosterHeader()})},
      {"empty file", "", ""},
      {"CR-only line ends", JoinRecords({RosterHeader(), Wrestler("Alpha")}, "\r"), open},
      {"last line without CR LF", open.substr(0, open.size() - 2), open},
  };
  const std::string blank = CrLf({"Your Wrestler", "", "", "", "", "", "2", "", "", "", "", "0",
                                  "80", "", "", "", "", "", "20"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(roster(), c.before);
    ASSERT_TRUE(AppendBlankWrestler(ws, kFirstSlot));
    EXPECT_EQ(ReadBytes(roster()), c.kept + blank);
    EXPECT_EQ(ListFolder(folder), "yourfed.pw1\n");
  }
}

// A name is the only key these operations take, so wrestlers who share one cannot be told apart: a
// replace writes the same values over both, and a delete removes both.
TEST_F(RosterFileTest, TwoBlankWrestlersAreChangedAndDeletedTogether) {
  WriteBytes(roster(), JoinRecords({RosterHeader(), Wrestler("Alpha")}));
  ASSERT_TRUE(AppendBlankWrestler(ws, kFirstSlot));
  ASSERT_TRUE(AppendBlankWrestler(ws, kFirstSlot));
  EXPECT_EQ(List(), (Names{"Alpha", "Your Wrestler", "Your Wrestler"}));
  // The name stays "Your Wrestler", so the delete below can still match the two changed records.
  Lines typed = Wrestler("Your Wrestler", "77");
  ASSERT_TRUE(ReplaceRosterRecords(ws, kFirstSlot, "Your Wrestler", ChangesTo(typed, 1, "s")));
  typed[6] = " 1 ";
  typed[16] = "s";
  EXPECT_EQ(ReadBytes(roster()), JoinRecords({RosterHeader(), Wrestler("Alpha"), typed, typed}));
  ASSERT_TRUE(DeleteRosterRecords(ws, kFirstSlot, "Your Wrestler"));
  EXPECT_EQ(ReadBytes(roster()), JoinRecords({RosterHeader(), Wrestler("Alpha")}));
}

TEST_F(RosterFileTest, AppendRefusesAFileThatEndsInsideARecord) {
  // The shortest and the longest possible tails. After an 18-line tail, an appended "Your
  // Wrestler" would be read as Ghost's nineteenth line and the blank record would start one line
  // late, so the append is refused.
  for (std::size_t cut : {1u, 18u}) {
    SCOPED_TRACE(cut);
    const std::string before =
        JoinRecords({RosterHeader(), Wrestler("Alpha"), Cut(Wrestler("Ghost"), cut)}, "\r");
    WriteBytes(roster(), before);
    const Status status = AppendBlankWrestler(ws, kFirstSlot);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find(roster().string()), std::string::npos) << status.error();
    // The CR line ends prove that the refusal comes before any rewriting: a finished rewrite would
    // have left CR LF.
    EXPECT_EQ(ReadBytes(roster()), before);
    EXPECT_EQ(ListFolder(folder), "yourfed.pw1\n");
  }
}

// Deleting an absent name is a success that still rewrites the file, as the change from CR to CR
// LF shows. An empty name is an ordinary key and removes the nameless wrestlers. Headers and the
// tail stay even when their name matches.
TEST_F(RosterFileTest, DeleteRemovesEveryWrestlerWithTheName) {
  const Lines ghost = Cut(Wrestler("Alpha"), 3);
  const struct {
    const char* label;
    std::string before;
    std::string name;
    std::string after;
  } cases[] = {
      {"both of two",
       JoinRecords(
           {RosterHeader(), Wrestler("Alpha", "10"), Wrestler("Bravo"), Wrestler("Alpha", "20")}),
       "Alpha", JoinRecords({RosterHeader(), Wrestler("Bravo")})},
      {"absent name", JoinRecords({RosterHeader(), Wrestler("Alpha")}, "\r"), "alpha",
       JoinRecords({RosterHeader(), Wrestler("Alpha")})},
      {"headers by their name", JoinRecords({RosterHeader(), Wrestler("Alpha"), RosterHeader()}),
       "name", JoinRecords({RosterHeader(), Wrestler("Alpha"), RosterHeader()})},
      {"empty name", JoinRecords({RosterHeader(), Wrestler(""), Wrestler("Alpha"), Wrestler("")}),
       "", JoinRecords({RosterHeader(), Wrestler("Alpha")})},
      {"odd name", JoinRecords({RosterHeader(), Wrestler(" \"Q\", \xe9"), Wrestler("Q")}),
       " \"Q\", \xe9", JoinRecords({RosterHeader(), Wrestler("Q")})},
      {"tail kept, never matched", JoinRecords({RosterHeader(), Wrestler("Alpha"), ghost}), "Alpha",
       JoinRecords({RosterHeader(), ghost})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(roster(), c.before);
    ASSERT_TRUE(DeleteRosterRecords(ws, kFirstSlot, c.name));
    EXPECT_EQ(ReadBytes(roster()), c.after);
    EXPECT_EQ(ListFolder(folder), "yourfed.pw1\n");
  }
}

// A rewrite whose pick must choose someone fails with its message when it
// chooses no one (none of the name, only a header or the tail of it, a
// place found before he went), and the file and its folder stay as they
// were; where it chooses, the file is rewritten as without the demand.
TEST_F(RosterFileTest, ARewriteThatMustChooseAndChoosesNoOneWritesNothing) {
  const Lines ghost = Cut(Wrestler("Alpha"), 3);
  const std::string withAlpha =
      JoinRecords({RosterHeader(), Wrestler("Bravo"), Wrestler("Alpha"), Wrestler("Zed")});
  const struct {
    const char* label;
    std::string bytes;
    std::string name;
    bool chosen;
  } cases[] = {
      {"of the name", withAlpha, "Alpha", true},
      {"none of the name", withAlpha, "Nobody", false},
      {"a header", JoinRecords({RosterHeader(), Wrestler("Bravo"), RosterHeader()}), "name", false},
      {"the tail", JoinRecords({RosterHeader(), Wrestler("Bravo"), ghost}), "Alpha", false},
      {"empty", "", "Alpha", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(roster(), c.bytes);
    RosterPick pick = RosterNamed(c.name);
    // Setting this text is what makes an empty choice an error, and the text becomes the whole
    // error message. Without it, a rewrite that matches no one succeeds, as the deletes of absent
    // names do.
    pick.noneChosen = "no one to change";
    const Status done = RewriteRoster(ws, kFirstSlot, pick, [](RosterRecord& record, bool&) {
      record[RosterField::morale] = "1";
    });
    if (c.chosen) {
      EXPECT_TRUE(done) << done.error();
      EXPECT_EQ(ReadBytes(roster()),
                JoinRecords({RosterHeader(), Wrestler("Bravo"),
                             With(Wrestler("Alpha"), RosterField::morale, "1"), Wrestler("Zed")}));
    } else {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.error(), "no one to change");
      EXPECT_EQ(ReadBytes(roster()), c.bytes);
    }
    EXPECT_EQ(ListFolder(folder), "yourfed.pw1\n");
  }
  // Found, then gone before the rewrite from his place.
  WriteBytes(roster(), withAlpha);
  // The search fills this in when it finds a wrestler. The file is then replaced by one without
  // Alpha, so the place points at nothing usable, and the rewrite must report that no one was
  // chosen instead of dropping whoever stands there now.
  std::optional<RosterPlace> place;
  ASSERT_TRUE(FindRosterWrestler(ws, kFirstSlot, "Alpha", &place));
  ASSERT_TRUE(place);
  const std::string gone = JoinRecords({RosterHeader(), Wrestler("Bravo"), Wrestler("Zed")});
  WriteBytes(roster(), gone);
  RosterPick pick = RosterNamed("Alpha");
  pick.noneChosen = "no one to change";
  EXPECT_FALSE(RewriteRoster(
      ws, kFirstSlot, pick, [](RosterRecord&, bool& keep) { keep = false; }, place));
  EXPECT_EQ(ReadBytes(roster()), gone);
  EXPECT_EQ(ListFolder(folder), "yourfed.pw1\n");
}

// A trade takes the first wrestler of the name, found by the search a
// listing agrees with, and removes him: read from the roster's start, or
// from the place the search found him (the records before copied as they
// stand), or from a place the file no longer holds, which is not relied on;
// all three write the same bytes.
TEST_F(RosterFileTest, RemoveFirstWrestlerDropsTheOneASearchFinds) {
  // The LF lies within one line of the record. Counting it as a line end would put Alpha's place
  // after Bravo out of step, and the wrong lines would be removed.
  Lines lf = Wrestler("Bravo");
  lf[5] = "Quiet\nand hard";
  const Lines ghost = Cut(Wrestler("Alpha"), 3);
  const struct {
    const char* label;
    std::string before;
    std::string name;
    std::optional<std::string> after;  // nothing: no such wrestler, the file as it was
  } cases[] = {
      {"first of two",
       JoinRecords(
           {RosterHeader(), Wrestler("Alpha", "10"), Wrestler("Bravo"), Wrestler("Alpha", "20")}),
       "Alpha", JoinRecords({RosterHeader(), Wrestler("Bravo"), Wrestler("Alpha", "20")})},
      {"after a lone LF", JoinRecords({RosterHeader(), lf, Wrestler("Alpha"), Wrestler("Zed")}),
       "Alpha", JoinRecords({RosterHeader(), lf, Wrestler("Zed")})},
      {"CR only", JoinRecords({RosterHeader(), Wrestler("Bravo"), Wrestler("Alpha")}, "\r"),
       "Alpha", JoinRecords({RosterHeader(), Wrestler("Bravo")})},
      {"a header is no wrestler", JoinRecords({RosterHeader(), Wrestler("Alpha"), RosterHeader()}),
       "name", std::nullopt},
      {"the tail is no wrestler", JoinRecords({RosterHeader(), Wrestler("Bravo"), ghost}), "Alpha",
       std::nullopt},
      {"last, the tail kept", JoinRecords({RosterHeader(), Wrestler("Alpha"), ghost}), "Alpha",
       JoinRecords({RosterHeader(), ghost})},
  };
  enum class From { Start, Found, Stale };
  for (const auto& c : cases) {
    for (const From from : {From::Start, From::Found, From::Stale}) {
      SCOPED_TRACE(std::string(c.label) + ", from " + std::to_string(static_cast<int>(from)));
      WriteBytes(roster(), c.before);
      std::optional<RosterPlace> place;
      const auto found = FindRosterWrestler(ws, kFirstSlot, c.name, &place);
      ASSERT_TRUE(found) << found.error();
      // Result and place have to agree: both are filled for a wrestler, and both are empty when
      // only a header or the tail bears the name.
      EXPECT_EQ(found->has_value(), c.after.has_value());
      EXPECT_EQ(place.has_value(), c.after.has_value());
      if (!c.after) continue;
      EXPECT_EQ((*found)->lines[0], c.name);
      // With no place given, the removal has to search from the start. The place is cleared only
      // here, after the checks above have used it.
      if (from == From::Start) place.reset();
      // A wrestler more before them all: the place found no longer holds.
      const std::string zulu = from == From::Stale ? JoinRecords({Wrestler("Zulu")}) : "";
      // Zulu moves each record further down the file after the search has run. The removal must
      // notice that the place no longer fits and still take out the first wrestler of the name,
      // leaving Zulu in front.
      if (from == From::Stale) WriteBytes(roster(), zulu + c.before);
      ASSERT_TRUE(RemoveFirstRosterWrestler(ws, kFirstSlot, c.name, place));
      EXPECT_EQ(ReadBytes(roster()), zulu + *c.after);
      EXPECT_EQ(ListFolder(folder), "yourfed.pw1\n");
    }
  }
}

// A roster longer than the reader's 64 KiB block: a record beginning right
// at the edge of the block, or a byte either side of it, is copied through
// a rewrite as it stands, like every record the rewrite leaves alone.
TEST_F(RosterFileTest, RecordsAtTheEdgeOfABlockComeThroughARewriteAsTheyStand) {
  constexpr std::size_t kBlock = 64 * 1024;
  const auto named = [](int i) { return Wrestler("Wrestler " + std::to_string(1000 + i)); };
  // The header and the first wrestler unpadded, and every wrestler after.
  const std::size_t before = JoinRecords({RosterHeader(), Wrestler("First")}).size();
  // Each of these names has four digits and so each record has the same size, which the padding
  // sum depends on. The count makes the wrestlers fill about two blocks, so that the file runs
  // well past the first edge.
  const std::size_t each = JoinRecords({named(0)}).size();
  const int count = static_cast<int>(2 * kBlock / each);
  for (const std::size_t beyond : {0, 1, 2, 3}) {
    // The first wrestler's name is padded so that a record begins `beyond`
    // bytes before the edge of the first block.
    const std::size_t pad = (kBlock - beyond - before) % each;
    std::vector<Lines> records = {RosterHeader(), Wrestler("First" + std::string(pad, '.'))};
    for (int i = 0; i < count; ++i) records.push_back(named(i));
    SCOPED_TRACE("a record begins " + std::to_string(beyond) + " bytes before the edge");
    WriteBytes(roster(), JoinRecords(records));

    // No one has this name, but the whole file is still read and written again, so this checks
    // plain copying across the block edge.
    ASSERT_TRUE(DeleteRosterRecords(ws, kFirstSlot, "Nobody"));
    EXPECT_EQ(ReadBytes(roster()), JoinRecords(records));
    ASSERT_TRUE(RewriteRoster(ws, kFirstSlot, [&](RosterRecord& record, bool&) {
      // The last wrestler, so an edit made well beyond the first block must reach the right record
      // while those before it are copied.
      if (record[RosterField::name] == "Wrestler " + std::to_string(1000 + count - 1)) {
        record[RosterField::morale] = "5";
      }
    }));
    records.back() = With(records.back(), RosterField::morale, "5");
    EXPECT_EQ(ReadBytes(roster()), JoinRecords(records));
    ASSERT_TRUE(DeleteRosterRecords(ws, kFirstSlot, "Wrestler 1500"));
    // The header is at index 0 and the padded first wrestler at 1, so "Wrestler 1500", made with i
    // = 500, stands at 502.
    records.erase(records.begin() + 502);
    EXPECT_EQ(ReadBytes(roster()), JoinRecords(records));
  }
}

TEST_F(RosterFileTest, RewriteRosterHandsOnlyWrestlersToTheEdit) {
  const Lines ghost = Cut(Wrestler("Ghost"), 4);
  WriteBytes(roster(), JoinRecords({RosterHeader(), Wrestler("Alpha"), RosterHeader(),
                                    Wrestler("Bravo"), ghost}));
  Names seen;
  ASSERT_TRUE(RewriteRoster(ws, kFirstSlot, [&](RosterRecord& record, bool& keep) {
    seen.push_back(record[RosterField::name]);
    // Clearing keep drops the record. The edit does so for each record it is handed, so whatever
    // is left in the file was never offered to it: both headers and the tail.
    keep = false;
  }));
  EXPECT_EQ(seen, (Names{"Alpha", "Bravo"}));
  EXPECT_EQ(ReadBytes(roster()), JoinRecords({RosterHeader(), RosterHeader(), ghost}));
}

TEST_F(RosterFileTest, FoundInAnyLetterCaseAndRewrittenUnderItsOwnName) {
  // The folders and the file differ in letter case from the names used for slot 1. The operations
  // must find them all the same and must not create a second roster beside the existing one.
  const fs::path lower = tmp.path() / "game/SAVE2/controlled";
  fs::create_directories(lower);
  WriteBytes(lower / "YourFed.PW1", JoinRecords({RosterHeader(), Wrestler("Alpha")}));
  // Not the temporary's exact name: where names tell case apart it is
  // another file, and stays; on Windows it is the temporary's name.
  WriteBytes(lower / "YOURFED.TMP", "another file");
  const bool caseTwins = kNativePathStyle == PathStyle::Posix;
  const SlotId slot = *SlotId::FromNumber(2);
  EXPECT_EQ(ListRosterNames(ws, slot).value(), (Names{"Alpha"}));
  ASSERT_TRUE(AppendBlankWrestler(ws, slot));
  ASSERT_TRUE(DeleteRosterRecords(ws, slot, "Alpha"));
  if (caseTwins) {
    EXPECT_EQ(ListFolder(lower), "YOURFED.TMP\nYourFed.PW1\n");
    EXPECT_EQ(ReadBytes(lower / "YOURFED.TMP"), "another file");
  } else {
    EXPECT_EQ(ListFolder(lower), "YourFed.PW1\n");
  }
  // Alpha was deleted after the blank record was appended, so both rewrites must have gone to the
  // file under its own spelling.
  EXPECT_EQ(ReadBytes(lower / "YourFed.PW1"),
            JoinRecords({RosterHeader(), ToLines(BlankRosterRecord())}));
}

// A lone LF is a byte of its line, not a line end: a description holding
// one keeps every later record in step, and every rewrite copies it back as
// it was read. A typed value still becomes one line.
TEST_F(RosterFileTest, ALoneLfStaysInsideItsLine) {
  Lines alpha = Wrestler("Alpha");
  // The LF at the end of the description is directly followed by the CR LF that closes the line.
  // Only the pair ends the line; the LF before it belongs to the value.
  alpha[5] = "Brawler\nfrom the docks\n";
  Lines bravo = Wrestler("Bravo");
  // The same at the end of a record's last line, where a miscount would shift the start of the
  // next record.
  bravo[18] = "12\n";
  const std::string before = JoinRecords({RosterHeader(), alpha, bravo});
  WriteBytes(roster(), before);
  EXPECT_EQ(List(), (Names{"Alpha", "Bravo"}));
  auto found = FindRosterRecord(ws, kFirstSlot, "Bravo");
  ASSERT_TRUE(found && found->has_value());
  EXPECT_EQ(ToLines(**found), bravo);

  // An edit that does nothing still sends each record through reading and writing, so equal bytes
  // show that the LFs survive the round trip.
  ASSERT_TRUE(RewriteRoster(ws, kFirstSlot, [](RosterRecord&, bool&) {}));
  EXPECT_EQ(ReadBytes(roster()), before);

  Lines typed = Wrestler("Bravo");
  // Values from a replace are treated differently from lines copied out of the file: here the LF
  // becomes a space, while Alpha's own LFs stay in the same rewrite.
  typed[5] = "typed\nover two lines";
  ASSERT_TRUE(ReplaceRosterRecords(ws, kFirstSlot, "Bravo", ChangesTo(typed)));
  typed[5] = "typed over two lines";
  EXPECT_EQ(ReadBytes(roster()), JoinRecords({RosterHeader(), alpha, typed}));

  ASSERT_TRUE(DeleteRosterRecords(ws, kFirstSlot, "Bravo"));
  ASSERT_TRUE(AppendBlankWrestler(ws, kFirstSlot));
  EXPECT_EQ(ReadBytes(roster()),
            JoinRecords({RosterHeader(), alpha, ToLines(BlankRosterRecord())}));
}

// The roster's table, header included, is what the choice sees; the two
// wrestlers change places whole, every line as read.
TEST_F(RosterFileTest, SwapRosterRecordsExchangesTwoWholeRecords) {
  Lines alpha = Wrestler("Alpha");
  alpha[5] = "two\nlines";
  WriteBytes(roster(), JoinRecords({RosterHeader(), alpha, Wrestler("Bravo")}));
  std::size_t seen = 0;
  auto swapped = SwapRosterRecords(ws, kFirstSlot, [&](const std::vector<Record>& table) {
    seen = table.size();
    // The positions count records in the table, with the header at 0, so 1 and 2 are Alpha and
    // Bravo. Leaving out the header would shift the pair by one.
    return std::optional(std::make_pair(std::size_t{1}, std::size_t{2}));
  });
  ASSERT_TRUE(swapped) << swapped.error();
  EXPECT_TRUE(*swapped);
  EXPECT_EQ(seen, 3u);
  EXPECT_EQ(ReadBytes(roster()), JoinRecords({RosterHeader(), Wrestler("Bravo"), alpha}));
  EXPECT_EQ(ListFolder(folder), "yourfed.pw1\n");
}

using Change = std::function<Status(const Workspace&)>;

// Each entry would alter a sound roster that holds an Alpha, so the failure tests below can run
// all three and expect an error with nothing changed. The workspace is a parameter so that a test
// can supply its own.
const struct {
  const char* label;
  Change change;
} kChanges[] = {
    {"replace",
     [](const Workspace& w) {
       return ReplaceRosterRecords(w, kFirstSlot, "Alpha", ChangesTo(Wrestler("Other"), 3));
     }},
    {"append", [](const Workspace& w) { return AppendBlankWrestler(w, kFirstSlot); }},
    {"delete", [](const Workspace& w) { return DeleteRosterRecords(w, kFirstSlot, "Alpha"); }},
};

TEST_F(RosterFileTest, FailedWriteLeavesTheRosterByteIdentical) {
  // CR line ends make any completed rewrite visible, since even the records it only copies would
  // come back with CR LF.
  const std::string before = JoinRecords({RosterHeader(), Wrestler("Alpha")}, "\r");
  for (const auto& change : kChanges) {
    pwtest::ExpectFailedStepsLeaveFile(ws, roster(), before, {change.label, change.change});
  }
}

// A roster the player or the game marked read-only (no write permission
// for anyone, which even the superuser must respect) is never replaced.
TEST_F(RosterFileTest, AReadOnlyRosterIsRefusedAndLeftAsItIs) {
  const std::string before = JoinRecords({RosterHeader(), Wrestler("Alpha")});
  for (const auto& change : kChanges) {
    SCOPED_TRACE(change.label);
    WriteBytes(roster(), before);
    fs::permissions(roster(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Status status = change.change(ws);
    ASSERT_FALSE(status);
    EXPECT_TRUE(Mentions(status.error(), roster().string()));
    EXPECT_TRUE(Mentions(status.error(), "read-only"));
    EXPECT_EQ(ReadBytes(roster()), before);
    EXPECT_EQ(ListFolder(folder), "yourfed.pw1\n");
    // Write permission is given back so that the next turn of the loop can write the file again.
    fs::permissions(roster(), fs::perms::owner_write, fs::perm_options::add);
  }
}

// A damaged roster is said when a window loads it, in one pass that
// changes nothing.
TEST_F(RosterFileTest, CheckRosterFileSaysWhatIsDamaged) {
  // Each text in said must appear in the message, so a roster with two kinds of damage has to
  // report both. A header further down and a missing final line end are not damage. For a cut
  // record the message gives the lines present, such as "5 of 19".
  const struct {
    const char* label;
    std::string bytes;
    std::vector<std::string> said;  // empty: the file is sound
  } cases[] = {
      {"header and wrestlers",
       JoinRecords({RosterHeader(), Wrestler("Alpha"), Wrestler("Bravo")}),
       {}},
      {"header only", JoinRecords({RosterHeader()}), {}},
      {"a second header further down",
       JoinRecords({RosterHeader(), Wrestler("Alpha"), RosterHeader()}),
       {}},
      {"CR-only line ends, last line open",
       JoinLines(Concat({RosterHeader(), Wrestler("Alpha")}), "\r", false),
       {}},
      {"empty file", "", {"empty", "header"}},
      {"a wrestler first", JoinRecords({Wrestler("Alpha"), RosterHeader()}), {"header"}},
      {"ends inside a wrestler",
       JoinRecords({RosterHeader(), Wrestler("Alpha"), Cut(Wrestler("Bravo"), 5)}),
       {"cut short", "5 of 19"}},
      {"both",
       JoinRecords({Wrestler("Alpha"), Cut(Wrestler("Bravo"), 18)}),
       {"header", "cut short", "18 of 19"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(roster(), c.bytes);
    const Status checked = CheckRosterFile(ws, kFirstSlot);
    if (c.said.empty()) {
      EXPECT_TRUE(checked) << checked.error();
    } else {
      ASSERT_FALSE(checked);
      EXPECT_TRUE(Mentions(checked.error(), roster().string()));
      EXPECT_TRUE(Mentions(checked.error(), "damaged"));
      for (const std::string& part : c.said) EXPECT_TRUE(Mentions(checked.error(), part));
    }
    // This comparison has to come before the rewrite below, which does change the file.
    EXPECT_EQ(ReadBytes(roster()), c.bytes);
    EXPECT_EQ(ListFolder(folder), "yourfed.pw1\n");

    // A rewrite that reads only a field or two of each record finds the
    // same damage in the pass that writes.
    Status damage = Fail("not surveyed");
    // The pick names the fields its test and its edit use, here name and injury. The rewrite
    // itself succeeds even on a damaged roster, because the damage is handed back separately, with
    // the same message the check gave.
    ASSERT_TRUE(RewriteRoster(
        ws, kFirstSlot,
        RosterPick{RosterFields({RosterField::name, RosterField::injury}),
                   [](const RosterRecord& record) { return record[RosterField::name] == "Alpha"; }},
        [](RosterRecord& record, bool&) { record[RosterField::injury] = "0"; }, std::nullopt, {},
        &damage));
    EXPECT_EQ(damage.ok(), checked.ok());
    if (!checked.ok() && !damage.ok()) {
      EXPECT_EQ(damage.error(), checked.error());
    }
  }
  fs::remove(roster());
  const Status missing = CheckRosterFile(ws, kFirstSlot);
  ASSERT_FALSE(missing);
  EXPECT_TRUE(Mentions(missing.error(), roster().string()));
}

// SetUp made the folder but no roster. The empty listing at the end shows that neither the append
// nor the others create the file or leave a temporary behind.
TEST_F(RosterFileTest, MissingRosterFailsEveryOperationAndCreatesNothing) {
  auto names = ListRosterNames(ws, kFirstSlot);
  ASSERT_FALSE(names);
  EXPECT_NE(names.error().find(roster().string()), std::string::npos) << names.error();
  auto found = FindRosterRecord(ws, kFirstSlot, "Alpha");
  ASSERT_FALSE(found);
  EXPECT_NE(found.error().find(roster().string()), std::string::npos) << found.error();
  for (const auto& change : kChanges) {
    SCOPED_TRACE(change.label);
    const Status status = change.change(ws);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find(roster().string()), std::string::npos) << status.error();
  }
  EXPECT_EQ(ListFolder(folder), "");
}

// A roster that exists but cannot be read (here a folder stands in its
// place) is an error naming it, never an exception, and leaves nothing behind.
TEST_F(RosterFileTest, UnreadableRosterIsAnErrorNamingIt) {
  // The path exists, so this goes further than the missing file above: the operation finds the
  // name and fails only when it tries to use it as a file. The listing at the end shows the folder
  // itself under that name, and nothing else.
  fs::create_directories(roster());
  auto names = ListRosterNames(ws, kFirstSlot);
  ASSERT_FALSE(names);
  EXPECT_NE(names.error().find(roster().string()), std::string::npos) << names.error();
  for (const auto& change : kChanges) {
    SCOPED_TRACE(change.label);
    const Status status = change.change(ws);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find(roster().string()), std::string::npos) << status.error();
  }
  EXPECT_EQ(ListFolder(folder), "yourfed.pw1\n");
}

TEST_F(RosterFileTest, WithoutOptionsNothingIsReadOrWritten) {
  const std::string before = JoinRecords({RosterHeader(), Wrestler("Alpha")});
  WriteBytes(roster(), before);
  // The roster is intact, but without the options there is no way to the game folder. The error
  // therefore names options.dat, the file the user lacks, and not the roster.
  fs::remove(tmp.path() / "options.dat");
  auto names = ListRosterNames(ws, kFirstSlot);
  ASSERT_FALSE(names);
  EXPECT_NE(names.error().find("options.dat"), std::string::npos) << names.error();
  for (const auto& change : kChanges) {
    SCOPED_TRACE(change.label);
    EXPECT_FALSE(change.change(ws));
  }
  EXPECT_EQ(ReadBytes(roster()), before);
}

}  // namespace
}  // namespace pwedit
