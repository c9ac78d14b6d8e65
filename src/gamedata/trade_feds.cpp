/*
 * Works out which file holds a federation's wrestlers. BackgroundFileForKey makes the choice from
 * the federation and the slot's key; TradeMeaning adds the player's own file to that choice, and
 * BackgroundFileOf reads the key from the slot itself and puts a message to each empty result.
 */
#include "gamedata/trade_feds.h"

#include <string>

#include "gamedata/background_file.h"
#include "gamedata/roster_file.h"
#include "gamedata/saved_game_file.h"

namespace pwedit {

// Moving "Bob" from Ecw to YourFed gives "trade", "ecw.pw1", "yourfed.pw1" and "Bob", with a tab
// between each.
std::string TradeMeaning(std::string_view name, TradeFed from, TradeFed to,
                         std::string_view fedKey) {
  const auto stored = [&](TradeFed fed) -> std::optional<std::string_view> {
    if (fed == TradeFed::YourFed) return "yourfed.pw1";
    return BackgroundFileForKey(fed, fedKey);
  };
  const auto a = stored(from);
  const auto b = stored(to);
  if (!a || !b) return {};
  return "trade\t" + std::string(*a) + "\t" + std::string(*b) + "\t" + std::string(name);
}

std::optional<std::string_view> BackgroundFileForKey(TradeFed fed, std::string_view fedKey) {
  switch (fed) {
    case TradeFed::Ecw:
      return kEcwFile;
    case TradeFed::OtherIndy:
      return kIndependentsFile;
    case TradeFed::OtherBig:
      return OtherBigFedFile(fedKey);
    case TradeFed::YourFed:
      break;
  }
  return std::nullopt;
}

Result<std::string_view> BackgroundFileOf(const Workspace& ws, SlotId slot, TradeFed fed) {
  if (fed == TradeFed::YourFed) {
    return Fail("the player's own federation has no background roster; its wrestlers are in " +
                std::string(kRosterFile));
  }
  // The dereference needs a value: with YourFed gone, only OtherBig can come back empty. The key
  // is unused here, so none is read.
  if (fed != TradeFed::OtherBig) return *BackgroundFileForKey(fed, "");
  PW_ASSIGN(const std::string fedKey, ReadFedKey(ws, slot));
  const auto file = BackgroundFileForKey(fed, fedKey);
  if (!file) {
    return Fail("slot " + std::to_string(slot.number()) + " runs \"" + fedKey +
                "\", which has no other big federation");
  }
  return *file;
}

}  // namespace pwedit
