#pragma once
// What a transfer should make of a record, for the transfer tests to compare
// the files with: the conversions written out line by line from the game's
// two record forms, independent of the engine's own tables.

#include <string>

#include "gamedata/background_file.h"
#include "gamedata/trade_feds.h"
#include "support/file_bytes.h"
#include "support/record_lines.h"
#include "support/test_game.h"

namespace pwtest {

// The file of a federation in slot 1 of `game` whose FedKey is `fedKey`
// ("WWF" or "WCW").
inline std::filesystem::path FedFile(const TestGame& game, pwedit::TradeFed fed,
                                     std::string_view fedKey) {
  if (fed == pwedit::TradeFed::YourFed) return game.roster();
  const auto file = pwedit::BackgroundFileForKey(fed, fedKey);
  return game.slotFile(1, "Background/" + std::string(file.value_or("")));
}

// A roster wrestler as a background record, with the potential the
// transfer drew and his alter ego.
inline Lines AsBackground(const Lines& r, const std::string& potential,
                          const std::string& alterEgo) {
  return {r[0],     r[1], r[2], r[3],  r[4],  r[5],  r[6],  potential,
          alterEgo, r[7], r[9], r[10], r[15], r[16], r[17], r[18]};
}

// A background wrestler as a roster record under `name`.
inline Lines AsRoster(const Lines& b, const std::string& name, const std::string& contract) {
  return {name,  b[1],  b[2],   b[3], b[4], b[5],  b[6],  b[9],  contract, b[10],
          b[11], " 0 ", " 80 ", "no", "no", b[12], b[13], b[14], b[15]};
}

// Line `line` (from 0) of the last 16-line record of a file of CR LF lines:
// the potential a transfer drew is the one line no test can know ahead.
inline std::string LastRecordLine(const std::filesystem::path& file, std::size_t line) {
  const std::string bytes = ReadBytes(file);
  Lines lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines.size() < 16 ? std::string() : lines[lines.size() - 16 + line];
}

}  // namespace pwtest
