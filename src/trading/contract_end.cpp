#include "trading/contract_end.h"

#include <algorithm>
#include <cctype>

#include "gamedata/text.h"

namespace pwedit {

namespace {

// A decimal number held exactly as its digits: `digits` read with the last
// `places` of them after the point. No count of digits is too many, so a
// number typed with leading zeros ("0003") or a long fraction ("3.000000")
// is the number it says, and no year overflows when years are added.
struct Decimal {
  bool negative = false;
  std::string digits;  // the magnitude, most significant first
  std::size_t places = 0;
};

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::optional<Decimal> ParseDecimal(std::string_view text) {
  text = TrimBlanks(text);
  Decimal number;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    number.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  bool point = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c)) return std::nullopt;
    number.digits += c;
    if (point) ++number.places;
  }
  if (number.digits.empty()) return std::nullopt;
  return number;
}

Decimal FromWhole(long long whole) {
  // The magnitude through unsigned arithmetic, which the lowest whole
  // number's has no signed form for.
  unsigned long long magnitude = whole < 0 ? 0ULL - static_cast<unsigned long long>(whole)
                                           : static_cast<unsigned long long>(whole);
  return Decimal{whole < 0, std::to_string(magnitude), 0};
}

// The magnitude with `places` digits after the point, as many in each.
std::string Scaled(const Decimal& number, std::size_t places, std::size_t width) {
  std::string digits = number.digits + std::string(places - number.places, '0');
  return std::string(width - digits.size(), '0') + digits;
}

// Digit strings of the same width, a not below b for a subtraction.
std::string AddDigits(const std::string& a, const std::string& b) {
  std::string sum(a.size() + 1, '0');
  int carry = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    const int digit = (a[i] - '0') + (b[i] - '0') + carry;
    sum[i + 1] = static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  sum[0] = static_cast<char>('0' + carry);
  return sum;
}

std::string SubtractDigits(const std::string& a, const std::string& b) {
  std::string difference(a.size(), '0');
  int borrow = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    int digit = (a[i] - '0') - (b[i] - '0') - borrow;
    borrow = digit < 0 ? 1 : 0;
    difference[i] = static_cast<char>('0' + digit + 10 * borrow);
  }
  return difference;
}

Decimal Sum(const Decimal& a, const Decimal& b) {
  const std::size_t places = std::max(a.places, b.places);
  const std::size_t width =
      std::max(a.digits.size() - a.places, b.digits.size() - b.places) + places;
  const std::string x = Scaled(a, places, width);
  const std::string y = Scaled(b, places, width);
  if (a.negative == b.negative) return Decimal{a.negative, AddDigits(x, y), places};
  // Strings of one width compare as their numbers.
  if (x >= y) return Decimal{a.negative, SubtractDigits(x, y), places};
  return Decimal{b.negative, SubtractDigits(y, x), places};
}

// The shortest decimal form of the magnitude: no leading zeros but the one
// before a point, no trailing zeros after it, no point with nothing after it.
std::string Shortest(const Decimal& number) {
  std::string whole = number.digits.substr(0, number.digits.size() - number.places);
  std::string fraction = number.digits.substr(number.digits.size() - number.places);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.empty()) whole = "0";
  fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
  return fraction.empty() ? whole : whole + "." + fraction;
}

}  // namespace

std::optional<std::string> ContractEndText(std::string_view month, long long year,
                                           std::string_view years) {
  const auto added = ParseDecimal(years);
  if (!added) return std::nullopt;
  const Decimal sum = Sum(FromWhole(year), *added);
  const std::string digits = Shortest(sum);
  // Zero has no sign, however it was reached ("-0", "-2001" after 2001).
  const bool negative = sum.negative && digits != "0";
  return std::string(month) + (negative ? "-" : " ") + digits;
}

}  // namespace pwedit
