/*
 * Checks the reading and rewriting of a slot's line-based saved game through the functions of
 * saved_game_file.h. The fixture points options.dat at a game folder inside a temporary folder;
 * most tests write a save there as raw bytes, run an operation, then compare the values, the bytes
 * or the folder's listing. Expected files start from the input's own lines with only the replaced
 * ones changed, so a stray change elsewhere shows up. Operation gives reads and writes one
 * signature, which lets the parameterised tests put them through the same checks. Line numbers in
 * names and messages count from 1, indexes into Lines from 0.
 */
#include "gamedata/saved_game_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/failed_steps.h"
#include "support/failing_file_system.h"
#include "support/mentions.h"
#include "support/record_lines.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::Concat;
using pwtest::FailAt;
using pwtest::JoinLines;
using pwtest::Lines;
using pwtest::Mentions;
using pwtest::ReadBytes;
using pwtest::WriteBytes;

// The first 30 lines of an invented saved game. Values hold commas, quotes,
// blanks at their ends and bytes above 127; line 29, a mark, is not a
// number, which no reader may mind.
Lines KnownLines() {
  return {"Vince, \"The Chairman\" McMahon",  // 1 commissioner
          "WWF",
          "Monday",
          "17",
          "March",
          " 1999 ",
          "1500000",
          "Stone Cold",  // 8 first title holder
          " The Rock",
          "Jeff Jarr\xe9tt",
          "Vacant",
          "Mankind, \"Mrs Foley's baby boy\"",
          "New Age Outlaws",  // 13 tag team
          "Road Dogg",
          "Billy Gunn",
          "Austin vs. McMahon",  // 16 first feud name
          "",
          "Rock, \"Sock\"",
          " Kane ",
          "Taker",
          "255",  // 21 first mark
          "15",
          " 33023 ",
          " 10600 ",
          "0",
          "20000",
          "7",
          "5",
          "x",
          "  300"};
}

// The game's own lines after line 30, full of commas and quotes.
Lines GameData(std::size_t count) {
  Lines lines;
  for (std::size_t i = 0; i < count; ++i) {
    // Each line starts with its index, so a lost or moved line shows in a comparison. The
    // remainder by 90 keeps the odd byte between 0xA0 and 0xF9, which is never a CR or LF.
    lines.push_back(std::to_string(i) + ",\"" + std::string(i % 3, ' ') + "a, b\"," +
                    std::string(1, static_cast<char>(0xA0 + i % 90)) + ", ");
  }
  return lines;
}

// Cuts the known lines to a count of 0 to 30; a larger count would pad with empty lines instead of
// failing.
Lines FirstLines(std::size_t count) {
  Lines lines = KnownLines();
  lines.resize(count);
  return lines;
}

// Steps two bytes past each match and counts whole pairs only: a lone CR or a lone LF adds
// nothing.
std::size_t CountCrLf(std::string_view bytes) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find("\r\n"); at != std::string_view::npos;
       at = bytes.find("\r\n", at + 2)) {
    ++count;
  }
  return count;
}

// Drops the value and keeps the error, so that a read of any type fits the Status that
// Operation::run returns.
template <class T>
Status Outcome(const Result<T>& result) {
  if (result) return Ok();
  return result.takeError();
}

const HeaderData kNewHeader{
    "Eric Bischoff, \"Easy E\"", "WCW", "Friday", "3", "July", "2001", "-250"};
const std::array<std::string, kTitleCount> kNewHolders{"Goldberg", "", " Sting, \"Icon\"",
                                                       "Rey Mysteri\xf3", "Vacant"};
// The marks are what a caller might hold; none of them is ever written.
const Feuds kNewFeuds{FeudEntry{"Austin vs. Rock, \"Final\"", "255", 10600}, FeudEntry{"", "", 15},
                      FeudEntry{" Kane vs. Taker", " 33023 ", 250},
                      FeudEntry{"Jos\xe9 vs. Jerry", "x", 15},
                      FeudEntry{"Hart, Bret vs. Michaels", "33023", 9999}};

// Lines 16 to 30 as WriteFeuds writes kNewFeuds: the names, then the mark
// 33023 and each level in the number form.
const Lines kNewFeudBlock{"Austin vs. Rock, \"Final\"",
                          "",
                          " Kane vs. Taker",
                          "Jos\xe9 vs. Jerry",
                          "Hart, Bret vs. Michaels",
                          " 33023 ",
                          " 10600 ",
                          " 33023 ",
                          " 15 ",
                          " 33023 ",
                          " 250 ",
                          " 33023 ",
                          " 15 ",
                          " 33023 ",
                          " 9999 "};

class SavedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(tmp.path() / "options.dat", pwtest::CrLf({game().string(), "roster.html"}));
  }
  fs::path game() const { return tmp.path() / "Game"; }
  // The slot's number is in the folder's name and not in the file's: slot 2 keeps its save in
  // save2/Saved Game/save1.pw1.
  fs::path savedGameFolder() const { return game() / "save1" / "Saved Game"; }
  fs::path savedGame() const { return savedGameFolder() / "save1.pw1"; }
  void writeSave(std::string_view bytes) const { WriteBytes(savedGame(), bytes); }

  // Must stay above ws, which is initialised from it; members are initialised in the order they
  // are declared.
  pwtest::TempFolder tmp;
  Workspace ws = tmp.workspace();
  SlotId slot = kFirstSlot;
};

TEST_F(SavedGameTest, ReadsEachValueFromItsLine) {
  writeSave(JoinLines(Concat({KnownLines(), GameData(170)})));

  auto fedKey = ReadFedKey(ws, slot);
  ASSERT_TRUE(fedKey) << fedKey.error();
  EXPECT_EQ(*fedKey, "WWF");

  auto header = ReadHeader(ws, slot);
  ASSERT_TRUE(header) << header.error();
  EXPECT_EQ(header->commissioner, "Vince, \"The Chairman\" McMahon");
  EXPECT_EQ(header->fedKey, "WWF");
  EXPECT_EQ(header->dayOfWeek, "Monday");
  EXPECT_EQ(header->dayOfMonth, "17");
  EXPECT_EQ(header->month, "March");
  // The header keeps the year as text with its blanks, while the calendar below turns the same
  // line into the number 1999.
  EXPECT_EQ(header->year, " 1999 ");
  EXPECT_EQ(header->bankAccount, "1500000");

  auto titles = ReadTitleHolders(ws, slot);
  ASSERT_TRUE(titles) << titles.error();
  EXPECT_EQ(titles->fedKey, "WWF");
  EXPECT_EQ(titles->titleHolders,
            (std::array<std::string, kTitleCount>{"Stone Cold", " The Rock", "Jeff Jarr\xe9tt",
                                                  "Vacant", "Mankind, \"Mrs Foley's baby boy\""}));

  auto tagTeam = ReadTagTeamChampions(ws, slot);
  ASSERT_TRUE(tagTeam) << tagTeam.error();
  EXPECT_EQ(tagTeam->tagTeamName, "New Age Outlaws");
  EXPECT_EQ(tagTeam->tagPartner1, "Road Dogg");
  EXPECT_EQ(tagTeam->tagPartner2, "Billy Gunn");

  auto calendar = ReadCalendar(ws, slot);
  ASSERT_TRUE(calendar) << calendar.error();
  EXPECT_EQ(calendar->month, "March");
  EXPECT_EQ(calendar->year, 1999);
}

// Levels become numbers with their blanks ignored, "  300" giving 300, and are not clamped: 20000
// and 5 come back as they stand.
TEST_F(SavedGameTest, ReadsFeudLevelsWithOrWithoutBlanksAndOutsideTheirRange) {
  writeSave(JoinLines(KnownLines()));
  auto feuds = ReadFeuds(ws, slot);
  ASSERT_TRUE(feuds) << feuds.error();
  // Each mark comes back as its line stands, a number or not.
  const Feuds expected{FeudEntry{"Austin vs. McMahon", "255", 15}, FeudEntry{"", " 33023 ", 10600},
                       FeudEntry{"Rock, \"Sock\"", "0", 20000}, FeudEntry{" Kane ", "7", 5},
                       FeudEntry{"Taker", "x", 300}};
  EXPECT_EQ(*feuds, expected);
}

TEST_F(SavedGameTest, ReadsCrOnlyLineEndsAndALastLineWithoutEnd) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"CR only", JoinLines(KnownLines(), "\r", false)},
      {"CR LF, last line open", JoinLines(KnownLines(), "\r\n", false)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeSave(c.bytes);
    auto fedKey = ReadFedKey(ws, slot);
    ASSERT_TRUE(fedKey) << fedKey.error();
    EXPECT_EQ(*fedKey, "WWF");
    auto feuds = ReadFeuds(ws, slot);
    ASSERT_TRUE(feuds) << feuds.error();
    EXPECT_EQ((*feuds)[4], (FeudEntry{"Taker", "x", 300}));
  }
}

// A lone LF is a byte of its line, not a line end: lines holding one, known
// or the game's own, keep every later line in its place and come back from
// every rewrite as read. A typed value still becomes one line.
TEST_F(SavedGameTest, ALoneLfStaysInsideItsLine) {
  Lines before = Concat({KnownLines(), GameData(40)});
  before[12] = "New Age\nOutlaws";
  before[35] = "game\ndata\n";
  writeSave(JoinLines(before));
  auto tagTeam = ReadTagTeamChampions(ws, slot);
  ASSERT_TRUE(tagTeam) << tagTeam.error();
  EXPECT_EQ(tagTeam->tagTeamName, "New Age\nOutlaws");
  EXPECT_EQ(tagTeam->tagPartner1, "Road Dogg");
  auto feuds = ReadFeuds(ws, slot);
  ASSERT_TRUE(feuds) << feuds.error();
  EXPECT_EQ((*feuds)[4], (FeudEntry{"Taker", "x", 300}));

  ASSERT_TRUE(WriteFeuds(ws, slot, kNewFeuds));
  std::array<std::string, kTitleCount> holders = kNewHolders;
  // Unlike a line copied from the file, a typed value has its LF turned into a blank: "Gold berg"
  // is expected below.
  holders[0] = "Gold\nberg";
  ASSERT_TRUE(WriteTitleHolders(ws, slot, holders));
  ASSERT_TRUE(WriteHeader(ws, slot, kNewHeader));
  auto after = ReadBytes(savedGame());
  Lines expected = before;
  const Lines changed{"Eric Bischoff, \"Easy E\"",
                      "WWF",
                      "Friday",
                      "3",
                      "July",
                      "2001",
                      "-250",
                      "Gold berg",
                      "",
                      " Sting, \"Icon\"",
                      "Rey Mysteri\xf3",
                      "Vacant"};
  std::copy(changed.begin(), changed.end(), expected.begin());
  std::copy(kNewFeudBlock.begin(), kNewFeudBlock.end(), expected.begin() + 15);
  EXPECT_EQ(after, JoinLines(expected));

  // To the game, a file whose lines end in LF alone is one long line.
  writeSave(JoinLines(KnownLines(), "\n", false));
  auto fedKey = ReadFedKey(ws, slot);
  ASSERT_FALSE(fedKey);
  EXPECT_TRUE(Mentions(fedKey.error(), "has 1 line, needs at least 2"));
}

TEST_F(SavedGameTest, WriteHeaderReplacesLinesOneAndThreeToSevenOnly) {
  const Lines before = Concat({KnownLines(), GameData(170)});
  writeSave(JoinLines(before, "\r\n", false));

  ASSERT_TRUE(WriteHeader(ws, slot, kNewHeader));

  Lines expected = before;
  expected[0] = "Eric Bischoff, \"Easy E\"";
  // Line 2 stays "WWF" although the header passed says "WCW".
  expected[2] = "Friday";
  expected[3] = "3";
  expected[4] = "July";
  expected[5] = "2001";
  expected[6] = "-250";
  // JoinLines without further arguments ends each line with CR LF, the last one too. The input's
  // last line was open, so the rewrite is expected to close it.
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
}

TEST_F(SavedGameTest, WriteTitleHoldersReplacesLinesEightToTwelveOnly) {
  const Lines before = Concat({KnownLines(), GameData(170)});
  writeSave(JoinLines(before));

  ASSERT_TRUE(WriteTitleHolders(ws, slot, kNewHolders));

  Lines expected = before;
  expected[7] = "Goldberg";
  // An empty holder still takes up its line; leaving it out would move every later line up by one.
  expected[8] = "";
  expected[9] = " Sting, \"Icon\"";
  expected[10] = "Rey Mysteri\xf3";
  expected[11] = "Vacant";
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
}

TEST_F(SavedGameTest, WriteFeudsWritesNamesThenMarkAndLevelInNumberForm) {
  const Lines before = Concat({KnownLines(), GameData(170)});
  // The input uses CR alone. A rewrite puts CR LF after every line, those it does not replace
  // included, while the bytes within such lines stay.
  writeSave(JoinLines(before, "\r", false));

  ASSERT_TRUE(WriteFeuds(ws, slot, kNewFeuds));

  Lines expected = before;
  std::copy(kNewFeudBlock.begin(), kNewFeudBlock.end(), expected.begin() + 15);
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));

  Feuds written = kNewFeuds;
  // The marks held by kNewFeuds are not written, so reading back gives " 33023 " for each, blanks
  // included. Names and levels must return unchanged.
  for (FeudEntry& feud : written) feud.feudMark = " 33023 ";
  auto feuds = ReadFeuds(ws, slot);
  ASSERT_TRUE(feuds) << feuds.error();
  EXPECT_EQ(*feuds, written);
}

TEST_F(SavedGameTest, AValueHoldingALineEndStaysOneLine) {
  writeSave(JoinLines(KnownLines()));
  HeaderData header = kNewHeader;
  // The CR LF pair becomes one blank, not two, hence "Two Lines" below. Written as it is, it would
  // push all later lines down by one.
  header.commissioner = "Two\r\nLines";

  ASSERT_TRUE(WriteHeader(ws, slot, header));

  Lines expected = KnownLines();
  const Lines headerLines{"Two Lines", "WWF", "Friday", "3", "July", "2001", "-250"};
  std::copy(headerLines.begin(), headerLines.end(), expected.begin());
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
}

// Each operation with the number of lines it reads or replaces.
struct Operation {
  const char* name;
  // The highest line number the operation touches, not how many values it handles: ReadFedKey
  // returns one value but needs 2 lines.
  std::size_t needs;
  std::function<Status(const Workspace&, SlotId)> run;
  // Tells the exact-count test whether to expect the same bytes afterwards or a file whose lines
  // all end in CR LF.
  bool rewrites = false;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages instead of
// a dump of the object's bytes.
void PrintTo(const Operation& op, std::ostream* os) { *os << op.name; }

// T is deduced from the function passed, so each read can return its own type. The lambda copies
// the function pointer, and rewrites keeps its default of false.
template <class T>
Operation Reader(const char* name, std::size_t needs, Result<T> (*read)(const Workspace&, SlotId)) {
  return {name, needs, [read](const Workspace& ws, SlotId s) { return Outcome(read(ws, s)); }};
}

// This and the next two stand above kOperations because it copies them, and namespace-scope
// objects that need code to run are initialised from top to bottom within one source file.
const Operation kReadFeuds = Reader("ReadFeuds", 30, ReadFeuds);
const Operation kReadCalendar = Reader("ReadCalendar", 6, ReadCalendar);
const Operation kWrites[] = {
    {"WriteHeader", 7, [](const Workspace& ws, SlotId s) { return WriteHeader(ws, s, kNewHeader); },
     true},
    {"WriteTitleHolders", 12,
     [](const Workspace& ws, SlotId s) { return WriteTitleHolders(ws, s, kNewHolders); }, true},
    {"WriteFeuds", 30, [](const Workspace& ws, SlotId s) { return WriteFeuds(ws, s, kNewFeuds); },
     true},
};
// The writes are listed one by one, here and in AFailedWriteLeavesTheFileByteIdentical: a new
// entry in kWrites must be added in both places to be covered.
const Operation kOperations[] = {
    Reader("ReadFedKey", 2, ReadFedKey),
    kReadCalendar,
    Reader("ReadHeader", 7, ReadHeader),
    Reader("ReadTitleHolders", 12, ReadTitleHolders),
    Reader("ReadTagTeamChampions", 15, ReadTagTeamChampions),
    kReadFeuds,
    kWrites[0],
    kWrites[1],
    kWrites[2],
};

class SavedGameOperationTest : public SavedGameTest,
                               public ::testing::WithParamInterface<Operation> {};

TEST_P(SavedGameOperationTest, RefusesAShorterFileNamingBothCountsAndWritesNothing) {
  const Operation& op = GetParam();
  // Tries an empty file and one just a line short; for WriteHeader, which needs 7, that is 0 and 6
  // lines.
  for (std::size_t has : {std::size_t{0}, op.needs - 1}) {
    SCOPED_TRACE("a file of " + std::to_string(has) + " lines");
    const std::string bytes = JoinLines(FirstLines(has));
    writeSave(bytes);

    const Status status = op.run(ws, slot);

    ASSERT_FALSE(status);
    EXPECT_TRUE(Mentions(status.error(), savedGame().string()));
    // The text stops at "line" so that it matches both "has 1 line" and the plural of other
    // counts.
    EXPECT_TRUE(Mentions(status.error(), "has " + std::to_string(has) + " line"));
    EXPECT_TRUE(Mentions(status.error(), "at least " + std::to_string(op.needs)));
    EXPECT_EQ(ReadBytes(savedGame()), bytes);
    // With the save as the only entry, the listing also shows that no temporary file was left
    // behind.
    EXPECT_EQ(pwtest::ListFolder(savedGameFolder()), "save1.pw1\n");
  }
}

TEST_P(SavedGameOperationTest, WorksOnAFileOfExactlyTheLinesItNeedsAndKeepsTheirCount) {
  const Operation& op = GetParam();
  // Left open, the input has one CR LF fewer than it has lines: 6 for the 7 lines of WriteHeader,
  // which must leave 7.
  const std::string bytes = JoinLines(FirstLines(op.needs), "\r\n", false);
  writeSave(bytes);

  const Status status = op.run(ws, slot);

  ASSERT_TRUE(status) << status.error();
  const std::string after = ReadBytes(savedGame());
  EXPECT_EQ(pwtest::ListFolder(savedGameFolder()), "save1.pw1\n");
  if (!op.rewrites) {
    EXPECT_EQ(after, bytes);
    return;
  }
  // The open last line gains its CR LF; no line is added or lost.
  EXPECT_EQ(CountCrLf(after), op.needs);
  EXPECT_TRUE(after.ends_with("\r\n"));
}

TEST_P(SavedGameOperationTest, NamesAMissingFileAndCreatesNothing) {
  const Operation& op = GetParam();
  // The folder exists and only the file is missing, so the empty listing at the end proves that
  // neither a save nor a temporary file was made.
  fs::create_directories(savedGameFolder());

  const Status status = op.run(ws, slot);

  ASSERT_FALSE(status);
  EXPECT_TRUE(Mentions(status.error(), savedGame().string()));
  EXPECT_EQ(pwtest::ListFolder(savedGameFolder()), "");
}

// Test names are taken from Operation::name, so each name must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(EveryOperation, SavedGameOperationTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedGameTest, AFailedWriteLeavesTheFileByteIdentical) {
  // With CR ends and an open last line, any rewrite that went through would change the bytes, even
  // one that wrote equal values. Identical bytes therefore mean that the old file stayed in place.
  const std::string bytes = JoinLines(Concat({KnownLines(), GameData(170)}), "\r", false);
  const auto run = [&](const Operation& op) {
    // The workspace is a parameter, so the helper can run the operation on one of its own instead
    // of ws. Holding op by reference is fine because the elements of kWrites live as long as the
    // program.
    return [&op, this](const Workspace& w) { return op.run(w, slot); };
  };
  pwtest::ExpectFailedStepsLeaveFile(ws, savedGame(), bytes,
                                     {{kWrites[0].name, run(kWrites[0])},
                                      {kWrites[1].name, run(kWrites[1])},
                                      {kWrites[2].name, run(kWrites[2])}});
}

TEST_F(SavedGameTest, RewritesGoThroughSave1TmpBesideTheFile) {
  for (const Operation& op : kWrites) {
    SCOPED_TRACE(op.name);
    writeSave(JoinLines(KnownLines()));
    // A leftover under the temporary name must not stop the rewrite, and it must be gone
    // afterwards. The file named temp in the working folder is there to show that the rewrite does
    // not touch it.
    WriteBytes(savedGameFolder() / "save1.tmp", "left over from a failed rewrite");
    WriteBytes(tmp.path() / "temp", "the working folder's own");

    ASSERT_TRUE(op.run(ws, slot));

    EXPECT_EQ(pwtest::ListFolder(savedGameFolder()), "save1.pw1\n");
    EXPECT_EQ(ReadBytes(tmp.path() / "temp"), "the working folder's own");
  }
}

TEST_F(SavedGameTest, FindsAndRewritesTheFileWhateverItsLetterCase) {
  const fs::path folder = game() / "SAVE1" / "saved game";
  WriteBytes(folder / "Save1.PW1", JoinLines(KnownLines()));

  ASSERT_TRUE(WriteTitleHolders(ws, slot, kNewHolders));

  // The name on disk keeps its own letter case, and no second file appears beside it under the
  // usual spelling.
  EXPECT_EQ(pwtest::ListFolder(folder), "Save1.PW1\n");
  auto titles = ReadTitleHolders(ws, slot);
  ASSERT_TRUE(titles) << titles.error();
  EXPECT_EQ(titles->titleHolders, kNewHolders);
}

TEST_F(SavedGameTest, RefusesNonNumericLevelsAndYearsNamingLineAndText) {
  const struct {
    std::size_t line;  // from 1
    const char* text;
    Operation op;
  } cases[] = {
      {22, "ten", kReadFeuds},       {30, "", kReadFeuds},        {26, "1.5", kReadFeuds},
      {6, "MCMXCIX", kReadCalendar}, {6, "19 99", kReadCalendar},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.op.name) + " line " + std::to_string(c.line));
    Lines lines = KnownLines();
    lines[c.line - 1] = c.text;
    writeSave(JoinLines(lines));

    const Status status = c.op.run(ws, slot);

    ASSERT_FALSE(status);
    EXPECT_TRUE(Mentions(status.error(), savedGame().string()));
    EXPECT_TRUE(Mentions(status.error(), "line " + std::to_string(c.line) + ":"));
    EXPECT_TRUE(Mentions(status.error(), "\"" + std::string(c.text) + "\""));
  }
}

TEST(TitleCaptionsTest, GivesEachFederationsCaptionsAndNoneForAnotherKey) {
  using Captions = std::array<std::string_view, kTitleCount>;
  // The key is compared exactly: "wwf" and "WCW " with its blank count as other keys. Empty braces
  // stand for an array of empty captions, one for each title.
  const struct {
    const char* fedKey;
    Captions captions;
  } cases[] = {
      {"WWF",
       {"WWF World Champion", "Interconental Champion", "European Champion", "Lightweight Champion",
        "Hardcore Champion"}},
      {"WCW",
       {"WCW World Champion", "U.S. Heavyweight Champion", "Television Champion",
        "Cruiserweight Champion", "Hardcore Champion"}},
      {"ECW", {}},
      {"wwf", {}},
      {"WCW ", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fedKey);
    EXPECT_EQ(TitleCaptions(c.fedKey), c.captions);
  }
}

}  // namespace
}  // namespace pwedit
