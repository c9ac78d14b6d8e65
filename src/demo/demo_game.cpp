#include "demo/demo_game.h"

#include <string>
#include <system_error>

#include "demo/demo_content.h"
#include "gamedata/game_folder.h"
#include "gamedata/paths.h"
#include "gamedata/safe_rewrite.h"

namespace pwedit {

namespace {

Status MakeFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Fail(PathBytes(folder) + ": cannot make the folder: " + ec.message());
  return Ok();
}

// Writes one file below `game`. A folder or file already there in another
// letter case is reused rather than doubled.
Status WriteDemoFile(FileSystem& files, const fs::path& game, const demo::DemoFile& file) {
  const fs::path relative(file.relative);
  PW_ASSIGN(const fs::path parent,
            ResolveBelow(files, game, relative.parent_path().generic_string()));
  PW_TRY(MakeFolder(parent));
  const std::string name = PathBytes(relative.filename());
  const std::string temporary = PathBytes(relative.stem()) + ".tmp";
  PW_ASSIGN(const fs::path target, MatchInFolder(files, parent, name));
  return WriteWholeFile(files, target, temporary, [&](LineWriter& out) {
    out.lines(file.lines);
    return Ok();
  });
}

}  // namespace

Status WriteDemoGame(FileSystem& files, const fs::path& folder) {
  PW_ASSIGN(const fs::path titles, MatchInFolder(files, folder, kSlotTitlesFile));
  std::error_code ec;
  if (fs::exists(titles, ec)) {
    return Fail(PathBytes(folder) + ": already holds a game (" + std::string(kSlotTitlesFile) +
                "); the demo game is written only into a folder without one");
  }
  PW_TRY(MakeFolder(folder));
  for (const demo::SlotPlan& plan : demo::UsedSlots()) {
    for (const demo::DemoFile& file : demo::SlotFiles(plan)) {
      PW_TRY(WriteDemoFile(files, folder, file));
    }
  }
  // The slot titles go last: until they stand, the folder is no game, and a
  // failed run can simply be repeated.
  return WriteDemoFile(files, folder, {std::string(kSlotTitlesFile), demo::SlotTitleLines()});
}

}  // namespace pwedit
