#pragma once
// The editor's task windows in one table: each window's form name, how it
// gets its save slot, and whether a change of slot closes it. The table is
// indexed by the window's kind, so no kind can miss its row.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace pwedit {

enum class WindowKind {
  RosterEditor,
  ManagersEditor,
  InjuryClinic,
  TitlesEditor,
  ExportImport,
  FeudEditor,
  TradingScreen,
  RosterReorder,
  FedEditor,
  FolderChooser,
  ReportSettings,
  AlterEgoEditor,
  NameConflict,
};

inline constexpr std::size_t kWindowKindCount = 13;

// How a window learns the slot it works on.
enum class SlotBinding {
  None,               // works on no slot
  CopyOnLoad,         // copies the main window's slot when it loads, keeps the copy
  ReadEachOperation,  // reads the main window's slot at every operation
};

struct WindowInfo {
  WindowKind kind;
  std::string_view formName;  // the window's object name
  SlotBinding binding;
  bool closesOnSlotChange;
};

namespace window_table_rows {
using enum SlotBinding;
using enum WindowKind;
// One row per window, in the order of WindowKind. A window that copies its
// slot keeps working on that copy; one that reads at each operation follows
// the main window.
inline constexpr std::array<WindowInfo, kWindowKindCount> kRows = {{
    {RosterEditor, "save", ReadEachOperation, true},
    {ManagersEditor, "mansave", ReadEachOperation, true},
    {InjuryClinic, "doctor", CopyOnLoad, true},
    {TitlesEditor, "titles", CopyOnLoad, true},
    {ExportImport, "impsave", CopyOnLoad, true},
    {FeudEditor, "fuededit", ReadEachOperation, true},
    {TradingScreen, "traderos", CopyOnLoad, false},
    {RosterReorder, "reorder", ReadEachOperation, false},
    {FedEditor, "fededit", CopyOnLoad, false},
    {FolderChooser, "pathfind", None, false},
    {ReportSettings, "html22", ReadEachOperation, true},
    {AlterEgoEditor, "alterego", CopyOnLoad, false},
    {NameConflict, "yesno", None, false},
}};

constexpr bool EveryRowAtItsKind() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (static_cast<std::size_t>(kRows[i].kind) != i || kRows[i].formName.empty()) return false;
  }
  return true;
}
static_assert(EveryRowAtItsKind(), "each window's row stands at the index of its kind");
}  // namespace window_table_rows

constexpr const WindowInfo& InfoOf(WindowKind kind) {
  return window_table_rows::kRows[static_cast<std::size_t>(kind)];
}

inline constexpr const std::array<WindowInfo, kWindowKindCount>& AllWindows() {
  return window_table_rows::kRows;
}

// The windows that a change of slot closes.
std::vector<WindowKind> SlotWindows();
// The windows that read the main window's slot at each operation and stay
// open when it changes: they go on with the new slot.
std::vector<WindowKind> SlotFollowers();

}  // namespace pwedit
