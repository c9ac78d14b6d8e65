#pragma once
// Where a file the user names (the HTML page, a sheet of the roster) may be
// written: never over a file of the game, one the editor keeps or one the
// history holds, which such a file would destroy.

#include <optional>
#include <string>
#include <string_view>

#include "gamedata/paths.h"

namespace pwedit {

// Why `target` may not be written: a file of the game folder (the titles,
// any slot's files), one of the editor's own files in the working folder,
// or one the history keeps; nothing when it may. A place that cannot be
// looked up is refused too: it might be any of them. `what` names the file
// in the message ("the report").
std::optional<std::string> ForbiddenPlace(const Workspace& ws, const fs::path& target,
                                          std::string_view what);

// The temporary of such a file: its name with ".new" after it, so that a
// file named "arrange" never takes arrange.tmp for its temporary.
std::string TemporaryFor(const fs::path& target);

}  // namespace pwedit
