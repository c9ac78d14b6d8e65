/*
 * Translates between the files' single bytes and Unicode characters, and between whole byte
 * strings and UTF-8 text. Bytes 0x80 to 0x9F go through a table and the rest equal their code
 * points, so no two bytes share a character and a byte string survives the trip to UTF-8 and back.
 * The checks and conversions that take UTF-8 read it through DecodeAt, which moves the caller's
 * position only on success, so a loop that carries on after a failure must step forward itself.
 */
#include "gamedata/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace pwedit {

namespace {

// The characters of the bytes 0x80 to 0x9F. The five bytes Windows-1252
// leaves unassigned stand for the C1 code points of the same value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// For example, byte 0x85 takes entry 5 of the table, U+2026, while 0xE9 is simply U+00E9.
char32_t CharacterOf(unsigned char byte) {
  return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : char32_t{byte};
}

std::optional<unsigned char> ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  // Code points U+0080 to U+009F must be searched for too, not passed through: U+0081 is entry 1
  // and gives byte 0x81, but U+0080 is in no entry, because byte 0x80 means U+20AC, and so has no
  // byte.
  const auto found = std::find(kHighControls.begin(), kHighControls.end(), c);
  if (found == kHighControls.end()) return std::nullopt;
  return static_cast<unsigned char>(0x80 + (found - kHighControls.begin()));
}

// Each further byte carries six bits, highest first. U+20AC takes the three-byte branch and
// becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  auto put = [&](std::uint32_t value) { out.push_back(static_cast<char>(value)); };
  const auto value = static_cast<std::uint32_t>(c);
  if (value < 0x80) {
    put(value);
  } else if (value < 0x800) {
    put(0xC0 | (value >> 6));
    put(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    put(0xE0 | (value >> 12));
    put(0x80 | ((value >> 6) & 0x3F));
    put(0x80 | (value & 0x3F));
  } else {
    put(0xF0 | (value >> 18));
    put(0x80 | ((value >> 12) & 0x3F));
    put(0x80 | ((value >> 6) & 0x3F));
    put(0x80 | (value & 0x3F));
  }
}

// Decodes the character at `pos` and moves past it; nothing for a byte
// sequence that is not UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> DecodeAt(std::string_view text, std::size_t& pos) {
  // The caller must pass a position inside the text; it is not checked here.
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 0;
  std::uint32_t value = 0;
  if (lead < 0x80) {
    ++pos;
    return char32_t{lead};
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (pos + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  // Indexed by sequence length, the smallest value that needs that many bytes. E0 80 80 decodes to
  // 0, below 0x800, and is refused as overlong.
  constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  pos += length;
  return static_cast<char32_t>(value);
}

std::string CodePoint(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

}  // namespace

char32_t CharacterOfByte(char byte) { return CharacterOf(static_cast<unsigned char>(byte)); }

std::optional<char> ByteOfCharacter(char32_t c) {
  const std::optional<unsigned char> byte = ByteOf(c);
  if (!byte) return std::nullopt;
  return static_cast<char>(*byte);
}

std::string BytesToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char byte : bytes) AppendUtf8(out, CharacterOf(static_cast<unsigned char>(byte)));
  return out;
}

Result<std::string> Utf8ToBytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    // DecodeAt moves pos past the character, so its start is kept for quoting it in the message.
    const std::size_t start = pos;
    const std::optional<char32_t> c = DecodeAt(text, pos);
    if (!c) return Fail("the text is not valid UTF-8 (at byte " + std::to_string(start + 1) + ")");
    const std::optional<unsigned char> byte = ByteOf(*c);
    if (!byte) {
      return Fail("the character " + CodePoint(*c) + " (" +
                  std::string(text.substr(start, pos - start)) +
                  ") cannot be stored: the game's files have no byte for it");
    }
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (!DecodeAt(text, pos)) return false;
  }
  return true;
}

std::string Utf8ToBytesOrQuestionMarks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::optional<char32_t> c = DecodeAt(text, pos);
    // A bad byte is skipped alone, so a cut-off E2 82 at the end gives two question marks, while a
    // valid character without a byte gives one.
    if (!c) ++pos;
    const std::optional<unsigned char> byte = c ? ByteOf(*c) : std::nullopt;
    out.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return out;
}

}  // namespace pwedit
