/*
 * Keeps each command's parser node beside its action and needs, so that after parsing the chosen
 * node leads to what must be run. Groups are not recorded, as they have no action.
 */
#include "cli/command_table.h"

namespace pwedit::cli {

CLI::App* CommandTable::add(CLI::App& parent, std::string name, std::string description,
                            Action action, Needs needs) {
  CLI::App* command = parent.add_subcommand(std::move(name), std::move(description));
  commands_.push_back({command, std::move(action), needs});
  return command;
}

CLI::App* CommandTable::group(CLI::App& parent, std::string name, std::string description) {
  CLI::App* group = parent.add_subcommand(std::move(name), std::move(description));
  // A group given without one of its commands is refused by the parser.
  group->require_subcommand(1);
  return group;
}

const Command* CommandTable::chosen() const {
  // Commands are registered parents first, so the last one given is the deepest.
  const Command* found = nullptr;
  for (const Command& command : commands_) {
    if (command.app->parsed()) found = &command;
  }
  return found;
}

}  // namespace pwedit::cli
