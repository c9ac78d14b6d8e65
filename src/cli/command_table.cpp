/*
 * Pairs each runnable command with its action during registration, then finds the action to run
 * once parsing is done; groups store no action, so the result can be null.
 */
#include "cli/command_table.h"

namespace pwedit::cli {

CLI::App* CommandTable::add(CLI::App& parent, std::string name, std::string description,
                            Action action) {
  CLI::App* command = parent.add_subcommand(std::move(name), std::move(description));
  actions_.emplace_back(command, std::move(action));
  return command;
}

CLI::App* CommandTable::group(CLI::App& parent, std::string name, std::string description) {
  CLI::App* group = parent.add_subcommand(std::move(name), std::move(description));
  group->require_subcommand(1);
  return group;
}

const Action* CommandTable::chosen() const {
  // Commands are registered parents first, so the last one given is the deepest.
  const Action* found = nullptr;
  for (const auto& [command, action] : actions_) {
    // No early exit: "path set X" marks both path and set as parsed.
    if (command->parsed()) found = &action;
  }
  return found;
}

}  // namespace pwedit::cli
