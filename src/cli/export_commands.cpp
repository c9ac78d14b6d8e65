// export NAME: a wrestler of the roster to NAME.pwe in the working folder.

#include <memory>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "gamedata/export_file.h"

namespace pwedit::cli {

void RegisterExportCommands(CommandTable& table) {
  auto name = std::make_shared<std::string>();
  CLI::App* exported = table.add(
      table.app(), "export",
      "Write every roster wrestler named NAME to NAME.pwe in the working folder",
      [name](CommandContext& ctx) {
        auto written = ExportWrestler(ctx.workspace, ctx.slot, *name);
        return written ? kExitOk : ctx.fail(written.error());
      });
  AddNameArgument(*exported, *name, "The wrestler's name, exactly as stored");
}

}  // namespace pwedit::cli
