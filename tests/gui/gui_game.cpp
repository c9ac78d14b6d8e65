/*
 * Lays out a game folder on disk for the GUI tests under one temporary root. Construction writes
 * the options file and the slot titles; rosters and federations exist only once a test writes
 * them.
 */
#include "gui_game.h"

#include <algorithm>
#include <cctype>

namespace pwguitest {

GuiGame::GuiGame(const std::array<std::string, 4>& titles) {
  fs::create_directories(work());
  writeOptions(game().string());
  writeTitles(game(), titles);
}

fs::path GuiGame::root() const { return fs::path(dir_.path().toStdString()); }

fs::path GuiGame::roster(int slot) const {
  return game() / ("save" + std::to_string(slot)) / "Controlled" / "yourfed.pw1";
}

void GuiGame::writeOptions(const std::string& gameFolder) const {
  WriteBytes(work() / "options.dat", gameFolder + "\r\n" + std::string(kReportLines));
}

void GuiGame::writeTitles(const fs::path& gameFolder,
                          const std::array<std::string, 4>& titles) const {
  std::string bytes;
  for (const std::string& title : titles) bytes += title + "\r\n";
  WriteBytes(gameFolder / "saveslots.pw1", bytes);
}

void GuiGame::writeRoster(const std::vector<Lines>& records, int slot) const {
  WriteBytes(roster(slot), JoinRecords(records));
}

void GuiGame::writeFederation(const std::string& fedKey, const std::string& managers,
                              int slot) const {
  const fs::path folder = game() / ("save" + std::to_string(slot));
  WriteBytes(folder / "Saved Game" / "save1.pw1",
             "Commissioner Cole\r\n" + fedKey + "\r\nMonday\r\n");
  std::string key = fedKey;
  // Only the file name is lowercased: "WWF" stays as it is in save1.pw1 but gives wwfmanagers.pw1.
  // Taking unsigned char keeps bytes above 127 valid for tolower.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  WriteBytes(folder / "Background" / (key + "managers.pw1"), managers);
}

}  // namespace pwguitest
