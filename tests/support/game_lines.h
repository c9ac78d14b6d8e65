#pragma once
// The lines of the small invented game the logic, command line and GUI tests
// write: the report lines of options.dat, wrestlers and the roster's header.
// Header-only and free of gtest, like record_lines.h.

#include <string>
#include <string_view>

#include "support/record_lines.h"

namespace pwtest {

// Lines 2 to 6 of options.dat; the last has no line end, so that any
// rewrite of the file shows in its bytes.
inline constexpr std::string_view kReportLines = "my, report.html\r\nTitle\r\nBlue\r\nWhite\r\n2";

// A wrestler of the player's federation; `draw` tells two of one name apart.
inline Lines Wrestler(const std::string& name, const std::string& draw = "50") {
  return {name,   draw,   "60",      " 1500 ",    "45", "Brawler from the docks",
          " 2 ",  "Heel", "2 years", "Dock Drop", "no", "0",
          " 80 ", "no",   "no",      "chain",     "p",  "Brawler",
          "12"};
}

// `lines` with one field changed.
inline Lines With(Lines lines, pwedit::RosterField field, const std::string& value) {
  lines[static_cast<std::size_t>(field)] = value;
  return lines;
}

// A wrestler whose injury line is `injury`.
inline Lines Hurt(const std::string& name, const std::string& injury) {
  return With(Wrestler(name), pwedit::RosterField::injury, injury);
}

// The header record the game's roster starts with.
inline Lines Header() {
  Lines header = RosterHeader();
  header[static_cast<std::size_t>(pwedit::RosterField::injury)] = "7";
  return header;
}

}  // namespace pwtest
