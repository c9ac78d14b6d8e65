/*
 * Converts between what a player types or a sheet holds and the line the roster file stores,
 * refusing what a field cannot take. LineForTyped is the central rule; LineForStored and
 * ApplySetForm lead into it for sheet cells and plain values. A change to many rows is parsed once
 * by ParseSetForm and then applied to each old line by ApplySetForm. Nothing here keeps state.
 */
#include "roster/roster_values.h"

#include <cmath>
#include <limits>

#include "gamedata/text.h"
#include "roster/roster_choices.h"

namespace pwedit {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string FieldName(RosterField field) {
  return std::string(kRosterFieldNames[static_cast<std::size_t>(field)]);
}

std::string ChoiceList(const std::vector<std::string>& choices) {
  std::string list;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // Three choices read "a, b or c"; a single one stands alone, since the first never gets a
    // separator.
    list += (i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + choices[i];
  }
  return list;
}

Error NotAChoice(RosterField field, std::string_view text,
                 const std::vector<std::string>& choices) {
  return Fail(Quoted(text) + " is not a choice of " + FieldName(field) + ": " +
              ChoiceList(choices));
}

// The prefix of a share: the sign of times in Windows-1252 or UTF-8, or
// the letters a keyboard has for it.
std::optional<std::string_view> AfterTimes(std::string_view typed) {
  // The view returned points into `typed` and lives no longer than it: "x50%" gives "50%".
  for (std::string_view sign : {"\xC3\x97", "\xD7", "x", "X", "*"}) {
    if (typed.starts_with(sign)) return typed.substr(sign.size());
  }
  return std::nullopt;
}

// A share's percentage: digits with at most one decimal point.
std::optional<long double> ReadPercent(std::string_view text) {
  // Eighteen characters keep the gathered digits below 10^18.
  if (text.empty() || text.size() > 18) return std::nullopt;
  long double whole = 0;
  // Zero until the point is met, then ten to the number of decimals: "12.5" gathers 125 with scale
  // 10. A second point finds scale set and is refused.
  long double scale = 0;
  for (char c : text) {
    if (c == '.' && scale == 0) {
      scale = 1;
    } else if (c >= '0' && c <= '9') {
      whole = whole * 10 + (c - '0');
      if (scale != 0) scale *= 10;
    } else {
      return std::nullopt;
    }
  }
  return scale == 0 ? whole : whole / scale;
}

}  // namespace

// The contract is not among these, so CheckNumber lets words into it, while IsNumberField still
// allows it a sum.
bool HoldsNumber(RosterField field) {
  using enum RosterField;
  switch (field) {
    case draw:
    case ent:
    case wages:
    case value:
    case injury:
    case morale:
    case yearsLeft:
      return true;
    default:
      return false;
  }
}

// A sum is taken where a number stands, and in the contract's years.
bool IsNumberField(RosterField field) {
  return HoldsNumber(field) || field == RosterField::contract;
}

Status CheckNumber(RosterField field, std::string_view typed) {
  if (!HoldsNumber(field) || IsNumber(typed)) return Ok();
  return Fail(FieldName(field) + " takes a number: " + Quoted(typed) + " is none");
}

Result<std::string> LineForTyped(RosterField field, std::string_view typed) {
  using enum RosterField;
  PW_TRY(CheckNumber(field, typed));
  switch (field) {
    case carder:
      if (const auto code = CarderFromCaption(typed)) return NumberForm(*code);
      return NotAChoice(field, typed, CarderChoices());
    case finisherType:
      if (const auto code = FinisherTypeFromCaption(typed)) return *code;
      return NotAChoice(field, typed, FinisherTypeChoices());
    case tagTeam:
    case stable:
      return typed.empty() ? std::string("no") : OneLine(typed);
    case name:
      // Compared in the form that would be written, so a name that becomes the header's only
      // through OneLine is refused too.
      if (OneLine(typed) == kHeaderName) {
        return Fail(Quoted(typed) +
                    " is the header's name: a wrestler named so would leave every list");
      }
      return OneLine(typed);
    default:
      return OneLine(typed);
  }
}

// A known carder code goes through its caption and comes out in NumberForm; a known finisher code
// is kept as it stands. Anything else counts as typed, so a sheet may also hold the caption
// itself.
Result<std::string> LineForStored(RosterField field, std::string_view stored) {
  if (field == RosterField::carder) {
    if (const auto caption = CarderCaption(stored)) return LineForTyped(field, *caption);
  }
  if (field == RosterField::finisherType) {
    if (const auto caption = FinisherTypeCaption(stored)) return std::string(stored);
  }
  return LineForTyped(field, stored);
}

Result<SetForm> ParseSetForm(RosterField field, std::string_view typed) {
  SetForm form;
  form.value = std::string(typed);
  // In a text field "+5" is plain text. The empty test also guards the calls to front() below.
  if (!IsNumberField(field) || typed.empty()) {
    PW_TRY(CheckNumber(field, typed));
    return form;
  }
  // In a number field a leading sign means a sum, so "-5" takes 5 away and cannot set the value to
  // -5.
  if (typed.front() == '+' || typed.front() == '-') {
    const auto amount = ParseNumber(typed.substr(1));
    // The empty test must come before typed[1], which a lone "+" does not have. The digit test
    // refuses a second sign, as in "+-5".
    if (!amount || typed.substr(1).empty() || typed[1] < '0' || typed[1] > '9') {
      return Fail(Quoted(typed) + " is not a sum: +N or -N with N a whole number");
    }
    form.kind = SetForm::Kind::Add;
    form.amount = typed.front() == '-' ? -*amount : *amount;
    return form;
  }
  if (const auto rest = AfterTimes(typed)) {
    const auto percent =
        rest->ends_with('%') ? ReadPercent(rest->substr(0, rest->size() - 1)) : std::nullopt;
    if (!percent) return Fail(Quoted(typed) + " is not a share: ×P% with P a number");
    form.kind = SetForm::Kind::Percent;
    // "x75%" becomes 0.75; without the percent sign "x75" is refused.
    form.share = *percent / 100;
    return form;
  }
  PW_TRY(CheckNumber(field, typed));
  return form;
}

Result<std::string> ApplySetForm(RosterField field, const SetForm& form, std::string_view old) {
  if (form.kind == SetForm::Kind::Value) return LineForTyped(field, form.value);
  const auto number = ParseNumber(old);
  if (!number) {
    return Fail(FieldName(field) + " " + Quoted(old) + " is not a whole number to change");
  }
  // Worked in long double so that a large sum cannot overflow an integer. Halves round away from
  // zero: 50 at 75% is 37.5 and gives 38.
  long double result = form.kind == SetForm::Kind::Add
                           ? static_cast<long double>(*number) + form.amount
                           : std::round(static_cast<long double>(*number) * form.share);
  // Half the range, because the full maximum may round up in floating point to a value long long
  // cannot hold. The check must precede the cast below, which is undefined out of range.
  constexpr auto kMost = static_cast<long double>(std::numeric_limits<long long>::max() / 2);
  if (std::fabs(result) > kMost) {
    return Fail(FieldName(field) + " " + Quoted(old) + " would leave the numbers a file holds");
  }
  return NumberForm(static_cast<long long>(result));
}

// A code without a caption is shown as stored, so an unknown value stays visible.
std::string ShownValue(RosterField field, const std::string& line) {
  if (field == RosterField::carder) return CarderCaption(line).value_or(line);
  if (field == RosterField::finisherType) return FinisherTypeCaption(line).value_or(line);
  return line;
}

}  // namespace pwedit
