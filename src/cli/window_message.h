#pragma once
// A window's message may say several things, a line each; a command's
// failure is one line.

#include <algorithm>
#include <string>

#include "cli/command_context.h"
#include "framework/outcome.h"

namespace pwedit::cli {

inline std::string OneLineMessage(std::string message) {
  std::replace(message.begin(), message.end(), '\n', ' ');
  return message;
}

// The failure code and the outcome's message, for an outcome that failed.
inline int FailWith(const CommandContext& ctx, const Outcome& outcome) {
  return ctx.fail(OneLineMessage(outcome.message()));
}

// The exit code of a window's change: the failure, or success with what
// the outcome warns of on standard error ("pwedit-cli: warning: ..."), as
// a change saved but not shown afresh.
inline int Settled(const CommandContext& ctx, const Outcome& outcome) {
  if (!outcome.ok()) return FailWith(ctx, outcome);
  if (!outcome.warning().empty()) {
    ctx.err << "pwedit-cli: warning: " << OneLineMessage(outcome.warning()) << '\n';
  }
  return kExitOk;
}

}  // namespace pwedit::cli
