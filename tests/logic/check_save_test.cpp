// The Check Save window's logic: the filter, the fixes and the question of
// a wrestler in two federations, and where "Show" takes a finding.

#include "check/check_save.h"

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "start/check_targets.h"
#include "start/window_table.h"

namespace pwtest {
namespace {

using pwedit::CheckSave;
using pwedit::Rule;
using pwedit::Severity;
using pwedit::TradeFed;

Lines Wrestler(const std::string& name) {
  return {name, "50", "40", "1000", "2000", "d",     " 2 ", "Face",    "Jan 2001", "Drop",
          "no", "0",  "80", "no",   "no",   "chair", "p",   "Big Man", "5"};
}

// A background record has sixteen lines where a roster record has nineteen, and its fields stand
// in another order, so the two helpers can't be swapped.
Lines Background(const std::string& name) {
  return {name, "50",   "40",   "1000", "2000",  "d", " 2 ",      " 7 ",
          "no", "Heel", "Drop", "no",   "chair", "s", "Hardcore", "5"};
}

// Each test starts from a slot with exactly two findings: a title holder in no roster, which is a
// warning with a safe fix, and a wrestler in two federations, which is an error that needs an
// answer. Tests rely on that order, row 0 for the holder and row 1 for the wrestler.
class CheckSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Lines saved = SavedGameLines("WWF");
    saved[7] = "Ava Stone";
    saved[8] = "Gone Guy";  // in no roster: a safe fix
    for (std::size_t i = 7; i <= 11; ++i) {
      // Leaves the first two holders as set above and makes the other three vacant, so that the
      // missing holder is found once.
      if (i > 8) saved[i] = "Vacant";
    }
    saved[13] = "Ava Stone";
    saved[14] = "Cy Vale";
    for (int feud = 0; feud < 5; ++feud) saved[21 + 2 * static_cast<std::size_t>(feud)] = " 15 ";
    game.writeSavedGame(saved);
    // Cy Vale in the roster and ECW, and no history to tell a trade.
    game.writeRoster({RosterHeader(), Wrestler("Ava Stone"), Wrestler("Cy Vale")});
    game.writeBackground("ecw.pw1", {Background("Cy Vale")});
    game.writeOtherBackgrounds();
    game.writeManagers("WWF", "");
  }

  // The window is built on the files as they are on disk but holds no findings until
  // CheckSlotFiles is called, so each test makes that call first.
  CheckSave Window() { return CheckSave(Context(pwedit::KindOf<CheckSave>(), game.workspace())); }
  // Reads the rows as the filter leaves them, in the order shown, so a comparison covers both what
  // is hidden and how the rest is sorted.
  static std::vector<Rule> RulesOf(const CheckSave& window) {
    std::vector<Rule> rules;
    for (const pwedit::Finding* finding : window.rows()) rules.push_back(finding->rule);
    return rules;
  }

  GameFolder game;
};

TEST_F(CheckSaveTest, TheFilterHidesASeverityAndKeepsTheSelection) {
  CheckSave window = Window();
  ASSERT_TRUE(window.CheckSlotFiles().ok());
  ASSERT_EQ(RulesOf(window), (std::vector<Rule>{Rule::HolderMissing, Rule::FedTwice}));
  // Row 1 is the federation error. Hiding warnings moves it up to row 0, so a selection kept by
  // row number would point past the end. The test asks for the finding itself both times, before
  // and after the warnings return.
  window.Select(1);
  window.ShowSeverity(Severity::Warning, false);
  EXPECT_EQ(RulesOf(window), std::vector<Rule>{Rule::FedTwice});
  ASSERT_TRUE(window.selected().has_value());
  EXPECT_EQ(window.selectedFinding()->rule, Rule::FedTwice);
  window.ShowSeverity(Severity::Warning, true);
  EXPECT_EQ(window.selectedFinding()->rule, Rule::FedTwice);
  // The counts come from the check and not from the rows, and are read here with both severities
  // shown.
  EXPECT_EQ(pwedit::CheckCountsLine(window.check()), "1 error, 1 warning in this save");
}

TEST_F(CheckSaveTest, AWrestlerInTwoFederationsWithoutATradeAsksWhichCopyStays) {
  CheckSave window = Window();
  ASSERT_TRUE(window.CheckSlotFiles().ok());
  window.Select(1);
  ASSERT_TRUE(window.canFix());
  // Kept to prove that asking the question, and then answering "Cancel", writes nothing to the
  // roster.
  const std::string roster = game.rosterBytes();
  const pwedit::Outcome asked = window.FixSelected();
  const auto* question = asked.find<pwedit::AskChoice>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->answers, (std::vector<std::string>{"Keep the one in your federation",
                                                         "Keep the one in ECW", "Cancel"}));
  // Answers are numbered as in the list above: 0 keeps the player's copy, 1 the one in ECW, and 2
  // cancels. Cancelling counts as success, so the outcome is ok even though the roster stays as it
  // was.
  EXPECT_TRUE(question->answer(2).ok());
  EXPECT_EQ(game.rosterBytes(), roster);

  // The same question is answered a second time, which works because the cancel changed nothing.
  // Keeping the ECW copy takes Cy Vale out of the player's roster and leaves the ECW file as it
  // was.
  ASSERT_TRUE(question->answer(1).ok());
  EXPECT_EQ(game.rosterBytes(), JoinRecords({RosterHeader(), Wrestler("Ava Stone")}));
  EXPECT_EQ(ReadBytes(game.slotFile(1, "Background/ecw.pw1")),
            JoinRecords({Background("Cy Vale")}));
  // Checked again once the fix is on disk.
  EXPECT_EQ(RulesOf(window), std::vector<Rule>{Rule::HolderMissing});
}

TEST_F(CheckSaveTest, FixAllSafeMendsOnlyWhatNeedsNoAnswer) {
  CheckSave window = Window();
  ASSERT_TRUE(window.CheckSlotFiles().ok());
  ASSERT_TRUE(window.anySafe());
  ASSERT_TRUE(window.FixAllSafe().ok());
  EXPECT_EQ(RulesOf(window), std::vector<Rule>{Rule::FedTwice});
  // The two lines together pin the place: the first title keeps Ava Stone and the second, which
  // held Gone Guy, becomes vacant. Looking for "Vacant" alone would prove nothing, as the next
  // three titles are vacant from the start.
  EXPECT_NE(ReadBytes(game.slotFile(1, "Saved Game/save1.pw1")).find("Ava Stone\r\nVacant\r\n"),
            std::string::npos);
  // The federation error is still there, but it needs an answer and so does not count as safe.
  EXPECT_FALSE(window.anySafe());
}

TEST_F(CheckSaveTest, AFixSelectsTheFindingThatNowStandsInItsRow) {
  CheckSave window = Window();
  ASSERT_TRUE(window.CheckSlotFiles().ok());
  ASSERT_EQ(RulesOf(window), (std::vector<Rule>{Rule::HolderMissing, Rule::FedTwice}));
  // Fixing row 0 removes it, and the error moves from row 1 to row 0. The selection stays on the
  // row, so it now names a different finding from the one that was fixed.
  window.Select(0);
  ASSERT_TRUE(window.FixSelected().ok());
  ASSERT_EQ(RulesOf(window), std::vector<Rule>{Rule::FedTwice});
  ASSERT_NE(window.selectedFinding(), nullptr);
  EXPECT_EQ(window.selectedFinding()->rule, Rule::FedTwice);
}

TEST_F(CheckSaveTest, ShowOpensTheWindowThatEditsTheRecordOnTheSlotWithItSelected) {
  CheckSave window = Window();
  ASSERT_TRUE(window.CheckSlotFiles().ok());
  const pwedit::Outcome holder = pwedit::ShowFinding(*window.rows()[0], window.slot());
  const auto* title = holder.find<pwedit::ShowRecord>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->kind, pwedit::KindOf<pwedit::TitlesEditor>());
  // Line 9: the second title's holder box.
  EXPECT_EQ(title->record, (pwedit::RecordToShow{"", 1, std::nullopt}));
  // The slot goes along with the record, so the editor opens on the slot that was checked.
  EXPECT_EQ(title->slot, window.slot());
  const pwedit::Outcome wrestler = pwedit::ShowFinding(*window.rows()[1], window.slot());
  const auto* twice = wrestler.find<pwedit::ShowRecord>();
  ASSERT_NE(twice, nullptr);
  // Found in the ECW roster, read after the player's own: the trading
  // screen, in ECW's column.
  EXPECT_EQ(twice->kind, pwedit::KindOf<pwedit::TradingScreen>());
  EXPECT_EQ(twice->record, (pwedit::RecordToShow{"Cy Vale", std::nullopt, TradeFed::Ecw}));
}

// The saved game's lines and the entry files, where the record is told by
// a place rather than a name.
TEST(CheckTargets, EachFindingIsShownOnTheBoxOrEntryOfItsPlace) {
  using pwedit::CheckedFile;
  using pwedit::KindOf;
  using pwedit::Place;
  using pwedit::RecordToShow;
  // One finding and where it should lead. A kind of nullopt means that no window edits the place,
  // and the record is then not compared.
  struct Case {
    CheckedFile file;
    Place place;
    std::string name;
    std::optional<pwedit::WindowKind> kind;
    RecordToShow record;
  };
  const std::optional<std::size_t> none;
  const Case cases[] = {
      {CheckedFile::SavedGame,
       {0, 8, "titleHolders 1"},
       "Gone",
       KindOf<pwedit::TitlesEditor>(),
       {"", 0, std::nullopt}},
      {CheckedFile::SavedGame,
       {0, 12, "titleHolders 5"},
       "Gone",
       KindOf<pwedit::TitlesEditor>(),
       {"", 4, std::nullopt}},
      // The tag team champions are the game's own: no box edits them.
      {CheckedFile::SavedGame, {0, 14, "tagPartner1"}, "Gone", std::nullopt, {}},
      // A feud's name, mark and level lines are all that feud's row.
      {CheckedFile::SavedGame,
       {0, 17, "feudName 2"},
       "",
       KindOf<pwedit::FeudEditor>(),
       {"", 1, std::nullopt}},
      {CheckedFile::SavedGame,
       {0, 23, "feudMark 2"},
       "",
       KindOf<pwedit::FeudEditor>(),
       {"", 1, std::nullopt}},
      {CheckedFile::SavedGame,
       {0, 30, "feudLevel 5"},
       "",
       KindOf<pwedit::FeudEditor>(),
       {"", 4, std::nullopt}},
      {CheckedFile::SavedGame,
       {0, 6, "year"},
       "",
       KindOf<pwedit::FedSettingsEditor>(),
       {"", static_cast<std::size_t>(pwedit::FedBox::year), std::nullopt}},
      {CheckedFile::SavedGame, {0, 2, "FedKey"}, "", std::nullopt, {}},
      // The file as a whole (too short, its line ends) names no line.
      {CheckedFile::SavedGame, {0, 20, ""}, "", std::nullopt, {}},
      {CheckedFile::SlotTitles,
       {0, 3, ""},
       "",
       KindOf<pwedit::FedSettingsEditor>(),
       {"", static_cast<std::size_t>(pwedit::FedBox::title), std::nullopt}},
      {CheckedFile::Managers,
       {2, 3, "sexCode", true},
       "Max",
       KindOf<pwedit::ManagersEditor>(),
       {"Max", none, std::nullopt}},
      // A manager cut off before his sex code has no name in the finding.
      {CheckedFile::Managers,
       {3, 0, "", true},
       "",
       KindOf<pwedit::ManagersEditor>(),
       {"", 2, std::nullopt}},
      {CheckedFile::AlterEgos,
       {4, 7, "name", true},
       "Ava",
       KindOf<pwedit::AlterEgoEditor>(),
       {"Ava", none, std::nullopt}},
      {CheckedFile::Roster,
       {3, 53, "manager"},
       "Bo",
       KindOf<pwedit::RosterEditor>(),
       {"Bo", none, std::nullopt}},
      {CheckedFile::OtherIndy,
       {2, 17, "name"},
       "Cy",
       KindOf<pwedit::TradingScreen>(),
       {"Cy", none, TradeFed::OtherIndy}},
  };
  for (const Case& c : cases) {
    // Only the file, the place and the name are filled in, so the target has to follow from these
    // three and not from the rule or severity.
    pwedit::Finding finding;
    finding.file = c.file;
    finding.place = c.place;
    finding.name = c.name;
    SCOPED_TRACE(pwedit::PlaceText(c.place));
    const auto target = pwedit::TargetOf(finding);
    // Asserted rather than expected, because the lines below read both optionals once the target
    // is known to be there.
    ASSERT_EQ(target.has_value(), c.kind.has_value());
    const pwedit::Outcome shown = pwedit::ShowFinding(finding, pwedit::kFirstSlot);
    // With no window to open, the user must still be told something: the outcome has no record to
    // show but carries a note.
    if (!target) {
      EXPECT_FALSE(shown.has<pwedit::ShowRecord>());
      EXPECT_FALSE(shown.note().empty());
      continue;
    }
    EXPECT_EQ(target->kind, *c.kind);
    EXPECT_EQ(target->record, c.record);
  }
}

}  // namespace
}  // namespace pwtest
