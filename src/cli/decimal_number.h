#pragma once
// A number argument read as the decimal the user typed: CLI11 alone would
// read "020" as octal 16 and "0x20" as 32, and write those.

#include <CLI/CLI.hpp>

#include <string>

#include "gamedata/text.h"

namespace pwedit::cli {

// Turns the argument into its plain decimal digits, or refuses it.
inline CLI::Validator DecimalNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const auto number = ParseNumber(text);
        if (!number) return "\"" + text + "\" is not a whole number";
        text = std::to_string(*number);
        return {};
      },
      "", "DECIMAL");
}

}  // namespace pwedit::cli
