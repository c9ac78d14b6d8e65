#pragma once
// What the history offers a player: its entries in words, what a restore
// to one would change, and undo, redo and restore of a slot.

#include <optional>
#include <string>
#include <vector>

#include "gamedata/history_diff.h"
#include "gamedata/history_restore.h"
#include "gamedata/history_steps.h"
#include "gamedata/history_store.h"

namespace pwedit {

// The files `entry` holds, by their stored names.
StateFiles StateOf(const HistoryEntry& entry);
// The files of `slot` as they are now.
Result<StateFiles> LiveState(const Workspace& ws, SlotId slot);

// What the change that followed `entries[index]` was, in a player's words:
// what its entry says, else told from its differences with the slot's next
// entry (or the files as they are now, for the latest).
Result<std::string> WhatOf(const Workspace& ws, const std::vector<HistoryEntry>& entries,
                           std::size_t index);

// What a restore of `entry` would change in the slot as it is now.
Result<StateDifference> RestoreDifference(const Workspace& ws, const HistoryEntry& entry);

// The change the next undo (or redo) of `slot` steps over, in words, and
// the entry it puts back; nothing when there is none.
struct HistoryStep {
  const HistoryEntry* entry = nullptr;
  std::string change;
};
Result<std::optional<HistoryStep>> NextUndo(const Workspace& ws,
                                            const std::vector<HistoryEntry>& entries, SlotId slot);
Result<std::optional<HistoryStep>> NextRedo(const Workspace& ws,
                                            const std::vector<HistoryEntry>& entries, SlotId slot);

// What an undo or redo tells when the slot's files changed outside the
// program since its latest change (the game, a text editor): an undo then
// would throw that away, so it is refused unless forced.
struct Refusal {
  std::vector<std::string> changed;     // stored names, since the latest change
  std::vector<ChangedBetween> between;  // between two changes made after the one stepped to
  std::vector<std::string> differences;

  bool refused() const { return !changed.empty() || !between.empty(); }
};

// What changed outside, and when, in a player's words: "yourfed.pw1 changed
// outside the program since the latest change of save1", each file changed
// between two later changes with the times of both.
std::string OutsideChangesSaid(const Refusal& refused, SlotId slot);

// Undoes (or redoes) the latest change of `slot`; `refused` is filled when
// the files changed outside since and `force` is not given. Gives the words
// of the step done, or nothing when there was none to do.
Result<std::optional<std::string>> UndoChange(const Workspace& ws, SlotId slot, bool force,
                                              Refusal& refused,
                                              const HistoryClock& clock = LocalTimeText);
Result<std::optional<std::string>> RedoChange(const Workspace& ws, SlotId slot, bool force,
                                              Refusal& refused,
                                              const HistoryClock& clock = LocalTimeText);

// Puts the slot of the entry (or backup) `name` back as it was before that
// change; the restore is itself an entry, and can be undone.
Status RestoreTo(const Workspace& ws, std::string_view name,
                 const HistoryClock& clock = LocalTimeText);

}  // namespace pwedit
