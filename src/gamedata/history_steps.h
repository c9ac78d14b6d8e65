#pragma once
// Undo and redo over the history of a slot: which entry an undo puts back
// and which a redo does, told from the entries alone. A change or a
// restore can be undone; an undo can be redone until the next change; a
// redo can be undone again.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/history_store.h"

namespace pwedit {

struct UndoRedo {
  // Entry ids, the next to step over last.
  std::vector<std::uint64_t> undo;
  std::vector<std::uint64_t> redo;
};

// The steps of `slot` after every entry of `entries` (oldest first).
UndoRedo StepsOf(const std::vector<HistoryEntry>& entries, SlotId slot);

// The entry of `id` in `entries`, or nothing.
const HistoryEntry* EntryById(const std::vector<HistoryEntry>& entries, std::uint64_t id);

}  // namespace pwedit
