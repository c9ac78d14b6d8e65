/*
 * Drives the folder chooser over a temporary game and, after each step, compares the folder shown,
 * the folder last stored and the first line of options.dat, along with whether the outcome asks
 * the main window to reload. Most tests load the chooser first, since the load reads the
 * remembered folder, may rewrite options.dat and sets what later changes are compared with. The
 * last tests check the lists the chooser offers: the folder tree, the drives parsed from a mount
 * table, and the drive that holds a folder.
 */
#include "gamefolder/folder_chooser.h"

#include <gtest/gtest.h>

#include "logic/game_fixture.h"
#include "start/main_window.h"
#include "support/failing_file_system.h"

namespace pwedit {
namespace {

using pwtest::CrLf;
using pwtest::GameFolder;
using pwtest::kReportLines;
using pwtest::OpensChooser;
using pwtest::ReadBytes;
using pwtest::Reloads;
using pwtest::WriteBytes;

// The report lines have no CR LF after the last one here, while a rewrite by the chooser adds it.
// Those two bytes tell a file that was written again from one left alone, even when the folder in
// it is the same.
std::string Options(const fs::path& folder) {
  return folder.string() + "\r\n" + std::string(kReportLines);
}

// options.dat as WriteGamePath leaves it: every line ended by CR LF.
std::string Rewritten(const std::string& folder) {
  return folder + "\r\n" + std::string(kReportLines) + "\r\n";
}

std::string OptionsOf(const GameFolder& game) { return ReadBytes(game.work() / "options.dat"); }

// The remembered folder is the one the chooser starts from, so nothing needs a reload, yet the
// line is stored again in its clean form: the blanks and ", old" go and the last report line gets
// its CR LF.
TEST(LoadFolderChooser, RememberedWorkingFolderIsStoredAgainWithoutAReload) {
  GameFolder game;
  // Read as an item: the blanks and everything from the comma on are gone.
  WriteBytes(game.work() / "options.dat",
             "  " + game.work().string() + "  , old\r\n" + std::string(kReportLines));
  FolderChooser chooser(pwtest::Context(KindOf<FolderChooser>(), game.workspace()));
  const Outcome loaded = chooser.LoadFolderChooser();
  EXPECT_FALSE(Reloads(loaded));
  EXPECT_EQ(OptionsOf(game), Rewritten(game.work().string()));
  EXPECT_EQ(chooser.lastStored(), game.work().string());
  EXPECT_EQ(chooser.folderShown(), game.work().string());
  EXPECT_EQ(loaded.message(), "");
}

// The fixture's options.dat points at the game folder, which is not the working folder, so the
// load itself counts as a change of folder.
TEST(LoadFolderChooser, RememberedOtherFolderIsShownAndReloadsOnce) {
  GameFolder game;
  FolderChooser chooser(pwtest::Context(KindOf<FolderChooser>(), game.workspace()));
  EXPECT_TRUE(Reloads(chooser.LoadFolderChooser()));
  EXPECT_EQ(chooser.folderShown(), game.game().string());
  EXPECT_EQ(chooser.lastStored(), game.game().string());
  EXPECT_EQ(OptionsOf(game), Rewritten(game.game().string()));
}

// A remembered folder written relative to the working folder is the folder
// the list shows in full: opening the chooser keeps line 1 as it was.
TEST(LoadFolderChooser, ARelativeRememberedFolderStaysAsWritten) {
  GameFolder game;
  // The two folders lie side by side in the temporary folder, so this gives a path that goes up
  // one level and down again, such as "../game".
  const std::string relative = fs::relative(game.game(), game.work()).string();
  WriteBytes(game.work() / "options.dat", Rewritten(relative));
  FolderChooser chooser(pwtest::Context(KindOf<FolderChooser>(), game.workspace()));
  EXPECT_TRUE(Reloads(chooser.LoadFolderChooser()));
  EXPECT_EQ(chooser.folderShown(), game.game().string());
  EXPECT_EQ(OptionsOf(game), Rewritten(relative));
  // Another folder opened is stored, and the remembered one opened again
  // is stored in full.
  ASSERT_TRUE(chooser.OpenFolder(game.work().string()).status());
  EXPECT_EQ(OptionsOf(game), Rewritten(game.work().string()));
  ASSERT_TRUE(chooser.OpenFolder(game.game().string()).status());
  EXPECT_EQ(OptionsOf(game), Rewritten(game.game().string()));
}

// The three files are an empty one, one with a blank first line and one that names a folder that
// does not exist. The working folder is then shown only as a fallback: it does not become the last
// stored, and the file keeps its bytes.
TEST(LoadFolderChooser, NoUsableRememberedFolderShowsTheWorkingFolderAndWritesNothing) {
  const std::string_view options[] = {"", "\r\n", "/no/such/folder\r\nreport.html\r\n"};
  for (std::string_view bytes : options) {
    GameFolder game;
    WriteBytes(game.work() / "options.dat", bytes);
    FolderChooser chooser(pwtest::Context(KindOf<FolderChooser>(), game.workspace()));
    EXPECT_FALSE(Reloads(chooser.LoadFolderChooser()));
    EXPECT_EQ(chooser.folderShown(), game.work().string());
    EXPECT_EQ(chooser.lastStored(), "");
    EXPECT_EQ(OptionsOf(game), bytes);
  }
}

TEST(LoadFolderChooser, MissingOptionsThenFirstChangeMakesThemAndTheMainWindowFindsTheGame) {
  GameFolder game;
  fs::remove(game.work() / "options.dat");
  RandomSource random;
  MainWindow window(game.workspace(), random);
  // Without options.dat the main window has no game to show and asks for the chooser instead.
  ASSERT_TRUE(OpensChooser(window.LoadMainWindow()));
  ASSERT_EQ(window.frameCaption(), "Path is incorrect.");

  FolderChooser chooser(pwtest::Context(KindOf<FolderChooser>(), game.workspace()));
  EXPECT_FALSE(Reloads(chooser.LoadFolderChooser()));
  // Showing the chooser does not make the file; the first change of folder below does.
  EXPECT_FALSE(fs::exists(game.work() / "options.dat"));

  ASSERT_TRUE(Reloads(chooser.ChangeFolder(game.game().string())));
  EXPECT_EQ(*ReadGamePath(game.workspace()), game.game().string());
  (void)window.LoadMainWindow();
  // The same window object, loaded a second time, picks up the path stored by the chooser. No new
  // window is needed after a reload.
  EXPECT_EQ(window.frameCaption(), "Select Save File to edit");
  // The options count from 0, so index 3 is slot 4, which the fixture titled "Fourth".
  EXPECT_EQ(window.options()[3].caption, "Save 4 : Fourth");
  EXPECT_TRUE(window.options()[3].enabled);
}

TEST(ChangeFolder, WritesOnlyAFolderThatDiffersFromTheLastStored) {
  GameFolder game;
  fs::create_directories(game.game() / "sub");
  WriteBytes(game.work() / "options.dat", Options(game.work()));
  FolderChooser chooser(pwtest::Context(KindOf<FolderChooser>(), game.workspace()));
  (void)chooser.LoadFolderChooser();
  ASSERT_EQ(chooser.lastStored(), game.work().string());

  // The same folder again: a reload, but options.dat keeps its unended last line.
  WriteBytes(game.work() / "options.dat", Options(game.work()));
  // The load has already ended the last line, so the file was put back in its unended form just
  // above. If this call wrote anything, the CR LF would return and the comparison would fail.
  EXPECT_TRUE(Reloads(chooser.ChangeFolder(game.work().string())));
  EXPECT_EQ(OptionsOf(game), Options(game.work()));

  // Written without the separator at its end, and the report lines untouched
  // after any number of changes.
  for (const fs::path& folder : {game.game() / "sub", game.game(), game.work()}) {
    EXPECT_TRUE(Reloads(chooser.ChangeFolder(folder.string() + "/")));
    EXPECT_EQ(chooser.folderShown(), folder.string());
    EXPECT_EQ(chooser.lastStored(), folder.string());
    EXPECT_EQ(OptionsOf(game), Rewritten(folder.string()));
  }
}

// Opening the folder already shown asks for no reload, where ChangeFolder with the same folder
// does. For another folder the two store and reload alike.
TEST(OpenFolder, TheFolderShownIsNoChangeAnotherIs) {
  GameFolder game;
  WriteBytes(game.work() / "options.dat", Options(game.work()));
  FolderChooser chooser(pwtest::Context(KindOf<FolderChooser>(), game.workspace()));
  (void)chooser.LoadFolderChooser();
  EXPECT_FALSE(Reloads(chooser.OpenFolder(game.work().string())));
  EXPECT_TRUE(Reloads(chooser.OpenFolder(game.game().string())));
  EXPECT_EQ(chooser.folderShown(), game.game().string());
  EXPECT_EQ(OptionsOf(game), Rewritten(game.game().string()));
}

TEST(ChangeFolder, FolderThatCannotBeOpenedChangesNothing) {
  GameFolder game;
  WriteBytes(game.tmp.path() / "a file", "x");
  FolderChooser chooser(pwtest::Context(KindOf<FolderChooser>(), game.workspace()));
  (void)chooser.LoadFolderChooser();
  // Taken after the load, because the load itself rewrites options.dat.
  const std::string before = OptionsOf(game);
  // One path does not exist and the other is a plain file; both must be refused before the folder
  // shown, the last stored or the file changes.
  for (const fs::path& folder : {game.tmp.path() / "missing", game.tmp.path() / "a file"}) {
    const Outcome changed = chooser.ChangeFolder(folder.string());
    EXPECT_FALSE(Reloads(changed));
    EXPECT_EQ(chooser.folderShown(), game.game().string());
    EXPECT_EQ(chooser.lastStored(), game.game().string());
    // The message names the folder that was refused.
    EXPECT_NE(changed.message().find(folder.string()), std::string::npos);
    EXPECT_EQ(OptionsOf(game), before);
  }
}

TEST(ChangeFolder, FailedWriteIsReportedAndTriedAgainNextTime) {
  GameFolder game;
  pwtest::FailingFileSystem failing(pwtest::FailAt::Replace);
  // A copy of the workspace gets the failing file system, so the fixture's own workspace still
  // works. The file system is declared before the chooser because the chooser reaches it through a
  // pointer.
  Workspace ws = game.workspace();
  ws.files = &failing;
  FolderChooser chooser(pwtest::Context(KindOf<FolderChooser>(), ws));
  const Outcome loaded = chooser.LoadFolderChooser();
  // The folder is shown and the main window reloads although the path could not be stored; the
  // failure is told only by the message and the empty last stored folder.
  EXPECT_TRUE(Reloads(loaded));
  EXPECT_NE(loaded.message(), "");
  EXPECT_EQ(chooser.lastStored(), "");
  EXPECT_EQ(OptionsOf(game), Options(game.game()));

  // The folder that could not be stored is not the last stored: it is tried again.
  const Outcome changed = chooser.ChangeFolder(game.game().string());
  EXPECT_TRUE(Reloads(changed));
  EXPECT_NE(changed.message(), "");
  // Had the first failure been remembered as stored, this second call would have skipped the write
  // and given no message.
  EXPECT_EQ(chooser.lastStored(), "");
  EXPECT_EQ(OptionsOf(game), Options(game.game()));
}

TEST(ChangeDrive, TheDriveShownOrOneThatCannotBeReadChangesNothing) {
  GameFolder game;
  FolderChooser chooser(pwtest::Context(KindOf<FolderChooser>(), game.workspace()));
  (void)chooser.LoadFolderChooser();
  const std::string before = OptionsOf(game);
  ASSERT_FALSE(chooser.drives().empty());
  std::string message;
  for (const std::string& drive :
       {chooser.currentDrive(), (game.tmp.path() / "no drive").string()}) {
    const Outcome changed = chooser.ChangeDrive(drive);
    EXPECT_FALSE(Reloads(changed)) << drive;
    EXPECT_EQ(chooser.folderShown(), game.game().string());
    EXPECT_EQ(OptionsOf(game), before);
    // After the loop this holds the outcome of the second drive, the one that cannot be read. Only
    // that one has to give a message; nothing is asked of the message for the drive already shown.
    message = changed.message();
  }
  EXPECT_NE(message, "");
}

// The list comes in two parts: the open folders from the drive down to the folder shown, then the
// closed subfolders of that folder. The first closed entry marks where the second part starts.
TEST(FolderEntries, PathDownFromTheDriveThenTheSubfoldersByName) {
  GameFolder game;
  const fs::path shown = game.game() / "Inner";
  for (const char* name : {"Zeta", "alpha", ".wine", "Beta", "beta"})
    fs::create_directories(shown / name);
  // A plain file in the folder must not appear among the subfolders.
  WriteBytes(shown / "file.txt", "not a folder");
  FolderChooser chooser(pwtest::Context(KindOf<FolderChooser>(), game.workspace()));
  ASSERT_TRUE(Reloads(chooser.ChangeFolder(shown.string())));

  const std::vector<FolderEntry> entries = chooser.folderEntries();
  // The way down: open, one deeper each step, from the drive to the folder shown.
  std::size_t down = 0;
  while (down < entries.size() && entries[down].open) {
    // Depth equals position on the way down: the drive is 0, the folder below it 1, and so on.
    EXPECT_EQ(entries[down].depth, static_cast<int>(down));
    ++down;
  }
  // At least the game folder and Inner must be there, or the indexes down - 1 and down - 2 below
  // would run before the start of the list.
  ASSERT_GE(down, 2u);
  EXPECT_EQ(entries.front().path, chooser.currentDrive());
  EXPECT_EQ(entries[down - 1].path, shown.string());
  EXPECT_EQ(entries[down - 1].label, "Inner");
  EXPECT_EQ(entries[down - 2].path, game.game().string());

  std::vector<std::string> inside;
  for (std::size_t i = down; i < entries.size(); ++i) {
    // The folder shown has depth down - 1, so its subfolders all sit one deeper, at down.
    EXPECT_EQ(entries[i].depth, static_cast<int>(down));
    EXPECT_FALSE(entries[i].open);
    EXPECT_EQ(entries[i].path, (shown / entries[i].label).string());
    inside.push_back(entries[i].label);
  }
#ifdef _WIN32
  // Windows made "beta" as the "Beta" that was there already.
  EXPECT_EQ(inside, (std::vector<std::string>{".wine", "alpha", "Beta", "Zeta"}));
#else
  // Letter case is ignored first, so "alpha" comes before "Beta", where plain byte order would put
  // every capital first. Names equal but for case, such as "Beta" and "beta", fall back to byte
  // order. A leading dot hides nothing.
  EXPECT_EQ(inside, (std::vector<std::string>{".wine", "alpha", "Beta", "beta", "Zeta"}));
#endif
}

// Only the mount point and the file system type decide. Kernel and memory file systems go, and so
// does the overlay deep under /var, while the overlay mounted on / stays because the root is
// always a drive.
TEST(DrivesFromMounts, RealFileSystemsWithTheRootFirst) {
  const std::string mounts =
      "sysfs /sys sysfs rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "/dev/sdb1 /mnt/games ext4 rw 0 0\n"
      "overlay / overlay rw,lowerdir=/a 0 0\n"
      "/dev/sda1 /boot/efi vfat rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
      "overlay /var/lib/docker/overlay2/x/merged overlay rw 0 0\n"
      "/dev/sdc1 /media/usb\\040stick\\011two vfat rw 0 0\n"
      "/dev/sdd1 /mnt/back\\134slash ext4 rw 0 0\n"
      "/dev/sdb1 /mnt/games ext4 rw 0 0\n"
      "devpts /dev/pts devpts rw 0 0\n"
      // Where Fedora, Arch and openSUSE mount a USB disk: a drive, unlike
      // the rest of /run.
      "/dev/sde1 /run/media/alice/USB\\040DISK vfat rw 0 0\n"
      "/dev/sdf1 /run/media/bob/PW ext4 rw 0 0\n"
      "tmpfs /run/user/1000 tmpfs rw 0 0\n"
      "tmpfs /run/media tmpfs rw 0 0\n"
      "tmpfs /run/media/alice tmpfs rw 0 0\n"
      "/dev/sdg1 /run/mediaserver/x ext4 rw 0 0\n";
  // The octal escapes are decoded: \040 is a blank, \011 a tab and \134 a backslash. /mnt/games is
  // mounted twice but listed once. /run/mediaserver/x is left out although its type is ext4,
  // because only /run/media as a whole folder name is let through. The rest follows the root in
  // order of name.
  EXPECT_EQ(
      DrivesFromMounts(mounts),
      (std::vector<std::string>{"/", "/boot/efi", "/media/usb stick\ttwo", "/mnt/back\\slash",
                                "/mnt/games", "/run/media/alice/USB DISK", "/run/media/bob/PW"}));
  // With no mount table to read there is still one drive to offer.
  EXPECT_EQ(DrivesFromMounts(""), std::vector<std::string>{"/"});
}

// A drive holds a folder only where its path ends at a folder boundary. "/mnt/usbx/pw" begins with
// the letters of "/mnt/usb" but is not in it, so it falls back to "/"; likewise "/mnt/usb2/games"
// belongs to usb2 and not to usb.
TEST(DriveOf, TheLongestDriveThatHoldsTheFolder) {
  const std::vector<std::string> drives = {"/", "/mnt/usb", "/mnt/usb2"};
  const struct {
    const char* folder;
    const char* drive;
  } cases[] = {
      {"/mnt/usb2/games", "/mnt/usb2"},
      {"/mnt/usb", "/mnt/usb"},
      {"/mnt/usbx/pw", "/"},
      {"/mnt/usb/a/b", "/mnt/usb"},
      {"/", "/"},
  };
  for (const auto& c : cases) EXPECT_EQ(DriveOf(drives, c.folder), c.drive) << c.folder;
}

// Runs on the real drives of the machine, so it can check only what holds everywhere.
TEST(ListDrives, TheRootFirstAndEveryDriveAFolder) {
  const std::vector<std::string> drives = ListDrives();
  ASSERT_FALSE(drives.empty());
  // A path equal to its own root path is a root: "/" on Linux, or a drive letter with its
  // separator on Windows.
  EXPECT_EQ(drives.front(), fs::path(drives.front()).root_path().string());
  for (const std::string& drive : drives) EXPECT_TRUE(fs::is_directory(drive)) << drive;
}

}  // namespace
}  // namespace pwedit
