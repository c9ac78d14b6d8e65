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
// Its description holds a comma and quotes, which no rewrite may touch.
inline Lines Wrestler(const std::string& name, const std::string& draw = "50") {
  return {name,   draw,   "60",      " 1500 ",    "45", "Brawler from \"the docks\", big",
          " 2 ",  "Heel", "2 years", "Dock Drop", "no", "0",
          " 80 ", "no",   "no",      "chain",     "p",  "Brawler",
          "12"};
}

// `lines` with one field changed.
inline Lines With(Lines lines, pwedit::RosterField field, const std::string& value) {
  lines[static_cast<std::size_t>(field)] = value;
  return lines;
}

// A wrestler of a computer federation, 16 lines; `draw` tells two of one
// name apart. Its description holds commas and quotes.
inline Lines BackgroundWrestler(const std::string& name, const std::string& draw = "55") {
  return {name,    draw,  " 60 ",    "1200", "40",         "Hard-hitting, \"quiet\"",
          "2",     " 7 ", "no",      "Heel", "Piledriver", "no",
          "chair", "p",   "Brawler", "12"};
}

// The header record of a background roster: its sixteen field names.
inline Lines BackgroundHeader() {
  return {"name",   "draw",         "ent",      "wages",    "value",    "description",
          "carder", "potential",    "alterEgo", "align",    "finisher", "tagTeam",
          "weapon", "finisherType", "style",    "yearsLeft"};
}

// A record of `count` lines: `name`, then lines that tell by `tag` which
// record they came from.
inline Lines TaggedRecord(const std::string& name, const std::string& tag, int count) {
  Lines lines{name};
  for (int line = 2; line <= count; ++line) lines.push_back(tag + " line " + std::to_string(line));
  return lines;
}

// A 19-line wrestler whose lines tell by `tag` which record they came from;
// its description holds commas and quotes, its card position the number form.
inline Lines TaggedWrestler(const std::string& name, const std::string& tag) {
  Lines lines = TaggedRecord(name, tag, 19);
  lines[5] = tag + ", \"described\", with commas";
  lines[6] = " 2 ";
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
