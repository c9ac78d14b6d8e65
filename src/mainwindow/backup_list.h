#pragma once
// The "Backups" entry of the main window: the backups kept, newest first,
// and putting one back after a question. Putting a slot back closes every
// window that shows a slot's files and loads the main window again.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/backups.h"
#include "mainwindow/outcome.h"

namespace pwedit {

inline constexpr std::string_view kBackupsCaption = "Backups";
inline constexpr std::string_view kRestoreCaption = "Restore";
inline constexpr std::string_view kRestoreTitle = "Restore a backup";

class BackupList {
 public:
  explicit BackupList(Workspace ws, BackupClock clock = LocalTimeNow);

  // Reads the backups afresh; nothing is chosen after it.
  Outcome ListBackups();
  // The user chose the row `index`, or none.
  void ChooseBackup(std::optional<int> index);
  // Asks whether to put the chosen backup back, and does so on yes.
  Outcome RestoreChosen();

  // One line per backup: its slot, time, size and name.
  const std::vector<std::string>& rows() const { return rows_; }
  std::optional<int> chosen() const { return chosen_; }

 private:
  Outcome restore(const Backup& backup);

  Workspace ws_;
  BackupClock clock_;
  std::vector<Backup> backups_;
  std::vector<std::string> rows_;
  std::optional<int> chosen_;
};

}  // namespace pwedit
