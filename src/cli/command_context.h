#pragma once
// What a command sees when it runs, and how command groups register.

#include <CLI/CLI.hpp>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/game_folder.h"
#include "gamedata/paths.h"
#include "gamedata/result.h"
#include "mainwindow/slot_source.h"

namespace pwedit::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct CommandContext {
  Workspace workspace;
  SlotId slot = kFirstSlot;
  std::ostream& out;
  std::ostream& err;

  // Prints each entry on a line of its own, bytes unchanged.
  void list(const std::vector<std::string>& entries) const;
  template <class Lines>
  void listLines(const Lines& lines) const {
    for (const auto& line : lines) out << line << '\n';
  }
  // "pwedit-cli: <message>" on standard error; returns the failure code.
  int fail(std::string_view message) const;
  // The failure code for a failed Status, kExitOk otherwise.
  int check(const Status& status) const;
};

// Runs `use` on the logic of the window `kind` opened on the command's slot,
// as the main window opens it with that slot chosen.
template <class Logic, class Use>
int WithWindow(CommandContext& ctx, WindowKind kind, Use use) {
  CurrentSlot current;
  current.set(ctx.slot);
  Logic logic(ctx.workspace, SlotSource(current, kind));
  return use(logic);
}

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
