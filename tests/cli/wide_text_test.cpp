// The command line and the console of Windows in the game's bytes: what
// pwedit-cli.exe takes from the wide command line and shows on a console.
#include "cli/wide_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pwedit::cli {
namespace {

TEST(WideText, EveryByteShownOnAConsoleIsTypedBackAsItself) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const std::u16string shown = BytesAsWide(all);
  ASSERT_EQ(shown.size(), all.size());
  const auto typed = WordsAsBytes({shown});
  ASSERT_TRUE(typed) << typed.error();
  EXPECT_EQ(typed->front(), all);
}

TEST(WideText, WordsAreTheGamesBytesWhateverTheCodePageOfTheSystem) {
  const struct {
    std::u16string typed;
    std::string bytes;
  } cases[] = {
      {u"Caf\u00E9 Loco", "Caf\xE9 Loco"},
      {u"\u20AC", "\x80"},                      // euro sign
      {u"\u0160\u017E\u0178", "\x8A\x9E\x9F"},  // S and z with caron, Y with diaeresis
      {u"\u2019", "\x92"},                      // right single quote
      {u"\u0081\u009D", "\x81\x9D"},            // two of the five unassigned bytes
      {u"", ""},
  };
  for (const auto& c : cases) {
    const auto bytes = WordsAsBytes({u"roster", c.typed});
    ASSERT_TRUE(bytes) << bytes.error();
    EXPECT_EQ(*bytes, (std::vector<std::string>{"roster", c.bytes}));
    EXPECT_EQ(BytesAsWide(c.bytes), c.typed);
  }
}

TEST(WideText, ACharacterTheFilesCannotHoldIsRefusedNamingItAndItsWord) {
  const struct {
    std::vector<std::u16string> words;
    std::string message;
  } cases[] = {
      {{u"roster", u"show", u"\u0141ukasz"},
       "the character U+0141 in \"?ukasz\" cannot be given: the game's files have no byte for it"},
      // A character beyond the Basic Multilingual Plane is one character.
      {{u"Ace \U0001F600"},
       "the character U+1F600 in \"Ace ?\" cannot be given: the game's files have no byte for it"},
      // Half of a pair stands for no character at all.
      {{u"a\xD800"
        u"b"},
       "the character U+D800 in \"a?b\" cannot be given: the game's files have no byte for it"},
      {{u"Caf\u00E9", u"\u3042"},
       "the character U+3042 in \"?\" cannot be given: the game's files have no byte for it"},
  };
  for (const auto& c : cases) {
    const auto bytes = WordsAsBytes(c.words);
    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.error(), c.message);
  }
}

// What a terminal shows: the game's bytes as their characters, text that is
// already UTF-8 (a JSON document, a path) as it spells, and nothing else
// taken for UTF-8.
TEST(TerminalText, NamesShowTheirCharactersAndUtf8PassesAsItSpells) {
  const struct {
    std::string bytes;
    std::u32string shown;
  } cases[] = {
      {"Jos\xE9 \x80\x92", U"Jos\u00E9 \u20AC\u2019"},  // the game's bytes
      {"Jos\xC3\xA9", U"Jos\u00E9"},                    // UTF-8, two bytes
      {"\xE2\x82\xAC \xF0\x9F\x98\x80", U"\u20AC \U0001F600"},
      // Lead bytes without what must follow, a lone continuation, an
      // overlong form and a surrogate's bytes are no UTF-8.
      {"\xC3 \xA9", U"\u00C3 \u00A9"},
      {"\xC0\x80", U"\u00C0\u20AC"},
      {"\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},
      {"\xE9\x80", U"\u00E9\u20AC"},
      {"\x81\x9D", U"\u0081\u009D"},
  };
  for (const auto& c : cases) {
    TerminalText text;
    EXPECT_EQ(text.take(c.bytes, true), c.shown) << c.bytes;
  }
}

// A character the output's blocks cut in two waits for its other half; cut
// at the very end, its bytes are the game's.
TEST(TerminalText, ACharacterCutBetweenTwoBlocksIsShownWhole) {
  TerminalText text;
  EXPECT_EQ(text.take("Jos\xC3", false), U"Jos");
  EXPECT_EQ(text.take("\xA9 \xF0\x9F", false), U"\u00E9 ");
  EXPECT_EQ(text.take("\x98", false), U"");
  EXPECT_EQ(text.take("\x80!", false), U"\U0001F600!");
  EXPECT_EQ(text.take("\xE2\x82", true), U"\u00E2\u201A");
  EXPECT_EQ(Utf8Of(U"Jos\u00E9 \u20AC\U0001F600"), "Jos\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf16Of(U"\u00E9\U0001F600"), u"\u00E9\xD83D\xDE00");
}

// A stream shown on a terminal hands the characters on once flushed, and
// writes where it wrote before once it is done.
TEST(TerminalText, AStreamShownOnATerminalGivesItsCharacters) {
  std::ostringstream stream;
  std::u32string shown;
  {
    ShownOnTerminal terminal(stream, [&](std::u32string_view characters) {
      shown += characters;
      return true;
    });
    stream << "Jos\xE9 " << std::string(5000, 'a') << " \xC3";
    stream.flush();
    EXPECT_EQ(shown.size(), 5u + 5000u + 1u);
    stream << "\xA9";
  }
  EXPECT_EQ(shown, U"Jos\u00E9 " + std::u32string(5000, U'a') + U" \u00E9");
  stream << "after";
  EXPECT_EQ(stream.str(), "after");
}

}  // namespace
}  // namespace pwedit::cli
