// The check's table of names: names noted for later go in as they would
// one after another, the second of a name told with the federations that
// held it before, whatever the order their hashes put them in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/name_table.h"

namespace pwtest {
namespace {

using pwedit::NameTable;

TEST(CheckNameTable, NamesNotedForLaterAreToldAgainInTheOrderOfTheNotes) {
  const std::string longName(200, 'x');  // its length takes two bytes
  const std::string huge(20000, 'y');
  struct Note {
    std::string name;
    unsigned fed;
    int feds;  // told again with these before, -1: new
  };
  const std::vector<Note> notes = {
      {"Ann", 0, -1},   {"Ann ", 0, -1},  {"Anna", 1, -1},    {"", 0, -1},  {"Ann", 0, 0x1},
      {"Anna", 2, 0x2}, {"Ann", 3, 0x1},  {longName, 1, -1},  {"", 2, 0x1}, {longName, 1, 0x2},
      {huge, 3, -1},    {"Anna", 0, 0x6}, {huge + "z", 3, -1}};
  NameTable table;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(table.addLater(notes[i].name, notes[i].fed), i);
  }
  const std::vector<NameTable::Again> again = table.settle();
  std::vector<NameTable::Again> expected;
  std::size_t at = 0;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (notes[i].feds < 0) continue;
    SCOPED_TRACE(i);
    ASSERT_LT(at, again.size());
    EXPECT_EQ(again[at].note, i);
    EXPECT_EQ(again[at].feds, notes[i].feds);
    EXPECT_EQ(again[at].name, notes[i].name);
    ++at;
  }
  EXPECT_EQ(at, again.size());
  EXPECT_EQ(table.size(), 7u);
  EXPECT_EQ(table.feds("Ann"), 0x9);
  EXPECT_EQ(table.feds("Anna"), 0x7);
  EXPECT_EQ(table.feds(""), 0x5);
  EXPECT_EQ(table.feds("An"), 0);
  EXPECT_FALSE(table.contains("Annb"));

  // A name given a number only holds no federation.
  bool fresh = false;
  std::uint8_t feds = 0;
  table.number("Zed", fresh, &feds) = 4;
  EXPECT_TRUE(fresh);
  EXPECT_EQ(table.number("Zed", fresh, &feds), 4u);
  EXPECT_FALSE(fresh);
  EXPECT_EQ(feds, 0);
  EXPECT_EQ(table.feds("Zed"), 0);
  table.number("Ann", fresh, &feds);
  EXPECT_FALSE(fresh);
  EXPECT_EQ(feds, 0x9);
}

// Enough names that the table grows, noted both ways, and every one found
// again with its federations afterwards.
TEST(CheckNameTable, ATableThatGrowsFindsEveryName) {
  NameTable table;
  const auto name = [](int i) { return "Wrestler " + std::to_string(i); };
  for (int i = 0; i < 30000; ++i) EXPECT_EQ(table.add(name(i), 0), 0);
  table.reserve(60000, 60000 * 14);
  for (int i = 15000; i < 45000; ++i) table.addLater(name(i), 1);
  std::vector<NameTable::Again> again = table.settle();
  ASSERT_EQ(again.size(), 15000u);
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].note, i);
    EXPECT_EQ(again[i].name, name(15000 + static_cast<int>(i)));
    EXPECT_EQ(again[i].feds, 0x1);
  }
  for (int i = 45000; i < 60000; ++i) EXPECT_EQ(table.add(name(i), 2), 0);
  EXPECT_EQ(table.size(), 60000u);
  for (int i = 0; i < 60000; ++i) {
    const int expected = (i < 15000 ? 0x1 : i < 30000 ? 0x3 : i < 45000 ? 0x2 : 0x4);
    ASSERT_EQ(table.feds(name(i)), expected) << i;
  }
  EXPECT_FALSE(table.contains("Wrestler 60000"));
}

}  // namespace
}  // namespace pwtest
