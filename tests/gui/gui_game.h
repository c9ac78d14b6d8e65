#pragma once
// A small invented game folder in a test's own temporary folder: a working
// folder whose options.dat points at the game, the game's saveslots.pw1 and
// whatever slot files a test writes.

#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/paths.h"
#include "gamedata/roster_file.h"

namespace pwguitest {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Lines 2 to 6 of options.dat, which no change of folder may touch.
inline constexpr std::string_view kReportLines = "my, report.html\r\nOur Roster\r\nBlue\r\nWhite\r\n2\r\n";

// A wrestler of the player's federation with the given injury line.
Lines Wrestler(const std::string& name, const std::string& injury = "0");
// The header record the roster starts with (its injury line is a number).
Lines Header();
// `lines` with one field changed.
Lines With(Lines lines, pwedit::RosterField field, const std::string& value);
// The bytes of records, each line ended by CR LF.
std::string Records(const std::vector<Lines>& records);

class GuiGame {
 public:
  // work/options.dat points at game/, whose slots are titled as given.
  explicit GuiGame(const std::array<std::string, 4>& titles = {"Spring", "Summer", "Autumn", "Winter"});

  fs::path root() const;
  fs::path work() const { return root() / "work"; }
  fs::path game() const { return root() / "game"; }
  pwedit::Workspace workspace() const { return pwedit::Workspace{work()}; }
  fs::path roster(int slot = 1) const;

  void writeOptions(const std::string& gameFolder) const;
  void writeTitles(const fs::path& gameFolder, const std::array<std::string, 4>& titles) const;
  void writeRoster(const std::vector<Lines>& records, int slot = 1) const;
  // Saved Game/save1.pw1 with `fedKey` on line 2 and the managers file of
  // that federation.
  void writeFederation(const std::string& fedKey, const std::string& managers, int slot = 1) const;

  static void Write(const fs::path& file, std::string_view bytes);
  static std::string Read(const fs::path& file);

 private:
  QTemporaryDir dir_;
};

}  // namespace pwguitest
