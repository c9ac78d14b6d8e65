#pragma once
// The "History" window of the main window's menu bar: the history's
// entries, newest first (when, slot, what), what restoring the chosen one
// would change, and "Restore to here": the slot put back as it was before
// that change, after a question. Putting a slot back closes every window
// that shows a slot's files and loads the main window again.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/outcome.h"
#include "gamedata/history_store.h"

namespace pwedit {

inline constexpr std::string_view kHistoryCaption = "History";
inline constexpr std::string_view kRestoreCaption = "Restore to here";
inline constexpr std::string_view kRestoreTitle = "Restore to here";

// One entry as the History window's table shows it.
struct HistoryRow {
  std::string when;  // "2027-01-02 20:55:01"
  std::string slot;  // "save1"
  std::string what;  // "Trade: Big Lenny Boulder, ECW to WWF"
};

class HistoryList {
 public:
  // `mayLeave` asks every window holding edits not applied whether it may
  // show other files (as a reload of the main window does): false writes
  // nothing.
  explicit HistoryList(Workspace ws, std::function<bool()> mayLeave = nullptr,
                       HistoryClock clock = LocalTimeText);

  // Reads the backups afresh; nothing is chosen after it.
  Outcome ListBackups();
  // The user chose the row `index`, or none.
  void ChooseBackup(std::optional<int> index);
  // Asks whether to put the chosen backup back, and does so on yes.
  Outcome RestoreChosen();

  // One row per entry, newest first.
  const std::vector<HistoryRow>& rows() const { return rows_; }
  // What restoring the chosen entry would change, a line each; nothing
  // chosen, nothing.
  std::vector<std::string> ChosenDifferences() const;
  std::optional<int> chosen() const { return chosen_; }

 private:
  Outcome restore(const HistoryEntry& entry);

  Workspace ws_;
  std::function<bool()> mayLeave_;
  HistoryClock clock_;
  std::vector<HistoryEntry> backups_;
  std::vector<HistoryRow> rows_;
  std::optional<int> chosen_;
};

}  // namespace pwedit
