// What differs between two states of a slot, on small alterego.dat and
// background roster files: records alike at the start and the end of both
// are passed over, and a name that comes twice is still paired with its
// own first and second.

#include "gamedata/history_diff.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::TempFolder;
using pwtest::WriteBytes;

// Each record as "Name=alter ego".
std::string AlterEgos(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& record : records) {
    const std::size_t equals = record.find('=');
    bytes += record.substr(0, equals) + "\r\n" + record.substr(equals + 1) + "\r\n";
  }
  return bytes;
}

struct DiffCase {
  const char* what;
  std::vector<std::string> before, after;
  std::vector<std::string> lines;
};

TEST(DiffStates, AlterEgosByNameAndPlace) {
  const DiffCase cases[] = {
      {"one changed among others alike",
       {"Abel=A", "Bram=B", "Cole=C", "Dara=D"},
       {"Abel=A", "Bram=B2", "Cole=C", "Dara=D"},
       {"alterego.dat: Bram, Alter ego: \"B\" to \"B2\""}},
      // The new Xan comes before the one the end holds: by name, the first
      // Xan changed and a second was added.
      {"a second of a name added before the first",
       {"Abel=A", "Xan=X1", "Bram=B"},
       {"Abel=A", "Xan=X2", "Xan=X1", "Bram=B"},
       {"alterego.dat: Xan, Alter ego: \"X1\" to \"X2\"", "alterego.dat: Xan: added"}},
      {"the second of a name deleted between others alike",
       {"Xan=X1", "Abel=A", "Xan=X2", "Bram=B"},
       {"Xan=X1", "Abel=A", "Bram=B"},
       {"alterego.dat: Xan: removed"}},
      {"the second of a name changed after the first alike",
       {"Xan=X1", "Xan=X2", "Abel=A"},
       {"Xan=X1", "Xan=X9", "Abel=A"},
       {"alterego.dat: Xan, Alter ego: \"X2\" to \"X9\""}},
      {"the last removed",
       {"Abel=A", "Bram=B", "Cole=C"},
       {"Abel=A", "Bram=B"},
       {"alterego.dat: Cole: removed"}},
      {"one added at the start",
       {"Bram=B", "Cole=C"},
       {"Abel=A", "Bram=B", "Cole=C"},
       {"alterego.dat: Abel: added"}},
      {"two changing places",
       {"Abel=A", "Bram=B", "Cole=C"},
       {"Bram=B", "Abel=A", "Cole=C"},
       {"alterego.dat: the same records in another order"}},
  };
  const TempFolder tmp;
  const fs::path before = tmp.make("before/alterego.dat");
  const fs::path after = tmp.make("after/alterego.dat");
  FileSystem& files = SystemFileSystem();
  for (const DiffCase& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(before, AlterEgos(c.before));
    WriteBytes(after, AlterEgos(c.after));
    const auto difference =
        DiffStates(files, {{"alterego.dat", before}}, {{"alterego.dat", after}}, 1);
    ASSERT_TRUE(difference) << difference.error();
    EXPECT_EQ(DifferenceLines(*difference), c.lines);
  }
}

// options.dat's first line is the game folder, its others the HTML Roster
// screen's texts: a change says which it touched.
TEST(DescribeChange, OptionsSayTheGameFolderApartFromTheReportSettings) {
  const std::string before = "/games/pw\r\nroster.html\r\nTitle\r\nWhite\r\nBlack\r\n1\r\n";
  const struct {
    const char* what;
    std::string after;
    std::string words;
    std::string line;
  } cases[] = {
      {"the folder", "/games/other\r\nroster.html\r\nTitle\r\nWhite\r\nBlack\r\n1\r\n",
       "Game folder", "options.dat: Game folder: \"/games/pw\" to \"/games/other\""},
      {"a report text", "/games/pw\r\nroster.html\r\nNew title\r\nWhite\r\nBlack\r\n1\r\n",
       "HTML Roster settings", "options.dat: Page title: \"Title\" to \"New title\""},
      {"both", "/games/other\r\nroster.html\r\nTitle\r\nWhite\r\nBlack\r\n2\r\n",
       "Game folder, HTML Roster settings",
       "options.dat: Game folder: \"/games/pw\" to \"/games/other\""},
  };
  const TempFolder tmp;
  const fs::path from = tmp.make("before/options.dat");
  const fs::path to = tmp.make("after/options.dat");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(from, before);
    WriteBytes(to, c.after);
    const auto difference =
        DiffStates(SystemFileSystem(), {{"options.dat", from}}, {{"options.dat", to}}, 1);
    ASSERT_TRUE(difference) << difference.error();
    EXPECT_EQ(DescribeChange(*difference), c.words);
    const std::vector<std::string> lines = DifferenceLines(*difference);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.line);
  }
}

// A background roster of records of 16 lines, each "Name=value,value,...".
std::string Background(const std::vector<std::vector<std::string>>& records) {
  std::string bytes;
  for (const auto& record : records) {
    for (const std::string& line : record) bytes += line + "\r\n";
  }
  return bytes;
}

// Most records of two states are alike byte for byte and are not read into
// fields; the differences must be those the reader's own reading gives.
// Lines after the last whole record, one ended by a lone CR, make the same
// records be read line by line by the reader: the two must agree, over
// states changed in every way a window changes a roster, names twice
// included.
TEST(DiffStates, RecordsPassedOverDifferAsTheReaderTellsThem) {
  const TempFolder tmp;
  const fs::path before = tmp.make("before/ecw.pw1");
  const fs::path after = tmp.make("after/ecw.pw1");
  const fs::path beforeRead = tmp.make("before-read/ecw.pw1");
  const fs::path afterRead = tmp.make("after-read/ecw.pw1");
  const std::string lonelyTail = "left over\rafter it\r\n";
  FileSystem& files = SystemFileSystem();
  std::mt19937 random(23);
  const auto pick = [&](std::size_t n) {
    return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
  };
  const std::vector<std::string> names = {"Ann", "Bo", "Cy", "Di"};
  const auto made = [&] {
    std::vector<std::string> record = {names[pick(names.size())]};
    for (int field = 1; field < 16; ++field) record.push_back(std::to_string(pick(3)));
    return record;
  };
  std::size_t compared = 0;
  for (int round = 0; round < 250; ++round) {
    std::vector<std::vector<std::string>> a(pick(12));
    for (auto& record : a) record = made();
    auto b = a;
    for (std::size_t edits = 1 + pick(3); edits > 0; --edits) {
      switch (pick(5)) {
        case 0:  // a field changed
          if (!b.empty()) b[pick(b.size())][1 + pick(15)] = std::to_string(pick(3));
          break;
        case 1:  // a wrestler added at some place, his name perhaps another's
          b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size() + 1)), made());
          break;
        case 2:  // one deleted
          if (!b.empty()) b.erase(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size())));
          break;
        case 3:  // two changing places
          if (b.size() >= 2) std::swap(b[pick(b.size())], b[pick(b.size())]);
          break;
        default:  // one added at the end
          b.push_back(made());
      }
    }
    SCOPED_TRACE(Background(a) + "\n->\n" + Background(b));
    WriteBytes(before, Background(a));
    WriteBytes(after, Background(b));
    WriteBytes(beforeRead, Background(a) + lonelyTail);
    WriteBytes(afterRead, Background(b) + lonelyTail);
    const auto plain = DiffStates(files, {{"ecw.pw1", before}}, {{"ecw.pw1", after}}, 1);
    const auto read = DiffStates(files, {{"ecw.pw1", beforeRead}}, {{"ecw.pw1", afterRead}}, 1);
    ASSERT_TRUE(plain && read);
    ASSERT_EQ(DifferenceLines(*plain), DifferenceLines(*read));
    if (!DifferenceLines(*plain).empty()) ++compared;
  }
  // Most rounds change something: the comparison is not of empty lists.
  EXPECT_GT(compared, 180u);
}

}  // namespace
}  // namespace pwedit
