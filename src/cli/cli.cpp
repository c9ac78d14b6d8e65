#include "cli/cli.h"

#include "cli/command_needs.h"
#include "cli/name_argument.h"
#include "cli/program.h"
#include "cli/text_argument.h"
#include "gamedata/change.h"
#include "gamedata/history_guard.h"
#include "gamedata/history_restore.h"
#include "gamedata/paths.h"

namespace pwedit::cli {

namespace {

// The command in its working folder and slot, once what it needs is there.
int Run(CommandContext& ctx, const Program& program, const Command& command,
        const std::filesystem::path& startFolder, Terminal terminal) {
  if (!program.folder().empty()) {
    ctx.workspace.folder = startFolder / PathFromBytes(program.folder());
  }
  ctx.slot = *SlotId::FromNumber(program.slot());
  // Every change the command makes is preceded by its entry in the history;
  // a change of the working folder's own files belongs to the slot given.
  const SlotId slot = ctx.slot;
  HistoryGuard guard(ctx.workspace.folder, *ctx.workspace.files, [slot] { return slot; });
  // The game folder is looked up by nearly every step of a command: the
  // command reads options.dat once, and again only once it is rewritten.
  GameFolderMemo gameFolder;
  ctx.workspace = guard.workspace(&gameFolder);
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
  if (const Status ready = CheckNeeds(ctx.workspace, ctx.slot, command.needs); !ready) {
    return ctx.fail(ready.error());
  }
  if (terminal.utf8) TakeNamesAsStored(ctx, *command.app);
  return command.action(ctx);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, const std::filesystem::path& startFolder,
           std::ostream& out, std::ostream& err, Terminal terminal) {
  return RunCli(args, startFolder, out, err, SystemFileSystem(), terminal);
}

int RunCli(const std::vector<std::string>& args, const std::filesystem::path& startFolder,
           std::ostream& out, std::ostream& err, FileSystem& files, Terminal terminal) {
  Program program;
  if (const auto done = program.parse(args, out, err)) return *done;
  const Command& command = *program.command();
  // A value a UTF-8 terminal gave is written as the characters it spells,
  // or refused before anything is read or written.
  if (terminal.utf8) {
    if (const Status texts = TakeTextsAsBytes(*command.app); !texts) {
      err << "pwedit-cli: " << texts.error() << '\n';
      return kExitUsage;
    }
  }
  CommandContext ctx{Workspace{startFolder, &files}, kFirstSlot, out, err,
                     program.json() ? Format::Json : Format::Text};
  if (command.needs == Needs::Nothing) return command.action(ctx);
  const int code = Run(ctx, program, command, startFolder, terminal);
  if (code == kExitOk) ctx.sayWarnings();
  return code;
}

}  // namespace pwedit::cli
