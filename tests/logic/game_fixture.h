#pragma once
// A small invented game folder in a test's own temporary folder: options.dat
// in the working folder, saveslots.pw1, and the slot files a test writes.

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/paths.h"
#include "gamedata/roster_file.h"
#include "support/temp_folder.h"

namespace pwtest {

using Lines = std::vector<std::string>;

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

// The header record the game's roster starts with.
inline Lines Header() {
  Lines header(pwedit::kRosterFieldNames.begin(), pwedit::kRosterFieldNames.end());
  header[static_cast<std::size_t>(pwedit::RosterField::injury)] = "7";
  return header;
}

// The bytes of records, every line ended by CR LF.
inline std::string Records(const std::vector<Lines>& records) {
  std::string bytes;
  for (const Lines& record : records) {
    for (const std::string& line : record) bytes += line + "\r\n";
  }
  return bytes;
}

class GameFolder {
 public:
  // options.dat in `work/` points at `game/`, whose four slots have titles.
  GameFolder() {
    WriteBytes(tmp.path() / "work/options.dat",
               game().string() + "\r\n" + std::string(kReportLines));
    WriteBytes(game() / "saveslots.pw1", CrLf({"First", "Second", "Third", "Fourth"}));
  }

  pwedit::Workspace workspace() const { return pwedit::Workspace{work()}; }
  fs::path work() const { return tmp.path() / "work"; }
  fs::path game() const { return tmp.path() / "game"; }
  fs::path slotFile(int slot, std::string_view relative) const {
    return game() / ("save" + std::to_string(slot)) / fs::path(std::string(relative));
  }
  fs::path roster(int slot = 1) const { return slotFile(slot, "Controlled/yourfed.pw1"); }

  void writeRoster(const std::vector<Lines>& records, int slot = 1) const {
    WriteBytes(roster(slot), Records(records));
  }
  std::string rosterBytes(int slot = 1) const { return ReadBytes(roster(slot)); }
  // Saved Game/save1.pw1 with its federation key on line 2.
  void writeFedKey(const std::string& fedKey, int slot = 1) const {
    WriteBytes(slotFile(slot, "Saved Game/save1.pw1"), CrLf({"Commissioner", fedKey, "Monday"}));
  }

  TempFolder tmp;
};

}  // namespace pwtest
