#pragma once
// The Check Save window: the findings of the main window's slot grouped by
// file, a filter by severity, the safe fix of one finding or of all, each
// one undoable change, and the check made again after every change.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "check/slot_check.h"
#include "framework/outcome.h"
#include "framework/window_context.h"

namespace pwedit {

inline constexpr std::string_view kCheckSaveTitle = "Check Save";
inline constexpr std::string_view kFixCaption = "Fix";
inline constexpr std::string_view kFixAllCaption = "Fix all safe";
inline constexpr std::string_view kShowCaption = "Show";
inline constexpr std::string_view kCloseCaption = "Close";

// "2 errors, 1 warning in this save": the main window's status line.
std::string CheckCountsLine(const SlotCheck& check);

class CheckSave {
 public:
  static constexpr WindowInfo kWindow{"checksave", SlotBinding::ReadEachOperation, false,
                                      "Check Save"};
  explicit CheckSave(WindowContext context);

  // Checks the main window's slot.
  Outcome CheckSlotFiles();
  // The files changed, here or elsewhere: checked again, the selection
  // kept on the same finding where it is still found.
  Outcome RecheckSlotFiles();
  // Shows or hides the findings of a severity.
  void ShowSeverity(Severity severity, bool shown);
  bool shows(Severity severity) const { return shown_[static_cast<std::size_t>(severity)]; }
  // The findings shown, in the order of their files.
  const std::vector<const Finding*>& rows() const { return rows_; }
  void Select(std::optional<std::size_t> row) { selected_ = row; }
  std::optional<std::size_t> selected() const { return selected_; }
  const Finding* selectedFinding() const;
  // The selected finding's safe fix, as one change; a wrestler in two
  // federations that no trade put there asks which copy to keep. The
  // finding that then stands in its row is selected, so the keys go on
  // from where they were.
  Outcome FixSelected();
  // Every safe fix of the slot, as one change.
  Outcome FixAllSafe();
  bool canFix() const;
  bool anySafe() const;
  const SlotCheck& check() const { return check_; }
  SlotId slot() const { return context_.slot.slot(); }

 private:
  Outcome recheck(bool keepSelection);
  // Checked again, the finding at `row` (or the last) selected.
  Outcome recheckOnFrom(std::size_t row);
  void filter();
  Outcome keepCopy(const Finding& finding, TradeFed keep);

  WindowContext context_;
  SlotCheck check_;
  std::array<bool, 3> shown_{true, true, true};
  std::vector<const Finding*> rows_;
  std::optional<std::size_t> selected_;
};

}  // namespace pwedit
