#pragma once
// What a check of a save found: one inconsistency, the rule it breaks, and
// where it stands, in the player's words and as data for the windows that
// show it and the fixes that mend it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "check/check_rules.h"
#include "gamedata/trade_feds.h"

namespace pwedit {

// Which file of the slot (or of the working folder) a finding is in.
enum class CheckedFile {
  SlotTitles,  // saveslots.pw1 of the game folder
  SavedGame,
  Roster,
  OtherBig,
  Ecw,
  OtherIndy,
  Managers,
  AlterEgos,  // alterego.dat of the working folder
};
inline constexpr std::size_t kCheckedFiles = 8;

// Where a finding stands; 0 and "" where it has no record, line or field.
struct Place {
  std::size_t record = 0;  // from 1, the header record counted
  std::size_t line = 0;    // from 1
  std::string field;       // "manager", "titleHolders 2"
  bool entry = false;      // the record is an entry (managers, alter egos)
  bool operator==(const Place&) const = default;
};
// "record 3, line 53, manager"; "" for the file as a whole.
std::string PlaceText(const Place& place);

struct Finding {
  Rule rule = Rule::FedTwice;
  CheckedFile file = CheckedFile::Roster;
  std::string fileName;  // as the game names it: "Background/ecw.pw1"
  Place place;
  std::string name;   // the wrestler, manager, title or entry it is about
  std::string value;  // the field as read, where the finding is about one
  std::string what;
  std::string fix;
  // A safe fix applies: the program mends it without asking.
  bool safe = false;
  // A wrestler in two federations: the two, and the one a trade cut off
  // half-way was taking him from, when the history shows it.
  std::vector<TradeFed> feds;
  std::optional<TradeFed> leaving;
  // The entry of alterego.dat, from 0.
  std::size_t entry = 0;
  // A row that stands for this many findings of the rule in the file,
  // counted after the ones kept: no place, no fix of its own.
  std::size_t more = 0;

  Severity severity() const { return InfoOf(rule).severity; }
};

// The same finding in another check: its rule, file, place and name.
bool SameFinding(const Finding& a, const Finding& b);

// The federation a roster file belongs to.
std::optional<TradeFed> FedOf(CheckedFile file);
CheckedFile FileOf(TradeFed fed);
// "your federation", "ECW", "WCW", "Other/Indy".
std::string FedWords(TradeFed fed, const std::string& fedKey);

}  // namespace pwedit
