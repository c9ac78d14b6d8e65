#pragma once
// Writing one slot's title in saveslots.pw1, the file of the four titles the
// main window lists. A failed write would lose every slot's title, so it
// goes through a temporary beside the file like every other rewrite.

#include <string_view>

#include "gamedata/game_folder.h"
#include "gamedata/result.h"

namespace pwedit {

inline constexpr std::string_view kSlotTitlesTemporary = "saveslots.tmp";

// saveslots.pw1 of the game folder that options.dat names.
Result<fs::path> SlotTitlesPath(const Workspace& ws);

// Line `slot` of saveslots.pw1 becomes `title` (a typed value, so a line end
// in it becomes a blank; a title as it was read is copied as it stands, a
// lone LF kept); the other titles, and any line after the fourth,
// are copied as they stand. A file of fewer than four titles is refused and
// left as it is.
Status WriteSlotTitle(const Workspace& ws, SlotId slot, std::string_view title);

}  // namespace pwedit
