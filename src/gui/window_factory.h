#pragma once
// Builds the Qt window of a kind on its logic, the logic on its context.

#include "framework/window_context.h"
#include "gui/task_window.h"

namespace pwedit::gui {

// The window of `kind`, not yet loaded; nullptr for a kind that is not
// in the window table.
TaskWindow* MakeWindow(WindowKind kind, WindowContext context);

}  // namespace pwedit::gui
