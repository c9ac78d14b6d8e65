#pragma once
// What a command sees when it runs: the working folder, the slot, and
// where and how it prints. Whatever a command shows goes through
// `listed` or `show`, so that --json gives every command's output as one
// JSON document.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/listing.h"
#include "framework/outcome.h"
#include "gamedata/game_folder.h"
#include "gamedata/paths.h"
#include "gamedata/result.h"

namespace pwedit::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

inline bool Succeeded(int code) { return code == kExitOk; }
inline bool Succeeded(const Status& status) { return status.ok(); }
inline bool Succeeded(const Outcome& outcome) { return outcome.ok(); }

struct CommandContext {
  Workspace workspace;
  SlotId slot = kFirstSlot;
  std::ostream& out;
  std::ostream& err;
  Format format = Format::Text;

  // A path the user typed, taken from the working folder when relative, as
  // if the program had been started there (-C DIR).
  std::string pathOf(const std::string& typed) const;
  // Runs `list` with a listing of rows with `columns` and gives its
  // outcome, with every row it listed printed first, so that an error said
  // after the outcome follows them.
  template <class List>
  auto listed(Columns columns, const List& list) const {
    Listing listing(out, format, std::move(columns));
    auto outcome = list(listing);
    if (Succeeded(outcome)) {
      listing.finish();
    } else {
      listing.finishFailed();
    }
    return outcome;
  }
  // Lists `entries`, a row each, under the column `column`.
  template <class Entries>
  void list(const std::string& column, const Entries& entries) const {
    listed(Columns{{{column}}}, [&](Listing& listing) {
      for (const auto& entry : entries) listing.line(entry);
      return 0;
    });
  }
  // Shows one record, each value under its field's name.
  template <class Names, class Values>
  void show(const Names& names, const Values& values, RecordText text = {}) const {
    ShowRecord(out, format, {std::begin(names), std::end(names)},
               {std::begin(values), std::end(values)}, text);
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
