#pragma once
// A check of a save slot: every file of the slot, saveslots.pw1 and
// alterego.dat read once each, and every inconsistency the rules find,
// within a file and across them. Nothing is written.

#include <cstddef>
#include <string>
#include <vector>

#include "check/finding.h"
#include "gamedata/game_folder.h"
#include "gamedata/paths.h"
#include "gamedata/result.h"

namespace pwedit {

struct SlotCheck {
  SlotId slot = kFirstSlot;
  std::string fedKey;
  // In the order of the files (saveslots.pw1, the saved game, the roster,
  // the background rosters, the managers, alterego.dat), each file's in
  // the order of its lines.
  std::vector<Finding> findings;

  std::size_t count(Severity severity) const;
};

// Fails only when a file cannot be read (a missing background roster,
// managers file or alterego.dat holds nothing; a missing roster or saved
// game fails). Where a wrestler is in two federations, the slot's history
// is read to tell the trade that left him there.
Result<SlotCheck> CheckSlot(const Workspace& ws, SlotId slot);

}  // namespace pwedit
