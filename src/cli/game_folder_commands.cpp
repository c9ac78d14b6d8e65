// path, path set FOLDER, slots: the game folder and its save slots.

#include <memory>

#include "cli/commands.h"
#include "gamedata/game_folder.h"

namespace pwedit::cli {

void RegisterPathCommands(CommandTable& table) {
  CLI::App* path = table.add(table.app(), "path", "Print the game folder (line 1 of options.dat)",
                             [](CommandContext& ctx) {
                               // The reader's own error text is passed on here, while `slots`
                               // gives one fixed message.
                               auto folder = ReadGamePath(ctx.workspace);
                               if (!folder) return ctx.fail(folder.error());
                               ctx.out << *folder << '\n';
                               return kExitOk;
                             });
  // Filled when the line is parsed, after this function has returned; the callback shares
  // ownership so the string is still there.
  auto folder = std::make_shared<std::string>();
  CLI::App* set = table.add(
      *path, "set", "Remember FOLDER as the game folder",
      [folder](CommandContext& ctx) { return ctx.check(WriteGamePath(ctx.workspace, *folder)); });
  set->add_option("FOLDER", *folder, "The game's installation folder")->required();
}

// The folder is read first because the titles are looked up in it. Each result is tested before it
// is dereferenced, and a failure of either ends the command with the same message, before any
// title is printed.
void RegisterSlotCommands(CommandTable& table) {
  table.add(table.app(), "slots", "Print the titles of the four save slots",
            [](CommandContext& ctx) {
              auto folder = ReadGamePath(ctx.workspace);
              if (!folder) return ctx.fail("Path is incorrect.");
              auto titles = ReadSlotTitles(ctx.workspace, *folder);
              if (!titles) return ctx.fail("Path is incorrect.");
              ctx.listLines(*titles);
              return kExitOk;
            });
}

}  // namespace pwedit::cli
