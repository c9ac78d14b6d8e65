// alterego list, alterego lookup NAME: the editor's own alter egos
// (alterego.dat in the working folder).

#include <memory>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "gamedata/alterego_file.h"

namespace pwedit::cli {

void RegisterAlterEgoCommands(CommandTable& table) {
  CLI::App* alterEgo =
      table.group(table.app(), "alterego",
                  "The alter egos in alterego.dat of the working folder: list, lookup NAME");
  table.add(*alterEgo, "list", "Print the wrestler's name of every entry, in file order",
            [](CommandContext& ctx) {
              auto names = ListAlterEgoNames(ctx.workspace);
              if (!names) return ctx.fail(names.error());
              ctx.list(*names);
              return kExitOk;
            });

  auto name = std::make_shared<std::string>();
  CLI::App* lookup = table.add(
      *alterEgo, "lookup", "Print the alter ego of the last entry for NAME, or \"no\"",
      [name](CommandContext& ctx) {
        auto found = LookupAlterEgo(ctx.workspace, *name);
        if (!found) return ctx.fail(found.error());
        ctx.out << *found << '\n';
        return kExitOk;
      });
  AddNameArgument(*lookup, *name, "The wrestler's name, exactly as stored");
}

}  // namespace pwedit::cli
