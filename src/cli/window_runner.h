#pragma once
// How a command runs a window: the logic of the window, built from the same
// context the desktop program builds it from, on the command's slot as if
// the main window had that slot chosen.

#include "cli/command_context.h"
#include "framework/window_context.h"
#include "start/window_table.h"

namespace pwedit::cli {

// Runs `use` on the logic of the window opened with `args`.
template <class Logic, class Use>
int WithWindow(CommandContext& ctx, Use use, WindowArgs args = {}) {
  static_assert(kDeclared<Logic>, "a command runs only a window of the window table");
  CurrentSlot current;
  current.set(ctx.slot);
  RandomSource random;
  random.seedFromTimeOfDay();
  WindowContext context =
      ContextFor(KindOf<Logic>(), ctx.workspace, current, random, std::move(args));
  // The window's rules without its screen: nothing is read to be shown.
  context.onScreen = false;
  Logic logic(std::move(context));
  return use(logic);
}

}  // namespace pwedit::cli
