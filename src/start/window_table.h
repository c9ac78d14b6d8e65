#pragma once
// The window table: every window of the editor, each by the logic class
// that declares its row (form name, slot binding, whether a slot change
// closes it, title). The desktop program builds its factory from this list
// and checks it against its own list of Qt windows, and the command line
// runs only the windows listed here, so a window missing here, or a Qt
// class missing for one listed, does not compile.

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

#include "check/check_save.h"
#include "exchange/export_import.h"
#include "exchange/name_conflict.h"
#include "federation/fed_settings_editor.h"
#include "federation/feud_editor.h"
#include "federation/managers_editor.h"
#include "federation/titles_editor.h"
#include "framework/window_kind.h"
#include "gamefolder/folder_chooser.h"
#include "reorder/roster_reorder.h"
#include "report/report_screen.h"
#include "roster/injury_clinic.h"
#include "roster/roster_editor.h"
#include "roster/roster_table.h"
#include "trading/alter_ego_editor.h"
#include "trading/trading_screen.h"

namespace pwedit {

template <class... Logic>
struct WindowList {
  static constexpr std::array<WindowKind, sizeof...(Logic)> kinds{KindOf<Logic>()...};
  template <class Some>
  static constexpr bool has = (std::is_same_v<Some, Logic> || ...);
};

// One line per window.
using Windows =
    WindowList<RosterEditor, ManagersEditor, InjuryClinic, TitlesEditor, ExportImport, FeudEditor,
               TradingScreen, RosterReorder, FedSettingsEditor, FolderChooser, ReportScreen,
               AlterEgoEditor, NameConflict, CheckSave, RosterTable>;

template <class Logic>
inline constexpr bool kDeclared = Windows::has<Logic>;

constexpr const auto& AllWindows() { return Windows::kinds; }

namespace window_table_checks {
// Windows are told apart by their form names (and ordered by them).
constexpr bool EveryRowWhole() {
  const auto& kinds = AllWindows();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const WindowInfo& info = kinds[i].info();
    if (info.formName.empty() || info.title.empty()) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kinds[j].info().formName == info.formName) return false;
    }
  }
  return true;
}
static_assert(EveryRowWhole(), "each window has a form name of its own and a title");
}  // namespace window_table_checks

// The windows that a change of slot closes.
std::vector<WindowKind> SlotWindows();
// The windows that read the main window's slot at each operation and stay
// open when it changes: they go on with the new slot.
std::vector<WindowKind> SlotFollowers();

}  // namespace pwedit
