/*
 * Checks how the game folder is read from and written to the first line of options.dat, and how
 * slot titles and slot files are found below a game folder. Each test works in its own temporary
 * folder and compares results, errors or the exact bytes left on disk. Where a test must know
 * whether a write or a read was tried, it puts a FailingFileSystem into the workspace: one set to
 * fail at the replace step exposes a write, one set to fail nothing lists the files opened.
 */
#include "gamedata/game_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/failing_file_system.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::CrLf;
using pwtest::ReadBytes;
using pwtest::TempFolder;
using pwtest::WriteBytes;

// Only the first field of the first line counts: outer spaces are dropped, "/games/pw,more" stops
// at the comma, and quotes keep a comma as part of the folder. A line may end with CRLF, a lone CR
// or the end of the file.
TEST(ReadGamePath, FirstItemOfOptions) {
  const struct {
    std::string options;
    std::string expected;
  } cases[] = {
      {CrLf({"  C:\\Games\\PW  ", "r.html"}), "C:\\Games\\PW"},
      {CrLf({"/games/pw,more", "r.html"}), "/games/pw"},
      {"/games/pw", "/games/pw"},
      {"\"/games/with, comma\"\r\n", "/games/with, comma"},
      {"/games/cr\rsecond\r", "/games/cr"},
  };
  for (const auto& c : cases) {
    TempFolder tmp;
    WriteBytes(tmp.path() / "options.dat", c.options);
    auto path = ReadGamePath(tmp.workspace());
    ASSERT_TRUE(path) << path.error();
    EXPECT_EQ(*path, c.expected);
  }
}

TEST(ReadGamePath, FailsWithoutAFolder) {
  for (const char* options : {"", "\r\n", "   \r\n"}) {
    TempFolder tmp;
    WriteBytes(tmp.path() / "options.dat", options);
    auto path = ReadGamePath(tmp.workspace());
    ASSERT_FALSE(path);
    EXPECT_NE(path.error().find("options.dat"), std::string::npos);
  }
  // A missing options.dat fails like an empty one, so a caller never gets an empty path as if it
  // were a folder.
  TempFolder empty;
  EXPECT_FALSE(ReadGamePath(empty.workspace()));
}

TEST(WriteGamePath, ReplacesLineOneAndKeepsTheRest) {
  TempFolder tmp;
  // The last line, "3", has no line end here; the rewrite gives it one, hence the extra "\r\n" in
  // the expected bytes.
  const std::string rest = CrLf({"my roster.html", "Title, with comma", "Blue", "Yellow"}) + "3";
  WriteBytes(tmp.path() / "options.dat", "/old/folder, x\r\n" + rest);
  ASSERT_TRUE(WriteGamePath(tmp.workspace(), "/new/folder"));
  EXPECT_EQ(ReadBytes(tmp.path() / "options.dat"), "/new/folder\r\n" + rest + "\r\n");
  // Nothing but options.dat may remain, so a rewrite that goes through another file must not leave
  // it behind.
  EXPECT_EQ(pwtest::ListFolder(tmp.path()), "options.dat\n");
}

// Lines 2 to 6 are copied as read: a lone LF in them is a byte of its line,
// not a line end. A typed folder still becomes one line.
TEST(WriteGamePath, KeepsALoneLfInTheLinesItCopies) {
  TempFolder tmp;
  const std::string rest = CrLf({"my\nroster.html", "Title\n", "Blue", "Yellow", "3"});
  // The old first line is all of "/old\nfolder". Were it split at the LF, "folder" would stay
  // behind as a line and push the report settings down by one.
  WriteBytes(tmp.path() / "options.dat", "/old\nfolder\r\n" + rest);
  ASSERT_TRUE(WriteGamePath(tmp.workspace(), "/new\nfolder"));
  EXPECT_EQ(ReadBytes(tmp.path() / "options.dat"), "/new folder\r\n" + rest);
}

TEST(WriteGamePath, MakesOptionsWhenMissing) {
  TempFolder tmp;
  ASSERT_TRUE(WriteGamePath(tmp.workspace(), "/games/pw"));
  EXPECT_EQ(ReadBytes(tmp.path() / "options.dat"),
            CrLf({"/games/pw", "roster.html", "Promotion Wars Roster", "White", "Black", "1"}));
  EXPECT_EQ(*ReadGamePath(tmp.workspace()), "/games/pw");
}

// Commas, outer spaces and quotes are the characters that reading treats specially, so the writer
// must store them in a form that reads back exactly. The last folder holds a single byte above
// ASCII, which must also survive.
TEST(WriteGamePath, AnyStorableFolderReadsBackWhole) {
  for (const std::string& folder : std::vector<std::string>{
           "/games/pw", "/games/a,b", "  /spaced/  ", "/it's \"here\"", std::string("/caf\xe9")}) {
    TempFolder tmp;
    WriteBytes(tmp.path() / "options.dat", CrLf({"/old", "r.html", "T", "Blue", "Red", "2"}));
    ASSERT_TRUE(WriteGamePath(tmp.workspace(), folder)) << folder;
    EXPECT_EQ(*ReadGamePath(tmp.workspace()), folder);
    const std::string bytes = ReadBytes(tmp.path() / "options.dat");
    // The search finds the end of the first line, whose stored form may differ from the folder's
    // text; everything from there on must be the old settings untouched.
    EXPECT_EQ(bytes.substr(bytes.find("\r\n")), "\r\n" + CrLf({"r.html", "T", "Blue", "Red", "2"}));
  }
}

// A quote inside a folder can be stored, as the test above shows, but not one at its start or one
// together with a comma. Such a folder is refused before the file changes, since a later read
// would give another path.
TEST(WriteGamePath, RefusesAFolderThatCannotReadBack) {
  TempFolder tmp;
  const std::string before = CrLf({"/old", "r.html", "T", "Blue", "Red", "2"});
  WriteBytes(tmp.path() / "options.dat", before);
  for (const char* folder : {"\"quoted", "/a,\"b\""}) {
    const Status status = WriteGamePath(tmp.workspace(), folder);
    ASSERT_FALSE(status) << folder;
    EXPECT_NE(status.error().find("options.dat"), std::string::npos) << status.error();
    EXPECT_EQ(ReadBytes(tmp.path() / "options.dat"), before);
  }
}

TEST(WriteGamePath, EmptyOptionsGetTheDefaultReportSettings) {
  TempFolder tmp;
  WriteBytes(tmp.path() / "options.dat", "");
  ASSERT_TRUE(WriteGamePath(tmp.workspace(), "/games/pw"));
  EXPECT_EQ(ReadBytes(tmp.path() / "options.dat"),
            CrLf({"/games/pw", "roster.html", "Promotion Wars Roster", "White", "Black", "1"}));
}

TEST(WriteGamePath, FailureLeavesOptionsUnchanged) {
  TempFolder tmp;
  const std::string before = CrLf({"/old", "a", "b", "c", "d", "e"});
  WriteBytes(tmp.path() / "options.dat", before);
  // The failure is injected at the replace step, so the old file must still be whole when the new
  // bytes fail to take its place.
  pwtest::FailingFileSystem failing(pwtest::FailAt::Replace);
  Workspace ws = tmp.workspace();
  ws.files = &failing;
  EXPECT_FALSE(WriteGamePath(ws, "/new"));
  EXPECT_EQ(ReadBytes(tmp.path() / "options.dat"), before);
}

// The folder stored again, as the chooser does when it opens, writes
// nothing where the file already holds the bytes a rewrite would give; any
// byte that would change, a line end of another kind included, is written.
TEST(WriteGamePath, WritesOnlyWhenAByteWouldChange) {
  const struct {
    std::string before;
    std::string folder;
    bool written;
  } cases[] = {
      {CrLf({"/games/pw", "a", "b", "c", "d", "e"}), "/games/pw", false},
      {"/games/pw\r\n", "/games/pw", false},
      {CrLf({"/games/pw", "a\nb", "c"}), "/games/pw", false},
      {CrLf({"  /games/pw  ", "a"}), "/games/pw", true},
      {CrLf({"/games/pw, more", "a"}), "/games/pw", true},
      {"/games/pw\r\na\rb\r\n", "/games/pw", true},
      {"/games/pw\r\na", "/games/pw", true},
      {"/games/pw", "/games/pw", true},
      {"", "/games/pw", true},
      {CrLf({"/games/pw", "a"}), "/games/other", true},
  };
  // Each case runs twice: first with a failing replace, where success means no write was tried,
  // then on a working file system, where the bytes must change exactly when a write was expected.
  // For "/games/pw\r\na" the folder is the same, but the last line would gain its CRLF, so it
  // counts as a write.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    TempFolder tmp;
    WriteBytes(tmp.path() / "options.dat", c.before);
    pwtest::FailingFileSystem failing(pwtest::FailAt::Replace);
    Workspace ws = tmp.workspace();
    ws.files = &failing;
    // A write that was tried fails here and says so; none tried succeeds.
    EXPECT_EQ(static_cast<bool>(WriteGamePath(ws, c.folder)), !c.written);
    EXPECT_EQ(ReadBytes(tmp.path() / "options.dat"), c.before);
    ASSERT_TRUE(WriteGamePath(tmp.workspace(), c.folder));
    EXPECT_EQ(ReadBytes(tmp.path() / "options.dat") != c.before, c.written);
  }
}

TEST(ReadSlotTitles, FourLinesFromTheGameFolder) {
  TempFolder tmp;
  WriteBytes(tmp.path() / "game/SaveSlots.PW1",
             CrLf({"Road to Glory", "No Saved Game", "no saved game", "Last"}));
  // Folder and file are asked for in another case, with backslashes and a trailing separator, and
  // must still be found. "No Saved Game" comes back as plain text in either spelling.
  auto titles = ReadSlotTitles(tmp.workspace(), tmp.path().string() + "\\GAME\\");
  ASSERT_TRUE(titles) << titles.error();
  EXPECT_EQ(*titles, (SlotTitles{"Road to Glory", "No Saved Game", "no saved game", "Last"}));
}

TEST(ReadSlotTitles, FailsWhenMissingOrShort) {
  TempFolder tmp;
  EXPECT_FALSE(ReadSlotTitles(tmp.workspace(), tmp.path().string()));
  // Three lines are one too few: a short file is an error naming the file, not a list with an
  // empty last title.
  WriteBytes(tmp.path() / "saveslots.pw1", CrLf({"a", "b", "c"}));
  auto titles = ReadSlotTitles(tmp.workspace(), tmp.path().string());
  ASSERT_FALSE(titles);
  EXPECT_NE(titles.error().find("saveslots.pw1"), std::string::npos);
}

TEST(LocateSlotFile, ReadsTheGamePathAfresh) {
  TempFolder tmp;
  WriteBytes(tmp.path() / "options.dat", tmp.path().string() + "/one\r\n");
  WriteBytes(tmp.path() / "one/save2/CONTROLLED/yourfed.pw1", "");
  const SlotId slot = *SlotId::FromNumber(2);
  // The path takes the spelling found on disk, "CONTROLLED". After options.dat moves to "two",
  // where nothing exists, the same request keeps the spelling it was given.
  EXPECT_EQ(*LocateSlotFile(tmp.workspace(), slot, "Controlled/yourfed.pw1"),
            tmp.path() / "one/save2/CONTROLLED/yourfed.pw1");
  WriteBytes(tmp.path() / "options.dat", tmp.path().string() + "/two\r\n");
  EXPECT_EQ(*LocateSlotFile(tmp.workspace(), slot, "Controlled/yourfed.pw1"),
            tmp.path() / "two/save2/Controlled/yourfed.pw1");
}

// With a memo, options.dat is read once while it stays at one version; a
// rewrite of it, the program's own or another's by a new file, is read.
TEST(ReadGamePath, AMemoReadsOptionsOnceUntilTheFileIsReplaced) {
  TempFolder tmp;
  WriteBytes(tmp.path() / "options.dat", "one\r\nroster.html\r\n");
  pwtest::FailingFileSystem files(pwtest::FailAt::Nothing);
  files.tellVersions();
  GameFolderMemo memo;
  const Workspace ws{tmp.path(), &files, &memo};
  // The count is cumulative over the whole test, so each expected number includes the reads before
  // it.
  const auto reads = [&] {
    return std::count(files.opened().begin(), files.opened().end(), tmp.path() / "options.dat");
  };
  EXPECT_EQ(*ReadGamePath(ws), "one");
  EXPECT_EQ(*ReadGamePath(ws), "one");
  EXPECT_EQ(reads(), 1);
  ASSERT_TRUE(WriteGamePath(ws, "two"));
  EXPECT_EQ(*ReadGamePath(ws), "two");
  EXPECT_EQ(*ReadGamePath(ws), "two");
  // This replacement bypasses the workspace, so the memo can learn of it only from the file's
  // version.
  WriteBytes(tmp.path() / "next", "three\r\n");
  fs::rename(tmp.path() / "next", tmp.path() / "options.dat");
  EXPECT_EQ(*ReadGamePath(ws), "three");
  // The write read it twice: to see whether it already held the folder,
  // then to copy its other lines.
  EXPECT_EQ(reads(), 5);
  // Without a memo every lookup reads it.
  const Workspace plain{tmp.path(), &files};
  EXPECT_EQ(*ReadGamePath(plain), "three");
  EXPECT_EQ(reads(), 6);
}

}  // namespace
}  // namespace pwedit
