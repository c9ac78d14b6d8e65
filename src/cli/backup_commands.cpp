// backups, backups restore NAME: the backups kept before the first change
// of each run, and putting one back.

#include <memory>

#include "cli/commands.h"
#include "gamedata/backups.h"

namespace pwedit::cli {

namespace {

// The whole list is fetched before anything is printed, so a failure leaves no partial listing;
// with no backups it prints nothing and still succeeds.
int ListAll(CommandContext& ctx) {
  const auto backups = ListBackups(ctx.workspace);
  if (!backups) return ctx.fail(backups.error());
  for (const Backup& backup : *backups) {
    ctx.out << backup.name << "  " << backup.slot.name() << "  " << backup.time << "  "
            << backup.size << " bytes\n";
  }
  return kExitOk;
}

}  // namespace

void RegisterBackupCommands(CommandTable& table) {
  // This command has an action of its own and is also the parent of "restore", so no separate
  // "list" word is needed.
  CLI::App* backups = table.add(
      table.app(), "backups",
      "List the backups made before the first change of each run, newest first: name, slot, "
      "time, size",
      ListAll);
  // The option writes into this string during parsing, after this function has returned; the
  // action's captured copy of the pointer keeps it alive.
  auto name = std::make_shared<std::string>();
  CLI::App* restore =
      table.add(*backups, "restore",
                "Put the backup NAME back into its slot, after backing up the slot as it is now",
                [name](CommandContext& ctx) {
                  return ctx.check(RestoreBackup(ctx.workspace, *name, LocalTimeNow()));
                });
  restore->add_option("NAME", *name, "The backup's name, as \"backups\" lists it")->required();
}

}  // namespace pwedit::cli
