/*
 * Decides whether a file the user names may be written. ForbiddenPlace brings the target to
 * canonical form and holds it against the editor's own files, its history and backups, and then
 * the game folder; the first match gives the message, and nullopt means that none matched.
 */
#include "gamedata/written_place.h"

#include <system_error>

#include "gamedata/alterego_file.h"
#include "gamedata/game_folder.h"
#include "gamedata/history_store.h"
#include "gamedata/report_options.h"

namespace pwedit {

std::optional<std::string> ForbiddenPlace(const Workspace& ws, const fs::path& target,
                                          std::string_view what) {
  const std::string needs = "; " + std::string(what) + " needs ";
  std::error_code failed;
  // The weak form accepts a target that does not exist yet, and still follows links and ".." in
  // the part that does, so the tests compare where the path really leads.
  const fs::path page = fs::weakly_canonical(target, failed);
  if (failed) return PathBytes(target) + ": cannot be looked up: " + failed.message();
  const fs::path work = fs::weakly_canonical(ws.folder, failed);
  if (failed) return PathBytes(ws.folder) + ": cannot be looked up: " + failed.message();
  const std::string name = PathBytes(page.filename());
  // In the place of options.dat, arrange.tmp or alterego.dat it would lose
  // the game folder, the section order or the alter egos.
  if (page.parent_path() == work) {
    for (std::string_view own : {kOptionsFile, kArrangeFile, kAlterEgoFile}) {
      if (SameNameIgnoringCase(name, own)) {
        return PathBytes(target) + " is a file the editor keeps" + needs + "another name";
      }
    }
  }
  if (IsBelowIgnoringCase(page, work / std::string(kHistoryFolder)) ||
      IsBelowIgnoringCase(page, work / "backups")) {
    return PathBytes(target) + " is in the history the editor keeps" + needs + "another place";
  }
  // Without a remembered game folder this test is skipped; one that is remembered but cannot be
  // resolved refuses the target.
  if (const auto gamePath = ReadGamePath(ws)) {
    const auto game = ResolvePath(*ws.files, *gamePath, ws.folder);
    if (!game) return game.error();
    const fs::path folder = fs::weakly_canonical(*game, failed);
    if (failed) return PathBytes(*game) + ": cannot be looked up: " + failed.message();
    if (IsBelowIgnoringCase(page, folder)) {
      return PathBytes(target) + " is in the game folder " + PathBytes(*game) + needs +
             "a place outside the game";
    }
  }
  return std::nullopt;
}

// Only the file name comes back, without its folder: "out/report.html" gives "report.html.new".
std::string TemporaryFor(const fs::path& target) { return PathBytes(target.filename()) + ".new"; }

}  // namespace pwedit
