#pragma once
// A small invented game folder in a test's own temporary folder: a working
// folder whose options.dat points at the game, the game's saveslots.pw1 and
// whatever slot files a test writes. The records are the shared ones of the
// other tests.

#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/paths.h"
#include "support/file_bytes.h"
#include "support/game_lines.h"
#include "support/record_lines.h"

namespace pwguitest {

namespace fs = std::filesystem;
using pwtest::Header;
using pwtest::Hurt;
using pwtest::JoinRecords;
using pwtest::kReportLines;
using pwtest::Lines;
using pwtest::ReadBytes;
using pwtest::With;
using pwtest::Wrestler;
using pwtest::WriteBytes;

class GuiGame {
 public:
  // work/options.dat points at game/, whose slots are titled as given.
  explicit GuiGame(const std::array<std::string, 4>& titles = {"Spring", "Summer", "Autumn",
                                                               "Winter"});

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

 private:
  QTemporaryDir dir_;
};

}  // namespace pwguitest
