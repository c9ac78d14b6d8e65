/*
 * Folds names and typed text by the same rules, then looks for one inside the other, so a match
 * may start anywhere in a name. A table built at compile time serves the bytes from 0x80 up, and
 * ASCII capitals are made small by arithmetic. The typed text is folded once in setText, while
 * each name is folded anew whenever it is matched.
 */
#include "framework/name_filter.h"

#include <array>
#include <numeric>

namespace pwedit {

namespace {

// What each byte from 0x80 up folds to: the letters of Windows-1252 with
// their accent taken off, small; nothing where the byte stays as it is.
constexpr std::array<std::string_view, 128> kHighFolds = [] {
  std::array<std::string_view, 128> folds{};
  const auto set = [&](unsigned char byte, std::string_view fold) { folds[byte - 0x80] = fold; };
  set(0x8A, "s");  // Š
  set(0x8C, "oe");
  set(0x8E, "z");
  set(0x9A, "s");
  set(0x9C, "oe");
  set(0x9E, "z");
  set(0x9F, "y");
  for (unsigned char b : {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}) {
    set(b, "a");
  }
  set(0xC6, "ae");
  set(0xE6, "ae");
  set(0xC7, "c");
  set(0xE7, "c");
  for (unsigned char b : {0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}) set(b, "e");
  for (unsigned char b : {0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}) set(b, "i");
  set(0xD0, "d");
  set(0xF0, "d");
  set(0xD1, "n");
  set(0xF1, "n");
  // 0xD7 and 0xF7 are left out here and below: they are the multiplication and division signs, not
  // letters, and stay as they are.
  for (unsigned char b : {0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8}) {
    set(b, "o");
  }
  for (unsigned char b : {0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}) set(b, "u");
  for (unsigned char b : {0xDD, 0xFD, 0xFF}) set(b, "y");
  set(0xDE, "th");
  set(0xFE, "th");
  set(0xDF, "ss");
  return folds;
}();

}  // namespace

std::string FoldForMatching(std::string_view bytes) {
  std::string folded;
  folded.reserve(bytes.size());
  for (const char c : bytes) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and spoil the
    // comparisons and the table index.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z') {
      folded.push_back(static_cast<char>(byte - 'A' + 'a'));
    } else if (byte >= 0x80 && !kHighFolds[byte - 0x80].empty()) {
      // One byte may become two letters, so the result can outgrow the reserved length; 0xC9 looks
      // up place 0x49 and gives "e".
      folded.append(kHighFolds[byte - 0x80]);
    } else {
      folded.push_back(c);
    }
  }
  return folded;
}

void NameFilter::setText(std::string_view typed) {
  typed_ = std::string(typed);
  folded_ = FoldForMatching(typed);
  nothing_ = false;
}

void NameFilter::matchNothing() {
  typed_.clear();
  folded_.clear();
  // With the folded text cleared, this flag alone tells "match nothing" from an empty filter,
  // which shows everything.
  nothing_ = true;
}

bool NameFilter::matches(std::string_view name) const {
  if (nothing_) return false;
  return folded_.empty() || FoldForMatching(name).find(folded_) != std::string::npos;
}

std::vector<std::size_t> NameFilter::shown(const std::vector<std::string>& names) const {
  std::vector<std::size_t> positions;
  // After matchNothing the filter is not empty, so the loop below runs and finds no entry.
  if (empty()) {
    positions.resize(names.size());
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    return positions;
  }
  positions.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (matches(names[i])) positions.push_back(i);
  }
  return positions;
}

}  // namespace pwedit
