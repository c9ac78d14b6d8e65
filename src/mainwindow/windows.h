#pragma once
// The editor's windows in one table: each window's form name, how it gets
// its save slot, and whether a change of slot closes it.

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

const WindowInfo& InfoOf(WindowKind kind);
const std::vector<WindowInfo>& AllWindows();

// The windows that a change of slot closes.
std::vector<WindowKind> SlotWindows();

}  // namespace pwedit
