#include "gui_game.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace pwguitest {

Lines Wrestler(const std::string& name, const std::string& injury) {
  return {name,      "55",  "60",    " 1500 ", "45",    "Brawler from the docks", " 2 ",
          "Heel",    "2 years", "Dock Drop", "no", injury, " 80 ", "no", "Sly Sam", "chain", "p",
          "Hardcore", "12"};
}

Lines Header() {
  Lines header(pwedit::kRosterFieldNames.begin(), pwedit::kRosterFieldNames.end());
  header[static_cast<std::size_t>(pwedit::RosterField::injury)] = "7";
  return header;
}

Lines With(Lines lines, pwedit::RosterField field, const std::string& value) {
  lines[static_cast<std::size_t>(field)] = value;
  return lines;
}

std::string Records(const std::vector<Lines>& records) {
  std::string bytes;
  for (const Lines& record : records) {
    for (const std::string& line : record) bytes += line + "\r\n";
  }
  return bytes;
}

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
  Write(work() / "options.dat", gameFolder + "\r\n" + std::string(kReportLines));
}

void GuiGame::writeTitles(const fs::path& gameFolder, const std::array<std::string, 4>& titles) const {
  std::string bytes;
  for (const std::string& title : titles) bytes += title + "\r\n";
  Write(gameFolder / "saveslots.pw1", bytes);
}

void GuiGame::writeRoster(const std::vector<Lines>& records, int slot) const {
  Write(roster(slot), Records(records));
}

void GuiGame::writeFederation(const std::string& fedKey, const std::string& managers, int slot) const {
  const fs::path folder = game() / ("save" + std::to_string(slot));
  Write(folder / "Saved Game" / "save1.pw1", "Commissioner Cole\r\n" + fedKey + "\r\nMonday\r\n");
  std::string key = fedKey;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  Write(folder / "Background" / (key + "managers.pw1"), managers);
}

void GuiGame::Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string GuiGame::Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace pwguitest
