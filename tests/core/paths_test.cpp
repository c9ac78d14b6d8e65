#include "gamedata/paths.h"

#include <gtest/gtest.h>

#include "gamedata/game_folder.h"
#include "support/platform.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::TempFolder;
using pwtest::WriteBytes;

TEST(ResolvePath, AnyCaseAndEitherSeparatorNameOneFile) {
  TempFolder tmp;
  WriteBytes(tmp.make("game/save1/Controlled/yourfed.tmp"), "x");
  const fs::path expected = tmp.path() / "game/save1/Controlled/yourfed.tmp";
  const std::string base = tmp.path().string();
  for (const std::string relative :
       {"/game/save1/Controlled/yourfed.tmp", "/game/SAVE1/controlled/yourfed.tmp",
        "\\game\\save1\\controlled\\YOURFED.TMP", "//game//save1\\\\Controlled/yourfed.tmp"}) {
    EXPECT_EQ(ResolvePath(base + relative, {}), expected) << relative;
  }
}

TEST(ResolvePath, MissingPartsStayAsWritten) {
  TempFolder tmp;
  fs::create_directories(tmp.path() / "Saved Game");
  EXPECT_EQ(ResolvePath(tmp.path().string() + "/saved game/NEW.pwe", {}),
            tmp.path() / "Saved Game/NEW.pwe");
  EXPECT_EQ(ResolvePath(tmp.path().string() + "/nothing/Here", {}), tmp.path() / "nothing/Here");
}

TEST(ResolvePath, RelativePathsAreTakenBelowTheBase) {
  TempFolder tmp;
  fs::create_directories(tmp.path() / "Game");
  EXPECT_EQ(ResolvePath("game", tmp.path()), tmp.path() / "Game");
}

#ifndef _WIN32
TEST(ResolvePath, ADriveLetterIsAnOrdinaryFolderHere) {
  // Never a folder of the process's current folder: still below the base.
  TempFolder tmp;
  EXPECT_EQ(ResolvePath("C:\\Games", tmp.path()), tmp.path() / "C:" / "Games");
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
  EXPECT_EQ(MatchInFolder(tmp.path(), "background"), tmp.path() / "background");
  EXPECT_EQ(MatchInFolder(tmp.path(), "Background"), tmp.path() / "Background");
  // Neither spelling exactly: the same one is taken every time.
  EXPECT_EQ(MatchInFolder(tmp.path(), "BACKGROUND"), tmp.path() / "Background");
}

TEST(SlotPath, GameFolderEndingWithASeparatorStillWorks) {
  TempFolder tmp;
  WriteBytes(tmp.make("save3/Controlled/yourfed.pw1"), "");
  const Workspace ws = tmp.workspace();
  const fs::path expected = tmp.path() / "save3/Controlled/yourfed.pw1";
  EXPECT_EQ(
      SlotPath(ws, tmp.path().string() + "/", *SlotId::FromNumber(3), "Controlled/yourfed.pw1"),
      expected);
  EXPECT_EQ(
      SlotPath(ws, tmp.path().string() + "\\", *SlotId::FromNumber(3), "controlled\\yourfed.pw1"),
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
