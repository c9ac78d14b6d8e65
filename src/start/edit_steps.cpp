/*
 * Fills the Edit menu from the history and carries out its steps. Look sets both captions and both
 * flags from a fresh read, and step, which Undo and Redo share, uses none of them, so a menu gone
 * stale cannot decide what is written. A step over files changed outside runs twice: unforced,
 * which ends in a question, then forced from the answer yes.
 */
#include "start/edit_steps.h"

#include "gamedata/change.h"
#include "gamedata/history_actions.h"

namespace pwedit {

EditSteps::EditSteps(Workspace ws, std::function<bool()> mayLeave, HistoryClock clock)
    : ws_(std::move(ws)), mayLeave_(std::move(mayLeave)), clock_(std::move(clock)) {}

void EditSteps::Look(SlotId slot, bool nameUndo) {
  undo_ = std::string(kUndoCaption);
  redo_ = std::string(kRedoCaption);
  canUndo_ = canRedo_ = false;
  // A menu that cannot look offers nothing; the step itself says why.
  auto change = BeginChange(ws_);
  // `change` lives to the end of the function, so the history is read while it is held.
  if (!change || !FinishInterruptedRestore(ws_)) return;
  const auto entries = ReadHistory(ws_);
  if (!entries) return;
  // Without the name, the undo counts as possible when the last id in `steps.undo` still finds its
  // entry.
  if (!nameUndo) {
    const UndoRedo steps = StepsOf(*entries, slot);
    canUndo_ = !steps.undo.empty() && EntryById(*entries, steps.undo.back()) != nullptr;
  } else if (const auto undo = NextUndo(ws_, *entries, slot); undo && *undo) {
    undo_ += " " + (*undo)->change;
    canUndo_ = true;
  }
  if (const auto redo = NextRedo(ws_, *entries, slot); redo && *redo) {
    redo_ += " " + (*redo)->change;
    canRedo_ = true;
  }
}

Outcome EditSteps::Undo(SlotId slot) { return step(slot, true, false); }

Outcome EditSteps::Redo(SlotId slot) { return step(slot, false, false); }

Outcome EditSteps::step(SlotId slot, bool undo, bool force) {
  const std::string word = undo ? "undo" : "redo";
  // Before the change begins: an Apply of a window is a change of its own.
  if (mayLeave_ && !mayLeave_()) {
    return Outcome().warn("Nothing was done: a window keeps its edits not applied.");
  }
  // Both outlive the block below, which ends the change before any question is asked: the answer
  // yes begins another through step.
  Refusal refused;
  std::optional<std::string> done;
  {
    PW_ASSIGN(const Change change, BeginChange(ws_));
    PW_ASSIGN(done, undo ? UndoChange(ws_, slot, force, refused, clock_)
                         : RedoChange(ws_, slot, force, refused, clock_));
  }
  if (refused.refused()) {
    std::string question =
        OutsideChangesSaid(refused, slot) + ". The " + word + " would make these changes:";
    for (const std::string& line : refused.differences) question += "\n" + line;
    question += "\n" + std::string(undo ? kUndoCaption : kRedoCaption) + " all the same?";
    return Outcome().then(AskYesNo{std::string(undo ? kUndoCaption : kRedoCaption), question,
                                   [this, slot, undo](bool yes) -> Outcome {
                                     if (!yes) return {};
                                     // The whole step runs again, mayLeave_ included, as a window
                                     // may have gained edits while the question stood open. The
                                     // callback holds `this`, so this object must outlive the
                                     // question.
                                     return step(slot, undo, true);
                                   }});
  }
  if (!done) return Outcome().warn("Nothing to " + word + " in " + slot.name() + ".");
  return Outcome().warn(*done);
}

}  // namespace pwedit
