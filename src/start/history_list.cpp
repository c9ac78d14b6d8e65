/*
 * Lists the history, tells what restoring an entry would change, and restores it after a question.
 * ListBackups fills rows_ for the table and backups_ for the work, index for index, and chosen_
 * points into both. A restore goes from RestoreChosen through the question to restore, which ends
 * by listing afresh and asking for windows to close and the main window to reload.
 */
#include "start/history_list.h"

#include "gamedata/change.h"
#include "gamedata/history_actions.h"
#include "start/window_table.h"

namespace pwedit {

namespace {

// Every window that shows the files of a slot: all but the folder chooser.
std::vector<WindowKind> WindowsOnSlots() {
  std::vector<WindowKind> kinds;
  for (WindowKind kind : AllWindows()) {
    if (kind != KindOf<FolderChooser>()) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace

HistoryList::HistoryList(Workspace ws, std::function<bool()> mayLeave, HistoryClock clock)
    : ws_(std::move(ws)), mayLeave_(std::move(mayLeave)), clock_(std::move(clock)) {}

Outcome HistoryList::ListBackups() {
  // Emptied before anything can fail, so a failed read leaves an empty list and no choice pointing
  // into old rows.
  chosen_.reset();
  backups_.clear();
  rows_.clear();
  PW_ASSIGN(const Change change, BeginChange(ws_));
  PW_TRY(FinishInterruptedRestore(ws_));
  PW_ASSIGN(const std::vector<HistoryEntry> entries, ReadHistory(ws_));
  // Walks from the back, as the newest entry is last: three entries give 2, 1, 0, and none skips
  // the loop. WhatOf gets the index in `entries`, not the row's. Where it fails, its error becomes
  // the row's text and the other rows are still listed.
  for (std::size_t i = entries.size(); i-- > 0;) {
    const auto what = WhatOf(ws_, entries, i);
    rows_.push_back({entries[i].time, entries[i].slot.name(), what ? *what : what.error()});
    backups_.push_back(entries[i]);
  }
  if (backups_.empty()) {
    return Outcome().warn("No history yet: an entry is made before every change.");
  }
  return {};
}

std::vector<std::string> HistoryList::ChosenDifferences() const {
  if (!chosen_) return {};
  // In range without a test here: ChooseBackup admits valid indexes only, and ListBackups drops
  // the choice before it empties the list.
  const HistoryEntry& entry = backups_[static_cast<std::size_t>(*chosen_)];
  if (entry.damaged()) return {"Entry " + entry.name + " is damaged: " + entry.damage + "."};
  auto change = BeginChange(ws_);
  if (!change) return {change.error()};
  const auto difference = RestoreDifference(ws_, entry);
  if (!difference) return {difference.error()};
  std::vector<std::string> lines = DifferenceLines(*difference);
  if (lines.empty()) return {"Restoring entry " + entry.name + " changes nothing."};
  lines.insert(lines.begin(), "Restoring entry " + entry.name + " would change:");
  return lines;
}

void HistoryList::ChooseBackup(std::optional<int> index) {
  // With three entries 0 to 2 are kept; -1 or 3 counts as choosing nothing.
  if (index && (*index < 0 || static_cast<std::size_t>(*index) >= backups_.size())) index.reset();
  chosen_ = index;
}

Outcome HistoryList::RestoreChosen() {
  if (!chosen_) return Fail("Choose an entry to restore.");
  // A copy, which the question's callback copies again: the list may be read anew before the
  // answer comes, and restore itself empties backups_ through ListBackups.
  const HistoryEntry entry = backups_[static_cast<std::size_t>(*chosen_)];
  const std::string question = "Put " + entry.slot.name() + " back as it was before entry " +
                               entry.name + " (" + entry.time +
                               ")? The restore is itself kept in the history, and the windows "
                               "open on the game close.";
  return Outcome().then(
      AskYesNo{std::string(kRestoreTitle), question, [this, entry](bool yes) -> Outcome {
                 if (!yes) return {};
                 return restore(entry);
               }});
}

Outcome HistoryList::restore(const HistoryEntry& entry) {
  // The windows' edits are applied or dropped first; after Cancel they
  // stay, and nothing is written.
  if (mayLeave_ && !mayLeave_()) {
    return Outcome().warn("Nothing was restored: a window keeps its edits not applied.");
  }
  {
    // The block ends this change before ListBackups begins its own.
    PW_ASSIGN(const Change change, BeginChange(ws_));
    PW_TRY(RestoreTo(ws_, entry.name, clock_));
  }
  Outcome done = ListBackups();
  return std::move(done).then(CloseWindows{WindowsOnSlots()}).then(ReloadMainWindow{});
}

}  // namespace pwedit
