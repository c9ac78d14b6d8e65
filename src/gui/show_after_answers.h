#pragma once
// A window's logic takes the answer to a question or a file choice itself,
// after the event that asked; the window must then show the logic's state
// again. This wraps each answer of an outcome so it does.

#include <functional>

#include "mainwindow/outcome.h"

namespace pwedit::gui {

// `outcome` with `show` run after each of its answers.
Outcome ShowAfterAnswers(const Outcome& outcome, const std::function<void()>& show);

}  // namespace pwedit::gui
