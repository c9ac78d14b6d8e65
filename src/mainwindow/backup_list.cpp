/*
 * Turns the workspace's backups into text rows, keeps the chosen row's index and restores that
 * backup after a yes. Rows and backups share one order, so an index fits both, and each listing
 * drops the choice. The restore itself runs only from the question's answer.
 */
#include "mainwindow/backup_list.h"

#include "gamedata/change.h"

namespace pwedit {

namespace {

std::string RowOf(const Backup& backup) {
  return backup.slot.name() + "   " + backup.time + "   " + std::to_string(backup.size) +
         " bytes   (" + backup.name + ")";
}

// Every window that shows the files of a slot: all but the folder chooser.
std::vector<WindowKind> WindowsOnSlots() {
  std::vector<WindowKind> kinds;
  for (const WindowInfo& info : AllWindows()) {
    if (info.kind != WindowKind::FolderChooser) kinds.push_back(info.kind);
  }
  return kinds;
}

}  // namespace

BackupList::BackupList(Workspace ws, BackupClock clock)
    : ws_(std::move(ws)), clock_(std::move(clock)) {}

Outcome BackupList::ListBackups() {
  chosen_.reset();
  backups_.clear();
  rows_.clear();
  PW_ASSIGN(backups_, pwedit::ListBackups(ws_));
  for (const Backup& backup : backups_) rows_.push_back(RowOf(backup));
  if (backups_.empty()) {
    return Outcome().warn("No backups yet: one is made before the first change of each slot.");
  }
  return {};
}

void BackupList::ChooseBackup(std::optional<int> index) {
  // With three backups, 0 to 2 are kept, while -1 or 3 becomes no choice. The sign is tested
  // before the cast, which would turn -1 into a huge number.
  if (index && (*index < 0 || static_cast<std::size_t>(*index) >= backups_.size())) index.reset();
  chosen_ = index;
}

Outcome BackupList::RestoreChosen() {
  if (!chosen_) return Fail("Choose a backup to restore.");
  // A copy, so the answer restores the backup the question named even if the list is read again
  // meanwhile.
  const Backup backup = backups_[static_cast<std::size_t>(*chosen_)];
  const std::string question = "Put " + backup.slot.name() + " back as it was at " + backup.time +
                               "? The slot as it is now is backed up first, and the windows "
                               "open on the game close.";
  return Outcome().then(
      AskYesNo{std::string(kRestoreTitle), question, [this, backup](bool yes) -> Outcome {
                 if (!yes) return {};
                 return restore(backup);
               }});
}

Outcome BackupList::restore(const Backup& backup) {
  {
    // The inner block ends `change` before the list is read again.
    PW_ASSIGN(const Change change, BeginChange(ws_));
    PW_TRY(RestoreBackup(ws_, backup.name, clock_()));
  }
  Outcome done = ListBackups();
  return std::move(done).then(CloseWindows{WindowsOnSlots()}).then(ReloadMainWindow{});
}

}  // namespace pwedit
