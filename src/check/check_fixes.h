#pragma once
// The fixes a check of a save makes by itself: none guesses a number or a
// choice. A title held by someone in no roster is vacated, a manager that
// does not exist becomes "no", alter-ego entries for no wrestler and all
// but the last of a name (the one a trade takes) are removed, and a
// wrestler a trade cut off half-way left in two federations is removed
// from the one he was leaving.

#include <cstddef>
#include <vector>

#include "check/finding.h"
#include "check/slot_check.h"
#include "gamedata/game_folder.h"
#include "gamedata/paths.h"
#include "gamedata/result.h"

namespace pwedit {

// Checks the slot within the change the caller holds and applies the safe
// fixes `choice` picks, so that all of them are one change of the history;
// findings without a safe fix are passed over. Each file is rewritten once
// for all its fixes, a wrestler's federation once for each wrestler. How
// many were applied.
Result<std::size_t> ApplySafeFixes(const Workspace& ws, SlotId slot, const FixChoice& choice);

// A wrestler in two federations whom no trade in the history put there:
// the copy in `keep` stays and the first of his name in the other goes.
Status KeepCopyIn(const Workspace& ws, SlotId slot, const Finding& twoFeds, TradeFed keep);

}  // namespace pwedit
