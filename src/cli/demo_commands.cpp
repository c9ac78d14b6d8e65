// demo DIR: writes the invented demo game into DIR.

#include <memory>

#include "cli/commands.h"
#include "demo/demo_game.h"

namespace pwedit::cli {

void RegisterDemoCommands(CommandTable& table) {
  auto folder = std::make_shared<std::string>();
  CLI::App* demo = table.add(
      table.app(), "demo",
      "Write the demo game into DIR (below the working folder when relative); "
      "refuses a folder that already holds a saveslots.pw1",
      [folder](CommandContext& ctx) {
        // An empty DIR would mean the working folder itself: not meant.
        if (folder->empty()) return ctx.fail("demo: the folder name is empty");
        return ctx.check(WriteDemoGame(*ctx.workspace.files, ctx.workspace.folder / *folder));
      },
      Needs::WorkingFolder);
  demo->add_option("DIR", *folder, "The folder to write the demo game into")->required();
}

}  // namespace pwedit::cli
