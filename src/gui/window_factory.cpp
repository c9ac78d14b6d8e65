/*
 * Turns a window kind into a new Qt window on its logic, by searching a table built at compile
 * time from a single list of window types. Each row pairs the kind of a window's logic with the
 * function that makes that window. The static_asserts hold the list against the window table and
 * check the showRecord overrides, so a mismatch stops the build instead of surfacing at run time.
 */
#include "gui/window_factory.h"

#include <array>
#include <type_traits>

#include "gui/alter_ego_window.h"
#include "gui/check_save_window.h"
#include "gui/export_import_window.h"
#include "gui/fed_settings_window.h"
#include "gui/feud_editor_window.h"
#include "gui/folder_chooser_window.h"
#include "gui/injury_clinic_window.h"
#include "gui/managers_editor_window.h"
#include "gui/name_conflict_window.h"
#include "gui/reorder_window.h"
#include "gui/report_window.h"
#include "gui/roster_editor_window.h"
#include "gui/roster_table_window.h"
#include "gui/titles_editor_window.h"
#include "gui/trading_screen_window.h"
#include "start/window_table.h"

namespace pwedit::gui {

namespace {

template <class Window>
TaskWindow* Make(WindowContext context) {
  // No parent is passed, so the caller owns the window; WindowManager has it delete itself on
  // close.
  return new Window(typename Window::Logic(std::move(context)));
}

// A window declares showRecord exactly where its logic selects a record it
// is asked to show: one forgotten would open on no record.
template <class Window>
constexpr bool kLogicShowsRecords = requires(typename Window::Logic& logic,
                                             const RecordToShow& record) {
  logic.ShowRecord(record);
};
// The type of &Window::showRecord names the class that declares it, so a merely inherited one
// names the base class and compares false.
template <class Window>
constexpr bool kDeclaresShowRecord =
    std::is_same_v<decltype(&Window::showRecord), Outcome (Window::*)(const RecordToShow&)>;
template <class Window>
constexpr bool ShowsAsItsLogic = kLogicShowsRecords<Window> == kDeclaresShowRecord<Window>;

struct FactoryRow {
  WindowKind kind;
  TaskWindow* (*make)(WindowContext context);
};

// Every Qt window, each naming the logic it binds.
template <class... Window>
struct QtWindows {
  static constexpr std::array<FactoryRow, sizeof...(Window)> rows{
      FactoryRow{KindOf<typename Window::Logic>(), &Make<Window>}...};
  // Each match adds 1: a logic no window binds gives 0, one listed twice gives 2.
  template <class Logic>
  static constexpr int bindings = (0 + ... + (std::is_same_v<typename Window::Logic, Logic>));
  static constexpr bool eachOfTheTable = (kDeclared<typename Window::Logic> && ...);
  static constexpr bool showsWhatItsLogicShows = (ShowsAsItsLogic<Window> && ...);
};

using Factory = QtWindows<RosterEditorWindow, InjuryClinicWindow, FolderChooserWindow,
                          TitlesEditorWindow, ReorderWindow, ExportImportWindow, NameConflictWindow,
                          ReportWindow, FedSettingsWindow, ManagersEditorWindow, FeudEditorWindow,
                          TradingScreenWindow, AlterEgoWindow, CheckSaveWindow, RosterTableWindow>;

// The unnamed parameter only lets the compiler deduce Logic from the table; this finds entries
// without a window, which eachOfTheTable cannot.
template <class... Logic>
constexpr bool EachBoundOnce(WindowList<Logic...>) {
  return ((Factory::bindings<Logic> == 1) && ...);
}

static_assert(Factory::eachOfTheTable, "every Qt window binds a window of the window table");
static_assert(EachBoundOnce(Windows{}), "every window of the window table has one Qt window");
static_assert(Factory::showsWhatItsLogicShows,
              "a Qt window shows the record its logic is asked to show, and only then");

}  // namespace

TaskWindow* MakeWindow(WindowKind kind, WindowContext context) {
  for (const FactoryRow& row : Factory::rows) {
    // The context is moved only for the matching row, and the loop ends there.
    if (row.kind == kind) return row.make(std::move(context));
  }
  return nullptr;
}

}  // namespace pwedit::gui
