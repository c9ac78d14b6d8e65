// The command line and the console of Windows in the game's bytes: what
// pwedit-cli.exe takes from the wide command line and shows on a console.
#include "cli/wide_text.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pwedit::cli
