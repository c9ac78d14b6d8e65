#pragma once
// How command groups register their commands, and which one the command
// line chose.

#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

#include "cli/command_context.h"

namespace pwedit::cli {

using Action = std::function<int(CommandContext&)>;

// What a command needs before it runs. The command line checks it first,
// so that a missing game folder or an empty slot is said in the same words
// whichever command meets it.
enum class Needs {
  Nothing,        // help: touches no file
  WorkingFolder,  // files of the working folder alone (path set, demo, alterego.dat)
  OptionsFile,    // options.dat's game folder, there or not (path)
  GameFolder,     // the game folder options.dat names (slots)
  Slot,           // the files of the command's slot: most commands
};

struct Command {
  CLI::App* app;
  Action action;
  Needs needs;
};

// Collects the commands while the groups register them.
class CommandTable {
 public:
  explicit CommandTable(CLI::App& app) : app_(app) {}

  CLI::App& app() { return app_; }
  // Adds a command below `parent`; `action` runs when it is the command given.
  CLI::App* add(CLI::App& parent, std::string name, std::string description, Action action,
                Needs needs = Needs::Slot);
  // Adds a group of commands below `parent` that must be followed by one of them.
  CLI::App* group(CLI::App& parent, std::string name, std::string description);

  // The deepest command given on the command line, or nullptr.
  const Command* chosen() const;

 private:
  CLI::App& app_;
  std::vector<Command> commands_;
};

}  // namespace pwedit::cli
