/*
 * Puts the question between a window's edits and the step that would lose them. The question is
 * returned as a step, and its answer later runs the apply, the discard or neither before going on.
 */
#include "framework/unapplied_edits.h"

#include <string>

namespace pwedit {

namespace {

bool Asks(const Outcome& outcome) {
  return outcome.has<AskChoice>() || outcome.has<AskYesNo>() || outcome.has<ChooseFile>();
}

// The steps of an apply (the settings editor's reload of the main window)
// are taken before those of going on.
Outcome Followed(const Outcome& applied, const Outcome& next) {
  // When going on fails, its failure is the result, yet the steps of the apply are still added,
  // since the apply itself was done.
  Outcome both =
      next.ok() ? Outcome().warn(next.warning()).tell(next.note()) : Outcome(next.status());
  for (const Step& step : applied.steps()) both.then(step);
  for (const Step& step : next.steps()) both.then(step);
  return both;
}

}  // namespace

Outcome AskBeforeLeaving(bool edited, const std::function<Outcome()>& apply,
                         const std::function<void()>& discard,
                         const std::function<Outcome()>& then) {
  if (!edited) return then();
  // The three functions are captured by value because the answer comes after this call has
  // returned.
  return Outcome().then(AskChoice{
      std::string(kUnappliedTitle),
      std::string(kUnappliedQuestion),
      {std::string(kApplyAnswer), std::string(kDiscardAnswer), std::string(kCancelAnswer)},
      [apply, discard, then](std::size_t answer) -> Outcome {
        // The answer's place is cast straight to LeaveAnswer, so the list of answers above must
        // keep the order of that enum.
        switch (static_cast<LeaveAnswer>(answer)) {
          case LeaveAnswer::Apply: {
            Outcome applied = apply();
            if (!applied.ok() || Asks(applied)) return applied;
            return Followed(applied, then());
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
