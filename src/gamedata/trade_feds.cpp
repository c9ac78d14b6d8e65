#include "gamedata/trade_feds.h"

#include <string>

#include "gamedata/background_file.h"
#include "gamedata/roster_file.h"
#include "gamedata/saved_game_file.h"

namespace pwedit {

Result<std::string_view> BackgroundFileOf(const Workspace& ws, SlotId slot, TradeFed fed) {
  switch (fed) {
    case TradeFed::Ecw:
      return kEcwFile;
    case TradeFed::OtherIndy:
      return kIndependentsFile;
    case TradeFed::OtherBig:
      break;
    case TradeFed::YourFed:
      return Fail("the player's own federation has no background roster; its wrestlers are in " +
                  std::string(kRosterFile));
  }
  PW_ASSIGN(const std::string fedKey, ReadFedKey(ws, slot));
  const auto file = OtherBigFedFile(fedKey);
  if (!file) {
    return Fail("slot " + std::to_string(slot.number()) + " runs \"" + fedKey +
                "\", which has no other big federation");
  }
  return *file;
}

}  // namespace pwedit
