#pragma once
// The values the roster editor writes, field by field, for the windows and
// commands that change many wrestlers at once: the same choice words, the
// same "no" for an empty tag team or stable, one line for each value; and
// the forms a number field can be set by ("+5", "-5", "x110%").

#include <optional>
#include <string>
#include <string_view>

#include "gamedata/result.h"
#include "gamedata/roster_file.h"

namespace pwedit {

// The fields that hold a number a player sets by sums and shares.
bool IsNumberField(RosterField field);
// The fields the game reads as numbers (the ratings, wages, value, injury,
// morale and years left; not the contract, which a transfer writes as its
// month and year).
bool HoldsNumber(RosterField field);
// Refuses, naming the field, a value that is no number for a field that
// holds one: the game would misread it. Any number is let through, a sign
// or a decimal point included; neither the files nor the editor set a range.
Status CheckNumber(RosterField field, std::string_view typed);

// The line the roster editor writes for `typed`, the text of its box (for
// the card position and the finisher type, the caption of the choice box).
// Refuses what the editor would leave unwritten: a caption that is none of
// the choices, and the header's name, which would hide the wrestler from
// every list; and a number field's value that is no number (CheckNumber).
Result<std::string> LineForTyped(RosterField field, std::string_view typed);
// The same for a value as the file stores it (a sheet of the roster): the
// card position as its number (" 3 ", "2") or its caption, the finisher
// type as its code ("p", "s") or its caption, anything else as for
// LineForTyped.
Result<std::string> LineForStored(RosterField field, std::string_view stored);

// How a field is set for each wrestler: to a value, or, for a number
// field, by a sum ("+N", "-N") or a share ("×P%", also "xP%" or "*P%").
struct SetForm {
  enum class Kind { Value, Add, Percent };
  Kind kind = Kind::Value;
  std::string value;      // Kind::Value: the typed text
  long long amount = 0;   // Kind::Add: N, negative for "-N"
  long double share = 1;  // Kind::Percent: P / 100
};
// Reads what the user typed as a set form; a sum or share only for a
// number field, where a text that looks like neither is refused, as is a
// value that is no number for a field that holds one.
Result<SetForm> ParseSetForm(RosterField field, std::string_view typed);
// The line `form` gives a wrestler whose field holds `old`. A sum or share
// needs a whole number there and gives the result in the number form, as
// every number the editor computes.
Result<std::string> ApplySetForm(RosterField field, const SetForm& form, std::string_view old);

// What a box shows for a line: the caption of a card position or finisher
// type where it stands for one, else the line as it is.
std::string ShownValue(RosterField field, const std::string& line);

}  // namespace pwedit
