#pragma once
// The "Backups" entry of the main window: the history's entries, newest
// first, and putting the slot back as it was before one, after a question.
// Putting a slot back closes every window that shows a slot's files and
// loads the main window again.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/history_store.h"
#include "mainwindow/outcome.h"

namespace pwedit {

inline constexpr std::string_view kBackupsCaption = "Backups";
inline constexpr std::string_view kRestoreCaption = "Restore";
inline constexpr std::string_view kRestoreTitle = "Restore a backup";

class BackupList {
 public:
  // `mayLeave` asks every window holding edits not applied whether it may
  // show other files (as a reload of the main window does): false writes
  // nothing.
  explicit BackupList(Workspace ws, std::function<bool()> mayLeave = nullptr,
                      HistoryClock clock = LocalTimeText);

  // Reads the backups afresh; nothing is chosen after it.
  Outcome ListBackups();
  // The user chose the row `index`, or none.
  void ChooseBackup(std::optional<int> index);
  // Asks whether to put the chosen backup back, and does so on yes.
  Outcome RestoreChosen();

  // One line per entry: its number, time, slot and what changed.
  const std::vector<std::string>& rows() const { return rows_; }
  std::optional<int> chosen() const { return chosen_; }

 private:
  Outcome restore(const HistoryEntry& entry);

  Workspace ws_;
  std::function<bool()> mayLeave_;
  HistoryClock clock_;
  std::vector<HistoryEntry> backups_;
  std::vector<std::string> rows_;
  std::optional<int> chosen_;
};

}  // namespace pwedit
