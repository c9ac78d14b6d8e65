#pragma once
// The four federations of a slot as trading sees them, and the file that
// holds the wrestlers of each computer federation.

#include <optional>
#include <string_view>

#include "gamedata/game_folder.h"
#include "gamedata/result.h"

namespace pwedit {

enum class TradeFed {
  YourFed,    // the player's federation: the roster file, no background roster
  OtherBig,   // the big federation the player does not run: wwf.pw1 or wcw.pw1
  Ecw,        // ecw.pw1
  OtherIndy,  // the other and independent federations: otherbig.pw1
};

// The background roster of `fed` in `slot` (a name for the background
// operations, such as "ecw.pw1"). OtherBig reads the slot's FedKey: "WWF"
// gives wcw.pw1, "WCW" gives wwf.pw1, any other key fails naming the slot
// and the key. YourFed fails: its wrestlers are in the roster file.
Result<std::string_view> BackgroundFileOf(const Workspace& ws, SlotId slot, TradeFed fed);

// The background roster of `fed` when the slot's FedKey is `fedKey` (the key
// a window read earlier): nothing for YourFed, and nothing for OtherBig
// when the key is neither "WWF" nor "WCW".
std::optional<std::string_view> BackgroundFileForKey(TradeFed fed, std::string_view fedKey);

// What a trade of the wrestler `name` from `from` to `to` means, for the
// change history: the files as it keeps them ("yourfed.pw1", "ecw.pw1")
// and the name, one word each, tab-separated. Empty when a federation has
// no file under `fedKey`.
std::string TradeMeaning(std::string_view name, TradeFed from, TradeFed to,
                         std::string_view fedKey);

}  // namespace pwedit
