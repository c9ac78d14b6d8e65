/*
 * Runs the functions that list, find, append, remove and check wrestlers in a slot's Background
 * rosters against real files in a temporary folder, and compares the results byte for byte. The
 * fixture writes the options.dat through which the workspace finds the game folder, and the tests
 * then go through that workspace alone. A roster is a run of 16-line records, so one line too many
 * or too few would shift every record behind it; many of the cases guard that step. Where a file
 * is written or refused, the folder listing is compared too, which shows a temporary left behind.
 * Tests of failing or recorded writes put their own file system into the workspace first.
 */
#include "gamedata/background_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/failed_steps.h"
#include "support/failing_file_system.h"
#include "support/game_lines.h"
#include "support/mentions.h"
#include "support/platform.h"
#include "support/record_lines.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::BackgroundHeader;
using pwtest::BackgroundWrestler;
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
using pwtest::TempFolder;
using pwtest::WriteBytes;

// Copies into the lines a new record already has, so the source must not be longer than the
// record; lines a shorter source lacks stay as the record was constructed.
BackgroundRecord ToRecord(const Lines& lines) {
  BackgroundRecord record;
  std::copy(lines.begin(), lines.end(), record.lines.begin());
  return record;
}

// A game folder whose slot 1 holds an empty Background folder.
class BackgroundFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first line of options.dat is the game folder. Without this file no roster can be
    // located, and every operation fails, as FailuresNameTheFile shows.
    WriteBytes(tmp.path() / "options.dat", CrLf({(tmp.path() / "game").string(), "roster.html"}));
    // Native separators are needed because the tests look for this path as text inside error
    // messages; a "/" left in it would not match on Windows.
    folder = (tmp.path() / "game/save1/Background").make_preferred();
    fs::create_directories(folder);
  }
  fs::path ecw() const { return folder / "ecw.pw1"; }

  // Declared before ws, which is built from it: members are initialised in order of declaration,
  // so swapping the two would call workspace() on a folder not yet made.
  TempFolder tmp;
  Workspace ws = tmp.workspace();
  fs::path folder;
};

// The key must match exactly: "wwf" in lower case and "WWF " with a blank behind it give no file,
// the same as "ECW", which is neither of the two big federations.
TEST(OtherBigFedFile, PicksTheBigFederationThePlayerDoesNotRun) {
  const struct {
    std::string_view key;
    std::optional<std::string_view> file;
  } cases[] = {
      {"WWF", "wcw.pw1"}, {"WCW", "wwf.pw1"},    {"ECW", std::nullopt},
      {"", std::nullopt}, {"wwf", std::nullopt}, {"WWF ", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(OtherBigFedFile(c.key), c.file) << "[" << c.key << "]";
}

// The header is known by what it holds and not by its place: it is left out in the middle of a
// file as well as at the top. Names are neither trimmed nor merged, so "Alpha ", "alpha" and the
// empty name are each listed, and so are duplicates.
TEST_F(BackgroundFileTest, ListsEveryNameButTheHeaderExactlyAsWritten) {
  // Kept whole here; the case that uses it takes off the last two bytes, the final CR LF, so
  // Bravo's sixteenth line is open. Such a record still counts as complete, while Ghost with 5 of
  // its 16 lines does not.
  const std::string lastLineOpen =
      JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha"), BackgroundWrestler("Bravo")});
  const struct {
    const char* label;
    std::string bytes;
    std::vector<std::string> names;
  } cases[] = {
      {"empty file", "", {}},
      {"header only", JoinRecords({BackgroundHeader()}), {}},
      {"odd names",
       JoinRecords({BackgroundHeader(), BackgroundWrestler("Smith, John"),
                    BackgroundWrestler("\"The Hammer\""), BackgroundWrestler("  Lead"),
                    BackgroundWrestler("Jos\xe9 Ca\xf1"
                                       "a"),
                    BackgroundWrestler(""), BackgroundWrestler("Alpha "),
                    BackgroundWrestler("alpha")}),
       {"Smith, John", "\"The Hammer\"", "  Lead",
        "Jos\xe9 Ca\xf1"
        "a",
        "", "Alpha ", "alpha"}},
      {"header in the middle, duplicates kept",
       JoinRecords({BackgroundWrestler("Alpha"), BackgroundHeader(), BackgroundWrestler("Bravo"),
                    BackgroundWrestler("Alpha", "70")}),
       {"Alpha", "Bravo", "Alpha"}},
      {"CR-only line ends",
       JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha"), BackgroundWrestler("Bravo")},
                   "\r"),
       {"Alpha", "Bravo"}},
      {"last line without CR LF",
       lastLineOpen.substr(0, lastLineOpen.size() - 2),
       {"Alpha", "Bravo"}},
      {"incomplete last record",
       JoinRecords(
           {BackgroundHeader(), BackgroundWrestler("Alpha"), Cut(BackgroundWrestler("Ghost"), 5)}),
       {"Alpha"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(ecw(), c.bytes);
    auto names = ListBackgroundNames(ws, kFirstSlot, kEcwFile);
    ASSERT_TRUE(names) << names.error();
    EXPECT_EQ(*names, c.names);
  }
}

// The two Alphas differ in their second value, "10" and "20", so comparing whole records shows
// that the first one was taken. "name" finds nothing although the header goes by it, and Ghost,
// one line short of a record, is not found either.
TEST_F(BackgroundFileTest, FindsTheFirstWholeRecordWithExactlyThatName) {
  WriteBytes(ecw(),
             JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha", "10"),
                          BackgroundWrestler("Smith, John"), BackgroundWrestler("  Lead \"Q\""),
                          BackgroundWrestler(""), BackgroundWrestler("Alpha", "20"),
                          Cut(BackgroundWrestler("Ghost"), 15)}));
  const struct {
    std::string name;
    std::optional<Lines> record;
  } cases[] = {
      {"Alpha", BackgroundWrestler("Alpha", "10")},
      {"Smith, John", BackgroundWrestler("Smith, John")},
      {"  Lead \"Q\"", BackgroundWrestler("  Lead \"Q\"")},
      {"", BackgroundWrestler("")},
      {"alpha", std::nullopt},
      {"Lead \"Q\"", std::nullopt},
      {"name", std::nullopt},
      {"Ghost", std::nullopt},
  };
  for (const auto& c : cases) {
    // The brackets make an empty name and leading blanks visible in a failure message.
    SCOPED_TRACE("[" + c.name + "]");
    auto found = FindBackgroundRecord(ws, kFirstSlot, kEcwFile, c.name);
    ASSERT_TRUE(found) << found.error();
    // Stops the case on a mismatch, because the comparison below dereferences the optional and may
    // only do so when a record was found.
    ASSERT_EQ(found->has_value(), c.record.has_value());
    if (c.record) {
      EXPECT_EQ(**found, ToRecord(*c.record));
    }
  }
}

// For a missing roster, finding nobody and removing nobody both count as success, since the wanted
// state already holds. The empty listing at the end shows that none of the calls made the file.
TEST_F(BackgroundFileTest, MissingFileIsAnEmptyRosterThatRemovingLeavesAlone) {
  auto names = ListBackgroundNames(ws, kFirstSlot, kWcwFile);
  ASSERT_TRUE(names) << names.error();
  EXPECT_TRUE(names->empty());
  auto found = FindBackgroundRecord(ws, kFirstSlot, kWcwFile, "Alpha");
  ASSERT_TRUE(found) << found.error();
  EXPECT_FALSE(found->has_value());
  EXPECT_TRUE(RemoveBackgroundRecord(ws, kFirstSlot, kWcwFile, "Alpha"));
  EXPECT_EQ(ListFolder(folder), "");
}

// What stood before is kept record for record but not always byte for byte: line ends of CR alone
// become CR LF, and an open last line is closed first. Without that closing, the newcomer's name
// would run on in the last line of the record before.
TEST_F(BackgroundFileTest, AppendAddsSixteenLinesAfterTheOldContent) {
  // The third name begins with the header's own name, yet it belongs to a wrestler and has to
  // survive the rewrite like any other.
  const std::vector<Lines> three = {BackgroundHeader(), BackgroundWrestler("Alpha"),
                                    BackgroundWrestler("name, not header")};
  const std::string open = JoinRecords(three);
  const struct {
    const char* label;
    std::optional<std::string> before;
    std::string kept;
  } cases[] = {
      {"missing file", std::nullopt, ""},
      {"empty file", "", ""},
      {"three records", open, open},
      {"header in the middle", JoinRecords({BackgroundWrestler("Alpha"), BackgroundHeader()}),
       JoinRecords({BackgroundWrestler("Alpha"), BackgroundHeader()})},
      {"CR-only line ends", JoinRecords(three, "\r"), open},
      {"last line without CR LF", open.substr(0, open.size() - 2), open},
  };
  const Lines added = BackgroundWrestler("Newcomer, \"The Kid\"", "33");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case leaves a file behind, so it is deleted first; otherwise "missing file" would
    // depend on its place in the table. Removing a file that is not there is no error.
    fs::remove(ecw());
    if (c.before) WriteBytes(ecw(), *c.before);
    ASSERT_TRUE(AppendBackgroundRecord(ws, kFirstSlot, kEcwFile, ToRecord(added)));
    EXPECT_EQ(ReadBytes(ecw()), c.kept + JoinRecords({added}));
    // The roster standing alone in the folder shows that the temporary of the rewrite is gone.
    EXPECT_EQ(ListFolder(folder), "ecw.pw1\n");
  }
}

TEST_F(BackgroundFileTest, AppendedRecordWithALineEndInsideStaysInStep) {
  Lines broken = BackgroundWrestler("Alpha");
  broken[5] = "first part\r\nsecond part";
  ASSERT_TRUE(AppendBackgroundRecord(ws, kFirstSlot, kEcwFile, ToRecord(broken)));
  ASSERT_TRUE(
      AppendBackgroundRecord(ws, kFirstSlot, kEcwFile, ToRecord(BackgroundWrestler("Bravo"))));
  auto names = ListBackgroundNames(ws, kFirstSlot, kEcwFile);
  ASSERT_TRUE(names) << names.error();
  EXPECT_EQ(*names, (std::vector<std::string>{"Alpha", "Bravo"}));
  auto found = FindBackgroundRecord(ws, kFirstSlot, kEcwFile, "Alpha");
  ASSERT_TRUE(found && found->has_value());
  EXPECT_EQ((**found)[BackgroundField::description], "first part second part");
}

// Added behind a record with 1 of its 16 lines, the first 15 lines of Bravo would be read as the
// rest of Ghost. The append therefore refuses and leaves the file alone. 1 and 15 are the shortest
// and the longest piece a record can be cut to.
TEST_F(BackgroundFileTest, AppendRefusesAFileThatEndsInsideARecord) {
  for (std::size_t cut : {1u, 15u}) {
    SCOPED_TRACE(cut);
    const std::string before = JoinRecords(
        {BackgroundHeader(), BackgroundWrestler("Alpha"), Cut(BackgroundWrestler("Ghost"), cut)});
    WriteBytes(ecw(), before);
    const Status status =
        AppendBackgroundRecord(ws, kFirstSlot, kEcwFile, ToRecord(BackgroundWrestler("Bravo")));
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find(ecw().string()), std::string::npos) << status.error();
    EXPECT_NE(status.error().find("inside a record"), std::string::npos) << status.error();
    EXPECT_EQ(ReadBytes(ecw()), before);
    EXPECT_EQ(ListFolder(folder), "ecw.pw1\n");
  }
}

// A cut record at the end does not stop a removal, as it stops an append: nothing is added behind
// it, so it is copied back as the tail. It is never matched by name, and neither is the header. A
// name that is absent is no error and leaves the records as they were.
TEST_F(BackgroundFileTest, RemoveDropsOnlyTheFirstWrestlerWithTheName) {
  const Lines ghost = Cut(BackgroundWrestler("Ghost"), 5);
  // Every line here ends in one CR, so the last case opens the final line by dropping one byte,
  // not two. Its result has CR LF throughout, because the file is written anew.
  const std::string crOnly = JoinRecords(
      {BackgroundHeader(), BackgroundWrestler("Alpha"), BackgroundWrestler("Bravo")}, "\r");
  const struct {
    const char* label;
    std::string before;
    std::string name;
    std::string after;
  } cases[] = {
      {"first of two",
       JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha", "10"),
                    BackgroundWrestler("Bravo"), BackgroundWrestler("Alpha", "20")}),
       "Alpha",
       JoinRecords(
           {BackgroundHeader(), BackgroundWrestler("Bravo"), BackgroundWrestler("Alpha", "20")})},
      {"absent name", JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha")}), "Charlie",
       JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha")})},
      {"other letter case", JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha")}), "alpha",
       JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha")})},
      {"header by its name",
       JoinRecords({BackgroundWrestler("Alpha"), BackgroundHeader(), BackgroundWrestler("Bravo")}),
       "name",
       JoinRecords({BackgroundWrestler("Alpha"), BackgroundHeader(), BackgroundWrestler("Bravo")})},
      {"odd names",
       JoinRecords({BackgroundHeader(), BackgroundWrestler("Smith, John"),
                    BackgroundWrestler("  \"Q\" \xe9"), BackgroundWrestler("Q")}),
       "  \"Q\" \xe9",
       JoinRecords(
           {BackgroundHeader(), BackgroundWrestler("Smith, John"), BackgroundWrestler("Q")})},
      {"empty name",
       JoinRecords({BackgroundHeader(), BackgroundWrestler(""), BackgroundWrestler("Alpha"),
                    BackgroundWrestler("")}),
       "", JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha"), BackgroundWrestler("")})},
      {"tail kept at the end",
       JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha"), ghost}), "Alpha",
       JoinRecords({BackgroundHeader(), ghost})},
      {"tail never matched", JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha"), ghost}),
       "Ghost", JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha"), ghost})},
      {"CR-only, last line open", crOnly.substr(0, crOnly.size() - 1), "Alpha",
       JoinRecords({BackgroundHeader(), BackgroundWrestler("Bravo")})},
  };
  // Read from the start, from where a search found him (the records before
  // copied as they stand), and from a place found in the file before it was
  // written again, which is not relied on: all three write the same bytes.
  enum class From { Start, Found, Stale };
  for (const auto& c : cases) {
    for (const From from : {From::Start, From::Found, From::Stale}) {
      SCOPED_TRACE(std::string(c.label) + ", from " + std::to_string(static_cast<int>(from)));
      WriteBytes(ecw(), c.before);
      // Stays empty for From::Start, which makes the removal search from the top of the file.
      std::optional<RecordPlace> place;
      if (from != From::Start) {
        ASSERT_TRUE(FindBackgroundRecord(ws, kFirstSlot, kEcwFile, c.name, &place));
      }
      // A record more before them all: the place found no longer holds.
      const std::string zulu = from == From::Stale ? JoinRecords({BackgroundWrestler("Zulu")}) : "";
      // In "first of two" the search found Alpha as the second record. With Zulu put in front, the
      // second record is the header and Alpha is the third, so trusting the old place would drop
      // or miss the wrong one. The removal has to notice this and search again.
      if (from == From::Stale) WriteBytes(ecw(), zulu + c.before);
      ASSERT_TRUE(RemoveBackgroundRecord(ws, kFirstSlot, kEcwFile, c.name, place));
      // Zulu must come through untouched in front of the usual result.
      EXPECT_EQ(ReadBytes(ecw()), zulu + c.after);
      EXPECT_EQ(ListFolder(folder), "ecw.pw1\n");
    }
  }
}

// A lone LF is a byte of its line, not a line end: records holding one stay
// in step and every rewrite copies them back as read.
TEST_F(BackgroundFileTest, ALoneLfStaysInsideItsLine) {
  Lines alpha = BackgroundWrestler("Alpha");
  alpha[5] = "Hard-hitting\nand quiet";
  Lines bravo = BackgroundWrestler("Bravo");
  // This LF stands in the last line of a record, right before its CR LF. Read as a line end of its
  // own, it would give the record a seventeenth line.
  bravo[15] = "12\n";
  WriteBytes(ecw(), JoinRecords({BackgroundHeader(), alpha, BackgroundWrestler("Charlie"), bravo}));
  auto names = ListBackgroundNames(ws, kFirstSlot, kEcwFile);
  ASSERT_TRUE(names) << names.error();
  EXPECT_EQ(*names, (std::vector<std::string>{"Alpha", "Charlie", "Bravo"}));

  // The removal and the append below each rewrite the file, so alpha and bravo are read and copied
  // back twice before the bytes are compared.
  ASSERT_TRUE(RemoveBackgroundRecord(ws, kFirstSlot, kEcwFile, "Charlie"));
  Lines moved = BackgroundWrestler("Delta");
  // A lone LF in an appended record is kept as well, unlike the CR LF inside a line in the test
  // above, which becomes a blank: only a real line end would break the count of lines.
  moved[8] = "ego\n";
  ASSERT_TRUE(AppendBackgroundRecord(ws, kFirstSlot, kEcwFile, ToRecord(moved)));
  EXPECT_EQ(ReadBytes(ecw()), JoinRecords({BackgroundHeader(), alpha, bravo, moved}));
  auto found = FindBackgroundRecord(ws, kFirstSlot, kEcwFile, "Bravo");
  ASSERT_TRUE(found && found->has_value());
  EXPECT_EQ(**found, ToRecord(bravo));
}

// A background roster that ends inside a record is said when a window loads
// it; nothing else about its records is a damage, and the check changes
// nothing.
TEST_F(BackgroundFileTest, CheckBackgroundFileSaysAFileThatEndsInsideARecord) {
  const struct {
    const char* label;
    std::optional<std::string> bytes;
    // Otherwise the count the message must give, such as "1 of 16" for a header followed by a
    // single line of Alpha.
    std::string said;  // empty: the file is sound
  } cases[] = {
      {"missing file", std::nullopt, ""},
      {"empty file", "", ""},
      {"no header", JoinRecords({BackgroundWrestler("Alpha")}), ""},
      {"CR-only, last line open",
       JoinLines(Concat({BackgroundHeader(), BackgroundWrestler("Alpha")}), "\r", false), ""},
      {"cut after one line", JoinRecords({BackgroundHeader(), Cut(BackgroundWrestler("Alpha"), 1)}),
       "1 of 16"},
      {"cut after fifteen lines",
       JoinRecords({BackgroundHeader(), Cut(BackgroundWrestler("Alpha"), 15)}), "15 of 16"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove(ecw());
    if (c.bytes) WriteBytes(ecw(), *c.bytes);
    const Status checked = CheckBackgroundFile(ws, kFirstSlot, kEcwFile);
    if (c.said.empty()) {
      EXPECT_TRUE(checked) << checked.error();
    } else {
      ASSERT_FALSE(checked);
      EXPECT_TRUE(Mentions(checked.error(), ecw().string()));
      EXPECT_TRUE(Mentions(checked.error(), "damaged"));
      EXPECT_TRUE(Mentions(checked.error(), c.said));
    }
    // Checking a missing file must not create it, so the folder is expected to be empty in that
    // case.
    EXPECT_EQ(ListFolder(folder), c.bytes ? "ecw.pw1\n" : "");
    EXPECT_EQ(ReadBytes(ecw()), c.bytes.value_or(""));
  }
  // A name that is not one of the Background rosters is refused too, whatever the state of such a
  // file.
  EXPECT_FALSE(CheckBackgroundFile(ws, kFirstSlot, "yourfed.pw1"));
}

// The folder, the roster and the name asked for differ in letter case. The rewrite must go back
// into OTHERBIG.PW1, since a second file under the asked name would split the roster wherever case
// counts.
TEST_F(BackgroundFileTest, FoundInAnyLetterCaseAndRewrittenUnderItsOwnName) {
  const fs::path lower = tmp.path() / "game/save2/background";
  fs::create_directories(lower);
  WriteBytes(lower / "OTHERBIG.PW1", JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha"),
                                                  BackgroundWrestler("Bravo")}));
  // Left as by an interrupted rewrite: it must neither block the next one nor end up in the
  // roster.
  WriteBytes(lower / "otherbig.tmp", "left over");
  // A leftover of the temporary's exact name goes; where names tell case
  // apart, one in another case is another file, and stays.
  const bool caseTwins = kNativePathStyle == PathStyle::Posix;
  // Written only where case counts; elsewhere this name would mean the leftover above and
  // overwrite it.
  if (caseTwins) WriteBytes(lower / "OtherBig.TMP", "another file");
  const SlotId slot = *SlotId::FromNumber(2);
  auto names = ListBackgroundNames(ws, slot, kIndependentsFile);
  ASSERT_TRUE(names) << names.error();
  EXPECT_EQ(*names, (std::vector<std::string>{"Alpha", "Bravo"}));
  ASSERT_TRUE(RemoveBackgroundRecord(ws, slot, kIndependentsFile, "Alpha"));
  ASSERT_TRUE(
      AppendBackgroundRecord(ws, slot, kIndependentsFile, ToRecord(BackgroundWrestler("Charlie"))));
  if (caseTwins) {
    EXPECT_EQ(ListFolder(lower), "OTHERBIG.PW1\nOtherBig.TMP\n");
    EXPECT_EQ(ReadBytes(lower / "OtherBig.TMP"), "another file");
  } else {
    EXPECT_EQ(ListFolder(lower), "OTHERBIG.PW1\n");
  }
  EXPECT_EQ(ReadBytes(lower / "OTHERBIG.PW1"),
            JoinRecords(
                {BackgroundHeader(), BackgroundWrestler("Bravo"), BackgroundWrestler("Charlie")}));
}

// The file uses CR alone on purpose. A rewrite turns line ends into CR LF, so even one that kept
// every record would show up as a change. The operations act on the workspace handed to them, not
// on the fixture's.
TEST_F(BackgroundFileTest, FailedWriteLeavesTheFileByteIdentical) {
  pwtest::ExpectFailedStepsLeaveFile(
      ws, ecw(), JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha")}, "\r"),
      {{"append",
        [](const Workspace& w) {
          return AppendBackgroundRecord(w, kFirstSlot, kEcwFile,
                                        ToRecord(BackgroundWrestler("Bravo")));
        }},
       {"remove", [](const Workspace& w) {
          return RemoveBackgroundRecord(w, kFirstSlot, kEcwFile, "Alpha");
        }}});
}

TEST_F(BackgroundFileTest, FailedAppendToAMissingFileCreatesNothing) {
  // Failing at the close comes late, when the new record may already be written to the temporary;
  // that file has to be cleared away too. The workspace only points to this local object, so ws
  // must not be used after the test body ends.
  FailingFileSystem failing(FailAt::Close);
  ws.files = &failing;
  EXPECT_FALSE(
      AppendBackgroundRecord(ws, kFirstSlot, kEcwFile, ToRecord(BackgroundWrestler("Bravo"))));
  EXPECT_EQ(ListFolder(folder), "");
}

// The file behind the first name exists and holds an Alpha, so a name simply joined to the
// Background folder would reach it through "..", and the removal would change it. Names are held
// against the known rosters instead; "ecw" without its ending and the empty name fail as well.
TEST_F(BackgroundFileTest, OnlyTheFourRostersAreOpened) {
  const std::string roster = JoinRecords({BackgroundHeader(), BackgroundWrestler("Alpha")});
  const fs::path rosterFile = tmp.path() / "game/save1/Controlled/yourfed.pw1";
  WriteBytes(rosterFile, roster);
  for (std::string_view name :
       {"../Controlled/yourfed.pw1", "yourfed.pw1", "wwfmanagers.pw1", "ecw", ""}) {
    SCOPED_TRACE(name);
    auto path = BackgroundFilePath(ws, kFirstSlot, name);
    ASSERT_FALSE(path);
    EXPECT_NE(path.error().find("Background/" + std::string(name)), std::string::npos)
        << path.error();
    EXPECT_FALSE(RemoveBackgroundRecord(ws, kFirstSlot, name, "Alpha"));
    EXPECT_FALSE(
        AppendBackgroundRecord(ws, kFirstSlot, name, ToRecord(BackgroundWrestler("Bravo"))));
  }
  // The bytes are compared once after all the names, so a change by any one of the removals or
  // appends would show here.
  EXPECT_EQ(ReadBytes(rosterFile), roster);
  // A missing file is named as the game names it, whatever case was asked.
  auto upper = BackgroundFilePath(ws, kFirstSlot, "WWF.PW1");
  ASSERT_TRUE(upper) << upper.error();
  EXPECT_EQ(*upper, folder / "wwf.pw1");
}

TEST_F(BackgroundFileTest, ANameInOtherCaseMakesTheFileAndItsTemporaryUnderTheGamesNames) {
  // Lets every step succeed and notes the paths it creates, which is the only trace of a temporary
  // once it has taken the roster's place.
  FailingFileSystem recording(FailAt::Nothing);
  ws.files = &recording;
  ASSERT_TRUE(
      AppendBackgroundRecord(ws, kFirstSlot, "WWF.PW1", ToRecord(BackgroundWrestler("Alpha"))));
  EXPECT_EQ(ListFolder(folder), "wwf.pw1\n");
  // Exactly one file was created, and it was the temporary; wwf.pw1 came about by putting that in
  // place, not by being written directly.
  EXPECT_EQ(recording.created(), std::vector<fs::path>{folder / "wwf.tmp"});
  // A roster started by an append holds just the record given; no header is added.
  EXPECT_EQ(ReadBytes(folder / "wwf.pw1"), JoinRecords({BackgroundWrestler("Alpha")}));

  // A file that is there in its own case is found and keeps its name.
  WriteBytes(folder / "Ecw.Pw1", JoinRecords({BackgroundHeader(), BackgroundWrestler("Bravo")}));
  ASSERT_TRUE(RemoveBackgroundRecord(ws, kFirstSlot, "ECW.PW1", "Bravo"));
  // Three spellings meet here: "ECW.PW1" was asked, "Ecw.Pw1" is on the disk, and the temporary
  // follows neither but the game's own "ecw".
  EXPECT_EQ(recording.created().back(), folder / "ecw.tmp");
  EXPECT_EQ(ListFolder(folder), "Ecw.Pw1\nwwf.pw1\n");
  EXPECT_EQ(ReadBytes(folder / "Ecw.Pw1"), JoinRecords({BackgroundHeader()}));
}

// A name whose lookup fails is no missing file: a removal from it fails
// rather than report a wrestler gone who never left.
TEST_F(BackgroundFileTest, RemovingFromALinkThatLoopsFailsAndLeavesIt) {
  PWTEST_POSIX_ONLY(pwtest::kNoSymbolicLinks);
  // The link points to itself, so following it ends in an error and not in "no such file". Taking
  // every failed lookup for a missing file would make the removal report success.
  fs::create_symlink("ecw.pw1", ecw());
  const Status removed = RemoveBackgroundRecord(ws, kFirstSlot, kEcwFile, "Alpha");
  ASSERT_FALSE(removed);
  EXPECT_NE(removed.error().find(ecw().string()), std::string::npos) << removed.error();
  // symlink_status looks at the link itself; following it would fail on the loop.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ecw())));
  EXPECT_EQ(fs::read_symlink(ecw()), "ecw.pw1");
  EXPECT_EQ(ListFolder(folder), "ecw.pw1\n");
}

// A file that exists but cannot be read (here a folder stands in its place)
// is an error naming it, never an exception, and leaves nothing behind.
TEST_F(BackgroundFileTest, UnreadableFileIsAnErrorNamingIt) {
  // A folder under the roster's name exists for a lookup but cannot be read as a file. An append
  // must not take it for a missing roster and start a new one.
  fs::create_directories(ecw());
  const auto expectNamed = [&](const std::string& error) {
    EXPECT_NE(error.find(ecw().string()), std::string::npos) << error;
  };
  auto names = ListBackgroundNames(ws, kFirstSlot, kEcwFile);
  ASSERT_FALSE(names);
  expectNamed(names.error());
  auto found = FindBackgroundRecord(ws, kFirstSlot, kEcwFile, "Alpha");
  ASSERT_FALSE(found);
  expectNamed(found.error());
  const Status removed = RemoveBackgroundRecord(ws, kFirstSlot, kEcwFile, "Alpha");
  ASSERT_FALSE(removed);
  expectNamed(removed.error());
  const Status appended =
      AppendBackgroundRecord(ws, kFirstSlot, kEcwFile, ToRecord(BackgroundWrestler("B")));
  ASSERT_FALSE(appended);
  expectNamed(appended.error());
  // The one entry left is the folder made above.
  EXPECT_EQ(ListFolder(folder), "ecw.pw1\n");
}

TEST_F(BackgroundFileTest, FailuresNameTheFile) {
  // A slot without a folder: the file cannot be made.
  const SlotId empty = *SlotId::FromNumber(3);
  // An append creates a missing roster but not a missing slot: the folder of save3 must not appear
  // as a side effect.
  const Status append =
      AppendBackgroundRecord(ws, empty, kEcwFile, ToRecord(BackgroundWrestler("Bravo")));
  ASSERT_FALSE(append);
  EXPECT_NE(append.error().find("save3"), std::string::npos) << append.error();
  EXPECT_FALSE(fs::exists(tmp.path() / "game/save3"));

  // From here on the game folder is unknown. Removing a wrestler now fails, whereas with a known
  // folder and a missing roster it succeeds: not knowing where to look is not the same as finding
  // nobody.
  fs::remove(tmp.path() / "options.dat");
  auto names = ListBackgroundNames(ws, kFirstSlot, kEcwFile);
  ASSERT_FALSE(names);
  EXPECT_NE(names.error().find("options.dat"), std::string::npos) << names.error();
  EXPECT_FALSE(FindBackgroundRecord(ws, kFirstSlot, kEcwFile, "Alpha"));
  EXPECT_FALSE(RemoveBackgroundRecord(ws, kFirstSlot, kEcwFile, "Alpha"));
  EXPECT_FALSE(
      AppendBackgroundRecord(ws, kFirstSlot, kEcwFile, ToRecord(BackgroundWrestler("Bravo"))));
  EXPECT_EQ(ListFolder(folder), "");
}

}  // namespace
}  // namespace pwedit
