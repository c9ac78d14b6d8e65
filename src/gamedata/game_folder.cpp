/*
 * Turns the folder named in the first item of the options file into paths of files below it, and
 * writes that item back. A slot lookup reads the folder name, checks that no plain file stands in
 * its place, then resolves the slot's file below it. The name may come from the workspace's memo,
 * which reading fills and which counts only while the options file keeps the same version.
 * Failures travel up as results through each step.
 */
#include "gamedata/game_folder.h"

#include <system_error>

#include "gamedata/held_bytes.h"
#include "gamedata/read_file.h"
#include "gamedata/safe_rewrite.h"
#include "gamedata/text.h"

namespace pwedit {

std::optional<SlotId> SlotId::FromNumber(int number) {
  if (number < 1 || number > 4) return std::nullopt;
  return SlotId(number);
}

std::optional<SlotId> SlotId::FromName(std::string_view name) {
  if (name.size() != 5 || name.substr(0, 4) != "save") return std::nullopt;
  // "save3" gives 3; "save0" or "save7" gives 0 or 7, and a letter gives a number far above 4, so
  // FromNumber's range check refuses them all.
  return FromNumber(name[4] - '0');
}

Result<std::string> ReadGamePath(const Workspace& ws) {
  PW_ASSIGN(const fs::path options, ws.file(kOptionsFile));
  GameFolderMemo* const memo = ws.gameFolder;
  // Taken before the read, so that the check after it can tell whether the file changed meanwhile.
  // Without a version the memo is neither used nor filled.
  const std::optional<FileVersion> version =
      memo != nullptr ? ws.files->versionOf(options) : std::nullopt;
  if (version && memo->version == version) return memo->folder;
  // Cleared first, so a read that fails leaves no old folder marked as current.
  if (memo != nullptr) memo->version.reset();
  std::string folder;
  PW_TRY(ReadFile(*ws.files, options, [&](LineReader& lines) -> Status {
    ItemReader items(lines);
    if (!items.next(folder) || folder.empty()) {
      return Fail(PathBytes(options) + ": holds no game folder");
    }
    return Ok();
  }));
  // A file replaced while it was read is read again the next time.
  if (version && ws.files->versionOf(options) == version) *memo = GameFolderMemo{version, folder};
  return folder;
}

Status WriteGamePath(const Workspace& ws, std::string_view folder) {
  PW_ASSIGN(const fs::path options, ws.file(kOptionsFile));
  // Line 1 is read back as an item: a folder with a comma or blanks at its
  // ends is quoted so that it reads back whole.
  PW_ASSIGN(const std::string first, ItemLine(options, OneLine(folder)));
  // The same folder stored again (the chooser does it as it opens) leaves
  // a file that already holds these bytes as it is.
  constexpr std::size_t kMostChecked = 64 * 1024;
  if (const auto bytes = SmallBytes(*ws.files, options, kMostChecked)) {
    const std::string_view held(*bytes);
    // The line end is part of the comparison: a stored "C:\PW2" must not pass for "C:\PW".
    const std::string line = first + "\r\n";
    if (held.starts_with(line) && EndedAsWritten(held)) return Ok();
  }
  return SafeRewrite(
      *ws.files, options, "temp",
      [&](LineReader& in, LineWriter& out) {
        std::string line;
        // Takes the old first line out of the way; only when there was none do the default
        // settings follow the new one. A file of one line therefore stays at one line.
        const bool hadLines = in.next(line);
        out.copy(first);
        if (!hadLines) out.lines(kDefaultReportSettings);
        while (in.next(line)) out.copy(line);
        return Ok();
      },
      WhenMissing::ReadAsEmpty);
}

Result<fs::path> GameFolderPath(const Workspace& ws, std::string_view gameFolder) {
  PW_ASSIGN(fs::path folder, ResolvePath(*ws.files, gameFolder, ws.folder));
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  // A missing folder, or one whose status cannot be read, does not count as existing and passes
  // here; later lookups deal with it.
  if (fs::exists(status) && !fs::is_directory(status)) {
    return Fail(folder.string() + ": the game folder is a file, not a folder");
  }
  return folder;
}

Result<SlotTitles> ReadSlotTitles(const Workspace& ws, std::string_view gameFolder) {
  PW_ASSIGN(const fs::path folder, GameFolderPath(ws, gameFolder));
  PW_ASSIGN(const fs::path titlesFile, MatchInFolder(*ws.files, folder, kSlotTitlesFile));
  SlotTitles titles;
  PW_TRY(ReadFile(*ws.files, titlesFile, [&](LineReader& lines) -> Status {
    for (std::string& title : titles) {
      if (!lines.next(title)) {
        return Fail(PathBytes(titlesFile) + ": holds fewer than four slot titles");
      }
    }
    return Ok();
  }));
  return titles;
}

Result<fs::path> SlotPath(const Workspace& ws, std::string_view gameFolder, SlotId slot,
                          std::string_view relative) {
  PW_ASSIGN(const fs::path folder, ResolvePath(*ws.files, gameFolder, ws.folder));
  return ResolveBelow(*ws.files, folder, slot.name() + "/" + std::string(relative));
}

Result<fs::path> LocateSlotFile(const Workspace& ws, SlotId slot, std::string_view relative) {
  PW_ASSIGN(const std::string gameFolder, ReadGamePath(ws));
  // Called only for its check; SlotPath resolves the folder again from the same text.
  PW_TRY(GameFolderPath(ws, gameFolder));
  return SlotPath(ws, gameFolder, slot, relative);
}

}  // namespace pwedit
