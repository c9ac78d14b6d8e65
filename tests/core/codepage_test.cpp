#include "gamedata/codepage.h"

#include <gtest/gtest.h>

namespace pwedit {
namespace {

TEST(Codepage, EveryByteComesBackUnchanged) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    auto back = Utf8ToBytes(BytesToUtf8(one));
    ASSERT_TRUE(back) << byte << ": " << back.error();
    EXPECT_EQ(*back, one) << byte;
    all += one;
  }
  // Distinct bytes give distinct characters, so a whole line survives too.
  EXPECT_EQ(*Utf8ToBytes(BytesToUtf8(all)), all);
}

TEST(Codepage, WindowsCharactersAndTheFiveUnassignedBytes) {
  const struct {
    std::string bytes;
    std::string utf8;
  } cases[] = {
      {"Caf\xE9", "Caf\xC3\xA9"},
      {"\x80", "\xE2\x82\xAC"},  // euro sign
      {"\x8A", "\xC5\xA0"},      // S with caron
      {"\x92", "\xE2\x80\x99"},  // right single quote
      {"\x9F", "\xC5\xB8"},      // Y with diaeresis
      {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BytesToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(*Utf8ToBytes(c.utf8), c.bytes);
  }
}

TEST(Codepage, ACharacterWithoutAByteIsNamed) {
  const struct {
    std::string text;
    std::string codePoint;
    std::string character;
  } cases[] = {
      {"Kip \xE2\x82\xAD", "U+20AD", "\xE2\x82\xAD"},
      {"\xC2\x80", "U+0080", "\xC2\x80"},  // a C1 control Windows-1252 gives a character instead
      {"\xC4\x80", "U+0100", "\xC4\x80"},
      {"ok \xF0\x9F\x98\x80", "U+1F600", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    auto bytes = Utf8ToBytes(c.text);
    ASSERT_FALSE(bytes) << c.codePoint;
    EXPECT_NE(bytes.error().find(c.codePoint), std::string::npos) << bytes.error();
    EXPECT_NE(bytes.error().find("(" + c.character + ")"), std::string::npos) << bytes.error();
  }
}

TEST(Codepage, InvalidUtf8Fails) {
  const std::string cases[] = {
      "\x80",              // continuation without a lead
      "ab\xC3",            // cut off
      "\xC3(",             // lead without its continuation
      "\xC0\xAF",          // overlong slash
      "\xE0\x80\xAF",      // overlong, three bytes
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // beyond U+10FFFF
      "\xFF",
  };
  for (const std::string& text : cases) {
    auto bytes = Utf8ToBytes(text);
    ASSERT_FALSE(bytes) << testing::PrintToString(text);
    EXPECT_NE(bytes.error().find("UTF-8"), std::string::npos) << bytes.error();
    EXPECT_FALSE(IsUtf8(text)) << testing::PrintToString(text);
  }
  // What IsUtf8 lets through, a character without a byte included.
  for (const std::string text :
       {"", "abc", "Jos\xC3\xA9", "\xE2\x82\xAC", "\xC5\x81", "\xF0\x9F\x98\x80"}) {
    EXPECT_TRUE(IsUtf8(text)) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace pwedit
