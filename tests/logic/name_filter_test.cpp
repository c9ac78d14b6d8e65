#include "framework/name_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pwedit {
namespace {

using Places = std::vector<std::size_t>;

// Names as the files hold them, in Windows-1252: 0xE9 "é", 0xC9 "É",
// 0xD1 "Ñ", 0xDF "ß", 0x8A "Š", 0x9C "œ".
const std::vector<std::string> kNames = {"Ren\xE9 Dupr\xE9",
                                         "RENE FROST",
                                         "Rex",
                                         "\xC9mile",
                                         "Pe\xD1"
                                         "a",
                                         "Stra\xDF"
                                         "e",
                                         "\x8A"
                                         "ime",
                                         "C\x9C"
                                         "ur",
                                         "Rex",
                                         "rene",
                                         ""};

TEST(NameFilter, ShowsTheNamesHoldingTheTextCaseAndAccentsAside) {
  const struct {
    std::string typed;
    Places shown;
  } cases[] = {
      {"", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"rene", {0, 1, 9}},
      {"REN\xC9", {0, 1, 9}},  // typed with its accent, and in capitals
      {"dupre", {0}},
      {"emile", {3}},
      {"pena", {4}},
      {"strasse", {5}},
      {"sime", {6}},
      {"coeur", {7}},
      {"ex", {2, 8}},  // both of one name, each at its own place
      {"e f", {1}},    // blanks are part of the text
      {"nobody", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    NameFilter filter;
    filter.setText(c.typed);
    EXPECT_EQ(filter.shown(kNames), c.shown);
  }
}

TEST(NameFilter, TextNoFileCanHoldMatchesNothingUntilTypedAgain) {
  NameFilter filter;
  filter.matchNothing();
  EXPECT_FALSE(filter.empty());
  EXPECT_EQ(filter.shown(kNames), Places{});
  filter.setText("");
  EXPECT_TRUE(filter.empty());
  EXPECT_EQ(filter.shown(kNames).size(), kNames.size());
}

TEST(FoldForMatching, FoldsLettersOnlyAndKeepsEveryOtherByte) {
  EXPECT_EQ(FoldForMatching("AbC \xC0\xE0\xC6\xFE\xFF"), "abc aaaethy");
  // Digits, punctuation, quotes and the unassigned bytes are left alone.
  EXPECT_EQ(FoldForMatching("1-2, \x93x\x94 \x81\x8D\xA9"), "1-2, \x93x\x94 \x81\x8D\xA9");
}

}  // namespace
}  // namespace pwedit
