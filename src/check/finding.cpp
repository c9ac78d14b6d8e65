/*
 * Puts a finding's place and federation into words, maps roster files to federations and back, and
 * matches findings between checks. The functions work on their arguments alone and share no state.
 */
#include "check/finding.h"

namespace pwedit {

std::string PlaceText(const Place& place) {
  std::string text;
  const auto add = [&](const std::string& part) {
    if (part.empty()) return;
    if (!text.empty()) text += ", ";
    text += part;
  };
  // Zero and empty parts are left out, so entry 3 with no line or field gives just "entry 3".
  if (place.record != 0) add((place.entry ? "entry " : "record ") + std::to_string(place.record));
  if (place.line != 0) add("line " + std::to_string(place.line));
  add(place.field);
  return text;
}

// The count in `more` may differ between checks, so only whether it is zero is compared: 5 and 4
// match, 5 and 0 do not.
bool SameFinding(const Finding& a, const Finding& b) {
  return a.rule == b.rule && a.file == b.file && a.place == b.place && a.name == b.name &&
         (a.more == 0) == (b.more == 0);
}

std::optional<TradeFed> FedOf(CheckedFile file) {
  switch (file) {
    case CheckedFile::Roster:
      return TradeFed::YourFed;
    case CheckedFile::OtherBig:
      return TradeFed::OtherBig;
    case CheckedFile::Ecw:
      return TradeFed::Ecw;
    case CheckedFile::OtherIndy:
      return TradeFed::OtherIndy;
    default:
      return std::nullopt;
  }
}

// Undoes FedOf() for the four rosters; the other files have no federation to come back from.
CheckedFile FileOf(TradeFed fed) {
  switch (fed) {
    case TradeFed::YourFed:
      return CheckedFile::Roster;
    case TradeFed::OtherBig:
      return CheckedFile::OtherBig;
    case TradeFed::Ecw:
      return CheckedFile::Ecw;
    case TradeFed::OtherIndy:
      return CheckedFile::OtherIndy;
  }
  return CheckedFile::Roster;
}

std::string FedWords(TradeFed fed, const std::string& fedKey) {
  switch (fed) {
    case TradeFed::YourFed:
      return "your federation";
    case TradeFed::OtherBig:
      // Any key but "WWF", an empty one included, gives "WWF".
      return fedKey == "WWF" ? "WCW" : "WWF";
    case TradeFed::Ecw:
      return "ECW";
    case TradeFed::OtherIndy:
      return "Other/Indy";
  }
  return "";
}

}  // namespace pwedit
