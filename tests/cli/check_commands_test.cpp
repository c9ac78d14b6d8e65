// pwedit-cli check: a sound slot checks clean; each slot below has one
// inconsistency planted, found at its place; the safe fixes are one change
// that an undo takes back byte for byte; a trade cut off half-way is found
// and finished as the history shows it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli_harness.h"
#include "support/failing_file_system.h"

namespace pwtest {
namespace {

Lines Wrestler(const std::string& name, const std::string& manager = "Max Payne") {
  return {name,    "50",           "40",   "1000",    "2000", "A wrestler", " 2 ",
          "Face",  "January 2001", "Drop", "no",      "0",    "80",         "no",
          manager, "chair",        "p",    "Big Man", "5"};
}

Lines Background(const std::string& name) {
  return {name, "50",   "40",   "1000", "2000",  "A wrestler", " 2 ",      " 7 ",
          "no", "Heel", "Drop", "no",   "chair", "s",          "Hardcore", "5"};
}

// A slot whose files agree with one another, as plain data a test changes
// before it is written.
struct SoundSlot {
  std::vector<Lines> roster = {RosterHeader(), Wrestler("Ava Stone"), Wrestler("Bo Ridge")};
  Lines savedGame = {"Commissioner Cole",
                     "WWF",
                     "Monday",
                     "12",
                     "March",
                     "1999",
                     "250000",
                     "Ava Stone",
                     "Bo Ridge",
                     "Vacant",
                     "Cy Vale",
                     "Vacant",
                     "The Crew",
                     "Ava Stone",
                     "Bo Ridge",
                     "Feud 1",
                     "Feud 2",
                     "",
                     "",
                     "",
                     " 33023 ",
                     " 100 ",
                     " 33023 ",
                     " 15 ",
                     " 33023 ",
                     " 15 ",
                     " 33023 ",
                     " 15 ",
                     " 33023 ",
                     " 10600 ",
                     "game data, 31"};
  std::string managers = "Max Payne\r\nm\r\nMia Lane\r\nf\r\n";
  std::vector<Lines> ecw = {Background("Cy Vale")};
  std::vector<Lines> otherBig = {Background("Dee Marsh")};
  std::vector<Lines> indies = {Background("Eli Crane")};
  std::vector<std::pair<std::string, std::string>> alterEgos = {{"Cy Vale", "Masked Cy"}};
  std::string extraRosterBytes;
  std::string missingBackground;  // "otherbig.pw1": not written
  SlotTitleLines titles = {"Harbour Lights", "No Saved Game", "No Saved Game", "No Saved Game"};

  void write(const CliGame& game) const {
    game.writeTitles(titles);
    WriteBytes(game.roster(), JoinRecords(roster) + extraRosterBytes);
    game.writeSavedGame(savedGame);
    game.writeManagers("WWF", managers);
    for (const auto& [file, records] : {std::pair{"ecw.pw1", &ecw}, std::pair{"wcw.pw1", &otherBig},
                                        std::pair{"otherbig.pw1", &indies}}) {
      if (file != missingBackground) game.writeBackground(file, *records);
    }
    game.writeAlterEgos(alterEgos);
  }
};

// The fields of the lines check prints.
struct Row {
  std::string severity, file, place, what, fix;
};
std::vector<Row> Rows(const std::string& out) {
  std::vector<Row> rows;
  std::size_t from = 0;
  while (from < out.size()) {
    const std::size_t end = out.find('\n', from);
    std::vector<std::string> fields;
    std::size_t at = from;
    for (std::size_t tab; (tab = out.find('\t', at)) < end; at = tab + 1) {
      fields.push_back(out.substr(at, tab - at));
    }
    fields.push_back(out.substr(at, end - at));
    EXPECT_EQ(fields.size(), 5u) << out.substr(from, end - from);
    fields.resize(5);
    rows.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    from = end + 1;
  }
  return rows;
}

class CheckCommand : public ::testing::Test {
 protected:
  CliGame game;
};

TEST_F(CheckCommand, ASoundSlotAndTheDemoGameCheckClean) {
  SoundSlot().write(game);
  const CliRun sound = game.run({"check"});
  EXPECT_TRUE(IsSilentSuccess(sound)) << sound.out;

  CliGame demo;
  demo.writeDemo();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"check"}, {"check", "--all"}, {"--slot", "3", "check"}}) {
    const CliRun run = demo.run(args);
    EXPECT_TRUE(IsSilentSuccess(run)) << args.back() << ": " << run.out << run.err;
  }
}

struct Planted {
  const char* rule;
  std::function<void(SoundSlot&)> plant;
  Row expected;  // what and fix: a part of each
};

// One slot a rule, each with the one inconsistency the rule finds.
const Planted kPlanted[] = {
    {"fed-twice",
     [](SoundSlot& s) { s.roster.push_back(Wrestler("Cy Vale")); },
     {"error", "Background/ecw.pw1", "record 1, line 1, name",
      "\"Cy Vale\" is in your federation and ECW", "ask: no trade in the history"}},
    {"name-twice",
     [](SoundSlot& s) { s.roster.push_back(Wrestler("Ava Stone")); },
     {"warning", "Controlled/yourfed.pw1", "record 4, line 58, name", "changes and deletes both",
      "rename one"}},
    {"holder-missing",
     [](SoundSlot& s) { s.savedGame[9] = "Gone Guy"; },
     {"warning", "Saved Game/save1.pw1", "line 10, titleHolders 3",
      "European Champion: \"Gone Guy\" is in no roster", "safe: vacate the title"}},
    {"tag-champion-missing",
     [](SoundSlot& s) { s.savedGame[14] = "Nobody"; },
     {"warning", "Saved Game/save1.pw1", "line 15, tagPartner2", "\"Nobody\"", "none safe"}},
    {"manager-missing",
     [](SoundSlot& s) { s.roster[2] = Wrestler("Bo Ridge", "Ghost"); },
     {"warning", "Controlled/yourfed.pw1", "record 3, line 53, manager",
      "Bo Ridge's manager \"Ghost\" is not in Background/wwfmanagers.pw1",
      "safe: set the manager to \"no\" (--fix manager-missing)"}},
    {"alterego-orphan",
     [](SoundSlot& s) {
       s.alterEgos.push_back({"Zed", "Zorro"});
     },
     {"note", "alterego.dat", "entry 2, line 3, name", "\"Zed\"", "safe: remove the entry"}},
    {"alterego-twice",
     [](SoundSlot& s) {
       s.alterEgos.push_back({"Cy Vale", "Cy Again"});
     },
     {"warning", "alterego.dat", "entry 1, line 1, name",
      "another alter-ego entry after this one (line 3)",
      "safe: remove this entry and keep the last"}},
    {"choice-code",
     [](SoundSlot& s) { s.roster[1][6] = "4"; },
     {"error", "Controlled/yourfed.pw1", "record 2, line 26, carder", "\"4\" is not 3, 2 or 1",
      "none safe"}},
    {"choice-code finisher",
     [](SoundSlot& s) { s.ecw[0][13] = "P"; },
     {"error", "Background/ecw.pw1", "record 1, line 14, finisherType", "\"P\"", "none safe"}},
    {"choice-value",
     [](SoundSlot& s) { s.roster[2][17] = "Brawler"; },
     {"warning", "Controlled/yourfed.pw1", "record 3, line 56, style", "\"Brawler\"", "none safe"}},
    {"not-a-number",
     [](SoundSlot& s) { s.ecw[0][7] = "high"; },
     {"error", "Background/ecw.pw1", "record 1, line 8, potential", "\"high\" is not a number",
      "by hand"}},
    {"feud-level",
     [](SoundSlot& s) { s.savedGame[23] = "20000"; },
     {"error", "Saved Game/save1.pw1", "line 24, feudLevel 2", "\"20000\"", "feud editor"}},
    {"feud-mark",
     [](SoundSlot& s) { s.savedGame[20] = "255"; },
     {"warning", "Saved Game/save1.pw1", "line 21, feudMark 1", "\"255\"", "writes 33023"}},
    {"header-number",
     [](SoundSlot& s) { s.savedGame[5] = "199x"; },
     {"error", "Saved Game/save1.pw1", "line 6, year", "\"199x\"", "settings editor"}},
    {"header-choice",
     [](SoundSlot& s) { s.savedGame[4] = "Smarch"; },
     {"warning", "Saved Game/save1.pw1", "line 5, month", "\"Smarch\"", "settings editor"}},
    {"fed-key",
     [](SoundSlot& s) { s.savedGame[1] = "ECW"; },
     {"error", "Saved Game/save1.pw1", "line 2, FedKey", "\"ECW\"", "by hand"}},
    {"background-missing",
     [](SoundSlot& s) {
       s.indies.clear();
       s.missingBackground = "otherbig.pw1";
     },
     {"error", "Background/otherbig.pw1", "", "missing: the game cannot load the slot",
      "none safe"}},
    {"cut-record",
     [](SoundSlot& s) { s.ecw.push_back(Cut(Background("Fay Dunn"), 5)); },
     {"error", "Background/ecw.pw1", "record 2, line 17", "its 5 lines", "by hand"}},
    {"roster-header",
     [](SoundSlot& s) { s.roster.erase(s.roster.begin()); },
     {"error", "Controlled/yourfed.pw1", "record 1, line 1, name", "\"Ava Stone\"", "header"}},
    {"short-saved-game",
     [](SoundSlot& s) { s.savedGame.resize(20); },
     {"error", "Saved Game/save1.pw1", "line 20", "holds 20 lines", "whole copy"}},
    {"line-ends",
     [](SoundSlot& s) { s.extraRosterBytes = JoinLines(Wrestler("Gil Moss"), "\r"); },
     {"note", "Controlled/yourfed.pw1", "line 58", "lone CR", "none needed"}},
    {"managers-step",
     [](SoundSlot& s) {
       s.managers = "Smith, Jr\r\nm\r\nMax Payne\r\nm\r\nm\r\n";
       for (std::size_t i = 1; i < s.roster.size(); ++i) s.roster[i][14] = "no";
     },
     {"error", "Background/wwfmanagers.pw1", "entry 1, line 1, sexCode", "\"Jr\"", "no comma"}},
};

TEST_F(CheckCommand, EachPlantedInconsistencyIsFoundAloneAtItsPlace) {
  for (const Planted& planted : kPlanted) {
    SCOPED_TRACE(planted.rule);
    CliGame slot;
    SoundSlot files;
    planted.plant(files);
    files.write(slot);
    const CliRun run = slot.run({"check"});
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<Row> rows = Rows(run.out);
    ASSERT_EQ(rows.size(), 1u) << run.out;
    const Row& row = rows[0];
    EXPECT_EQ(row.severity, planted.expected.severity);
    EXPECT_EQ(row.file, planted.expected.file);
    EXPECT_EQ(row.place, planted.expected.place);
    EXPECT_NE(row.what.find(planted.expected.what), std::string::npos) << row.what;
    EXPECT_NE(row.fix.find(planted.expected.fix), std::string::npos) << row.fix;
  }
}

TEST_F(CheckCommand, FewerThanFourSlotTitlesAreFound) {
  SoundSlot files;
  files.write(game);
  WriteBytes(game.game() / "saveslots.pw1", "Harbour Lights\r\nNo Saved Game\r\n");
  const CliRun run = game.run({"check"});
  const std::vector<Row> rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 1u) << run.out << run.err;
  EXPECT_EQ(run.code, 3);
  EXPECT_EQ(rows[0].severity, "error");
  EXPECT_EQ(rows[0].file, "saveslots.pw1");
  EXPECT_EQ(rows[0].place, "line 2");
}

// An entry of alterego.dat that another slot's wrestler needs is no
// orphan to remove: alterego.dat serves every slot.
TEST_F(CheckCommand, AnAlterEgoAnotherSlotNeedsIsKept) {
  SoundSlot files;
  files.alterEgos.push_back({"Hal Voss", "The Voss"});
  files.titles[1] = "Second Save";
  files.write(game);
  game.writeRoster({RosterHeader(), Wrestler("Hal Voss")}, 2);
  game.writeSavedGame(files.savedGame, 2);
  const std::string alterEgos = ReadBytes(game.work() / "alterego.dat");
  const CliRun run = game.run({"check", "--fix", "safe"});
  const std::vector<Row> rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 1u) << run.out;
  EXPECT_EQ(rows[0].fix, "none: slot 2 holds \"Hal Voss\", and alterego.dat serves every slot");
  EXPECT_EQ(ReadBytes(game.work() / "alterego.dat"), alterEgos);
}

// Past 100 findings of a rule in a file the rest are counted in one row
// after them; --each 0 lists every one, and the safe fix of the rule mends
// every one, listed or not.
TEST_F(CheckCommand, FindingsPastTheFirstHundredAreCountedAndStillFixed) {
  SoundSlot files;
  for (int i = 0; i < 103; ++i) {
    Lines wrestler = Wrestler("Style " + std::to_string(i));
    wrestler[17] = "Brawler";
    files.roster.push_back(wrestler);
  }
  for (int i = 0; i < 105; ++i) files.alterEgos.push_back({"Gone " + std::to_string(i), "Ego"});
  files.write(game);

  const CliRun run = game.run({"check"});
  EXPECT_EQ(run.code, 3) << run.err;
  const std::vector<Row> rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 202u) << run.out;
  EXPECT_EQ(rows[100].file, "Controlled/yourfed.pw1");
  EXPECT_EQ(rows[100].place, "");
  EXPECT_NE(rows[100].what.find("and 3 more like the 100 above (choice-value)"), std::string::npos)
      << rows[100].what;
  EXPECT_EQ(rows[99].place, "record 103, line 1956, style");
  EXPECT_NE(rows[201].what.find("and 5 more"), std::string::npos) << rows[201].what;
  EXPECT_NE(rows[201].fix.find("(--fix alterego-orphan)"), std::string::npos) << rows[201].fix;
  EXPECT_EQ(Rows(game.run({"check", "--each", "0"}).out).size(), 208u);

  const CliRun fixed = game.run({"check", "--fix", "alterego-orphan"});
  EXPECT_EQ(fixed.code, 3) << fixed.err;
  EXPECT_EQ(ReadBytes(game.work() / "alterego.dat"), "Cy Vale\r\nMasked Cy\r\n");
  EXPECT_EQ(Rows(fixed.out).size(), 101u) << fixed.out;
}

// The wrestler Add Blank Wrestler makes breaks eight rules until he is
// filled in: each finding says that he is that one, and only he.
TEST_F(CheckCommand, TheBlankWrestlerJustAddedIsSaidToBeNotFilledIn) {
  const std::string said = "just added by Add Blank Wrestler and not filled in yet";
  SoundSlot().write(game);
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "add"})));
  const std::vector<Row> blank = Rows(game.run({"check"}).out);
  ASSERT_EQ(blank.size(), 8u) << game.run({"check"}).out;
  for (const Row& row : blank) {
    EXPECT_EQ(row.place.rfind("record 4, ", 0), 0u) << row.place;
    EXPECT_NE(row.what.find(said), std::string::npos) << row.what;
  }

  // Of the same name and as empty, but with a description typed: no longer
  // the blank one.
  CliGame typed;
  SoundSlot files;
  Lines wrestler(19);
  wrestler[0] = "Your Wrestler";
  wrestler[5] = "A newcomer";
  wrestler[6] = "2";
  wrestler[11] = "0";
  wrestler[12] = "80";
  wrestler[18] = "20";
  files.roster.push_back(wrestler);
  files.write(typed);
  const std::vector<Row> rows = Rows(typed.run({"check"}).out);
  ASSERT_EQ(rows.size(), 8u);
  for (const Row& row : rows) EXPECT_EQ(row.what.find(said), std::string::npos) << row.what;
}

// Every file an entry of the history keeps.
std::vector<std::string> SlotBytes(const CliGame& game) {
  std::vector<std::string> bytes;
  for (const char* file :
       {"Controlled/yourfed.pw1", "Saved Game/save1.pw1", "Background/ecw.pw1",
        "Background/wcw.pw1", "Background/otherbig.pw1", "Background/wwfmanagers.pw1"}) {
    bytes.push_back(ReadBytes(game.slotFile(1, file)));
  }
  bytes.push_back(ReadBytes(game.work() / "alterego.dat"));
  bytes.push_back(ReadBytes(game.game() / "saveslots.pw1"));
  return bytes;
}

TEST_F(CheckCommand, TheSafeFixesAreOneChangeAndItsUndoGivesBackEveryByte) {
  SoundSlot files;
  files.savedGame[10] = "Gone Guy";                    // a title held by no one there
  files.roster[1] = Wrestler("Ava Stone", "Ghost");    // a manager deleted
  files.alterEgos.push_back({"Zed", "Zorro"});         // for no wrestler
  files.alterEgos.push_back({"Cy Vale", "Cy Again"});  // the last for Cy Vale
  files.roster[2][17] = "Brawler";                     // shown, never changed
  files.write(game);
  const std::vector<std::string> before = SlotBytes(game);

  const CliRun fixed = game.run({"check", "--fix", "safe"});
  EXPECT_EQ(fixed.code, 3) << fixed.err;
  const std::vector<Row> left = Rows(fixed.out);
  ASSERT_EQ(left.size(), 1u) << fixed.out;
  EXPECT_EQ(left[0].place, "record 3, line 56, style");
  const std::string savedGame = ReadBytes(game.slotFile(1, "Saved Game/save1.pw1"));
  EXPECT_NE(savedGame.find("\r\nVacant\r\nVacant\r\nVacant\r\nThe Crew"), std::string::npos);
  EXPECT_EQ(ReadBytes(game.work() / "alterego.dat"), "Cy Vale\r\nCy Again\r\n");
  EXPECT_NE(game.rosterBytes().find("\r\nchair\r\n"), std::string::npos);
  EXPECT_EQ(game.rosterBytes().find("Ghost"), std::string::npos);

  const CliRun history = game.run({"history"});
  EXPECT_EQ(std::count(history.out.begin(), history.out.end(), '\n'), 1) << history.out;

  ASSERT_EQ(game.run({"undo"}).code, 0);
  EXPECT_EQ(SlotBytes(game), before);
}

// A trade writes the federation the wrestler goes to first: stopped before
// it rewrites the one he leaves, he is in both. The history shows which
// he was leaving, and the fix finishes the trade as it would have ended.
TEST_F(CheckCommand, ATradeCutOffHalfWayIsFoundAndFinished) {
  const std::vector<std::string> trade = {"trade", "ecw", "yourfed", "Big Lenny Boulder"};
  CliGame finished;
  finished.writeDemo();
  ASSERT_TRUE(IsSilentSuccess(finished.run(trade)));

  // The rename that fails is the one of the ECW roster, after the roster's:
  // each try on a game of its own, until one leaves him in both.
  std::unique_ptr<CliGame> cutGame;
  CliRun cut;
  for (int nth = 1; nth < 12 && cut.err.find("was added to") == std::string::npos; ++nth) {
    cutGame = std::make_unique<CliGame>();
    cutGame->writeDemo();
    FailingFileSystem failing(NthReplace{nth});
    cut = cutGame->run(trade, failing);
  }
  ASSERT_NE(cut.err.find("was added to"), std::string::npos) << cut.err;
  const CliGame& game = *cutGame;

  const CliRun found = game.run({"check"});
  EXPECT_EQ(found.code, 3);
  const std::vector<Row> rows = Rows(found.out);
  ASSERT_EQ(rows.size(), 1u) << found.out;
  EXPECT_EQ(rows[0].severity, "error");
  EXPECT_NE(rows[0].what.find("a trade from ECW was cut off half-way"), std::string::npos)
      << rows[0].what;
  EXPECT_EQ(rows[0].fix, "safe: finish the trade: remove him from ECW (--fix fed-twice)");
  const std::vector<std::string> before = SlotBytes(game);

  EXPECT_TRUE(IsSilentSuccess(game.run({"check", "--fix", "fed-twice"})));
  EXPECT_EQ(game.rosterBytes(), finished.rosterBytes());
  EXPECT_EQ(ReadBytes(game.slotFile(1, "Background/ecw.pw1")),
            ReadBytes(finished.slotFile(1, "Background/ecw.pw1")));
  ASSERT_EQ(game.run({"undo"}).code, 0);
  EXPECT_EQ(SlotBytes(game), before);
}

// Two wrestlers of one name in two federations, whom no trade put there:
// which to keep is the player's to say, and --fix keeps both.
TEST_F(CheckCommand, TwoFederationsWithoutATradeAreAskedAboutNotFixed) {
  SoundSlot files;
  files.roster.push_back(Wrestler("Cy Vale"));
  files.write(game);
  const std::vector<std::string> before = SlotBytes(game);
  const CliRun run = game.run({"check", "--fix", "safe"});
  EXPECT_EQ(run.code, 3);
  ASSERT_EQ(Rows(run.out).size(), 1u);
  EXPECT_EQ(SlotBytes(game), before);
  EXPECT_EQ(game.run({"history"}).out, "");
}

// A trade that ended, then the same wrestler imported back from his export
// file: the history shows him in one federation before the import, but the
// import put him in both, not a cut trade. Taking him out of the federation
// he went to would undo the trade the player made: the check asks instead.
TEST_F(CheckCommand, AWrestlerImportedBackAfterATradeIsAskedAboutNotFixed) {
  game.writeDemo();
  const std::string name = "Big Lenny Boulder";
  ASSERT_TRUE(IsSilentSuccess(game.run({"trade", "ecw", "yourfed", name})));
  ASSERT_EQ(game.run({"export", name}).code, 0);
  ASSERT_TRUE(IsSilentSuccess(game.run({"trade", "yourfed", "ecw", name})));
  ASSERT_EQ(game.run({"import", name + ".pwe"}).code, 0);

  const std::vector<std::string> before = SlotBytes(game);
  const CliRun run = game.run({"check", "--fix", "safe"});
  EXPECT_EQ(run.code, 3);
  const std::vector<Row> rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 1u) << run.out;
  EXPECT_EQ(rows[0].what.find("cut off"), std::string::npos) << rows[0].what;
  EXPECT_EQ(rows[0].fix.rfind("ask:", 0), 0u) << rows[0].fix;
  EXPECT_EQ(SlotBytes(game), before);
}

TEST_F(CheckCommand, FixNeedsItsRulesAndOneSlot) {
  SoundSlot().write(game);
  for (const std::vector<std::string>& args : {std::vector<std::string>{"check", "--fix"},
                                               {"check", "holder-missing"},
                                               {"check", "--all", "--fix", "safe"}}) {
    EXPECT_TRUE(IsFailure(game.run(args))) << args.back();
  }
  EXPECT_EQ(game.run({"check", "--fix", "choice-code"}).code, 2);
}

}  // namespace
}  // namespace pwtest
