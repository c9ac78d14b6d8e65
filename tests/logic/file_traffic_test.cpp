// What a window read, and whether a change touches it: the files read and
// the folders listed, compared without regard to letter case, as the path
// lookup finds names.

#include "framework/file_traffic.h"

#include <gtest/gtest.h>

#include "gamedata/paths.h"
#include "gamedata/safe_rewrite.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

// A change touches the read when one of its paths is a file read or lies directly in a folder
// listed. A file one folder deeper, such as Saved Game/more/save1.pw1, does not count, nor does
// the folder that holds a file read.
TEST(FilesRead, ATouchIsAFileReadOrAFileInAFolderListed) {
  FilesRead read;
  read.read("/game/save1/Controlled/yourfed.pw1");
  read.listed("/game/save1/Saved Game");
  const struct {
    const char* changed;
    bool touches;
  } cases[] = {
      {"/game/save1/Controlled/yourfed.pw1", true},
      {"/game/SAVE1/controlled/YourFed.pw1", true},
      {"/game/save1/Controlled/../Controlled/yourfed.pw1", true},
      {"/game/save1/Background/ecw.pw1", false},
      {"/game/save2/Controlled/yourfed.pw1", false},
      {"/game/save1/saved game/save1.pw1", true},
      {"/game/save1/Saved Game/more/save1.pw1", false},
      {"/game/save1/Controlled", false},
  };
  for (const auto& c : cases) {
    // The case's path goes in second, behind one that never matches, so a check of the first path
    // alone would miss every touch.
    EXPECT_EQ(read.touchedBy({"/game/options.dat", c.changed}), c.touches) << c.changed;
  }
  EXPECT_FALSE(FilesRead().touchedBy({"/game/save1/Controlled/yourfed.pw1"}));
}

TEST(FileTraffic, NotesWhatIsReadAndWrittenUntilTaken) {
  pwtest::TempFolder tmp;
  const fs::path file = tmp.path() / "roster.pw1";
  pwtest::WriteBytes(file, "a\r\n");
  FileTraffic traffic(SystemFileSystem());

  fs::create_directory(tmp.path() / "Managers");
  ASSERT_TRUE(traffic.openForReading(file));
  ASSERT_TRUE(traffic.listFolder(tmp.path() / "Managers"));
  const FilesRead read = traffic.takeRead();
  EXPECT_TRUE(read.touchedBy({file}));
  EXPECT_TRUE(read.touchedBy({tmp.path() / "Managers" / "wwf.dat"}));
  // Reading roster.pw1 does not count as listing its folder, so a new file beside it is no touch.
  EXPECT_FALSE(read.touchedBy({tmp.path() / "other.pw1"}));
  // Taking empties the notes: the second call starts from nothing.
  EXPECT_TRUE(traffic.takeRead().empty());
  EXPECT_TRUE(traffic.takeWritten().empty());

  ASSERT_TRUE(WriteWholeFile(traffic, file, "roster.tmp", [](LineWriter& out) {
    out.bytes("b\r\n");
    return out.status();
  }));
  // The bytes go through roster.tmp, but only the file that ends up changed is noted, and once.
  EXPECT_EQ(traffic.takeWritten(), std::vector<fs::path>{file});
  EXPECT_TRUE(traffic.takeWritten().empty());
  EXPECT_EQ(pwtest::ReadBytes(file), "b\r\n");
}

}  // namespace
}  // namespace pwedit
