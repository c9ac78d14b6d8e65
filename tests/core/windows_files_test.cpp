// What only Windows does to the game's files, run under Wine: a file that
// another program holds open cannot be replaced, drives have letters, and a
// network folder's \\server\share\ is one root.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "gamedata/game_folder.h"
#include "gamedata/paths.h"
#include "gamedata/safe_rewrite.h"
#include "gamefolder/drives.h"
#include "support/mentions.h"
#include "support/platform.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::ListFolder;
using pwtest::ReadBytes;
using pwtest::TempFolder;
using pwtest::WriteBytes;

constexpr const char* kWindowsOnly = "Windows' own rules; Linux has none of them";

#ifdef _WIN32
Status AppendLine(LineReader& in, LineWriter& out) {
  std::string line;
  while (in.next(line)) out.line(line);
  out.line("added");
  return Ok();
}

// hold_file, started with `path` and what it shares, until `release`.
class OtherProgram {
 public:
  OtherProgram(const fs::path& path, const wchar_t* share) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childOut = nullptr;
    HANDLE childIn = nullptr;
    CreatePipe(&out_, &childOut, &inherited, 0);
    CreatePipe(&childIn, &in_, &inherited, 0);
    SetHandleInformation(out_, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(in_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childIn;
    startup.hStdOutput = childOut;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring line = L"\"" + PathFromBytes(PWEDIT_HOLD_FILE).wstring() + L"\" \"" +
                        path.wstring() + L"\" " + share;
    PROCESS_INFORMATION started{};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &started)) {
      CloseHandle(started.hThread);
      process_ = started.hProcess;
    }
    CloseHandle(childOut);
    CloseHandle(childIn);
  }
  ~OtherProgram() { release(); }

  // True once the program says it has the file open.
  bool holding() {
    char said[5] = {};
    DWORD got = 0;
    return process_ && ::ReadFile(out_, said, 4, &got, nullptr) && std::string(said, got) == "held";
  }
  // Ends its input and waits for it to close the file and exit.
  void release() {
    if (in_) CloseHandle(in_);
    in_ = nullptr;
    if (process_) WaitForSingleObject(process_, INFINITE), CloseHandle(process_);
    process_ = nullptr;
    if (out_) CloseHandle(out_);
    out_ = nullptr;
  }

 private:
  HANDLE process_ = nullptr;
  HANDLE in_ = nullptr;
  HANDLE out_ = nullptr;
};
#endif

// The game, or an editor of the player's, may have a save open: Windows then
// refuses to put another file in its place. The change fails and says so,
// the file stays whole and no temporary is left; once the other program lets
// go, the same change goes through.
TEST(HeldOpenFile, ACopyOpenInAnotherProgramIsNeitherReplacedNorLeftHalfWritten) {
  PWTEST_WINDOWS_ONLY(kWindowsOnly);
#ifdef _WIN32
  const struct {
    const wchar_t* share;
    const char* what;
  } cases[] = {
      {L"read", "open for reading, others may read"},
      {L"read-write", "open for reading, others may read and write"},
      {L"none", "open for no one else"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder tmp;
    const fs::path target = tmp.make("Controlled/yourfed.pw1");
    WriteBytes(target, "one\r\ntwo\r\n");
    OtherProgram other(target, c.share);
    ASSERT_TRUE(other.holding());

    const Status held = SafeRewrite(SystemFileSystem(), target, "yourfed.tmp", AppendLine);
    ASSERT_FALSE(held);
    EXPECT_TRUE(pwtest::Mentions(held.error(), target.string()));
    EXPECT_EQ(ListFolder(target.parent_path()), "yourfed.pw1\n");

    other.release();
    EXPECT_EQ(ReadBytes(target), "one\r\ntwo\r\n");
    ASSERT_TRUE(SafeRewrite(SystemFileSystem(), target, "yourfed.tmp", AppendLine));
    EXPECT_EQ(ReadBytes(target), "one\r\ntwo\r\nadded\r\n");
  }
#endif
}

TEST(WindowsDrives, EveryDriveALetterWithItsRootAndCAmongThem) {
  PWTEST_WINDOWS_ONLY(kWindowsOnly);
  const std::vector<std::string> drives = ListDrives();
  ASSERT_FALSE(drives.empty());
  for (const std::string& drive : drives) {
    ASSERT_EQ(drive.size(), 3u) << drive;
    EXPECT_TRUE(drive[0] >= 'A' && drive[0] <= 'Z') << drive;
    EXPECT_EQ(drive.substr(1), ":\\") << drive;
  }
  EXPECT_TRUE(std::is_sorted(drives.begin(), drives.end()));
  EXPECT_NE(std::find(drives.begin(), drives.end(), "C:\\"), drives.end());
}

TEST(WindowsDrives, AFolderIsOnItsDriveInAnyLetterCaseAndANetworkFolderOnItsShare) {
  PWTEST_WINDOWS_ONLY(kWindowsOnly);
  const std::vector<std::string> drives = {"C:\\", "D:\\"};
  const struct {
    const char* folder;
    const char* drive;
  } cases[] = {
      {"C:\\Games\\PW", "C:\\"},
      {"c:\\games\\pw", "C:\\"},
      {"D:/PW", "D:\\"},
      {"D:\\", "D:\\"},
      {"\\\\server\\share\\Games\\PW", "\\\\server\\share\\"},
      {"//server/share/PW", "\\\\server\\share\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(DriveOf(drives, c.folder), c.drive) << c.folder;
}

// A game on a network folder: the \\server\share\ in front is never taken
// for a doubled separator, and the parts after it are joined below it.
TEST(NetworkFolder, TheShareStaysWholeInFrontOfEverySlotFile) {
  PWTEST_WINDOWS_ONLY(kWindowsOnly);
  TempFolder tmp;
  const Workspace ws = tmp.workspace();
  for (const char* game :
       {"\\\\server\\share\\PW", "\\\\server\\share\\PW\\", "//server/share/PW"}) {
    SCOPED_TRACE(game);
    const auto file = SlotPath(ws, game, *SlotId::FromNumber(2), "controlled/yourfed.pw1");
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(PathBytes(*file), "\\\\server\\share\\PW\\save2\\controlled\\yourfed.pw1");
  }
}

}  // namespace
}  // namespace pwedit
