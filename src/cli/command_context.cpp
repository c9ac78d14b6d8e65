/*
 * Failures are written at once, while warnings are gathered in `warned` and written only when
 * sayWarnings is called. Both forms of check turn a result into an exit code through these two
 * paths.
 */
#include "cli/command_context.h"

#include <algorithm>

namespace pwedit::cli {

std::string CommandContext::pathOf(const std::string& typed) const {
  const fs::path path = PathFromBytes(typed);
  // An empty path stays empty instead of becoming the working folder.
  return path.is_absolute() || typed.empty() ? typed : PathBytes(workspace.folder / path);
}

int CommandContext::fail(std::string_view message) const {
  err << "pwedit-cli: " << message << '\n';
  return kExitFailure;
}

void CommandContext::warn(std::string_view warning) {
  for (std::size_t from = 0; from < warning.size();) {
    // min turns "no newline found" into the end of the text. "a\n\nb" gives "a", an empty line
    // that is skipped, and "b".
    const std::size_t end = std::min(warning.find('\n', from), warning.size());
    const std::string line(warning.substr(from, end - from));
    from = end + 1;
    if (line.empty() || std::find(warned.begin(), warned.end(), line) != warned.end()) continue;
    warned.push_back(line);
  }
}

void CommandContext::sayWarnings() const {
  for (const std::string& line : warned) err << "pwedit-cli: warning: " << line << '\n';
}

int CommandContext::check(const Status& status) { return status ? kExitOk : fail(status.error()); }

int CommandContext::check(const Outcome& outcome) {
  if (!outcome.ok()) return fail(outcome.status().error());
  warn(outcome.warning());
  return kExitOk;
}

}  // namespace pwedit::cli
