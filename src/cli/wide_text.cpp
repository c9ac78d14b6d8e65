#include "cli/wide_text.h"

#include <cstdio>
#include <optional>

#include "gamedata/codepage.h"

namespace pwedit::cli {

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The character at `pos`, moving past it; a surrogate without its other
// half stands for itself, which no byte holds.
char32_t TakeCharacter(const std::u16string& word, std::size_t& pos) {
  const char16_t unit = word[pos++];
  if (IsHighSurrogate(unit) && pos < word.size() && IsLowSurrogate(word[pos])) {
    const char16_t low = word[pos++];
    return 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
  }
  return unit;
}

std::string CodePoint(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

// The word with "?" for each character without a byte: what a message can
// show of it.
std::string Shown(const std::u16string& word) {
  std::string shown;
  for (std::size_t pos = 0; pos < word.size();) {
    shown.push_back(ByteOfCharacter(TakeCharacter(word, pos)).value_or('?'));
  }
  return shown;
}

}  // namespace

Result<std::vector<std::string>> WordsAsBytes(const std::vector<std::u16string>& words) {
  std::vector<std::string> bytes;
  bytes.reserve(words.size());
  for (const std::u16string& word : words) {
    std::string& out = bytes.emplace_back();
    for (std::size_t pos = 0; pos < word.size();) {
      const char32_t c = TakeCharacter(word, pos);
      const std::optional<char> byte = ByteOfCharacter(c);
      if (!byte) {
        return Fail("the character " + CodePoint(c) + " in \"" + Shown(word) +
                    "\" cannot be given: the game's files have no byte for it");
      }
      out.push_back(*byte);
    }
  }
  return bytes;
}

std::u16string BytesAsWide(std::string_view bytes) {
  std::u16string wide;
  wide.reserve(bytes.size());
  // Every character of the code page lies in the Basic Multilingual Plane.
  for (char byte : bytes) wide.push_back(static_cast<char16_t>(CharacterOfByte(byte)));
  return wide;
}

}  // namespace pwedit::cli
