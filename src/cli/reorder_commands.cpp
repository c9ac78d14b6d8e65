// move up NAME, move down NAME: the roster reordering with NAME selected.

#include <algorithm>
#include <memory>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "cli/window_message.h"
#include "cli/window_runner.h"
#include "reorder/roster_reorder.h"

namespace pwedit::cli {

namespace {

// The screen loads, the user selects NAME in its list and clicks the
// button. A move the stop tests refuse changes nothing and is no failure.
int Move(CommandContext& ctx, const std::string& name, bool up) {
  return WithWindow<RosterReorder>(ctx, [&](RosterReorder& reorder) {
    // A roster too long to move in is refused before it is listed.
    PW_CLI_TRY(ctx, reorder.RefuseTooLong());
    PW_CLI_TRY(ctx, reorder.LoadReorderList());
    const auto& names = reorder.names();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
      return ctx.fail("no wrestler is named " + name + CaseHint(CaseTwin(name, names)));
    }
    reorder.Select(static_cast<std::size_t>(found - names.begin()));
    return ctx.check((up ? reorder.MoveWrestlerUp(name) : reorder.MoveWrestlerDown(name)));
  });
}

}  // namespace

void RegisterReorderCommands(CommandTable& table) {
  CLI::App* move = table.group(
      table.app(), "move", "Move a wrestler one place in the roster's order: up NAME, down NAME");
  for (const bool up : {true, false}) {
    auto name = std::make_shared<std::string>();
    CLI::App* command =
        table.add(*move, up ? "up" : "down",
                  up ? "Exchange the first wrestler named NAME with the one above him"
                     : "Exchange the first wrestler named NAME with the one below him",
                  [name, up](CommandContext& ctx) { return Move(ctx, *name, up); });
    AddNameArgument(*command, *name, "The wrestler's name, exactly as stored");
  }
}

}  // namespace pwedit::cli
