/*
 * Checks that the CSV writer and reader agree: each record CsvLine writes must come back from
 * ReadCsv with the same fields. Hand-made texts then cover record ends, line numbers and refusals.
 */
#include "gamedata/csv.h"

#include <gtest/gtest.h>

namespace pwedit {
namespace {

using Fields = std::vector<std::string>;

TEST(Csv, EachFieldIsQuotedOnlyWhereItsReadingNeedsIt) {
  const std::pair<Fields, std::string> cases[] = {
      {{"a", "b"}, "a,b"},
      {{"", "x", ""}, ",x,"},
      {{"one, two"}, "\"one, two\""},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{" 40 ", "40 ", " 40"}, "\" 40 \",\"40 \",\" 40\""},
      {{"lead\npipe"}, "\"lead\npipe\""},
      {{"Jos\xC3\xA9"}, "Jos\xC3\xA9"},
  };
  for (const auto& [fields, line] : cases) {
    EXPECT_EQ(CsvLine(fields), line);
    // And back, whatever the record's end.
    for (std::string_view end : {"\r\n", "\n", "\r", ""}) {
      // The size check below works both ways: a final line end must not give an extra empty
      // record, and a record without one must still count.
      const auto read = ReadCsv(line + std::string(end));
      ASSERT_TRUE(read) << read.error();
      ASSERT_EQ(read->size(), 1u) << line;
      EXPECT_EQ((*read)[0].fields, fields) << line;
    }
  }
}

TEST(Csv, RecordsEndAsSpreadsheetsEndThemAndLinesAreCountedInsideQuotes) {
  const std::string text = std::string(kUtf8Mark) + "h1,h2\r\n\"a\r\nb\",c\nd,\"e\"\"\"\rf,";
  const auto read = ReadCsv(text);
  ASSERT_TRUE(read) << read.error();
  ASSERT_EQ(read->size(), 4u);
  EXPECT_EQ((*read)[0].fields, (Fields{"h1", "h2"}));
  EXPECT_EQ((*read)[1].fields, (Fields{"a\r\nb", "c"}));
  EXPECT_EQ((*read)[2].fields, (Fields{"d", "e\""}));
  EXPECT_EQ((*read)[2].line, 4u);
  EXPECT_EQ((*read)[3].fields, (Fields{"f", ""}));
}

TEST(Csv, AQuoteNeverClosedOrTextAfterOneIsRefusedWithItsLine) {
  const auto open = ReadCsv("a,b\r\nc,\"d\r\n");
  ASSERT_FALSE(open);
  EXPECT_EQ(open.error(), "line 2: a quote is never closed");
  const auto after = ReadCsv("a,b\r\n\"c\"d,e\r\n");
  ASSERT_FALSE(after);
  EXPECT_EQ(after.error(), "line 2: text after a closing quote");
}

}  // namespace
}  // namespace pwedit
