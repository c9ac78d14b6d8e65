#pragma once
// The demo game: an invented installation of the game with two saved games,
// for trying the editor and for tests. The same bytes come out on every run.

#include <filesystem>

#include "gamedata/file_system.h"
#include "gamedata/result.h"

namespace pwedit {

// Writes the demo game into `folder`, making it and the slot folders as
// needed. Refuses a folder that already holds a saveslots.pw1 (in any letter
// case), so that no game is ever overwritten.
Status WriteDemoGame(FileSystem& files, const fs::path& folder);

}  // namespace pwedit
