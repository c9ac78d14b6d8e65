// The roster as a sheet and back: the export's bytes, a sheet read back
// unchanged whatever a spreadsheet did to its form, and only the cells
// changed written, each refused with its row and column where the roster
// editor could not write it.

#include "roster/roster_sheet.h"

#include <gtest/gtest.h>

#include "logic/game_fixture.h"
#include "support/failing_file_system.h"

namespace pwedit {
namespace {

using pwtest::Header;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::With;
using pwtest::Wrestler;
using enum RosterField;

const std::string kHead =
    "\xEF\xBB\xBFplace,name,draw,ent,wages,value,description,carder,align,contract,finisher,"
    "tagTeam,injury,morale,stable,manager,weapon,finisherType,style,yearsLeft\r\n";

// A wrestler's row after his place and name: Wrestler()'s other lines.
std::string Rest(const std::string& draw) {
  return ",\"" + draw +
         "\",60,\" 1500 \",45,\"Brawler from \"\"the docks\"\", big\",\" 2 \",Heel,2 years,"
         "Dock Drop,no,0,\" 80 \",no,no,chain,p,Brawler,12\r\n";
}

// Two of one name, a byte above 127, a record whose lines end by CR alone,
// a lone LF inside a line, and a record the file ends inside.
const std::string kRoster =
    JoinRecords({Header(), Wrestler("Twin", " 40 "), Wrestler("Jos\xE9", " 41 "),
                 With(Wrestler("Twin", " 42 "), weapon, "lead\npipe")}) +
    JoinRecords({Wrestler("Cr", " 43 ")}, "\r") + "Cut\r\n12\r\n";

const std::string kSheet = kHead + "1,Twin" + Rest(" 40 ") + "2,Jos\xC3\xA9" + Rest(" 41 ") +
                           "3,Twin" +
                           [] {
                             std::string rest = Rest(" 42 ");
                             return rest.replace(rest.find(",chain,"), 7, ",\"lead\npipe\",");
                           }() +
                           "4,Cr" + Rest(" 43 ");

class RosterSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { pwtest::WriteBytes(game.roster(), kRoster); }
  Workspace ws() const { return game.workspace(); }
  fs::path sheet() const { return game.work() / "roster.csv"; }
  Result<SheetChanges> readBack(const std::string& bytes) {
    pwtest::WriteBytes(sheet(), bytes);
    return ReadRosterSheet(ws(), kFirstSlot, sheet());
  }
  pwtest::GameFolder game;
};

// `text` with every occurrence of `from` replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

TEST_F(RosterSheetTest, TheExportHoldsEveryWrestlerAsStoredWithHisPlace) {
  ASSERT_TRUE(ExportRosterSheet(ws(), kFirstSlot, sheet()));
  EXPECT_EQ(pwtest::ReadBytes(sheet()), kSheet);
}

TEST_F(RosterSheetTest, ASheetSavedBackInAnotherFormChangesNothing) {
  const std::string forms[] = {
      kSheet,
      kSheet.substr(3),                      // without the mark
      Replaced(kSheet, "\r\n", "\n"),        // LF alone
      Replaced(kSheet, "\" 40 \"", "40"),    // a number without its blanks
      Replaced(kSheet, "\" 2 \"", "2"),      // the card position too
      Replaced(kSheet, "Heel", "\"Heel\""),  // quotes where none are needed
      kSheet + "\r\n",                       // a blank row at the end
  };
  for (const std::string& form : forms) {
    const auto changes = readBack(form);
    ASSERT_TRUE(changes) << changes.error();
    EXPECT_TRUE(changes->batch.empty()) << changes->batch.preview().size();
    EXPECT_TRUE(changes->missing.empty());
  }
}

TEST_F(RosterSheetTest, AnEditedSheetChangesExactlyTheCellsChanged) {
  // The second Twin's morale, Jose's name (an accent Windows-1252 holds)
  // and card position, the rows in another order.
  std::string edited = Replaced(kSheet, "3,Twin,\" 42 \",60,\" 1500 \"", "3,Twin,\" 42 \",60,1600");
  edited = Replaced(
      edited,
      "2,Jos\xC3\xA9,\" 41 \",60,\" 1500 \",45,\"Brawler from \"\"the docks\"\", big\",\" 2 \"",
      "2,Ren\xC3\xA9"
      "e,\" 41 \",60,\" 1500 \",45,\"Brawler from \"\"the docks\"\", big\",Upper Carder");
  const std::size_t four = edited.find("4,Cr");
  edited = edited.substr(0, kHead.size()) + edited.substr(four) +
           edited.substr(kHead.size(), four - kHead.size());
  auto changes = readBack(edited);
  ASSERT_TRUE(changes) << changes.error();
  EXPECT_EQ(changes->batch.preview(),
            (std::vector<BatchLine>{{1, "Jos\xE9", name, "Jos\xE9",
                                     "Ren\xE9"
                                     "e"},
                                    {1, "Jos\xE9", carder, " 2 ", " 3 "},
                                    {2, "Twin", wages, " 1500 ", "1600"}}));
  ASSERT_TRUE(changes->batch.Apply(ws(), kFirstSlot, nullptr));
  const std::string expected =
      JoinRecords({Header(), Wrestler("Twin", " 40 "),
                   With(With(Wrestler("Ren\xE9"
                                      "e",
                                      " 41 "),
                             carder, " 3 "),
                        wages, " 1500 "),
                   With(With(Wrestler("Twin", " 42 "), weapon, "lead\npipe"), wages, "1600"),
                   // Every rewrite ends each line by CR LF.
                   Wrestler("Cr", " 43 ")}) +
      "Cut\r\n12\r\n";
  EXPECT_EQ(game.rosterBytes(), expected);
}

TEST_F(RosterSheetTest, WhatTheEditorCouldNotWriteIsRefusedWithItsRowAndColumn) {
  const std::pair<std::string, std::string> cases[] = {
      {Replaced(kSheet, "2,Jos\xC3\xA9", "2,Jos\xE2\x9C\x93"), "row 3, column B (name): "},
      {Replaced(kSheet,
                "4,Cr,\" 43 \",60,\" 1500 \",45,\"Brawler from \"\"the docks\"\", big\",\" 2 \"",
                "4,Cr,\" 43 \",60,\" 1500 \",45,\"Brawler from \"\"the docks\"\", big\",7"),
       "row 5, column H (carder): \"7\" is not a choice of carder"},
      {Replaced(kSheet, "2,Jos\xC3\xA9,\" 41 \",60", "2,Jos\xC3\xA9,abc,60"),
       "row 3, column C (draw): draw takes a number: \"abc\" is none"},
      {Replaced(kSheet, ",Brawler,12\r\n4,Cr", ",Brawler,twelve\r\n4,Cr"),
       "row 4, column T (yearsLeft): yearsLeft takes a number: \"twelve\" is none"},
      {Replaced(kSheet, ",Brawler,12\r\n4,Cr", ",Brawler,12\r\n9,Cr"),
       "row 5, column A (place): the roster has no wrestler at place 9 (it holds 4)"},
      {Replaced(kSheet, "\r\n4,Cr", "\r\n3,Cr"), "row 5, column A (place): place 3 is given twice"},
      {Replaced(kSheet, "\r\n4,Cr", "\r\nfour,Cr"),
       "row 5, column A (place): \"four\" is no place"},
      {Replaced(kSheet, ",Brawler,12\r\n4,Cr", ",12\r\n4,Cr"),
       "row 4: 19 cells where the header has 20"},
      {Replaced(kSheet, "manager", "manger"), "row 1: \"manger\" is not a field of a wrestler"},
      {Replaced(kSheet, "manager", "stable"), "row 1: stable is given twice"},
      {"", "is empty"},
  };
  for (const auto& [bytes, said] : cases) {
    const auto changes = readBack(bytes);
    ASSERT_FALSE(changes) << said;
    EXPECT_NE(changes.error().find(said), std::string::npos) << changes.error();
  }
  EXPECT_EQ(game.rosterBytes(), kRoster);
}

// A refusal comes at its row: the rows after it are not read (a quote
// never closed there is not what is said), and the wrestlers no longer in
// the sheet are seen, and may be refused, before any row to add is read.
TEST_F(RosterSheetTest, ARefusalComesBeforeTheRowsAfterItAreRead) {
  const std::string unclosed = ",\"never closed\r\n";
  const auto early = readBack(kSheet + "x,Late" + Rest(" 1 ") + unclosed);
  ASSERT_FALSE(early);
  EXPECT_NE(early.error().find("row 6, column A (place): \"x\" is no place"), std::string::npos)
      << early.error();
  const auto late = readBack(kSheet + unclosed);
  ASSERT_FALSE(late);
  EXPECT_NE(late.error().find("line 7: a quote is never closed"), std::string::npos)
      << late.error();

  // Cr left out, and a wrestler to add whose card position is no choice.
  const std::string withoutCr = kSheet.substr(0, kSheet.find("4,Cr")) + ",New" + Rest(" 1 ");
  std::vector<std::string> seen;
  pwtest::WriteBytes(sheet(), Replaced(withoutCr,
                                       ",New,\" 1 \",60,\" 1500 \",45,\"Brawler "
                                       "from \"\"the docks\"\", big\",\" 2 \"",
                                       ",New,\" 1 \",60,\" 1500 \",45,\"Brawler from "
                                       "\"\"the docks\"\", big\",7"));
  const auto refused = ReadRosterSheet(ws(), kFirstSlot, sheet(), [&](const auto& missing) {
    for (const MissingRow& row : missing) seen.push_back(row.record[name]);
    return Status(Fail("kept"));
  });
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "kept");
  EXPECT_EQ(seen, std::vector<std::string>{"Cr"});
  // Let through, the row to add is read and refused for its cell.
  const auto read = ReadRosterSheet(ws(), kFirstSlot, sheet(), [](const auto&) { return Ok(); });
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("row 5, column H (carder)"), std::string::npos) << read.error();
  EXPECT_EQ(game.rosterBytes(), kRoster);
}

TEST_F(RosterSheetTest, ARowWithoutAPlaceAddsAWrestlerAndOneGoneIsToldApart) {
  pwtest::WriteBytes(game.roster(), JoinRecords({Header(), Wrestler("Abe"), Wrestler("Bo")}));
  ASSERT_TRUE(ExportRosterSheet(ws(), kFirstSlot, sheet()));
  std::string bytes = pwtest::ReadBytes(sheet());
  bytes.erase(bytes.find("1,Abe"), bytes.find("2,Bo") - bytes.find("1,Abe"));
  bytes += ",New,7,,,,,Lower Carder,,,,,,,,,,Submission,,\r\n";
  auto changes = readBack(bytes);
  ASSERT_TRUE(changes) << changes.error();
  ASSERT_EQ(changes->missing.size(), 1u);
  EXPECT_EQ(changes->missing[0].record[name], "Abe");
  const MissingRow& gone = changes->missing[0];
  changes->batch.remove(gone.row, gone.record);
  ASSERT_TRUE(changes->batch.Apply(ws(), kFirstSlot, nullptr));
  // The blank wrestler with the cells given, in the editor's codes.
  RosterRecord added = BlankRosterRecord();
  added[name] = "New";
  added[draw] = "7";
  added[carder] = " 1 ";
  added[finisherType] = "s";
  EXPECT_EQ(game.rosterBytes(),
            JoinRecords({Header(), Wrestler("Bo"), Lines(added.lines.begin(), added.lines.end())}));
}

TEST_F(RosterSheetTest, ABackgroundRosterIsExportedWithItsOwnFields) {
  game.writeBackground("ecw.pw1", {pwtest::BackgroundHeader(), pwtest::BackgroundWrestler("Ed")});
  ASSERT_TRUE(ExportBackgroundSheet(ws(), kFirstSlot, "ecw.pw1", sheet()));
  EXPECT_EQ(pwtest::ReadBytes(sheet()),
            "\xEF\xBB\xBFplace,name,draw,ent,wages,value,description,carder,potential,alterEgo,"
            "align,finisher,tagTeam,weapon,finisherType,style,yearsLeft\r\n"
            "1,Ed,55,\" 60 \",1200,40,\"Hard-hitting, \"\"quiet\"\"\",2,\" 7 \",no,Heel,"
            "Piledriver,no,chair,p,Brawler,12\r\n");
  // Nor is a sheet written over the game's files.
  const auto refused = ExportRosterSheet(ws(), kFirstSlot, game.roster());
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("the sheet needs a place outside the game"), std::string::npos);
  EXPECT_EQ(game.rosterBytes(), kRoster);
}

// A failing step of the sheet's rewrite, or a roster read half-way.
TEST_F(RosterSheetTest, AFailedStepLeavesTheSheetAsItWas) {
  const fs::path alone = game.work() / "sheets" / "roster.csv";
  const auto expectUntouched = [&](pwtest::FailingFileSystem& failing) {
    pwtest::WriteBytes(alone, "an older sheet\r\n");
    Workspace failingWs = ws();
    failingWs.files = &failing;
    const Status exported = ExportRosterSheet(failingWs, kFirstSlot, alone);
    ASSERT_FALSE(exported);
    EXPECT_NE(exported.error().find("injected"), std::string::npos) << exported.error();
    EXPECT_EQ(pwtest::ReadBytes(alone), "an older sheet\r\n");
    EXPECT_EQ(pwtest::ListFolder(alone.parent_path()), "roster.csv\n");
  };
  for (pwtest::FailAt step : pwtest::kStepsBeforeRename) {
    pwtest::FailingFileSystem failing(step);
    expectUntouched(failing);
  }
  pwtest::FailingFileSystem halfRoster(pwtest::ReadFault{game.roster(), kRoster.size() / 2});
  expectUntouched(halfRoster);
}

}  // namespace
}  // namespace pwedit
