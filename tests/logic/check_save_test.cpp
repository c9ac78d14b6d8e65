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

Lines Wrestler(const std::string& name) {
  return {name, "50", "40", "1000", "2000", "d",     " 2 ", "Face",    "Jan 2001", "Drop",
          "no", "0",  "80", "no",   "no",   "chair", "p",   "Big Man", "5"};
}

Lines Background(const std::string& name) {
  return {name, "50",   "40",   "1000", "2000",  "d", " 2 ",      " 7 ",
          "no", "Heel", "Drop", "no",   "chair", "s", "Hardcore", "5"};
}

class CheckSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Lines saved = SavedGameLines("WWF");
    saved[7] = "Ava Stone";
    saved[8] = "Gone Guy";  // in no roster: a safe fix
    for (std::size_t i = 7; i <= 11; ++i) {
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

  CheckSave Window() { return CheckSave(Context(pwedit::KindOf<CheckSave>(), game.workspace())); }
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
  window.Select(1);
  window.ShowSeverity(Severity::Warning, false);
  EXPECT_EQ(RulesOf(window), std::vector<Rule>{Rule::FedTwice});
  ASSERT_TRUE(window.selected().has_value());
  EXPECT_EQ(window.selectedFinding()->rule, Rule::FedTwice);
  window.ShowSeverity(Severity::Warning, true);
  EXPECT_EQ(window.selectedFinding()->rule, Rule::FedTwice);
  EXPECT_EQ(pwedit::CheckCountsLine(window.check()), "1 error, 1 warning in this save");
}

TEST_F(CheckSaveTest, AWrestlerInTwoFederationsWithoutATradeAsksWhichCopyStays) {
  CheckSave window = Window();
  ASSERT_TRUE(window.CheckSlotFiles().ok());
  window.Select(1);
  ASSERT_TRUE(window.canFix());
  const std::string roster = game.rosterBytes();
  const pwedit::Outcome asked = window.FixSelected();
  const auto* question = asked.find<pwedit::AskChoice>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->answers, (std::vector<std::string>{"Keep the one in your federation",
                                                         "Keep the one in ECW", "Cancel"}));
  EXPECT_TRUE(question->answer(2).ok());
  EXPECT_EQ(game.rosterBytes(), roster);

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
  EXPECT_NE(ReadBytes(game.slotFile(1, "Saved Game/save1.pw1")).find("Ava Stone\r\nVacant\r\n"),
            std::string::npos);
  EXPECT_FALSE(window.anySafe());
}

TEST_F(CheckSaveTest, ShowOpensTheWindowThatEditsTheRecordWithItsName) {
  CheckSave window = Window();
  ASSERT_TRUE(window.CheckSlotFiles().ok());
  const pwedit::Outcome holder = pwedit::ShowFinding(*window.rows()[0], window.slot());
  const auto* opened = holder.find<pwedit::OpenWindow>();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->kind, pwedit::KindOf<pwedit::TitlesEditor>());
  const pwedit::Outcome wrestler = pwedit::ShowFinding(*window.rows()[1], window.slot());
  const auto* twice = wrestler.find<pwedit::OpenWindow>();
  ASSERT_NE(twice, nullptr);
  // Found in the ECW roster, read after the player's own: the trading screen.
  EXPECT_EQ(twice->kind, pwedit::KindOf<pwedit::TradingScreen>());
  const auto* named = wrestler.find<pwedit::HandBack>();
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->value, "Cy Vale");
}

}  // namespace
}  // namespace pwtest
