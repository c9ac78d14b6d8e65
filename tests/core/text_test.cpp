#include "gamedata/text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "gamedata/file_system.h"
#include "support/record_lines.h"

namespace pwedit {
namespace {

std::vector<std::string> ReadAllLines(const std::string& bytes) {
  std::istringstream in(bytes);
  LineReader reader(in);
  std::vector<std::string> lines;
  std::string line;
  while (reader.next(line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> ReadAllItems(const std::string& bytes) {
  std::istringstream in(bytes);
  LineReader lines(in);
  ItemReader reader(lines);
  std::vector<std::string> items;
  std::string item;
  while (reader.next(item)) items.push_back(item);
  return items;
}

using pwtest::Lines;

TEST(LineReader, EveryLineEndAndNoEnd) {
  const struct {
    std::string bytes;
    Lines expected;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nlast", {"a", "last"}},
      {"\r\n\r\n", {"", ""}},
      {"\r\r\n\n", {"", "", ""}},
      {"x\r\n\r\ny", {"x", "", "y"}},
      {std::string("caf\xe9, \"quoted\"\r\n", 16), {std::string("caf\xe9, \"quoted\"", 14)}},
      {std::string("nul\0byte\r\n", 10), {std::string("nul\0byte", 8)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadAllLines(c.bytes), c.expected) << "input: " << c.bytes;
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
      {"3", 3},       {" 3 ", 3},         {"3 ", 3},       {"\t12\t", 12}, {"-2", -2},
      {"+7", 7},      {"", std::nullopt}, {" ", std::nullopt}, {"abc", std::nullopt},
      {"3a", std::nullopt}, {"3.5", std::nullopt}, {"1 2", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseNumber(c.text), c.expected) << "text: '" << c.text << "'";
  }
  EXPECT_TRUE(NumberEquals(" 3 ", 3));
  EXPECT_FALSE(NumberEquals("three", 3));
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
