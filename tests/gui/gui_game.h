#pragma once
// The game folder of the GUI tests: the shared builder in a temporary folder
// of the test's own, with the records the other tests share.

#include <QTemporaryDir>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/paths.h"
#include "support/file_bytes.h"
#include "support/game_lines.h"
#include "support/record_lines.h"
#include "support/test_game.h"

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

// The folder comes first, so it is made before the builder that lives in it.
struct OwnTemporaryDir {
  QTemporaryDir dir;
  fs::path root() const { return fs::path(dir.path().toStdString()); }
};

// The shared builder in a temporary folder of the test's own: work/options.dat
// points at game/, whose slots are titled as given.
class GuiGame : public OwnTemporaryDir, public pwtest::TestGame {
 public:
  explicit GuiGame(const pwtest::SlotTitleLines& titles = {"Spring", "Summer", "Autumn", "Winter"})
      : TestGame(root() / "work", root() / "game") {
    writeOptions();
    writeTitles(titles);
  }

  // Saved Game/save1.pw1 with `fedKey` on line 2 and the managers file of
  // that federation.
  void writeFederation(const std::string& fedKey, const std::string& managers, int slot = 1) const {
    writeFedKey(fedKey, slot).writeManagers(fedKey, managers, slot);
  }
};

}  // namespace pwguitest
