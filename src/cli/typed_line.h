#pragma once
// The command line as people type it, spelled out for CLI11 before it
// parses: "--opt=" is an empty value (CLI11 2.1 would take the next
// argument instead), "--opt VALUE" and "--opt=VALUE" are one thing, the
// program's own options (-C, --slot, --json) may stand after the command,
// and "--" ends the options. A word that names no command or option is
// refused here, with the nearest one.

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pwedit::cli {

struct SpelledLine {
  // The program's options first, then the command's words, each value
  // option followed by its value as an argument of its own.
  std::vector<std::string> args;
  // The command's words as far as they were found ("roster list").
  std::string command;
  // A usage error found on the way, empty when none.
  std::string error;
};

SpelledLine SpellOut(const CLI::App& root, const std::vector<std::string>& typed);

// The candidate nearest to `word`, when one is near enough to be a slip
// of the keyboard (a letter left out, doubled, swapped or in another case).
std::optional<std::string> Nearest(std::string_view word,
                                   const std::vector<std::string>& candidates);

}  // namespace pwedit::cli
