/*
 * Checks how an Outcome joins a status, a warning and follow-up steps: which text message() gives,
 * and that steps keep their order and can be found by type.
 */
#include "framework/outcome.h"

#include <gtest/gtest.h>

#include "roster/roster_editor.h"

namespace pwedit {
namespace {

TEST(Outcome, TheMessageLineSaysTheFailureBeforeAnyWarning) {
  EXPECT_EQ(Outcome().message(), "");
  EXPECT_EQ(Outcome().warn("ends inside a record").message(), "ends inside a record");
  // The warning is added after the failure, yet message() gives the failure alone.
  const Outcome failed = Outcome(Fail("cannot be saved")).warn("ends inside a record");
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.message(), "cannot be saved");
}

TEST(Outcome, StepsAreTakenInTheOrderGivenAndAnswersLeadOn) {
  int answered = 0;
  const Outcome outcome = Outcome()
                              .then(CloseWindows{{KindOf<RosterEditor>()}})
                              .then(AskYesNo{"Delete?", "Delete the feud?",
                                             [&](bool yes) {
                                               // No gives 2, not 0, so a callback that never ran
                                               // would show.
                                               answered = yes ? 1 : 2;
                                               return Outcome().then(CloseThisWindow{});
                                             }})
                              .then(ReloadMainWindow{});
  ASSERT_EQ(outcome.steps().size(), 3u);
  EXPECT_TRUE(std::holds_alternative<CloseWindows>(outcome.steps()[0]));
  EXPECT_TRUE(std::holds_alternative<ReloadMainWindow>(outcome.steps()[2]));
  const AskYesNo* ask = outcome.find<AskYesNo>();
  ASSERT_NE(ask, nullptr);
  // The answer returns an Outcome of its own; its CloseThisWindow is not among the three steps
  // counted above.
  EXPECT_TRUE(ask->answer(false).has<CloseThisWindow>());
  EXPECT_EQ(answered, 2);
  EXPECT_FALSE(outcome.has<HandBack>());
}

}  // namespace
}  // namespace pwedit
