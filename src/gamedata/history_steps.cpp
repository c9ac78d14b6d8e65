/*
 * Replays one slot's entries in order onto two stacks of ids, and looks an entry up by its id.
 */
#include "gamedata/history_steps.h"

#include <algorithm>

namespace pwedit {

UndoRedo StepsOf(const std::vector<HistoryEntry>& entries, SlotId slot) {
  UndoRedo steps;
  for (const HistoryEntry& entry : entries) {
    if (entry.legacy || !(entry.slot == slot)) continue;
    switch (entry.label.kind) {
      case EntryKind::Change:
      case EntryKind::Restore:
        steps.undo.push_back(entry.id);
        steps.redo.clear();
        break;
      case EntryKind::Undo:
        // The entry undone may be gone (pruned): the undo still stands.
        std::erase(steps.undo, entry.label.of);
        // The undo's own entry goes on, since it recorded the slot as it was before the undo:
        // changes 1 and 2, then 3 undoing 2, leave undo {1} and redo {3}.
        steps.redo.push_back(entry.id);
        break;
      case EntryKind::Redo:
        std::erase(steps.redo, entry.label.of);
        steps.undo.push_back(entry.id);
        break;
    }
  }
  return steps;
}

const HistoryEntry* EntryById(const std::vector<HistoryEntry>& entries, std::uint64_t id) {
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const HistoryEntry& entry) { return entry.id == id; });
  // Points into `entries`, so it dangles once that vector is changed or destroyed.
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace pwedit
