/*
 * Runs `then` at once when nothing was edited, and otherwise hands back a question whose answer
 * decides whether it runs.
 */
#include "mainwindow/unapplied_edits.h"

#include <string>

namespace pwedit {

Outcome AskBeforeLeaving(bool edited, const std::function<Outcome()>& apply,
                         const std::function<void()>& discard,
                         const std::function<Outcome()>& then) {
  if (!edited) return then();
  return Outcome().then(AskChoice{
      std::string(kUnappliedTitle),
      std::string(kUnappliedQuestion),
      {std::string(kApplyAnswer), std::string(kDiscardAnswer), std::string(kCancelAnswer)},
      [apply, discard, then](std::size_t answer) -> Outcome {
        // The answer is an index into the list above, so that list must keep the order of
        // LeaveAnswer.
        switch (static_cast<LeaveAnswer>(answer)) {
          case LeaveAnswer::Apply: {
            Outcome applied = apply();
            // An apply that failed or brings steps of its own is returned as it is, and `then`
            // does not run.
            if (!applied.ok() || !applied.steps().empty()) return applied;
            return then();
          }
          case LeaveAnswer::Discard:
            discard();
            return then();
          case LeaveAnswer::Cancel:
            break;
        }
        return {};
      }});
}

}  // namespace pwedit
