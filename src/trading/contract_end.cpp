#include "trading/contract_end.h"

#include <cctype>

#include "gamedata/text.h"

namespace pwedit {

namespace {

// A decimal number held exactly: `scaled` divided by ten to the `places`.
struct Decimal {
  long long scaled = 0;
  int places = 0;
};

// Enough digits for any year or contract a player types; a year scaled by
// as many places still fits.
constexpr std::size_t kMaxDigits = 9;

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::optional<Decimal> ParseDecimal(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  Decimal number;
  std::size_t digits = 0;
  bool point = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c) || ++digits > kMaxDigits) return std::nullopt;
    number.scaled = number.scaled * 10 + (c - '0');
    if (point) ++number.places;
  }
  if (digits == 0) return std::nullopt;
  if (negative) number.scaled = -number.scaled;
  return number;
}

long long PowerOfTen(int places) {
  long long power = 1;
  for (int i = 0; i < places; ++i) power *= 10;
  return power;
}

// The shortest decimal form of the number, with no sign.
std::string Digits(Decimal number) {
  long long magnitude = number.scaled < 0 ? -number.scaled : number.scaled;
  std::string text;
  for (int place = 0; place <= number.places || magnitude != 0; ++place) {
    if (place == number.places && place != 0) text.insert(text.begin(), '.');
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  }
  // A fraction's trailing zeros, and a point with nothing after it, go.
  if (number.places != 0) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

}  // namespace

std::optional<std::string> ContractEndText(std::string_view month, long long year,
                                           std::string_view years) {
  const auto added = ParseDecimal(years);
  if (!added || year >= PowerOfTen(kMaxDigits) || year <= -PowerOfTen(kMaxDigits)) {
    return std::nullopt;
  }
  const Decimal sum{year * PowerOfTen(added->places) + added->scaled, added->places};
  return std::string(month) + (sum.scaled < 0 ? "-" : " ") + Digits(sum);
}

}  // namespace pwedit
