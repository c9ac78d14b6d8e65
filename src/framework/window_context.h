#pragma once
// What every window's logic is built from: the working folder, the slot it
// works on (bound as the window table says), the random source of trades,
// and the arguments it was opened with. The desktop program and the command
// line build it the same way.

#include <functional>

#include "framework/outcome.h"
#include "framework/random_source.h"
#include "framework/slot_source.h"
#include "gamedata/paths.h"

namespace pwedit {

struct WindowContext {
  Workspace workspace;
  SlotSource slot;
  RandomSource* random;
  WindowArgs args;
  // False where no screen shows the window (a command runs its rules): what
  // it would show afresh after a change is then not read at all.
  bool onScreen = true;
};

// ShownAfterSaving of what `show` reads, read only where a screen shows
// the window.
inline Outcome ShownAfterSaving(const WindowContext& context,
                                const std::function<Outcome()>& show) {
  if (!context.onScreen) return {};
  return ShownAfterSaving(show());
}

// The context of the window `kind` opened from a main window whose current
// slot is `main`.
inline WindowContext ContextFor(WindowKind kind, const Workspace& ws, const CurrentSlot& main,
                                RandomSource& random, WindowArgs args = {}) {
  return WindowContext{ws, SlotSource(main, kind), &random, std::move(args)};
}

}  // namespace pwedit
