#pragma once
// What every fuzz target shares: a game folder of the process's own, into
// which each input is written as one file of the game, and the game's line
// rule written out plainly, so that a rewrite's bytes can be checked
// against the input without the library's own reader.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "gamedata/game_folder.h"
#include "gamedata/paths.h"

namespace pwfuzz {

namespace fs = std::filesystem;

// A working folder whose options.dat names the game folder "game" below it,
// removed when the process ends.
struct FuzzFolder {
  FuzzFolder() {
    // In memory where there is such a folder: every rewrite syncs.
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    ws.folder = base / ("pwedit-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(ws.folder / "game/save1/Controlled");
    fs::create_directories(ws.folder / "game/save1/Background");
    fs::create_directories(ws.folder / "game/save1/Saved Game");
    std::ofstream(ws.folder / "options.dat", std::ios::binary) << "game\r\n";
  }
  ~FuzzFolder() {
    std::error_code ec;
    fs::remove_all(ws.folder, ec);
  }
  pwedit::Workspace ws;
};

inline const pwedit::Workspace& FuzzWorkspace() {
  static const FuzzFolder folder;
  return folder.ws;
}

inline void Put(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline fs::path SlotFile(std::string_view relative) {
  return FuzzWorkspace().folder / "game/save1" / fs::path(std::string(relative));
}

// The lines of `bytes` by the game's rule: CR LF or a lone CR ends a line,
// a lone LF is a byte of its line, a last line without an end is a line.
inline std::vector<std::string> GameLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      line.push_back(bytes[i]);
      continue;
    }
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

inline std::string CrLfJoined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Stops the fuzzer with the finding.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "finding: %s\n", what);
  std::abort();
}

}  // namespace pwfuzz
