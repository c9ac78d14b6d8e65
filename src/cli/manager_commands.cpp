// managers list: the managers of the slot's federation.

#include "cli/commands.h"
#include "gamedata/managers_file.h"

namespace pwedit::cli {

void RegisterManagerCommands(CommandTable& table) {
  CLI::App* managers =
      table.group(table.app(), "managers", "The managers of the player's federation: list");
  table.add(*managers, "list", "Print the name of every manager, in file order",
            [](CommandContext& ctx) {
              auto entries = ReadManagers(ctx.workspace, ctx.slot);
              if (!entries) return ctx.fail(entries.error());
              for (const ManagerEntry& entry : *entries) ctx.out << entry.managerName << '\n';
              return kExitOk;
            });
}

}  // namespace pwedit::cli
