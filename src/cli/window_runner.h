#pragma once
// How a command runs a window: the logic of the window, built from the same
// context the desktop program builds it from, on the command's slot as if
// the main window had that slot chosen.

#include "cli/command_context.h"
#include "exchange/export_import.h"
#include "exchange/name_conflict.h"
#include "federation/fed_settings_editor.h"
#include "federation/feud_editor.h"
#include "federation/managers_editor.h"
#include "federation/titles_editor.h"
#include "framework/window_context.h"
#include "reorder/roster_reorder.h"
#include "report/report_screen.h"
#include "roster/injury_clinic.h"
#include "roster/roster_editor.h"
#include "trading/alter_ego_editor.h"
#include "trading/trading_screen.h"

namespace pwedit::cli {

// One row per window the command line runs: its logic and its kind.
constexpr WindowKind WindowOf(const RosterEditor*) { return WindowKind::RosterEditor; }
constexpr WindowKind WindowOf(const InjuryClinic*) { return WindowKind::InjuryClinic; }
constexpr WindowKind WindowOf(const ExportImport*) { return WindowKind::ExportImport; }
constexpr WindowKind WindowOf(const NameConflict*) { return WindowKind::NameConflict; }
constexpr WindowKind WindowOf(const RosterReorder*) { return WindowKind::RosterReorder; }
constexpr WindowKind WindowOf(const ReportScreen*) { return WindowKind::ReportSettings; }
constexpr WindowKind WindowOf(const TradingScreen*) { return WindowKind::TradingScreen; }
constexpr WindowKind WindowOf(const AlterEgoEditor*) { return WindowKind::AlterEgoEditor; }
constexpr WindowKind WindowOf(const FedSettingsEditor*) { return WindowKind::FedEditor; }
constexpr WindowKind WindowOf(const ManagersEditor*) { return WindowKind::ManagersEditor; }
constexpr WindowKind WindowOf(const TitlesEditor*) { return WindowKind::TitlesEditor; }
constexpr WindowKind WindowOf(const FeudEditor*) { return WindowKind::FeudEditor; }

// Runs `use` on the logic of the window opened with `args`.
template <class Logic, class Use>
int WithWindow(CommandContext& ctx, Use use, WindowArgs args = {}) {
  CurrentSlot current;
  current.set(ctx.slot);
  RandomSource random;
  random.seedFromTimeOfDay();
  Logic logic(ContextFor(WindowOf(static_cast<const Logic*>(nullptr)), ctx.workspace, current,
                         random, std::move(args)));
  return use(logic);
}

}  // namespace pwedit::cli
