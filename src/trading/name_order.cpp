#include "trading/name_order.h"

#include <algorithm>

namespace pwedit {

namespace {

// The small plain letters a byte of Windows-1252 is read as when names are
// put in order: a capital as its small letter, an accented letter as its
// plain one, a ligature as its two letters; any other byte as itself.
std::string_view Folded(unsigned char byte, char& own) {
  if (byte >= 'A' && byte <= 'Z') byte = static_cast<unsigned char>(byte - 'A' + 'a');
  if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) byte = static_cast<unsigned char>(byte + 0x20);
  // From 0xE0: the small letters of Latin-1, with ÷ (0xF7) kept as itself.
  static constexpr std::string_view kSmall[32] = {
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
      "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};
  switch (byte) {
    case 0x8A:
    case 0x9A:
      return "s";
    case 0x8C:
    case 0x9C:
      return "oe";
    case 0x8E:
    case 0x9E:
      return "z";
    case 0x9F:
      return "y";
    case 0xDF:
      return "ss";
    default:
      break;
  }
  if (byte >= 0xE0 && byte != 0xF7) return kSmall[byte - 0xE0];
  own = static_cast<char>(byte);
  return std::string_view(&own, 1);
}

std::string SortKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  for (char c : name) {
    char own = 0;
    key += Folded(static_cast<unsigned char>(c), own);
  }
  return key;
}

}  // namespace

bool NameBefore(std::string_view a, std::string_view b) {
  const std::string keyA = SortKey(a);
  const std::string keyB = SortKey(b);
  if (keyA != keyB) return keyA < keyB;
  return a < b;
}

std::vector<std::string> SortedNames(std::vector<std::string> names) {
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(names.size());
  for (std::string& name : names) {
    std::string key = SortKey(name);
    keyed.emplace_back(std::move(key), std::move(name));
  }
  std::sort(keyed.begin(), keyed.end());
  names.clear();
  for (auto& [key, name] : keyed) names.push_back(std::move(name));
  return names;
}

}  // namespace pwedit
