#pragma once
// pwedit-cli's command line: the program's own options, every command of
// the table, and the parse of a line as people type it.

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_table.h"

namespace pwedit::cli {

class Program {
 public:
  Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Parses `typed` (without the program's name). Gives the exit code when
  // the line is done with here: a usage error (said on `err`), or the help
  // or version asked for (printed on `out`); nothing when a command is to run.
  std::optional<int> parse(const std::vector<std::string>& typed, std::ostream& out,
                           std::ostream& err);

  const CLI::App& app() const { return app_; }
  // The command parsed; nullptr before a parse that chose one.
  const Command* command() const { return table_.chosen(); }
  // -C DIR, empty when not given; --slot N.
  const std::string& folder() const { return folder_; }
  int slot() const { return slot_; }
  // --json: what the command lists or shows, as one JSON document.
  bool json() const { return json_; }

 private:
  CLI::App app_;
  CommandTable table_;
  std::string folder_;
  int slot_ = 1;
  bool json_ = false;
};

}  // namespace pwedit::cli
