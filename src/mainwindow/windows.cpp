#include "mainwindow/windows.h"

#include <algorithm>

namespace pwedit {

namespace {

using enum SlotBinding;

// One row per window. A window that copies its slot keeps working on that
// copy; one that reads at each operation follows the main window.
const std::vector<WindowInfo> kWindows = {
    {WindowKind::RosterEditor, "save", ReadEachOperation, true},
    {WindowKind::ManagersEditor, "mansave", ReadEachOperation, true},
    {WindowKind::InjuryClinic, "doctor", CopyOnLoad, true},
    {WindowKind::TitlesEditor, "titles", CopyOnLoad, true},
    {WindowKind::ExportImport, "impsave", CopyOnLoad, true},
    {WindowKind::FeudEditor, "fuededit", ReadEachOperation, true},
    {WindowKind::TradingScreen, "traderos", CopyOnLoad, false},
    {WindowKind::RosterReorder, "reorder", ReadEachOperation, false},
    {WindowKind::FedEditor, "fededit", CopyOnLoad, false},
    {WindowKind::FolderChooser, "pathfind", None, false},
    {WindowKind::ReportSettings, "html22", ReadEachOperation, true},
    {WindowKind::AlterEgoEditor, "alterego", CopyOnLoad, false},
    {WindowKind::NameConflict, "yesno", None, false},
};

}  // namespace

const std::vector<WindowInfo>& AllWindows() { return kWindows; }

const WindowInfo& InfoOf(WindowKind kind) {
  const auto found = std::find_if(kWindows.begin(), kWindows.end(),
                                  [kind](const WindowInfo& info) { return info.kind == kind; });
  // Every kind has its row; the first row stands in should the table ever miss one.
  return found == kWindows.end() ? kWindows.front() : *found;
}

std::vector<WindowKind> SlotWindows() {
  std::vector<WindowKind> kinds;
  for (const WindowInfo& info : kWindows) {
    if (info.closesOnSlotChange) kinds.push_back(info.kind);
  }
  return kinds;
}

}  // namespace pwedit
