#include "gamedata/safe_rewrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/failing_file_system.h"
#include "support/platform.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::FailAt;
using pwtest::FailingFileSystem;
using pwtest::ReadBytes;
using pwtest::TempFolder;
using pwtest::WriteBytes;

// Copies every line: a rewrite that only normalises the line ends.
Status CopyLines(LineReader& in, LineWriter& out) {
  std::string line;
  while (in.next(line)) out.line(line);
  return Ok();
}

Status AppendLine(LineReader& in, LineWriter& out) {
  PW_TRY(CopyLines(in, out));
  out.line("added");
  return Ok();
}

// The permission bits a read-only file shows afterwards: Windows keeps only
// its read-only attribute, which the standard library shows as r--r--r--.
fs::perms ReadOnlyAsShown(fs::perms perms) {
#ifdef _WIN32
  static_cast<void>(perms);
  return fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
#else
  return perms;
#endif
}

class SafeRewriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target = tmp.make("Controlled/yourfed.pw1");
    WriteBytes(target, original);
  }
  TempFolder tmp;
  fs::path target;
  const std::string original = "one\r\ntwo\rthree";
};

TEST_F(SafeRewriteTest, ReplacesTheTargetAndLeavesNoTemporary) {
  ASSERT_TRUE(SafeRewrite(SystemFileSystem(), target, "yourfed.tmp", AppendLine));
  EXPECT_EQ(ReadBytes(target), "one\r\ntwo\r\nthree\r\nadded\r\n");
  EXPECT_EQ(pwtest::ListFolder(target.parent_path()), "yourfed.pw1\n");
}

TEST_F(SafeRewriteTest, TargetUnchangedWhenAnyStepBeforeTheRenameFails) {
  for (FailAt step : pwtest::kStepsBeforeRename) {
    FailingFileSystem failing(step);
    const Status status = SafeRewrite(failing, target, "yourfed.tmp", AppendLine);
    ASSERT_FALSE(status) << static_cast<int>(step);
    EXPECT_NE(status.error().find("injected"), std::string::npos) << status.error();
    EXPECT_EQ(ReadBytes(target), original) << static_cast<int>(step);
    EXPECT_EQ(pwtest::ListFolder(target.parent_path()), "yourfed.pw1\n") << static_cast<int>(step);
  }
}

// The player knows the file, not its temporary: a step that fails on the
// temporary is said for the file, with the temporary as the cause.
TEST_F(SafeRewriteTest, AFailureOnTheTemporaryIsSaidForTheTarget) {
  const fs::path temporary = target.parent_path() / "yourfed.tmp";
  for (FailAt step : {FailAt::Create, FailAt::Write, FailAt::Sync, FailAt::Close}) {
    SCOPED_TRACE(static_cast<int>(step));
    FailingFileSystem failing(step);
    const Status status = SafeRewrite(failing, target, "yourfed.tmp", AppendLine);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().rfind(
                  target.string() + ": cannot be saved: " + temporary.string() + ": injected ", 0),
              0u)
        << status.error();
    EXPECT_EQ(status.error().find('\n'), std::string::npos) << status.error();
  }
}

// A target without write permission (marked read-only by the player or the
// game; even the superuser is refused) is never replaced, and no temporary
// is made for it.
TEST_F(SafeRewriteTest, AReadOnlyTargetIsRefused) {
  constexpr fs::perms kReadOnly[] = {
      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
      fs::perms::owner_read};
  for (fs::perms perms : kReadOnly) {
    SCOPED_TRACE(static_cast<int>(perms));
    fs::permissions(target, perms);
    FailingFileSystem recording(FailAt::Nothing);
    const Status status = SafeRewrite(recording, target, "yourfed.tmp", AppendLine);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), target.string() + ": cannot be saved: the file is read-only");
    EXPECT_TRUE(recording.created().empty());
    EXPECT_EQ(ReadBytes(target), original);
    EXPECT_EQ(pwtest::ListFolder(target.parent_path()), "yourfed.pw1\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, ReadOnlyAsShown(perms));
  }
}

TEST_F(SafeRewriteTest, FailingTransformLeavesTheTargetAlone) {
  const Status status = SafeRewrite(SystemFileSystem(), target, "yourfed.tmp",
                                    [](LineReader&, LineWriter& out) -> Status {
                                      out.line("half");
                                      return Fail("refused");
                                    });
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), "refused");
  EXPECT_EQ(ReadBytes(target), original);
  EXPECT_EQ(pwtest::ListFolder(target.parent_path()), "yourfed.pw1\n");
}

TEST_F(SafeRewriteTest, ErrorsNameTheFile) {
  const fs::path missing = tmp.path() / "Controlled/none.pw1";
  const Status status = SafeRewrite(SystemFileSystem(), missing, "none.tmp", CopyLines);
  ASSERT_FALSE(status);
  EXPECT_NE(status.error().find(missing.string()), std::string::npos) << status.error();
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(SafeRewriteTest, MissingTargetCanBeReadAsEmpty) {
  const fs::path fresh = tmp.path() / "alterego.dat";
  ASSERT_TRUE(SafeRewrite(SystemFileSystem(), fresh, "temp", AppendLine, WhenMissing::ReadAsEmpty));
  EXPECT_EQ(ReadBytes(fresh), "added\r\n");
}

// A leftover of the exact name is removed; one in another letter case is
// another file where names tell case apart, and stays as it was.
TEST_F(SafeRewriteTest, LeftoverTemporaryNeitherBlocksNorLeaks) {
  const std::string other = "someone else's, longer than the new content";
  const struct {
    const char* leftover;
    const char* listing;
  } cases[] = {{"yourfed.tmp", "yourfed.pw1\n"},
               // On Windows the same name, a leftover like the first.
               {"YourFed.TMP", kNativePathStyle == PathStyle::Posix ? "YourFed.TMP\nyourfed.pw1\n"
                                                                    : "yourfed.pw1\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leftover);
    WriteBytes(target.parent_path() / c.leftover, other);
    ASSERT_TRUE(SafeRewrite(SystemFileSystem(), target, "yourfed.tmp", CopyLines));
    EXPECT_EQ(ReadBytes(target), "one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(pwtest::ListFolder(target.parent_path()), c.listing);
    fs::remove(target.parent_path() / "YourFed.TMP");
  }
  EXPECT_EQ(ReadBytes(target), "one\r\ntwo\r\nthree\r\n");
}

// A folder or a pipe under the temporary's name is no leftover: the rewrite
// says so and touches neither it nor the target.
TEST_F(SafeRewriteTest, AFolderOrAPipeUnderTheTemporaryNameStaysAndIsSaid) {
  const fs::path temporary = target.parent_path() / "yourfed.tmp";
  const std::string before = ReadBytes(target);
  const struct {
    const char* what;
    std::function<void()> make;
    const char* said;
  } cases[] = {
      {"folder", [&] { fs::create_directory(temporary); }, "is a folder where the temporary goes"},
#ifndef _WIN32  // Windows keeps no pipes among the files of a folder.
      {"pipe", [&] { ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0); }, "is no file"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const Status saved = SafeRewrite(SystemFileSystem(), target, "yourfed.tmp", AppendLine);
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().find(c.said), std::string::npos) << saved.error();
    EXPECT_EQ(saved.error().rfind(target.string() + ": cannot be saved: ", 0), 0u) << saved.error();
    EXPECT_EQ(ReadBytes(target), before);
    const auto type = fs::symlink_status(temporary).type();
    EXPECT_TRUE(type == fs::file_type::directory || type == fs::file_type::fifo);
    fs::remove(temporary);
  }
}

TEST_F(SafeRewriteTest, LinkUnderTheTemporaryNameIsNotWrittenThrough) {
  PWTEST_POSIX_ONLY(pwtest::kNoSymbolicLinks);
  const fs::path victim = tmp.path() / "victim.txt";
  WriteBytes(victim, "precious");
  fs::create_symlink(victim, target.parent_path() / "yourfed.tmp");
  ASSERT_TRUE(SafeRewrite(SystemFileSystem(), target, "yourfed.tmp", AppendLine));
  EXPECT_EQ(ReadBytes(victim), "precious");
  EXPECT_EQ(ReadBytes(target), "one\r\ntwo\r\nthree\r\nadded\r\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(target.parent_path() / "yourfed.tmp")));
}

// A Windows file system finds the file in any letter case, and a rename over
// it would give it the case it was asked for.
TEST_F(SafeRewriteTest, TargetKeepsItsNameOnDisk) {
  fs::remove(target);
  const fs::path upper = tmp.make("Controlled/YOURFED.PW1");
  WriteBytes(upper, original);
  for (const char* asked : {"yourfed.pw1", "YourFed.pw1", "YOURFED.PW1"}) {
    SCOPED_TRACE(asked);
    const fs::path found = *MatchInFolder(SystemFileSystem(), upper.parent_path(), asked);
    EXPECT_EQ(PathBytes(found.filename()), "YOURFED.PW1");
    ASSERT_TRUE(SafeRewrite(SystemFileSystem(), found, "yourfed.tmp", CopyLines));
    EXPECT_EQ(pwtest::ListFolder(upper.parent_path()), "YOURFED.PW1\n");
  }
  EXPECT_EQ(ReadBytes(upper), "one\r\ntwo\r\nthree\r\n");
}

TEST_F(SafeRewriteTest, TargetKeepsItsPermissions) {
  PWTEST_POSIX_ONLY(pwtest::kNoPermissionBits);
  constexpr fs::perms kPerms =
      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(target, kPerms);
  ASSERT_TRUE(SafeRewrite(SystemFileSystem(), target, "yourfed.tmp", AppendLine));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, kPerms);
}

// Run as root, a rewrite must not hand the player's file to root: the game,
// run as the player, could no longer open it.
TEST_F(SafeRewriteTest, TargetKeepsItsOwnerAndGroup) {
  PWTEST_POSIX_ONLY(pwtest::kNoOwnerIds);
#ifndef _WIN32
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
  ASSERT_TRUE(SafeRewrite(SystemFileSystem(), target, "yourfed.tmp", AppendLine));
  struct stat st;
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4242u);
  EXPECT_EQ(st.st_gid, 4343u);
#endif
}

TEST_F(SafeRewriteTest, ManyFlushesStillGiveTheWholeFile) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "line " + std::to_string(i) + ", \"q\"\r\n";
  WriteBytes(target, big);
  ASSERT_TRUE(SafeRewrite(SystemFileSystem(), target, "yourfed.tmp", CopyLines));
  EXPECT_EQ(ReadBytes(target), big);
}

// A disk that gives up part-way through the target: the shortened copy
// never replaces it, and no temporary is left.
TEST_F(SafeRewriteTest, ReadFailingPartWayNeverReplacesTheFile) {
  for (std::size_t good : {std::size_t{0}, std::size_t{5}, original.size() - 1}) {
    SCOPED_TRACE(good);
    FailingFileSystem failing(pwtest::ReadFault{target, good});
    const Status status = SafeRewrite(failing, target, "yourfed.tmp", CopyLines);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), target.string() + ": injected read failure");
    EXPECT_EQ(failing.created().size(), 1u);
    EXPECT_EQ(ReadBytes(target), original);
    EXPECT_EQ(pwtest::ListFolder(target.parent_path()), "yourfed.pw1\n");
  }
}

TEST_F(SafeRewriteTest, TargetThatCannotBeOpenedIsNeitherReadNorReplaced) {
  FailingFileSystem failing(pwtest::ReadFault{target, std::nullopt});
  const Status status = SafeRewrite(failing, target, "yourfed.tmp", AppendLine);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), target.string() + ": injected open failure");
  EXPECT_TRUE(failing.created().empty());
  EXPECT_EQ(ReadBytes(target), original);
}

// Records whether the target is still open in this process when it is replaced.
class OpenFileWatcher final : public FileSystem {
 public:
  explicit OpenFileWatcher(fs::path watched) : watched_(fs::canonical(watched)) {}
  Result<std::unique_ptr<InputFile>> openForReading(const fs::path& path) override {
    return SystemFileSystem().openForReading(path);
  }
  Result<bool> isReadOnly(const fs::path& path) override {
    return SystemFileSystem().isReadOnly(path);
  }
  Result<std::optional<FileMode>> modeOf(const fs::path& path) override {
    return SystemFileSystem().modeOf(path);
  }
  Result<std::unique_ptr<OutputFile>> createNew(const fs::path& path,
                                                const FileMode& perms) override {
    return SystemFileSystem().createNew(path, perms);
  }
  Status remove(const fs::path& path) override { return SystemFileSystem().remove(path); }
  Status replace(const fs::path& from, const fs::path& to) override {
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
      std::error_code ec;
      if (fs::read_symlink(fd.path(), ec) == watched_) openAtReplace = true;
    }
    return SystemFileSystem().replace(from, to);
  }
  Status syncFolder(const fs::path& folder) override {
    return SystemFileSystem().syncFolder(folder);
  }
  Result<std::vector<fs::path>> listFolder(const fs::path& folder) override {
    return SystemFileSystem().listFolder(folder);
  }
  bool openAtReplace = false;

 private:
  fs::path watched_;
};

TEST_F(SafeRewriteTest, TargetIsClosedBeforeItIsReplaced) {
  if (!fs::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc/self/fd to look at open files";
  OpenFileWatcher watcher(target);
  ASSERT_TRUE(SafeRewrite(watcher, target, "yourfed.tmp", AppendLine));
  EXPECT_FALSE(watcher.openAtReplace);
  EXPECT_EQ(ReadBytes(target), "one\r\ntwo\r\nthree\r\nadded\r\n");
}

TEST_F(SafeRewriteTest, FolderThatCannotBeFlushedAfterTheRenameIsNoFailedChange) {
  FailingFileSystem failing(FailAt::SyncFolder);
  // The change is in place; reporting it failed would have the user make it twice.
  EXPECT_TRUE(SafeRewrite(failing, target, "yourfed.tmp", AppendLine));
  EXPECT_EQ(ReadBytes(target), "one\r\ntwo\r\nthree\r\nadded\r\n");
  EXPECT_EQ(pwtest::ListFolder(target.parent_path()), "yourfed.pw1\n");
}

TEST(WriteWholeFile, CreatesANewFileThroughTheTemporary) {
  TempFolder tmp;
  const fs::path file = tmp.path() / "Hero.pwe";
  ASSERT_TRUE(WriteWholeFile(SystemFileSystem(), file, "temp", [](LineWriter& out) {
    out.line("Hero");
    return Ok();
  }));
  EXPECT_EQ(ReadBytes(file), "Hero\r\n");
  EXPECT_EQ(pwtest::ListFolder(tmp.path()), "Hero.pwe\n");
  FailingFileSystem failing(FailAt::Write);
  EXPECT_FALSE(WriteWholeFile(failing, file, "temp", [](LineWriter& out) {
    out.line("Other");
    return Ok();
  }));
  EXPECT_EQ(ReadBytes(file), "Hero\r\n");
}

// A link that leads nowhere holds no file to protect: it is replaced by the
// new file, as a missing one would be made.
TEST(WriteWholeFile, ReplacesALinkThatLeadsNowhere) {
  PWTEST_POSIX_ONLY(pwtest::kNoSymbolicLinks);
  TempFolder tmp;
  const fs::path file = tmp.path() / "Hero.pwe";
  fs::create_symlink(tmp.path() / "gone", file);
  ASSERT_TRUE(WriteWholeFile(SystemFileSystem(), file, "temp", [](LineWriter& out) {
    out.line("Hero");
    return Ok();
  }));
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(file)));
  EXPECT_EQ(ReadBytes(file), "Hero\r\n");
  EXPECT_EQ(pwtest::ListFolder(tmp.path()), "Hero.pwe\n");
}

TEST(WriteWholeFile, RefusesToReplaceAReadOnlyFile) {
  TempFolder tmp;
  const fs::path file = tmp.path() / "Hero.pwe";
  WriteBytes(file, "earlier\r\n");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  const Status status = WriteWholeFile(SystemFileSystem(), file, "temp", [](LineWriter& out) {
    out.line("Hero");
    return Ok();
  });
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), file.string() + ": cannot be saved: the file is read-only");
  EXPECT_EQ(ReadBytes(file), "earlier\r\n");
  EXPECT_EQ(pwtest::ListFolder(tmp.path()), "Hero.pwe\n");
}

}  // namespace
}  // namespace pwedit
