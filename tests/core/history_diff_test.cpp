// What differs between two states of a slot, on small alterego.dat files
// (records of a name and an alter ego): records alike at the start and the
// end of both are passed over, and a name that comes twice is still paired
// with its own first and second.

#include "gamedata/history_diff.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pwedit
