// header, titles and feuds, with their set, level and delete: the settings,
// titles and feud windows run from the command line, byte for byte.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"
#include "gamedata/saved_game_file.h"

namespace pwtest {
namespace {

constexpr std::string_view kSavedGame = "Saved Game/save1.pw1";

// A saved game as the game may leave it: CR-only line ends, no end after the
// last line, a commissioner with a comma and quotes, bytes above 127.
Lines HandMadeLines(const std::string& fedKey = "WWF") {
  Lines lines = SavedGameLines(fedKey);
  lines[0] = "Cole, \"the voice\" Jos\xE9";
  // A hex escape takes in as many hex digits as follow it, so the character after one must not be
  // 0 to 9 or a to f; "l" ends it here.
  lines[8] = "H\xF6lder, \"Two\"";
  lines[16] = "Ann, \"A\" vs B\xE9";
  lines.back() = "\xFF game, \"data\"";
  return lines;
}

// The commands write with CR LF and a closed last line, so a rewritten file differs from this one
// even in lines whose text is kept.
std::string HandMade(const Lines& lines) { return JoinLines(lines, "\r", false); }

// Gives each test a game with four slot titles; saved games, and a roster where one is wanted, are
// put there by the test itself.
class FederationCommands : public ::testing::Test {
 protected:
  FederationCommands() { game.writeTitles({"One, \"1\"", "Tw\xF6", "Three", "Four"}); }
  std::string savedGame(int slot = 1) const { return ReadBytes(game.slotFile(slot, kSavedGame)); }
  std::string titles() const { return ReadBytes(game.game() / "saveslots.pw1"); }

  CliGame game;
};

TEST_F(FederationCommands, HeaderPrintsTheTitleAndTheStoredHeader) {
  game.put(1, kSavedGame, HandMade(HandMadeLines()));
  const CliRun run = game.run({"header"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, Listing({"title=One, \"1\"", "commissioner=Cole, \"the voice\" Jos\xE9",
                              "dayOfWeek=Monday", "dayOfMonth=12", "month=March", "year=1999",
                              "bankAccount=250000"}));
  EXPECT_EQ(run.err, "");
}

// Slot 2: only line 2 of saveslots.pw1 and the fields given change; every
// other line is kept, the line ends become CR LF.
TEST_F(FederationCommands, HeaderSetWritesLineNAndTheFieldsGivenAsTheWindowDoes) {
  game.put(2, kSavedGame, HandMade(HandMadeLines("WCW")));
  // An assignment is split at its first equals sign, so the year becomes "soon=later". Values are
  // stored as typed: day 32 is not refused, and an empty value leaves an empty line.
  EXPECT_TRUE(IsSilentSuccess(game.run({"--slot", "2", "header", "set", "title=New, \"t\" \xE9",
                                        "year=soon=later", "dayOfMonth=32", "bankAccount="})));
  EXPECT_EQ(titles(), JoinLines({"One, \"1\"", "New, \"t\" \xE9", "Three", "Four"}));
  Lines expected = HandMadeLines("WCW");
  expected[5] = "soon=later";
  expected[3] = "32";
  expected[6] = "";
  EXPECT_EQ(savedGame(2), JoinLines(expected));
}

TEST_F(FederationCommands, HeaderSetRefusesWhatIsNoFieldAndFilesItCannotRead) {
  game.put(1, kSavedGame, JoinLines(SavedGameLines()));
  const std::string before = titles();
  // A line of the file that is no settable field, an assignment without an equals sign, and one
  // without a field name: all are usage errors.
  for (const char* assignment : {"fedKey=WCW", "title", "=x"}) {
    SCOPED_TRACE(assignment);
    const CliRun run = game.run({"header", "set", assignment});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(titles(), before);
  }
  game.put(1, kSavedGame, JoinLines({"Cole", "WWF", "Monday"}));
  // The title lives in saveslots.pw1, yet the short saved game must stop the command before that
  // file is written.
  const CliRun shortFile = game.run({"header", "set", "title=x"});
  EXPECT_TRUE(IsFailure(shortFile));
  EXPECT_NE(shortFile.err.find("needs at least 7"), std::string::npos);
  EXPECT_EQ(titles(), before);
  // No saved game was put in slot 3.
  EXPECT_TRUE(IsFailure(game.run({"--slot", "3", "header"})));
}

TEST_F(FederationCommands, TitlesPrintsCaptionsAndHoldersByTheFederation) {
  // For a key other than WWF and WCW, here ECW, the captions are empty, but the tab and the holder
  // are still printed.
  const struct {
    const char* fedKey;
    std::vector<std::string> captions;
  } cases[] = {
      {"WWF",
       {"WWF World Champion", "Interconental Champion", "European Champion", "Lightweight Champion",
        "Hardcore Champion"}},
      {"WCW",
       {"WCW World Champion", "U.S. Heavyweight Champion", "Television Champion",
        "Cruiserweight Champion", "Hardcore Champion"}},
      {"ECW", {"", "", "", "", ""}},
  };
  game.writeRoster({Header(), Wrestler("Ann")});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fedKey);
    const Lines lines = HandMadeLines(c.fedKey);
    game.put(1, kSavedGame, HandMade(lines));
    std::vector<std::string> printed;
    for (int title = 0; title < 5; ++title)
      printed.push_back(c.captions[title] + "\t" + lines[7 + title]);
    const CliRun run = game.run({"titles"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, Listing(printed));
  }
}

// Any text is a holder, as typed into the box; the command reads only the
// holders, so a slot without a roster file changes nothing of that.
TEST_F(FederationCommands, TitlesSetWritesOneHolderAndNothingElse) {
  game.put(1, kSavedGame, HandMade(HandMadeLines()));
  EXPECT_TRUE(IsSilentSuccess(game.run({"titles", "set", "5", "Smith, \"Jr\" \xE9"})));
  EXPECT_TRUE(IsSilentSuccess(game.run({"titles", "set", "1", "Vacant"})));
  Lines expected = HandMadeLines();
  expected[7] = "Vacant";
  expected[11] = "Smith, \"Jr\" \xE9";
  EXPECT_EQ(savedGame(), JoinLines(expected));
  for (const char* title : {"0", "6", "x"}) {
    EXPECT_EQ(game.run({"titles", "set", title, "Ann"}).code, 2) << title;
  }
  EXPECT_EQ(savedGame(), JoinLines(expected));
  // Ten lines end after the third of the five holders. Title 1's own line is there, but the file
  // is still refused.
  game.put(1, kSavedGame, JoinLines(Lines(expected.begin(), expected.begin() + 10)));
  EXPECT_TRUE(IsFailure(game.run({"titles", "set", "1", "Ann"})));
}

TEST_F(FederationCommands, FeudsPrintsTheStoredLevelAndNameOfEach) {
  Lines lines = HandMadeLines();
  lines[17] = "";       // feud 3 is empty
  lines[21] = "20000";  // feud 1's level, past the bar's end
  game.put(1, kSavedGame, HandMade(lines));
  const CliRun run = game.run({"feuds"});
  EXPECT_EQ(run.code, 0);
  // The empty feud keeps its line, so the place in the listing stays the feud's number. A level
  // above 10600 is printed as stored; the limit applies to setting one.
  EXPECT_EQ(run.out, Listing({"20000\tFeud 1", "20\tAnn, \"A\" vs B\xE9", "30\t", "40\tFeud 4",
                              "50\tFeud 5"}));
}

// Each change writes the mark 33023 before every level, as "Apply Change".
TEST_F(FederationCommands, FeudsLevelAndDeleteApplyAsTheWindowDoes) {
  game.put(1, kSavedGame, HandMade(HandMadeLines()));
  // The hand-made feud level 10 is kept, and said, as the window says it.
  const char* outside = "line 22: feud level 10 is outside 15 to 10600";
  EXPECT_TRUE(IsSuccessWarning(game.run({"feuds", "level", "2", "10600"}), outside));
  EXPECT_TRUE(IsSuccessWarning(game.run({"feuds", "delete", "3"}), outside));
  Lines expected = HandMadeLines();
  for (int feud = 0; feud < 5; ++feud) expected[20 + 2 * feud] = " 33023 ";
  for (int feud = 0; feud < 5; ++feud)
    expected[21 + 2 * feud] = " " + std::to_string(10 * (feud + 1)) + " ";
  expected[23] = " 10600 ";
  expected[17] = "";
  expected[25] = " 15 ";
  EXPECT_EQ(savedGame(), JoinLines(expected));
}

TEST_F(FederationCommands, FeudsRefuseLevelsOutsideTheBarAndFilesTheyCannotRead) {
  game.put(1, kSavedGame, JoinLines(SavedGameLines()));
  // 14 and 10601 lie just outside the levels accepted, 0 and 6 just outside the feud numbers. The
  // last case leaves out the level.
  const struct {
    std::vector<std::string> args;
  } usage[] = {{{"feuds", "level", "1", "14"}},   {{"feuds", "level", "1", "10601"}},
               {{"feuds", "level", "1", "many"}}, {{"feuds", "level", "0", "100"}},
               {{"feuds", "delete", "6"}},        {{"feuds", "level", "1"}}};
  for (const auto& c : usage) {
    EXPECT_EQ(game.run(c.args).code, 2) << c.args.back();
    EXPECT_EQ(savedGame(), JoinLines(SavedGameLines()));
  }
  Lines lettered = SavedGameLines();
  // This is feud 2's level, while the command deletes feud 1: one unreadable level stops a change
  // to another feud as well.
  lettered[23] = "lots";
  game.put(1, kSavedGame, JoinLines(lettered));
  const CliRun run = game.run({"feuds", "delete", "1"});
  EXPECT_TRUE(IsFailure(run));
  EXPECT_NE(run.err.find("\"lots\" is not a whole number"), std::string::npos);
  EXPECT_EQ(savedGame(), JoinLines(lettered));
}

// LEVEL and N are read as the decimals typed: a leading zero is no octal,
// "0x" no hexadecimal. An empty feud's bar is disabled in the window, so
// its level is refused and nothing is written.
TEST_F(FederationCommands, FeudsLevelReadsDecimalsAndRefusesAnEmptyFeud) {
  Lines lines = SavedGameLines();
  lines[17] = "";  // feud 3 is empty
  game.put(1, kSavedGame, JoinLines(lines));
  const CliRun empty = game.run({"feuds", "level", "3", "500"});
  EXPECT_TRUE(IsFailure(empty));
  EXPECT_NE(empty.err.find("Feud 3 is empty"), std::string::npos);
  EXPECT_EQ(savedGame(), JoinLines(lines));
  for (const char* typed : {"0x20", "0b111", "20x", "1e3"}) {
    EXPECT_EQ(game.run({"feuds", "level", "1", typed}).code, 2) << typed;
    EXPECT_EQ(savedGame(), JoinLines(lines)) << typed;
  }
  EXPECT_EQ(game.run({"titles", "set", "0x2", "Ann"}).code, 2);
  const char* outside = "line 22: feud level 10 is outside 15 to 10600";
  EXPECT_TRUE(IsSuccessWarning(game.run({"feuds", "level", "02", "020"}), outside));
  EXPECT_TRUE(IsSuccessWarning(game.run({"feuds", "delete", "04"}), outside));
  lines[23] = " 20 ";
  lines[18] = "";
  lines[27] = " 15 ";
  EXPECT_EQ(savedGame(), JoinLines(lines));
}

// On the demo game the commands print what the files hold.
TEST_F(FederationCommands, PrintTheDemoGameAsTheLibraryReadsIt) {
  // A game of its own, because the fixture's already has hand-made titles.
  CliGame demo;
  demo.writeDemo();
  const pwedit::Workspace ws{demo.folder()};
  for (int slotNumber : {1, 3}) {
    SCOPED_TRACE(slotNumber);
    const pwedit::SlotId slot = *pwedit::SlotId::FromNumber(slotNumber);
    const std::string slotArg = std::to_string(slotNumber);
    // The expected values come from the library, so this shows that command and library agree, not
    // what the demo holds.
    const auto header = pwedit::ReadHeader(ws, slot);
    const auto holders = pwedit::ReadTitleHolders(ws, slot);
    const auto feuds = pwedit::ReadFeuds(ws, slot);
    const auto slots = pwedit::ReadSlotTitles(ws, "game");
    // All four results are dereferenced below, so a failed read has to end the test here.
    ASSERT_TRUE(header && holders && feuds && slots);
    EXPECT_EQ(demo.run({"--slot", slotArg, "header"}).out,
              Listing({"title=" + (*slots)[slotNumber - 1], "commissioner=" + header->commissioner,
                       "dayOfWeek=" + header->dayOfWeek, "dayOfMonth=" + header->dayOfMonth,
                       "month=" + header->month, "year=" + header->year,
                       "bankAccount=" + header->bankAccount}));
    std::vector<std::string> titleLines;
    const auto captions = pwedit::TitleCaptions(holders->fedKey);
    for (int title = 0; title < 5; ++title) {
      titleLines.push_back(std::string(captions[title]) + "\t" + holders->titleHolders[title]);
    }
    EXPECT_EQ(demo.run({"--slot", slotArg, "titles"}).out, Listing(titleLines));
    std::vector<std::string> feudLines;
    // Printed in stored order with the level first, as in the hand-made case.
    for (const auto& feud : *feuds) {
      feudLines.push_back(std::to_string(feud.feudLevel) + "\t" + feud.feudName);
    }
    EXPECT_EQ(demo.run({"--slot", slotArg, "feuds"}).out, Listing(feudLines));
  }
}

}  // namespace
}  // namespace pwtest
