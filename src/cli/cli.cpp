#include "cli/cli.h"

#include <sstream>

#include "cli/commands.h"
#include "cli/decimal_number.h"
#include "gamedata/change.h"
#include "gamedata/history_guard.h"
#include "gamedata/history_restore.h"
#include "gamedata/paths.h"

namespace pwedit::cli {

int RunCli(const std::vector<std::string>& args, const std::filesystem::path& startFolder,
           std::ostream& out, std::ostream& err) {
  return RunCli(args, startFolder, out, err, SystemFileSystem());
}

int RunCli(const std::vector<std::string>& args, const std::filesystem::path& startFolder,
           std::ostream& out, std::ostream& err, FileSystem& files) {
  CLI::App app("Edits the saved games of Promotion Wars from the command line.", "pwedit-cli");
  app.require_subcommand(1);
  app.fallthrough(false);
  // The same command line on every system: on Windows CLI11 would take a
  // folder such as /games/pw for an option.
  app.allow_windows_style_options(false);

  std::string folder;
  int slotNumber = 1;
  app.add_option("-C", folder, "Working folder, holding options.dat (default: the current folder)")
      ->option_text("DIR");
  app.add_option("--slot", slotNumber, "Save slot 1 to 4 (default 1)")
      ->transform(DecimalNumber())
      ->check(CLI::Range(1, 4))
      ->option_text("N");

  CommandContext ctx{Workspace{startFolder, &files}, kFirstSlot, out, err};
  CommandTable table(app);
  for (RegisterCommands registerGroup : kCommandGroups) registerGroup(table);

  std::vector<const char*> argv{"pwedit-cli"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help, out, err) == 0 ? kExitOk : kExitUsage;
  } catch (const CLI::ParseError& error) {
    err << "pwedit-cli: " << error.what() << '\n';
    err << app.help();
    return kExitUsage;
  }

  if (!folder.empty()) ctx.workspace.folder = startFolder / PathFromBytes(folder);
  ctx.slot = *SlotId::FromNumber(slotNumber);
  // Every change the command makes is preceded by its entry in the history;
  // a change of the working folder's own files belongs to the slot given.
  const SlotId slot = ctx.slot;
  HistoryGuard guard(ctx.workspace.folder, *ctx.workspace.files, [slot] { return slot; });
  ctx.workspace = guard.workspace();
  const Action* action = table.chosen();
  if (action == nullptr) {
    err << app.help();
    return kExitUsage;
  }
  // Every command is one change: what it reads to decide and what it writes
  // stay as they are until it is done. A listing waits for a change too, and
  // then shows the files whole.
  auto change = BeginChange(ctx.workspace);
  if (!change) return ctx.fail(change.error());
  // A restore a crash cut off part-way is finished before anything reads,
  // and what killed runs left of the history is tidied (an entry that
  // cannot be tidied now is left for the next change, which must).
  if (Status finished = FinishInterruptedRestore(ctx.workspace); !finished) {
    return ctx.fail(finished.error());
  }
  (void)TidyHistory(ctx.workspace);
  return (*action)(ctx);
}

}  // namespace pwedit::cli
