#pragma once
// What a command sees when it runs: the working folder, the slot, and
// where it prints.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/listing.h"
#include "gamedata/game_folder.h"
#include "gamedata/paths.h"
#include "gamedata/result.h"
#include "mainwindow/outcome.h"

namespace pwedit::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct CommandContext {
  Workspace workspace;
  SlotId slot = kFirstSlot;
  std::ostream& out;
  std::ostream& err;

  // A path the user typed, taken from the working folder when relative, as
  // if the program had been started there (-C DIR).
  std::string pathOf(const std::string& typed) const;
  // Prints each entry on a line of its own, bytes unchanged.
  void list(const std::vector<std::string>& entries) const;
  template <class Lines>
  void listLines(const Lines& lines) const {
    Listing listing(out);
    for (const auto& line : lines) listing.line(line);
  }
  // "pwedit-cli: <message>" on standard error; returns the failure code.
  int fail(std::string_view message) const;
  // Keeps `warning`, something amiss that did not stop the command (a
  // damaged file), for sayWarnings; each line once however many steps of
  // the command meet it.
  void warn(std::string_view warning);
  // "pwedit-cli: warning: <line>" on standard error for each line kept:
  // said once the command has done its work, after what it printed. A
  // command that fails says its failure alone.
  void sayWarnings() const;
  // The failure code for a failed Status, kExitOk otherwise.
  int check(const Status& status);
  // The same for an operation's Outcome, whose warning is said.
  int check(const Outcome& outcome);

  std::vector<std::string> warned{};
};

}  // namespace pwedit::cli

// Returns the failure code from a command when a window's operation fails;
// a warning (a damaged file) is said and does not stop the command.
#define PW_CLI_TRY(ctx, expr)                                                       \
  do {                                                                              \
    const Outcome pw_cli_outcome_ = (expr);                                         \
    if (!pw_cli_outcome_.ok()) return (ctx).fail(pw_cli_outcome_.status().error()); \
    (ctx).warn(pw_cli_outcome_.warning());                                          \
  } while (false)
