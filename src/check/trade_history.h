#pragma once
// What the history of a slot tells of a wrestler found in two federations:
// a trade writes him into the federation he goes to before it removes him
// from the one he leaves, so a trade cut off between the two leaves him in
// both, and the state before it shows him only where he was leaving.

#include <optional>
#include <string>
#include <string_view>

#include "gamedata/game_folder.h"
#include "gamedata/paths.h"
#include "gamedata/result.h"
#include "gamedata/trade_feds.h"

namespace pwedit {

// The federation, `a` or `b`, that the newest state of the slot's history
// (then of its backups) in which `name` is not in both shows him in alone,
// when the change made from that state was the trade taking him from there
// to the other: the one he was leaving. Nothing when no state shows him in
// one of them alone (two wrestlers of one name, or no history), or the
// change from it was no such trade (an import, an add: the player's own).
Result<std::optional<TradeFed>> TradeLeaving(const Workspace& ws, SlotId slot,
                                             const std::string& fedKey, std::string_view name,
                                             TradeFed a, TradeFed b);

}  // namespace pwedit
