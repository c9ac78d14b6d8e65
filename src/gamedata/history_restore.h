#pragma once
// Putting a slot back as an entry of the history keeps it, all or nothing
// across the slot's files. Every target is checked first, the slot as it is
// now is recorded (so the restore can be undone), every new file is written
// beside its target, and only then are they renamed in, one after the
// other. A failure part-way puts back what was renamed in; a crash part-way
// is finished or rolled back by the next run of either program from a small
// journal (history/restore.journal), so the slot is wholly as it was or
// wholly as the entry keeps it.
//
// What is put back: every file of the slot the entry holds, the slot's own
// line of saveslots.pw1, alterego.dat, and options.dat but for its first
// line (the game folder stays the one in use). A file the entry does not
// hold stays as it is.

#include <string>
#include <vector>

#include "gamedata/history_store.h"

namespace pwedit {

inline constexpr std::string_view kRestoreJournal = "restore.journal";

// Puts `entry` back into its slot, recording the slot as it is now first
// under `label`. Refuses a damaged entry before anything is written.
Status RestoreEntry(const Workspace& ws, const HistoryEntry& entry, const EntryLabel& label,
                    const HistoryClock& clock = LocalTimeText);

// Finishes a restore a crash cut off part-way (every new file was on disk:
// the rest are renamed in) or rolls it back (it was putting back what it had
// renamed in, or not all new files were written); nothing when there is no
// journal. Every change and every listing of the history runs it first.
Status FinishInterruptedRestore(const Workspace& ws);

// The stored names of the files whose versions now differ from what the
// history noted once its latest change of `slot` was made: the files
// changed outside the program since (all of them when nothing was noted).
Result<std::vector<std::string>> ChangedSince(const Workspace& ws,
                                              const std::vector<HistoryEntry>& entries,
                                              SlotId slot);

// The stored names of the files of `target`'s slot that something else
// than the program changed between two of the slot's changes made after
// `target` (the game played, a text editor): what the history noted once
// one change was made differs from what the next one found. A step back to
// `target` would undo that too. A file the slots share counts only where no
// other slot's change came between, for that one may have changed it; a
// change whose end was never noted, or an entry pruned between, tells
// nothing.
struct ChangedBetween {
  std::string stored;
  std::string afterTime;   // the change whose end was noted
  std::string beforeTime;  // the next change, which found the file otherwise
};
// Each file once, at the first two changes it was found changed between.
std::vector<ChangedBetween> ChangedOutsideAfter(const std::vector<HistoryEntry>& entries,
                                                const HistoryEntry& target);

}  // namespace pwedit
