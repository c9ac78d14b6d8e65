#pragma once
// A window's message may say several things, a line each; a command's
// failure is one line.

#include <algorithm>
#include <string>

#include "cli/command_context.h"
#include "mainwindow/outcome.h"

namespace pwedit::cli {

inline std::string OneLineMessage(std::string message) {
  std::replace(message.begin(), message.end(), '\n', ' ');
  return message;
}

// The failure code and the outcome's message, for an outcome that failed.
inline int FailWith(const CommandContext& ctx, const Outcome& outcome) {
  return ctx.fail(OneLineMessage(outcome.message()));
}

}  // namespace pwedit::cli
