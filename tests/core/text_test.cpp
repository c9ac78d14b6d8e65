#include "gamedata/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "gamedata/file_system.h"
#include "support/record_lines.h"

namespace pwedit {
namespace {

std::vector<std::string> ReadAllLines(const std::string& bytes, LineEnds ends) {
  std::istringstream in(bytes);
  LineReader reader(in, ends);
  std::vector<std::string> lines;
  std::string line;
  while (reader.next(line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> ReadAllItems(const std::string& bytes) {
  std::istringstream in(bytes);
  LineReader lines(in, LineEnds::Game);
  ItemReader reader(lines);
  std::vector<std::string> items;
  std::string item;
  while (reader.next(item)) items.push_back(item);
  return items;
}

using pwtest::Lines;

// Each input read by both rules. The game's: CR LF or a CR alone ends a
// line, and a lone LF is a byte of its line, wherever it stands. The
// system's text (the mount table): a lone LF ends a line too.
TEST(LineReader, EveryLineEndAndNoEnd) {
  const struct {
    std::string bytes;
    Lines game;
    Lines alsoLoneLf;
  } cases[] = {
      {"", {}, {}},
      {"a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
      {"a\rb\r", {"a", "b"}, {"a", "b"}},
      {"a\nb", {"a\nb"}, {"a", "b"}},
      {"a\r\nlast", {"a", "last"}, {"a", "last"}},
      {"\r\n\r\n", {"", ""}, {"", ""}},
      {"\r\r\n\n", {"", "", "\n"}, {"", "", ""}},
      {"x\r\n\r\ny", {"x", "", "y"}, {"x", "", "y"}},
      {"a\n\r\nb\n", {"a\n", "b\n"}, {"a", "", "b"}},
      {"\n\r", {"\n"}, {"", ""}},
      {"a\n\nb\rc", {"a\n\nb", "c"}, {"a", "", "b", "c"}},
      {std::string("caf\xe9, \"quoted\"\r\n", 16),
       {std::string("caf\xe9, \"quoted\"", 14)},
       {std::string("caf\xe9, \"quoted\"", 14)}},
      {std::string("nul\0byte\r\n", 10),
       {std::string("nul\0byte", 8)},
       {std::string("nul\0byte", 8)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAllLines(c.bytes, LineEnds::Game), c.game) << "input: " << c.bytes;
    EXPECT_EQ(ReadAllLines(c.bytes, LineEnds::AlsoLoneLf), c.alsoLoneLf) << "input: " << c.bytes;
  }
}

// The reader takes the file 64 KiB at a time: a line, or the CR LF that
// ends it, may stand across the edge of a block.
TEST(LineReader, LinesAndLineEndsAcrossTheEdgeOfABlock) {
  constexpr std::size_t kBlock = 64 * 1024;
  for (const std::size_t length : {kBlock - 2, kBlock - 1, kBlock, kBlock + 1, 3 * kBlock}) {
    const std::string longLine(length, 'x');
    const struct {
      std::string bytes;
      Lines game;
    } cases[] = {
        {longLine + "\r\nnext", {longLine, "next"}},
        {longLine + "\rnext\r\n", {longLine, "next"}},
        {longLine + "\r\n\nnext", {longLine, "\nnext"}},
        {longLine + "\r\r\n", {longLine, ""}},
        {longLine, {longLine}},
        {"a\r\n" + longLine + "\n\r\n", {"a", longLine + "\n"}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE("line of " + std::to_string(length) + " bytes, then " +
                   std::to_string(c.bytes.size() - length) + " more");
      EXPECT_EQ(ReadAllLines(c.bytes, LineEnds::Game), c.game);
    }
  }
}

// Passing over a line moves exactly as reading it does: every other line
// skipped leaves the others read as they are, across blocks too.
TEST(LineReader, SkipPassesOverALineAsReadingItWould) {
  const std::string longLine(64 * 1024 - 1, 'x');
  const std::string bytes = "one\r\n" + longLine + "\r\nthree\rfour\n\r\n\r\nsix";
  std::istringstream in(bytes);
  LineReader reader(in);
  Lines kept;
  std::string line;
  while (reader.skip() && reader.next(line)) kept.push_back(line);
  EXPECT_EQ(kept, (Lines{longLine, "four\n", "six"}));
  EXPECT_EQ(reader.lineCount(), 6u);
  EXPECT_FALSE(reader.skip());
}

// A capture gives the bytes of the lines read since it began exactly as the
// file holds them, wherever it begins against the edge of a block: at the
// very end of one too, where the next lines come from the next block.
TEST(LineReader, ACaptureHoldsTheFileBytesWhereverItBeginsAgainstABlockEdge) {
  constexpr std::size_t kBlock = 64 * 1024;
  const std::string after = "one\r\ntwo\rthree\n\r\nfour";
  for (std::size_t first = kBlock - 4; first <= kBlock + 1; ++first) {
    const std::string firstLine(first - 2, 'x');
    std::istringstream in(firstLine + "\r\n" + after);
    LineReader reader(in);
    std::string line;
    ASSERT_TRUE(reader.next(line));
    reader.capture();
    Lines read;
    while (reader.next(line)) read.push_back(line);
    SCOPED_TRACE("capture begun " + std::to_string(first) + " bytes in");
    EXPECT_EQ(read, (Lines{"one", "two", "three\n", "four"}));
    EXPECT_EQ(std::string(reader.captured()), after);
  }
}

// Passing over several lines in one call moves as reading them would: the
// line read next, the count, the place and the last line's length and end
// are those of the file, with lines and their ends across the edges of
// blocks.
TEST(LineReader, SkippingManyLinesAtOnceStaysInStep) {
  constexpr std::size_t kBlock = 64 * 1024;
  for (const std::string lastEnd : {"", "\r\n", "\r"})
    for (const std::size_t length : {kBlock - 3, kBlock - 2, kBlock - 1, kBlock, 2 * kBlock + 1}) {
      // Each line with the end that follows it; the long one ends at `length`.
      const std::string longLine(length - 9, 'x');
      const std::pair<std::string, std::string> file[] = {
          {"a", "\r\n"}, {"b", "\r"},     {"c\n", "\r\n"},    {longLine, "\r\n"},
          {"", "\r"},    {"", "\r\n"},    {"lone\nLF", "\r"}, {"a", "\r\n"},
          {"b", "\r"},   {"c\n", "\r\n"}, {"end", lastEnd}};
      std::string bytes;
      std::vector<std::uint64_t> starts;
      for (const auto& [line, end] : file) {
        starts.push_back(bytes.size());
        bytes += line + end;
      }
      starts.push_back(bytes.size());
      const std::size_t lines = std::size(file);
      for (std::size_t count = 0; count <= lines + 1; ++count) {
        SCOPED_TRACE(std::to_string(count) + " lines passed over, the long one of " +
                     std::to_string(longLine.size()) + " bytes");
        std::istringstream in(bytes);
        LineReader reader(in);
        const std::size_t passed = std::min(count, lines);
        EXPECT_EQ(reader.skip(count), passed);
        EXPECT_EQ(reader.lineCount(), passed);
        EXPECT_EQ(reader.position(), starts[passed]);
        if (passed > 0) {
          EXPECT_EQ(reader.lastLength(), file[passed - 1].first.size());
          EXPECT_EQ(reader.lastEndedByCrLf(), file[passed - 1].second == "\r\n");
        }
        std::string line;
        ASSERT_EQ(reader.next(line), passed < lines);
        if (passed < lines) {
          EXPECT_EQ(line, file[passed].first);
        }
      }
    }
}

TEST(LineReader, CountsLinesAndSeesTheEndBeforeEachLine) {
  std::istringstream in("one\r\ntwo\r\n");
  LineReader reader(in);
  std::string line;
  EXPECT_FALSE(reader.atEnd());
  ASSERT_TRUE(reader.next(line));
  ASSERT_TRUE(reader.next(line));
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(reader.next(line));
  EXPECT_EQ(reader.lineCount(), 2u);
}

TEST(ItemReader, ReadsItemsAcrossLines) {
  const struct {
    std::string bytes;
    Lines expected;
  } cases[] = {
      {"  C:\\Games\\PW  \r\nroster.html\r\n", {"C:\\Games\\PW", "roster.html"}},
      {"/games/pw, more text\r\n", {"/games/pw", "more text"}},
      {"\"quoted, with comma\" ignored,next\r\n", {"quoted, with comma", "next"}},
      {"\"open quote runs to the end\r\n", {"open quote runs to the end"}},
      {"\r\n", {""}},
      {"a,\r\n", {"a", ""}},
      {"\tTabbed\t,b", {"Tabbed", "b"}},
      {"Bob\r\nm\r\nAnn,f\r\n", {"Bob", "m", "Ann", "f"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAllItems(c.bytes), c.expected) << "input: " << c.bytes;
  }
}

TEST(NumberForm, BlankBeforeAndAfter) {
  EXPECT_EQ(NumberForm(3), " 3 ");
  EXPECT_EQ(NumberForm(0), " 0 ");
  EXPECT_EQ(NumberForm(33023), " 33023 ");
  EXPECT_EQ(NumberForm(-4), "-4 ");
}

TEST(ParseNumber, BlanksIgnoredAnythingElseIsNoNumber) {
  const struct {
    std::string text;
    std::optional<long long> expected;
  } cases[] = {
      {"3", 3},
      {" 3 ", 3},
      {"3 ", 3},
      {"\t12\t", 12},
      {"-2", -2},
      {"+7", 7},
      {"+-5", std::nullopt},
      {"++5", std::nullopt},
      {"+ 5", std::nullopt},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"abc", std::nullopt},
      {"3a", std::nullopt},
      {"3.5", std::nullopt},
      {"1 2", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseNumber(c.text), c.expected) << "text: '" << c.text << "'";
  }
  EXPECT_TRUE(NumberEquals(" 3 ", 3));
  EXPECT_FALSE(NumberEquals("three", 3));
}

// A compared line is read as a decimal number, blanks around it ignored:
// a fraction, or more digits than any integer type holds, is still a
// number. Letters or an empty line are no number and match nothing.
TEST(NumericComparison, ReadsTheLineAsADecimalNumber) {
  const struct {
    std::string line;
    long long number;
    bool equals;
    bool atLeast;
  } cases[] = {
      {"3", 3, true, true},
      {" 3 ", 3, true, true},
      {"3 ", 3, true, true},
      {" 3.0 ", 3, true, true},
      {"\t03.000\t", 3, true, true},
      {"3.", 3, true, true},
      {"+3", 3, true, true},
      {"2.5", 1, false, true},
      {"2.5", 3, false, false},
      {"0.5", 1, false, false},
      {".5", 0, false, true},
      {"0.0001", 0, false, true},
      {"-0.0", 0, true, true},
      {"-1.5", -2, false, true},
      {"-2.5", -2, false, false},
      {"99999999999999999999", 1, false, true},
      {"99999999999999999999.5", 99, false, true},
      {"-99999999999999999999", 1, false, false},
      {"9223372036854775807", 9223372036854775807LL, true, true},
      {"-9223372036854775808", -9223372036854775807LL - 1, true, true},
      {"-9223372036854775809", -9223372036854775807LL - 1, false, false},
      {"", 0, false, false},
      {"  ", 0, false, false},
      {"abc", 0, false, false},
      {"3a", 3, false, false},
      {"1 2", 1, false, false},
      {"3.5.1", 3, false, false},
      {".", 0, false, false},
      {"-", 0, false, false},
      {"1e3", 1000, false, false},
      {"2,5", 2, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line '" + c.line + "' against " + std::to_string(c.number));
    EXPECT_EQ(NumberEquals(c.line, c.number), c.equals);
    EXPECT_EQ(NumberAtLeast(c.line, c.number), c.atLeast);
  }
}

class StringFile final : public OutputFile {
 public:
  Status write(std::string_view bytes) override {
    if (failWrites) return Fail("no space left");
    bytes_.append(bytes);
    return Ok();
  }
  Status sync() override { return Ok(); }
  Status close() override { return Ok(); }
  std::string bytes_;
  bool failWrites = false;
};

TEST(LineWriter, EveryValueIsOneLineEndedByCrLf) {
  StringFile file;
  LineWriter writer(file);
  writer.line("3");
  writer.line(NumberForm(3));
  writer.line("");
  writer.line("two\r\nlines\rand\nmore");
  ASSERT_TRUE(writer.flush());
  EXPECT_EQ(file.bytes_, "3\r\n 3 \r\n\r\ntwo lines and more\r\n");
}

// A line read from a file is copied with its bytes, a lone LF included; a
// CR, which no line read holds, still cannot end the line early.
TEST(LineWriter, CopiesALineAsRead) {
  StringFile file;
  LineWriter writer(file);
  writer.copy("a\nb\n");
  writer.copy("");
  writer.copy("two\r\nlines\rand\nmore");
  writer.copyLines(Lines{"x", "\n"});
  ASSERT_TRUE(writer.flush());
  EXPECT_EQ(file.bytes_, "a\nb\n\r\n\r\ntwo lines and\nmore\r\nx\r\n\n\r\n");
}

TEST(LineWriter, KeepsTheFirstWriteError) {
  StringFile file;
  file.failWrites = true;
  LineWriter writer(file);
  writer.line("x");
  EXPECT_FALSE(writer.flush());
  file.failWrites = false;
  writer.line("y");
  EXPECT_FALSE(writer.flush());
  EXPECT_EQ(writer.status().error(), "no space left");
  EXPECT_EQ(file.bytes_, "");
}

}  // namespace
}  // namespace pwedit
