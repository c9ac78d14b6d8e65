#pragma once
// The Edit menu of the main window: Undo and Redo of the main window's
// slot, each naming the change it steps over ("Undo Trade: Big Lenny
// Boulder, ECW to WWF"), enabled only when there is one. A step first asks
// every window holding edits not applied (as a reload of the main window
// does) and writes nothing after Cancel; over files changed outside the
// program since, it asks before it writes.

#include <functional>
#include <string>
#include <string_view>

#include "framework/outcome.h"
#include "gamedata/history_store.h"

namespace pwedit {

inline constexpr std::string_view kEditMenuCaption = "Edit";
inline constexpr std::string_view kUndoCaption = "Undo";
inline constexpr std::string_view kRedoCaption = "Redo";

class EditSteps {
 public:
  EditSteps(Workspace ws, std::function<bool()> mayLeave, HistoryClock clock = LocalTimeText);

  // Reads whether an undo and a redo of `slot` can be done now, and what
  // each would step over. The undo's change is told from the differences
  // of the files (at 100,000 wrestlers a good part of a second): with
  // `nameUndo` false it is not, and the caption stays "Undo" until a Look
  // that names it, as the menu opens.
  void Look(SlotId slot, bool nameUndo = true);
  Outcome Undo(SlotId slot);
  Outcome Redo(SlotId slot);

  // "Undo Trade: ...", or "Undo" when there is nothing to undo.
  const std::string& undoCaption() const { return undo_; }
  const std::string& redoCaption() const { return redo_; }
  bool canUndo() const { return canUndo_; }
  bool canRedo() const { return canRedo_; }

 private:
  Outcome step(SlotId slot, bool undo, bool force);

  Workspace ws_;
  std::function<bool()> mayLeave_;
  HistoryClock clock_;
  std::string undo_{kUndoCaption};
  std::string redo_{kRedoCaption};
  bool canUndo_ = false;
  bool canRedo_ = false;
};

}  // namespace pwedit
