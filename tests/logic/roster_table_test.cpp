// The Roster Table's logic: its rows over a roster as the game leaves it,
// the order a header click gives, and cells edited, set for many and
// applied as the roster editor would write them.

#include "roster/roster_table.h"

#include <gtest/gtest.h>

#include "logic/game_fixture.h"

namespace pwedit {
namespace {

using pwtest::Header;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::With;
using pwtest::Wrestler;
using enum RosterField;

using RosterTableTest = pwtest::WindowTest<RosterTable, &RosterTable::LoadRosterTable>;

// The names of the rows shown, in order.
std::vector<std::string> Names(const RosterTable& table) {
  std::vector<std::string> names;
  for (std::size_t row = 0; row < table.rowCount(); ++row) names.push_back(table.cell(row, name));
  return names;
}

TEST_F(RosterTableTest, EveryRecordIsARowWhateverTheFileHolds) {
  // Two of one name, a byte above 127, a record ended by CR alone and a
  // last record the file ends inside.
  pwtest::WriteBytes(game.roster(),
                     JoinRecords({Header(), Wrestler("Twin", "1"), Wrestler("Jos\xE9", " 2 ")}) +
                         JoinRecords({With(Wrestler("Twin", "3"), carder, " 3 ")}, "\r") +
                         "Cut\r\n");
  RosterTable table(pwedit::ContextFor(KindOf<RosterTable>(), game.workspace(), main, random));
  const Outcome loaded = table.LoadRosterTable();
  ASSERT_TRUE(loaded);
  EXPECT_NE(loaded.warning().find("cut short"), std::string::npos) << loaded.warning();
  EXPECT_EQ(Names(table), (std::vector<std::string>{"Twin", "Jos\xE9", "Twin"}));
  EXPECT_EQ(table.cell(1, draw), " 2 ");
  EXPECT_EQ(table.cell(2, carder), "Upper Carder");
  EXPECT_EQ(table.cell(0, carder), "Middle Carder");
  EXPECT_EQ(table.cell(0, finisherType), "Power Move");
  // The second Twin edited alone.
  ASSERT_TRUE(table.EditCell(2, morale, "5"));
  EXPECT_TRUE(table.marked(2));
  EXPECT_FALSE(table.marked(0));
  ASSERT_TRUE(table.ApplyTable());
  EXPECT_EQ(game.rosterBytes(),
            JoinRecords({Header(), Wrestler("Twin", "1"), Wrestler("Jos\xE9", " 2 "),
                         With(With(Wrestler("Twin", "3"), carder, " 3 "), morale, "5")}) +
                "Cut\r\n");
  EXPECT_FALSE(table.edited());
}

TEST_F(RosterTableTest, AHeaderSortsNumbersAsNumbersKeepingFileOrderForTies) {
  RosterTable table =
      open({Header(), Wrestler("A", "10"), Wrestler("B", " 9 "), Wrestler("C", "10"),
            Wrestler("D", "many"), Wrestler("E", "100"), Wrestler("F", " 9 ")});
  table.ClickHeader(draw);
  EXPECT_EQ(Names(table), (std::vector<std::string>{"B", "F", "A", "C", "E", "D"}));
  table.ClickHeader(draw);
  EXPECT_EQ(Names(table), (std::vector<std::string>{"D", "E", "A", "C", "B", "F"}));
  table.ClickHeader(draw);
  EXPECT_EQ(Names(table), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(table.order(), TableOrder{});
  // The filter keeps the order; a row shown stands for its own record.
  table.ClickHeader(draw);
  table.Filter("c");
  EXPECT_EQ(Names(table), (std::vector<std::string>{"C"}));
  EXPECT_EQ(table.recordOf(0), 2u);
}

TEST_F(RosterTableTest, ACellTakesWhatTheEditorWritesAndRefusesTheRest) {
  RosterTable table = open({Header(), Wrestler("A"), Wrestler("B")});
  EXPECT_FALSE(table.EditCell(0, carder, "upper carder"));
  EXPECT_FALSE(table.EditCell(0, finisherType, "s"));
  // A number field takes a number and says which field refused.
  const Outcome notANumber = table.EditCell(1, morale, "high");
  EXPECT_FALSE(notANumber);
  EXPECT_NE(notANumber.message().find("morale takes a number: \"high\" is none"), std::string::npos)
      << notANumber.message();
  EXPECT_FALSE(table.SetForSelected({0, 1}, draw, "lots"));
  const Outcome refused = table.CannotHold("Name: \xE2\x9C\x93 has no byte");
  EXPECT_FALSE(refused);
  EXPECT_FALSE(table.edited());
  ASSERT_TRUE(table.EditCell(0, carder, "Lower Carder"));
  ASSERT_TRUE(table.EditCell(1, tagTeam, ""));
  EXPECT_EQ(table.cell(0, carder), "Lower Carder");
  EXPECT_EQ(table.cell(1, tagTeam), "no");
  ASSERT_TRUE(table.EditCell(1, contract, "March 2004"));
  ASSERT_TRUE(table.EditCell(1, injury, " 3 "));
  EXPECT_EQ(table.cell(1, contract), "March 2004");
  // Typed back as it was shown: no edit left.
  ASSERT_TRUE(table.EditCell(0, carder, "Middle Carder"));
  EXPECT_FALSE(table.marked(0));
}

TEST_F(RosterTableTest, SetForSelectedPreviewsThenMarksAndApplyWritesThemAll) {
  std::vector<Lines> records = {Header()};
  for (const char* who : {"A", "B", "C", "D", "E", "F", "G"}) records.push_back(Wrestler(who));
  RosterTable table = open(records);
  table.ClickHeader(name);
  table.ClickHeader(name);                                // G first
  const std::vector<std::size_t> five = {0, 1, 2, 4, 6};  // G, F, E, C, A
  const Outcome asked = table.SetForSelected(five, morale, "+5");
  const auto* preview = asked.find<AskYesNo>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->question.rfind(
                "Set morale for 5 wrestlers?\nA: morale \" 80 \" to \" 85 \"\nC: ", 0),
            0u)
      << preview->question;
  EXPECT_FALSE(table.edited());
  ASSERT_TRUE(preview->answer(false));
  EXPECT_FALSE(table.edited());
  ASSERT_TRUE(table.SetForSelected(five, morale, "+5").find<AskYesNo>()->answer(true));
  EXPECT_EQ(table.cell(0, morale), " 85 ");
  EXPECT_EQ(table.cell(3, morale), " 80 ");  // D, not selected
  // A second set counts from the value marked.
  ASSERT_TRUE(table.SetForSelected({0}, morale, "x200%").find<AskYesNo>()->answer(true));
  EXPECT_EQ(table.cell(0, morale), " 170 ");
  // One that cannot take it stops them all.
  EXPECT_FALSE(table.SetForSelected(five, morale, "x%"));
  ASSERT_TRUE(table.ApplyTable());
  for (std::size_t row : {1u, 3u, 5u, 6u}) records[row] = With(records[row], morale, " 85 ");
  records[7] = With(records[7], morale, " 170 ");
  EXPECT_EQ(game.rosterBytes(), JoinRecords(records));
}

TEST_F(RosterTableTest, ApplyAsksWhenAMarkedWrestlerChangedElsewhere) {
  RosterTable table = open({Header(), Wrestler("A"), Wrestler("B")});
  ASSERT_TRUE(table.EditCell(1, draw, "7"));
  game.writeRoster({Header(), Wrestler("A"), Wrestler("B", "99")});
  const Outcome refreshed = table.RefreshRosterTable();
  EXPECT_NE(refreshed.warning().find("changed elsewhere"), std::string::npos);
  EXPECT_TRUE(table.marked(1));
  const Outcome asked = table.ApplyTable();
  const auto* question = asked.find<AskChoice>();
  ASSERT_NE(question, nullptr);
  ASSERT_TRUE(question->answer(1));  // Cancel
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("A"), Wrestler("B", "99")}));
  EXPECT_TRUE(table.edited());
  ASSERT_TRUE(table.ApplyTable().find<AskChoice>()->answer(0));
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("A"), Wrestler("B", "7")}));
  EXPECT_EQ(table.cell(1, draw), "7");
  EXPECT_FALSE(table.edited());
}

// Import CSV: the sheet's missing wrestler asked about, then a preview of
// every change, then one rewrite; Export CSV writes where the dialog says.
TEST_F(RosterTableTest, ASheetImportedAsksThenPreviewsThenWritesOnce) {
  RosterTable table = open({Header(), Wrestler("A"), Wrestler("B"), Wrestler("C")});
  const std::string sheet = (game.work() / "sheet.csv").string();
  const Outcome chosen = table.ExportCsv();
  const auto* dialog = chosen.find<ChooseFile>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->save);
  ASSERT_TRUE(dialog->chosen(sheet));
  std::string bytes = pwtest::ReadBytes(sheet);
  bytes.erase(bytes.find("1,A,"), bytes.find("2,B,") - bytes.find("1,A,"));
  bytes.replace(bytes.find("3,C,50"), 6, "3,C,51");
  pwtest::WriteBytes(sheet, bytes);

  const Outcome missing = table.ImportCsvFrom(sheet);
  const auto* gone = missing.find<AskYesNo>();
  ASSERT_NE(gone, nullptr);
  EXPECT_NE(gone->question.find("1 wrestlers of the roster are not in the sheet"),
            std::string::npos);
  const Outcome previewed = gone->answer(true);
  const auto* preview = previewed.find<AskYesNo>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->question,
            "Apply 2 changes of the sheet?\nA: deleted\nC: draw \"50\" to \"51\"");
  EXPECT_EQ(game.rosterBytes(),
            JoinRecords({Header(), Wrestler("A"), Wrestler("B"), Wrestler("C")}));
  ASSERT_TRUE(preview->answer(true));
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("B"), Wrestler("C", "51")}));
  EXPECT_EQ(Names(table), (std::vector<std::string>{"B", "C"}));
}

// A sheet saved before the roster last changed would take back what changed
// since: the import asks first, and No writes nothing. A sheet saved after
// the roster's change asks nothing more than before.
TEST_F(RosterTableTest, ASheetOlderThanTheRosterAsksBeforeAnything) {
  RosterTable table = open({Header(), Wrestler("A"), Wrestler("B")});
  const fs::path sheet = game.work() / "sheet.csv";
  ASSERT_TRUE(table.ExportCsv().find<ChooseFile>()->chosen(sheet.string()));
  // The roster changed after the export (a week of the game).
  const std::string changed = JoinRecords({Header(), Wrestler("A", "77"), Wrestler("B")});
  pwtest::WriteBytes(game.roster(), changed);
  fs::last_write_time(sheet, fs::last_write_time(game.roster()) - std::chrono::hours(1));

  const Outcome asked = table.ImportCsvFrom(sheet.string());
  const auto* older = asked.find<AskYesNo>();
  ASSERT_NE(older, nullptr);
  EXPECT_EQ(older->title, "Older sheet");
  EXPECT_EQ(older->question.find("sheet.csv was saved before the roster last changed"), 0u)
      << older->question;
  EXPECT_FALSE(older->answer(false).find<AskYesNo>());
  EXPECT_EQ(game.rosterBytes(), changed);
  // Yes goes on to the preview, which shows the change taken back.
  const Outcome previewed = older->answer(true);
  const auto* preview = previewed.find<AskYesNo>();
  ASSERT_NE(preview, nullptr);
  EXPECT_NE(preview->question.find("A: draw \"77\" to \"50\""), std::string::npos)
      << preview->question;

  // Saved after the roster changed: straight to the preview.
  fs::last_write_time(sheet, fs::last_write_time(game.roster()) + std::chrono::hours(1));
  const Outcome newer = table.ImportCsvFrom(sheet.string());
  const auto* straight = newer.find<AskYesNo>();
  ASSERT_NE(straight, nullptr);
  EXPECT_EQ(straight->title, std::string(kPreviewTitle));
}

}  // namespace
}  // namespace pwedit
