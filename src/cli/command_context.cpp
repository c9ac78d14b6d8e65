/*
 * Prints a command's listings and failure messages, and turns a Status into the exit code which
 * that command returns.
 */
#include "cli/command_context.h"

namespace pwedit::cli {

void CommandContext::list(const std::vector<std::string>& entries) const { listLines(entries); }

int CommandContext::fail(std::string_view message) const {
  err << "pwedit-cli: " << message << '\n';
  return kExitFailure;
}

int CommandContext::check(const Status& status) const {
  return status ? kExitOk : fail(status.error());
}

}  // namespace pwedit::cli
