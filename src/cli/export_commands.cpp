// export NAME: a wrestler of the roster to NAME.pwe in the working folder,
// through the export screen.

#include <memory>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "cli/window_runner.h"
#include "exchange/export_import.h"

namespace pwedit::cli {

void RegisterExportCommands(CommandTable& table) {
  auto name = std::make_shared<std::string>();
  CLI::App* exported = table.add(
      table.app(), "export",
      "Write every roster wrestler named NAME to NAME.pwe in the working folder",
      [name](CommandContext& ctx) {
        // The screen is not loaded: the roster is read once, and no list of
        // its names is held.
        return WithWindow<ExportImport>(ctx, [&](ExportImport& screen) {
          const Outcome exported = screen.ExportWrestlerNamed(*name);
          if (exported.ok()) return kExitOk;
          return ctx.fail(exported.status().error() + CaseHint(RosterCaseTwin(ctx, *name)));
        });
      });
  AddNameArgument(*exported, *name, "The wrestler's name, exactly as stored");
}

}  // namespace pwedit::cli
