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
  // What the window is, its title where the game's form gives no caption.
  std::string_view title;
};

// After a window's title, where the form gives none, so the desktop's
// list of windows tells them apart from other programs'.
inline constexpr std::string_view kProgramName = "pwedit";

namespace window_table_rows {
using enum SlotBinding;
using enum WindowKind;
// One row per window, in the order of WindowKind. A window that copies its
// slot keeps working on that copy; one that reads at each operation follows
// the main window.
inline constexpr std::array<WindowInfo, kWindowKindCount> kRows = {{
    {RosterEditor, "save", ReadEachOperation, true, "Roster Editor"},
    {ManagersEditor, "mansave", ReadEachOperation, true, "Managers"},
    {InjuryClinic, "doctor", CopyOnLoad, true, "Injury Clinic"},
    {TitlesEditor, "titles", CopyOnLoad, true, "Titles"},
    {ExportImport, "impsave", CopyOnLoad, true, "Export and Import"},
    {FeudEditor, "fuededit", ReadEachOperation, true, "Fued Editor"},
    {TradingScreen, "traderos", CopyOnLoad, false, "Trading"},
    {RosterReorder, "reorder", ReadEachOperation, false, "Reorder Roster"},
    {FedEditor, "fededit", CopyOnLoad, false, "Fed Edit"},
    {FolderChooser, "pathfind", None, false, "Game Folder"},
    {ReportSettings, "html22", ReadEachOperation, true, "HTML Roster"},
    {AlterEgoEditor, "alterego", CopyOnLoad, false, "Alter Egos"},
    {NameConflict, "yesno", None, false, "Name Conflict"},
}};

constexpr bool EveryRowAtItsKind() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (static_cast<std::size_t>(kRows[i].kind) != i || kRows[i].formName.empty() ||
        kRows[i].title.empty()) {
      return false;
    }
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
