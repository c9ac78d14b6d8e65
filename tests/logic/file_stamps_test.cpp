#include "framework/file_stamps.h"

#include <gtest/gtest.h>

#include "framework/own_writes.h"
#include "gamedata/history_store.h"
#include "gamedata/roster_file.h"
#include "logic/game_fixture.h"
#include "support/failing_file_system.h"

namespace pwedit {
namespace {

using pwtest::Header;
using pwtest::ReadBytes;
using pwtest::Wrestler;
using pwtest::WriteBytes;
using Paths = std::vector<fs::path>;

// Two files a window shows, the second missing at first.
struct Watched : pwtest::GameFolder {
  fs::path rosterFile = roster();
  fs::path managersFile = slotFile(1, "Background/wwfmanagers.pw1");
  Paths paths{rosterFile, managersFile};
  FileStamps stamps{SystemFileSystem()};
  Watched() {
    writeRoster({Header(), Wrestler("Rex Granite")});
    stamps.watch(paths);
  }
};

TEST(FileStamps, SaysEachWayAFileChangesAndNothingElse) {
  const struct {
    const char* change;
    void (*make)(const Watched&);
    Paths (*expected)(const Watched&);
  } cases[] = {
      {"nothing", [](const Watched&) {}, [](const Watched&) { return Paths{}; }},
      {"the same bytes written again",
       [](const Watched& w) { WriteBytes(w.rosterFile, ReadBytes(w.rosterFile)); },
       [](const Watched&) { return Paths{}; }},
      {"new bytes", [](const Watched& w) { WriteBytes(w.rosterFile, "name\r\n"); },
       [](const Watched& w) { return Paths{w.rosterFile}; }},
      {"removed", [](const Watched& w) { fs::remove(w.rosterFile); },
       [](const Watched& w) { return Paths{w.rosterFile}; }},
      {"created", [](const Watched& w) { WriteBytes(w.managersFile, "Sly Sam,m\r\n"); },
       [](const Watched& w) { return Paths{w.managersFile}; }},
      {"replaced by a rename",
       [](const Watched& w) {
         const fs::path temporary = w.rosterFile.parent_path() / "yourfed.tmp";
         WriteBytes(temporary, ReadBytes(w.rosterFile) + "x");
         fs::rename(temporary, w.rosterFile);
       },
       [](const Watched& w) { return Paths{w.rosterFile}; }},
      // The length and the time as they were: only the bytes tell.
      {"the same length at the same time",
       [](const Watched& w) {
         const auto time = fs::last_write_time(w.rosterFile);
         std::string bytes = ReadBytes(w.rosterFile);
         bytes[0] = 'N';
         WriteBytes(w.rosterFile, bytes);
         fs::last_write_time(w.rosterFile, time);
       },
       [](const Watched& w) { return Paths{w.rosterFile}; }},
  };
  for (const auto& c : cases) {
    Watched w;
    c.make(w);
    EXPECT_EQ(w.stamps.changed(), c.expected(w)) << c.change;
    // Once said, a change is seen.
    EXPECT_EQ(w.stamps.changed(), Paths{}) << c.change;
  }
}

// The program's writes go through OwnWrites, which notes each of a watched
// file as the version seen the moment it is put in place: none of them is
// a change, and a write by someone else right after one is, even with the
// length and time the program's left.
void RewriteThrough(const Watched& w, OwnWrites& own) {
  Workspace ws = w.workspace();
  ws.files = &own;
  ASSERT_TRUE(RewriteRoster(
      ws, kFirstSlot, [](RosterRecord& record, bool&) { record[RosterField::morale] = " 1 "; }));
}

TEST(OwnWrites, TheProgramsOwnWritesAreSeenAndAWriteRightAfterOneIsAChange) {
  const struct {
    const char* change;
    void (*make)(const Watched&, OwnWrites&);
    Paths (*expected)(const Watched&);
  } cases[] = {
      {"its own rewrite", [](const Watched& w, OwnWrites& own) { RewriteThrough(w, own); },
       [](const Watched&) { return Paths{}; }},
      {"its own removal",
       [](const Watched& w, OwnWrites& own) { ASSERT_TRUE(own.remove(w.rosterFile)); },
       [](const Watched&) { return Paths{}; }},
      {"its own creation by a rename",
       [](const Watched& w, OwnWrites& own) {
         const fs::path temporary = w.managersFile.parent_path() / "temp";
         WriteBytes(temporary, "Sly Sam,m\r\n");
         ASSERT_TRUE(own.replace(temporary, w.managersFile));
       },
       [](const Watched&) { return Paths{}; }},
      {"another's save right after its own rewrite",
       [](const Watched& w, OwnWrites& own) {
         RewriteThrough(w, own);
         WriteBytes(w.rosterFile, "name\r\n");
       },
       [](const Watched& w) { return Paths{w.rosterFile}; }},
      {"another's write of the same length at the same time right after its own",
       [](const Watched& w, OwnWrites& own) {
         RewriteThrough(w, own);
         const auto time = fs::last_write_time(w.rosterFile);
         std::string bytes = ReadBytes(w.rosterFile);
         bytes[0] = 'N';
         WriteBytes(w.rosterFile, bytes);
         fs::last_write_time(w.rosterFile, time);
       },
       [](const Watched& w) { return Paths{w.rosterFile}; }},
  };
  for (const auto& c : cases) {
    Watched w;
    OwnWrites own(SystemFileSystem());
    own.noteTo(&w.stamps);
    c.make(w, own);
    EXPECT_EQ(w.stamps.changed(), c.expected(w)) << c.change;
    EXPECT_EQ(w.stamps.changed(), Paths{}) << c.change;
  }
}

// Only a watched file is read for its stamp as it is put in place: an
// export or a page of any length is renamed without a look at its bytes.
TEST(OwnWrites, ReadsOnlyWhatIsWatched) {
  Watched w;
  pwtest::FailingFileSystem counting(pwtest::FailAt::Nothing);
  OwnWrites own(counting);
  own.noteTo(&w.stamps);
  const fs::path temporary = w.rosterFile.parent_path() / "temp";
  WriteBytes(temporary, "Rex Granite\r\n");
  ASSERT_TRUE(own.replace(temporary, w.workspace().folder / "Rex Granite.pwe"));
  EXPECT_TRUE(counting.opened().empty());
  WriteBytes(temporary, "name\r\n");
  ASSERT_TRUE(own.replace(temporary, w.rosterFile));
  EXPECT_EQ(counting.opened(), Paths{temporary});
  EXPECT_EQ(w.stamps.changed(), Paths{});
}

// Another window opening, or another slot, gives more files to watch: they
// are taken as they are, and a change to those watched before, not yet
// said, is still said.
TEST(FileStamps, FilesGivenAnewAreTakenAsTheyAreAndTheOthersKeepTheirChanges) {
  Watched w;
  WriteBytes(w.rosterFile, "name\r\n");
  const fs::path titles = w.game() / "saveslots.pw1";
  w.stamps.watch({w.rosterFile, titles});
  EXPECT_EQ(w.stamps.changed(), Paths{w.rosterFile});
  // A file no longer given is forgotten: given again, it is taken anew.
  WriteBytes(w.managersFile, "Sly Sam,m\r\n");
  w.stamps.watch(w.paths);
  EXPECT_EQ(w.stamps.changed(), Paths{});
}

// The path of a file the game creates in its own letter case is found
// afresh; it is the same file, and its creation is a change.
TEST(FileStamps, AFileInAnotherLetterCaseIsTheSameFile) {
  Watched w;
  const fs::path upper = w.managersFile.parent_path() / "WWFMANAGERS.PW1";
  WriteBytes(upper, "Sly Sam,m\r\n");
  w.stamps.watch({w.rosterFile, upper});
  EXPECT_EQ(w.stamps.changed(), Paths{upper});
}

// A file written well before it is looked at is told by its length and
// time, and never read; one written just before is read, and told by its
// bytes, until it is looked at again past the write.
TEST(FileStamps, ReadsAFileAgainOnlyWhenItMayHaveChanged) {
  pwtest::GameFolder game;
  game.writeRoster({Header(), Wrestler("Rex Granite")});
  const fs::path roster = game.roster();
  fs::last_write_time(roster, fs::last_write_time(roster) - std::chrono::hours(1));
  pwtest::FailingFileSystem counting(pwtest::FailAt::Nothing);
  FileStamps stamps(counting);
  stamps.watch({roster});
  EXPECT_EQ(stamps.changed(), Paths{});
  EXPECT_EQ(counting.opened().size(), 0u);
  WriteBytes(roster, "name\r\n");
  EXPECT_EQ(stamps.changed(), Paths{roster});
  EXPECT_EQ(stamps.changed(), Paths{});
  EXPECT_EQ(counting.opened().size(), 2u);
  // Looked at past the write (its time set back so that the clock has
  // moved past it): read once more to tell it by its bytes, the same, and
  // from then on told by its time.
  fs::last_write_time(roster, fs::last_write_time(roster) - std::chrono::hours(1));
  EXPECT_EQ(stamps.changed(), Paths{});
  EXPECT_EQ(stamps.changed(), Paths{});
  EXPECT_EQ(counting.opened().size(), 3u);
}

// A file that cannot be read is a state of its own: not taken for a
// missing one, and no change while it stays so.
TEST(FileStamps, AFileThatCannotBeReadIsAStateOfItsOwn) {
  pwtest::GameFolder game;
  game.writeRoster({Header(), Wrestler("Rex Granite")});
  const Paths paths{game.roster()};
  pwtest::FailingFileSystem failing(pwtest::ReadFault{game.roster(), 3});
  EXPECT_EQ(StampOf(failing, game.roster()).state, FileStamp::State::Unreadable);
  EXPECT_EQ(StampOf(SystemFileSystem(), game.roster()).state, FileStamp::State::Found);
  EXPECT_EQ(StampOf(SystemFileSystem(), game.roster().parent_path() / "none").state,
            FileStamp::State::Missing);
  FileStamps stamps(failing);
  stamps.watch(paths);
  EXPECT_EQ(stamps.changed(), Paths{});
}

TEST(ShownFiles, EverySlotsBackedUpFilesEachOnce) {
  pwtest::GameFolder game;
  const Workspace ws = game.workspace();
  const SlotId second = *SlotId::FromNumber(2);
  const Paths first = KeptPaths(ws, kFirstSlot);
  ASSERT_EQ(first.size(), pwedit::kKeptFiles.size());
  EXPECT_EQ(ShownFiles(ws, {kFirstSlot, kFirstSlot}), first);
  const Paths both = ShownFiles(ws, {kFirstSlot, second});
  // The titles, options.dat and alterego.dat are the slots' own only once.
  EXPECT_EQ(both.size(), 2 * (pwedit::kKeptFiles.size() - 3) + 3);
  EXPECT_NE(std::find(both.begin(), both.end(), game.roster(2)), both.end());
  EXPECT_NE(std::find(both.begin(), both.end(), game.work() / "options.dat"), both.end());
}

// The slot files are found without regard to letter case, as every read
// finds them; without a game folder only the working folder's files count.
TEST(ShownFiles, FindsTheFilesAsTheyAreNamedOnDisk) {
  pwtest::GameFolder game;
  const fs::path upper = game.game() / "save1" / "CONTROLLED" / "YOURFED.PW1";
  WriteBytes(upper, "name\r\n");
  const Paths shown = ShownFiles(game.workspace(), {kFirstSlot});
  EXPECT_NE(std::find(shown.begin(), shown.end(), upper), shown.end());
  fs::remove(game.work() / "options.dat");
  EXPECT_EQ(ShownFiles(game.workspace(), {kFirstSlot}),
            (Paths{game.work() / "options.dat", game.work() / "alterego.dat"}));
}

TEST(FoldersToWatch, EachFilesFolderOrTheNearestAboveItThatIsThere) {
  pwtest::GameFolder game;
  game.writeRoster({Header()});
  const fs::path slot = game.game() / "save1";
  const Paths folders = FoldersToWatch({game.roster(), slot / "Background" / "wwf.pw1",
                                        slot / "Background" / "wcw.pw1", game.work() / "x.dat"});
  EXPECT_EQ(folders, (Paths{game.roster().parent_path(), slot, game.work()}));
}

}  // namespace
}  // namespace pwedit
