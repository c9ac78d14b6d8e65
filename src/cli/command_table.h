#pragma once
// How command groups register their commands, and which one the command
// line chose.

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_context.h"

namespace pwedit::cli {

using Action = std::function<int(CommandContext&)>;

// Collects the commands while the groups register them.
class CommandTable {
 public:
  explicit CommandTable(CLI::App& app) : app_(app) {}

  CLI::App& app() { return app_; }
  // Adds a command below `parent`; `action` runs when it is the command given.
  CLI::App* add(CLI::App& parent, std::string name, std::string description, Action action);
  // Adds a group of commands below `parent` that must be followed by one of them.
  CLI::App* group(CLI::App& parent, std::string name, std::string description);

  // The action of the deepest command given on the command line.
  const Action* chosen() const;

 private:
  CLI::App& app_;
  std::vector<std::pair<CLI::App*, Action>> actions_;
};

}  // namespace pwedit::cli
