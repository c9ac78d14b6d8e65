#pragma once
// The check a command's needs get before it runs, which says a missing
// options.dat or game folder, and a slot without a saved game, in the same
// words for every command, with what to do about it.

#include "cli/command_table.h"
#include "gamedata/game_folder.h"
#include "gamedata/result.h"

namespace pwedit::cli {

// What the user is told to do when the game folder is not known.
inline constexpr const char* kSetGameFolder =
    "give the folder Promotion Wars is installed in with \"pwedit-cli path set FOLDER\"";

// Ok when what `needs` asks for is there; reads options.dat, the game
// folder and the slot's folder, and changes nothing.
Status CheckNeeds(const Workspace& ws, SlotId slot, Needs needs);

}  // namespace pwedit::cli
