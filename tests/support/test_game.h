#pragma once
// The one builder of invented game folders that the logic, command-line and
// GUI tests share: a working folder with options.dat, a game folder with
// saveslots.pw1 and whatever slot files a test writes. Header-only and free
// of gtest and Qt, so every kind of test uses it; the caller owns the
// temporary folder it builds in.

#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamedata/paths.h"
#include "support/file_bytes.h"
#include "support/game_lines.h"
#include "support/record_lines.h"

namespace pwtest {

namespace fs = std::filesystem;

using SlotTitleLines = std::array<std::string, 4>;

// A saved game of 30 known lines, then two lines of the game's own that
// every rewrite must carry through: the header, five title holders, the tag
// team champions, five feud names, then each feud's mark and level.
inline Lines SavedGameLines(const std::string& fedKey = "WWF") {
  Lines lines = {"Commissioner Cole",
                 fedKey,
                 "Monday",
                 "12",
                 "March",
                 "1999",
                 "250000",
                 "Holder One",
                 "Holder Two",
                 "Holder Three",
                 "Holder Four",
                 "Holder Five",
                 "The Crew",
                 "Partner A",
                 "Partner B"};
  for (int feud = 1; feud <= 5; ++feud) lines.push_back("Feud " + std::to_string(feud));
  for (int feud = 1; feud <= 5; ++feud) {
    lines.push_back(" 33023 ");
    lines.push_back(" " + std::to_string(feud * 10) + " ");
  }
  lines.push_back("game data, 31");
  lines.push_back("game data, 32");
  return lines;
}

class TestGame {
 public:
  // Nothing is written until a test asks: `work` is the working folder,
  // `game` the game folder.
  TestGame(fs::path work, fs::path game) : work_(std::move(work)), game_(std::move(game)) {
    fs::create_directories(work_);
  }

  const fs::path& work() const { return work_; }
  const fs::path& game() const { return game_; }
  pwedit::Workspace workspace() const { return pwedit::Workspace{work_}; }

  fs::path slotFile(int slot, std::string_view relative) const {
    // In the system's own form, as the library's messages name it.
    return (game_ / ("save" + std::to_string(slot)) / fs::path(std::string(relative)))
        .make_preferred();
  }
  fs::path roster(int slot = 1) const { return slotFile(slot, "Controlled/yourfed.pw1"); }
  std::string rosterBytes(int slot = 1) const { return ReadBytes(roster(slot)); }

  // options.dat: `gameLine` (the game folder's full path when empty), then
  // the five report lines, the last without its line end.
  const TestGame& writeOptions(const std::string& gameLine = "") const {
    const std::string first = gameLine.empty() ? game_.string() : gameLine;
    WriteBytes(work_ / "options.dat", first + "\r\n" + std::string(kReportLines));
    return *this;
  }
  // saveslots.pw1 in `folder` (the game folder when empty).
  const TestGame& writeTitles(const SlotTitleLines& titles, const fs::path& folder = {}) const {
    std::string bytes;
    for (const std::string& title : titles) bytes += title + "\r\n";
    WriteBytes((folder.empty() ? game_ : folder) / "saveslots.pw1", bytes);
    return *this;
  }
  const TestGame& writeRoster(const std::vector<Lines>& records, int slot = 1) const {
    WriteBytes(roster(slot), JoinRecords(records));
    return *this;
  }
  // Saved Game/save1.pw1 of SavedGameLines with `fedKey` on line 2.
  const TestGame& writeFedKey(const std::string& fedKey, int slot = 1) const {
    return writeSavedGame(SavedGameLines(fedKey), slot);
  }
  const TestGame& writeSavedGame(const Lines& lines, int slot = 1) const {
    WriteBytes(slotFile(slot, "Saved Game/save1.pw1"), JoinLines(lines));
    return *this;
  }
  // The managers file of `fedKey` ("WWF" gives Background/wwfmanagers.pw1).
  const TestGame& writeManagers(const std::string& fedKey, std::string_view bytes,
                                int slot = 1) const {
    std::string key = fedKey;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    WriteBytes(slotFile(slot, "Background/" + key + "managers.pw1"), bytes);
    return *this;
  }
  // A background roster such as "ecw.pw1".
  const TestGame& writeBackground(std::string_view file, const std::vector<Lines>& records,
                                  int slot = 1) const {
    WriteBytes(slotFile(slot, "Background/" + std::string(file)), JoinRecords(records));
    return *this;
  }
  // The three background rosters a slot of `fedKey` holds besides the
  // player's, empty, each that the test has not written already: the game
  // cannot load a slot without them, and the check says so.
  const TestGame& writeOtherBackgrounds(const std::string& fedKey = "WWF", int slot = 1) const {
    for (const char* file : {fedKey == "WCW" ? "wwf.pw1" : "wcw.pw1", "ecw.pw1", "otherbig.pw1"}) {
      const fs::path path = slotFile(slot, "Background/" + std::string(file));
      if (!fs::exists(path)) WriteBytes(path, "");
    }
    return *this;
  }
  // alterego.dat in the working folder: a name and its alter ego per entry.
  const TestGame& writeAlterEgos(
      const std::vector<std::pair<std::string, std::string>>& entries) const {
    Lines lines;
    for (const auto& [name, alterEgo] : entries) {
      lines.push_back(name);
      lines.push_back(alterEgo);
    }
    WriteBytes(work_ / "alterego.dat", JoinLines(lines));
    return *this;
  }

 private:
  fs::path work_;
  fs::path game_;
};

}  // namespace pwtest
