/*
 * Builds the question and the warning used when a record is no longer what the boxes were filled
 * from; neither touches the record itself.
 */
#include "framework/changed_elsewhere.h"

namespace pwedit {

Outcome AskOverwriteOrReload(const ShownWords& words, const std::function<Outcome()>& overwrite,
                             const std::function<Outcome()>& reload) {
  // The answer may come after this call has returned, so the handler holds copies of both
  // functions; references could dangle by then.
  return Outcome().then(AskChoice{std::string(kChangedElsewhereTitle),
                                  words.subject + " changed elsewhere since the boxes showed " +
                                      words.object + ". Overwrite, reload or cancel?",
                                  {"Overwrite", "Reload", "Cancel"},
                                  [overwrite, reload](std::size_t answer) -> Outcome {
                                    if (answer == 0) return overwrite();
                                    if (answer == 1) return reload();
                                    // Cancel, answer 2, ends here with nothing run.
                                    return {};
                                  }});
}

Outcome SayChangedElsewhere(const ShownWords& words) {
  return Outcome().warn(words.subject + " changed elsewhere; " + std::string(words.apply) +
                        " asks before it writes over that.");
}

}  // namespace pwedit
