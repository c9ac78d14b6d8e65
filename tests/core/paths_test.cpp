#include "gamedata/paths.h"

#include <gtest/gtest.h>

#include "gamedata/game_folder.h"
#include "support/failing_file_system.h"
#include "support/platform.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::TempFolder;
using pwtest::WriteBytes;

FileSystem& System() { return SystemFileSystem(); }

// The path a look-up found; a failed one fails the test with its message.
fs::path Found(const Result<fs::path>& found) {
  EXPECT_TRUE(found) << found.error();
  return found ? *found : fs::path();
}

TEST(ResolvePath, AnyCaseAndEitherSeparatorNameOneFile) {
  TempFolder tmp;
  WriteBytes(tmp.make("game/save1/Controlled/yourfed.tmp"), "x");
  const fs::path expected = tmp.path() / "game/save1/Controlled/yourfed.tmp";
  const std::string base = tmp.path().string();
  for (const std::string relative :
       {"/game/save1/Controlled/yourfed.tmp", "/game/SAVE1/controlled/yourfed.tmp",
        "\\game\\save1\\controlled\\YOURFED.TMP", "//game//save1\\\\Controlled/yourfed.tmp"}) {
    EXPECT_EQ(Found(ResolvePath(System(), base + relative, {})), expected) << relative;
  }
}

TEST(ResolvePath, MissingPartsStayAsWritten) {
  TempFolder tmp;
  fs::create_directories(tmp.path() / "Saved Game");
  EXPECT_EQ(Found(ResolvePath(System(), tmp.path().string() + "/saved game/NEW.pwe", {})),
            tmp.path() / "Saved Game/NEW.pwe");
  EXPECT_EQ(Found(ResolvePath(System(), tmp.path().string() + "/nothing/Here", {})),
            tmp.path() / "nothing/Here");
}

TEST(ResolvePath, RelativePathsAreTakenBelowTheBase) {
  TempFolder tmp;
  fs::create_directories(tmp.path() / "Game");
  EXPECT_EQ(Found(ResolvePath(System(), "game", tmp.path())), tmp.path() / "Game");
}

#ifndef _WIN32
TEST(ResolvePath, ADriveLetterIsAnOrdinaryFolderHere) {
  // Never a folder of the process's current folder: still below the base.
  TempFolder tmp;
  EXPECT_EQ(Found(ResolvePath(System(), "C:\\Games", tmp.path())), tmp.path() / "C:" / "Games");
}
#endif

// Where a path's root ends, for each platform: on Windows a network folder
// keeps its \\server\share prefix whole and a drive stands as it is; on
// Linux a leading \\ is a doubled separator, which counts as one.
TEST(SplitRoot, KeepsANetworkPrefixWholeOnlyOnWindows) {
  const struct {
    std::string path;
    PathStyle style;
    std::string root;
    std::string rest;
  } cases[] = {
      {"\\\\server\\share\\PW", PathStyle::Windows, "\\\\server\\share\\", "PW"},
      {"//server/share/PW/save1", PathStyle::Windows, "\\\\server\\share\\", "PW/save1"},
      {"\\\\server\\share", PathStyle::Windows, "\\\\server\\share\\", ""},
      {"\\\\server/share\\\\PW", PathStyle::Windows, "\\\\server\\share\\", "PW"},
      {"\\\\server", PathStyle::Windows, "\\\\server\\", ""},
      {"\\\\\\server\\share", PathStyle::Windows, "\\", "server\\share"},
      {"C:\\Games\\PW", PathStyle::Windows, "C:\\", "Games\\PW"},
      {"C:", PathStyle::Windows, "C:\\", ""},
      {"C:Games", PathStyle::Windows, "", "C:Games"},
      {"\\Games", PathStyle::Windows, "\\", "Games"},
      {"Games\\PW", PathStyle::Windows, "", "Games\\PW"},
      {"\\\\server\\share\\PW", PathStyle::Posix, "/", "server\\share\\PW"},
      {"//games//pw", PathStyle::Posix, "/", "games//pw"},
      {"/games/pw", PathStyle::Posix, "/", "games/pw"},
      {"C:\\Games", PathStyle::Posix, "", "C:\\Games"},
      {"games", PathStyle::Posix, "", "games"},
      {"", PathStyle::Posix, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + (c.style == PathStyle::Windows ? " on Windows" : " on Linux"));
    const PathRoot split = SplitRoot(c.path, c.style);
    EXPECT_EQ(split.root, c.root);
    EXPECT_EQ(split.rest, c.rest);
  }
}

TEST(MatchInFolder, ExactNameWinsOverOtherCase) {
  PWTEST_POSIX_ONLY(pwtest::kNoCaseTwins);
  TempFolder tmp;
  fs::create_directories(tmp.path() / "Background");
  fs::create_directories(tmp.path() / "background");
  EXPECT_EQ(Found(MatchInFolder(System(), tmp.path(), "background")), tmp.path() / "background");
  EXPECT_EQ(Found(MatchInFolder(System(), tmp.path(), "Background")), tmp.path() / "Background");
  // Neither spelling exactly: the same one is taken every time.
  EXPECT_EQ(Found(MatchInFolder(System(), tmp.path(), "BACKGROUND")), tmp.path() / "Background");
}

// A folder that cannot be listed may hold the name in another case: the
// look-up fails with the folder and the cause, and never gives the name as
// written, under which a second file would be made beside the real one.
TEST(MatchInFolder, AFolderThatCannotBeListedIsAnErrorNotAMissingName) {
  TempFolder tmp;
  WriteBytes(tmp.make("Game/Background/ECW.pw1"), "x");
  const fs::path game = tmp.path() / "Game";
  pwtest::FailingFileSystem failing(pwtest::ListFault{game});
  const auto match = MatchInFolder(failing, game, "background");
  ASSERT_FALSE(match);
  EXPECT_EQ(match.error(), game.string() + ": injected listing failure");
  const auto resolved = ResolvePath(failing, "game/BACKGROUND/ecw.pw1", tmp.path());
  ASSERT_FALSE(resolved);
  EXPECT_EQ(resolved.error(), game.string() + ": injected listing failure");
  // The folders around it still list.
  EXPECT_EQ(Found(ResolvePath(failing, "GAME", tmp.path())), game);
  EXPECT_EQ(Found(MatchInFolder(failing, game / "Background", "ecw.PW1")),
            game / "Background/ECW.pw1");
}

// The system's own listing: a folder that is not there holds no name, and
// a file where the folder should be cannot be listed.
TEST(MatchInFolder, TheSystemSaysWhyAFolderCannotBeListed) {
  TempFolder tmp;
  WriteBytes(tmp.make("Game"), "not a folder");
  EXPECT_EQ(Found(MatchInFolder(System(), tmp.path() / "missing", "options.dat")),
            tmp.path() / "missing/options.dat");
  const auto inFile = MatchInFolder(System(), tmp.path() / "Game", "save1");
  ASSERT_FALSE(inFile);
  EXPECT_EQ(inFile.error().rfind(PathBytes(tmp.path() / "Game") + ": cannot list the folder: ", 0),
            0u)
      << inFile.error();
}

TEST(SlotPath, GameFolderEndingWithASeparatorStillWorks) {
  TempFolder tmp;
  WriteBytes(tmp.make("save3/Controlled/yourfed.pw1"), "");
  const Workspace ws = tmp.workspace();
  const fs::path expected = tmp.path() / "save3/Controlled/yourfed.pw1";
  EXPECT_EQ(Found(SlotPath(ws, tmp.path().string() + "/", *SlotId::FromNumber(3),
                           "Controlled/yourfed.pw1")),
            expected);
  EXPECT_EQ(Found(SlotPath(ws, tmp.path().string() + "\\", *SlotId::FromNumber(3),
                           "controlled\\yourfed.pw1")),
            expected);
}

TEST(SlotId, OnlyFourSlots) {
  EXPECT_FALSE(SlotId::FromNumber(0));
  EXPECT_FALSE(SlotId::FromNumber(5));
  EXPECT_EQ(SlotId::FromNumber(4)->name(), "save4");
  EXPECT_EQ(SlotId::FromName("save2")->number(), 2);
  EXPECT_FALSE(SlotId::FromName("Save2"));
  EXPECT_FALSE(SlotId::FromName("save9"));
}

}  // namespace
}  // namespace pwedit
