/*
 * Rebuilds an outcome step by step, so that each question or file choice in it runs its own answer
 * and then `show`. The status, the warning and steps of other kinds pass through unchanged.
 */
#include "gui/show_after_answers.h"

#include <utility>

namespace pwedit::gui {

namespace {

template <class Answer>
Answer ThenShow(Answer answer, const std::function<void()>& show) {
  return [answer = std::move(answer), show](auto given) {
    // The result is held while `show` runs, so the window is redrawn before the caller acts on it.
    Outcome answered = answer(std::move(given));
    show();
    return answered;
  };
}

Step Shown(const Step& step, const std::function<void()>& show) {
  // A copy whose answer is followed by the show, every other field as it was.
  if (const auto* question = std::get_if<AskYesNo>(&step)) {
    AskYesNo shown = *question;
    shown.answer = ThenShow(question->answer, show);
    return shown;
  }
  if (const auto* question = std::get_if<AskChoice>(&step)) {
    // Listed field by field, so a field added to AskChoice must be added here too.
    return AskChoice{question->title, question->question, question->answers,
                     ThenShow(question->answer, show)};
  }
  if (const auto* choice = std::get_if<ChooseFile>(&step)) {
    ChooseFile shown = *choice;
    shown.chosen = ThenShow(choice->chosen, show);
    return shown;
  }
  return step;
}

}  // namespace

Outcome ShowAfterAnswers(const Outcome& outcome, const std::function<void()>& show) {
  Outcome shown(outcome.status());
  shown.warn(outcome.warning());
  for (const Step& step : outcome.steps()) shown.then(Shown(step, show));
  return shown;
}

}  // namespace pwedit::gui
