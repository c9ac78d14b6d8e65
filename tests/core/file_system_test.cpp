// The operating system's file system: a new file is only ever made where
// nothing stands, so a write can never go through a link into another file.

#include "gamedata/file_system.h"

#include <gtest/gtest.h>

#include "support/platform.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::ListFolder;
using pwtest::ReadBytes;
using pwtest::TempFolder;
using pwtest::WriteBytes;

// Owner bits alone: a umask that clears group and other bits takes nothing from this value, so the
// mode can be compared exactly.
constexpr fs::perms kPerms = fs::perms::owner_read | fs::perms::owner_write;

TEST(SystemFileSystem, CreateNewMakesAnEmptyFileWithTheGivenPermissions) {
  PWTEST_POSIX_ONLY(pwtest::kNoPermissionBits);
  TempFolder tmp;
  const fs::path path = tmp.path() / "fresh";
  auto created = SystemFileSystem().createNew(path, kPerms);
  ASSERT_TRUE(created) << created.error();
  // The CR LF pair would come back changed if the write translated line ends.
  ASSERT_TRUE((*created)->write("bytes\r\n"));
  // Closing comes before the read, since bytes still held in a buffer would be missing from the
  // file.
  ASSERT_TRUE((*created)->close());
  EXPECT_EQ(ReadBytes(path), "bytes\r\n");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, kPerms);
}

TEST(SystemFileSystem, CreateNewFailsOnAnExistingFileAndLeavesIt) {
  TempFolder tmp;
  const fs::path path = tmp.path() / "taken";
  WriteBytes(path, "someone else's\r\n");
  auto created = SystemFileSystem().createNew(path, kPerms);
  ASSERT_FALSE(created);
  EXPECT_NE(created.error().find(path.string()), std::string::npos) << created.error();
  EXPECT_EQ(ReadBytes(path), "someone else's\r\n");
  // Listing the whole folder also shows that the refused call left no second file behind.
  EXPECT_EQ(ListFolder(tmp.path()), "taken\n");
}

TEST(SystemFileSystem, CreateNewFailsOnALinkAndLeavesWhatItPointsAt) {
  PWTEST_POSIX_ONLY(pwtest::kNoSymbolicLinks);
  TempFolder tmp;
  const fs::path target = tmp.path() / "target";
  WriteBytes(target, "kept\r\n");
  const fs::path dangling = tmp.path() / "nowhere";
  const struct {
    const char* name;
    fs::path pointsAt;
  } cases[] = {{"to a file", target}, {"to nothing", dangling}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path link = tmp.path() / "link";
    fs::create_symlink(c.pointsAt, link);

    auto created = SystemFileSystem().createNew(link, kPerms);

    ASSERT_FALSE(created);
    EXPECT_NE(created.error().find(link.string()), std::string::npos) << created.error();
    // symlink_status looks at the link itself, where status would follow it to the target.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(fs::read_symlink(link), c.pointsAt);
    EXPECT_EQ(ReadBytes(target), "kept\r\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(dangling)));
    // Both cases use the name "link", and create_symlink throws if it is still there.
    fs::remove(link);
  }
}

}  // namespace
}  // namespace pwedit
