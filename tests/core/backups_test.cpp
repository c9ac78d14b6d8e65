#include "gamedata/backups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/backup_guard.h"
#include "gamedata/backup_record.h"
#include "gamedata/game_folder.h"
#include "gamedata/roster_file.h"
#include "support/failing_file_system.h"
#include "support/game_lines.h"
#include "support/platform.h"
#include "support/record_lines.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace pwedit {
namespace {

using pwtest::FailingFileSystem;
using pwtest::JoinRecords;
using pwtest::ReadBytes;
using pwtest::RosterHeader;
using pwtest::Snapshot;
using pwtest::TempFolder;
using pwtest::TestGame;
using pwtest::Wrestler;
using pwtest::WriteBytes;

using Names = std::vector<std::string>;

// Bytes a line-wise rewrite would not give back: a CR alone, a lone LF, a
// byte above 127 and a last line without its end.
const std::string kOddBytes = "odd\rline\nwith \xe9 and no end";

// A clock that moves a second on at every reading.
class StepClock {
 public:
  BackupTime operator()() {
    BackupTime t{2026, 12, 22, 10, 15, 0};
    t.minute += ticks_ / 60;
    t.second = ticks_ % 60;
    ++ticks_;
    return t;
  }

 private:
  int ticks_ = 0;
};

// A game of two slots with every kind of file a backup holds.
class BackupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.writeOptions().writeTitles({"First", "Second", "No Saved Game", "No Saved Game"});
    for (int slot : {1, 2}) {
      game.writeRoster({RosterHeader(), Wrestler("Ace"), Wrestler("Blade")}, slot);
      game.writeFedKey("WWF", slot);
    }
    WriteBytes(game.slotFile(1, "Background/ecw.pw1"), kOddBytes);
    WriteBytes(game.slotFile(1, "Background/wwfmanagers.pw1"), "Manager,1\r\n");
    game.writeAlterEgos({{"Ace", "The Ace"}});
  }

  Names Listed() {
    auto backups = ListBackups(game.workspace());
    EXPECT_TRUE(backups) << backups.error();
    Names names;
    if (backups) {
      for (const Backup& backup : *backups) names.push_back(backup.name);
    }
    return names;
  }
  fs::path BackupFolder(const std::string& name) const { return game.work() / "backups" / name; }
  // What a backup of slot 1 made now holds, laid out as a backup lays it.
  std::string ExpectedBackup() const {
    TempFolder into;
    // Entry by entry: MinGW's copy refuses a folder into one that exists.
    for (const fs::directory_entry& entry : fs::directory_iterator(game.game() / "save1")) {
      fs::copy(entry.path(), into.path() / entry.path().filename(), fs::copy_options::recursive);
    }
    for (const fs::path& own : {game.game() / "saveslots.pw1", game.work() / "options.dat",
                                game.work() / "alterego.dat"}) {
      fs::copy_file(own, into.path() / own.filename());
    }
    return Snapshot(into.path());
  }
  // A change of slot `slot`'s roster through `ws`.
  static Status Heal(const Workspace& ws, int slot = 1) {
    return RewriteRoster(ws, *SlotId::FromNumber(slot),
                         [](RosterRecord& record, bool&) { record[RosterField::morale] = "99"; });
  }

  TempFolder tmp;
  TestGame game{tmp.path() / "work", tmp.path() / "game"};
  StepClock clock;
};

TEST_F(BackupsTest, TheFirstChangeOfARunIsPrecededByABackupOfTheWholeSlot) {
  const std::string before = ExpectedBackup();
  BackupGuard guard(game.work(), SystemFileSystem(), std::ref(clock));

  ASSERT_TRUE(Heal(guard.workspace()));
  ASSERT_EQ(Listed(), Names{"save1-20261222-101500"});
  const fs::path backup = BackupFolder("save1-20261222-101500");
  // The slot's files as they were before the change, every byte, with the
  // titles, options.dat and alterego.dat; the other slot is not in it.
  EXPECT_EQ(Snapshot(backup), before);
  EXPECT_EQ(ReadBytes(backup / "Background/ecw.pw1"), kOddBytes);
  EXPECT_NE(game.rosterBytes(), ReadBytes(backup / "Controlled/yourfed.pw1"));

  // The second change of the run has its backup already; another slot gets its own.
  ASSERT_TRUE(AppendBlankWrestler(guard.workspace(), kFirstSlot));
  EXPECT_EQ(Listed().size(), 1u);
  ASSERT_TRUE(Heal(guard.workspace(), 2));
  EXPECT_EQ(Listed(), (Names{"save2-20261222-101501", "save1-20261222-101500"}));
}

TEST_F(BackupsTest, ANewRunBacksUpAgainUnlessTheSameBytesAreKeptAlready) {
  {
    BackupGuard run(game.work(), SystemFileSystem(), std::ref(clock));
    ASSERT_TRUE(Heal(run.workspace()));
  }
  {
    // The slot changed since: a second backup.
    BackupGuard run(game.work(), SystemFileSystem(), std::ref(clock));
    ASSERT_TRUE(AppendBlankWrestler(run.workspace(), kFirstSlot));
  }
  ASSERT_EQ(Listed().size(), 2u);
  // Put back as the first backup had it: a third run finds those bytes kept.
  WriteBytes(game.roster(), ReadBytes(BackupFolder(Listed().back()) / "Controlled/yourfed.pw1"));
  BackupGuard run(game.work(), SystemFileSystem(), std::ref(clock));
  ASSERT_TRUE(Heal(run.workspace()));
  EXPECT_EQ(Listed().size(), 2u);
}

TEST_F(BackupsTest, BytesOfTheSameSizeAreComparedAndADifferenceBacksUpAgain) {
  ASSERT_TRUE(BackUpSlot(game.workspace(), kFirstSlot, clock()));
  // One byte of the last wrestler's last line changed, the size kept.
  std::string roster = game.rosterBytes();
  roster[roster.size() - 3] ^= 1;
  WriteBytes(game.roster(), roster);
  const auto again = BackUpSlot(game.workspace(), kFirstSlot, clock());
  ASSERT_TRUE(again && *again);
  EXPECT_EQ(ReadBytes(BackupFolder(**again) / "Controlled/yourfed.pw1"), roster);
  // Unchanged since: nothing new.
  const auto same = BackUpSlot(game.workspace(), kFirstSlot, clock());
  ASSERT_TRUE(same);
  EXPECT_FALSE(*same);
  EXPECT_EQ(Listed().size(), 2u);
}

TEST_F(BackupsTest, ChangesOfNoSlotMakeNoBackupAndTheTitlesBackUpEverySlotWithFiles) {
  BackupGuard guard(game.work(), SystemFileSystem(), std::ref(clock));
  ASSERT_TRUE(WriteGamePath(guard.workspace(), game.game().string()));
  EXPECT_TRUE(Listed().empty());
  const Status titles = RewriteRecords(
      RecordFile{guard.workspace().files, game.game() / "saveslots.pw1", RecordFormat{1}}, "temp",
      [](Record&) { return RecordFate::Keep; }, WhenMissing::Fail);
  ASSERT_TRUE(titles) << titles.error();
  // Slots 3 and 4 hold no files: nothing of theirs to lose.
  EXPECT_EQ(Listed(), (Names{"save2-20261222-101501", "save1-20261222-101500"}));
}

struct FailedBackup {
  const char* name;
  std::function<void(TestGame&)> arrange;
  std::function<FileSystem*()> files;
};

TEST_F(BackupsTest, AFailedBackupStopsTheChangeAndLeavesNoHalfBackup) {
  FailingFileSystem secondCreate{pwtest::NthCreate{2}};  // the first is the temporary
  FailingFileSystem savedGameUnreadable{
      pwtest::ReadFault{game.slotFile(1, "Saved Game/save1.pw1"), std::nullopt}};
  const std::vector<FailedBackup> cases = {
      {"a backup file cannot be made", [](TestGame&) {}, [&] { return &secondCreate; }},
      {"a slot file cannot be read", [](TestGame&) {}, [&] { return &savedGameUnreadable; }},
      {"backups is a file", [](TestGame& g) { WriteBytes(g.work() / "backups", "x"); },
       [] { return &SystemFileSystem(); }},
  };
  for (const FailedBackup& failure : cases) {
    SCOPED_TRACE(failure.name);
    failure.arrange(game);
    const std::string before = Snapshot(game.game());
    BackupGuard guard(game.work(), *failure.files(), std::ref(clock));
    const Status changed = Heal(guard.workspace());
    ASSERT_FALSE(changed);
    EXPECT_NE(changed.error().find("the backup of save1 could not be made, so nothing was changed"),
              std::string::npos)
        << changed.error();
    EXPECT_EQ(Snapshot(game.game()), before);
    if (fs::is_directory(game.work() / "backups")) {
      EXPECT_EQ(pwtest::ListFolder(game.work() / "backups"), "");
    }
    fs::remove_all(game.work() / "backups");
  }
}

TEST_F(BackupsTest, RestoreGivesBackEveryByteAndKeepsTheStateItReplaces) {
  WriteBytes(game.roster(), kOddBytes);
  const std::string before = Snapshot(game.game() / "save1");
  ASSERT_TRUE(BackUpSlot(game.workspace(), kFirstSlot, clock()));
  // Everything changes after it: two files, one of them gone, and both
  // slots' titles.
  WriteBytes(game.roster(), "changed\r\n");
  fs::remove(game.slotFile(1, "Background/ecw.pw1"));
  game.writeTitles({"First, renamed", "Second, renamed", "No Saved Game", "No Saved Game"});
  const std::string changed = ExpectedBackup();

  const Status restored = RestoreBackup(game.workspace(), "save1-20261222-101500", clock());
  ASSERT_TRUE(restored) << restored.error();
  EXPECT_EQ(Snapshot(game.game() / "save1"), before);
  EXPECT_EQ(ReadBytes(game.game() / "saveslots.pw1"),
            "First\r\nSecond, renamed\r\nNo Saved Game\r\nNo Saved Game\r\n");
  // The state it replaced is the newest backup.
  const Names names = Listed();
  ASSERT_EQ(names.size(), 2u);
  const fs::path kept = BackupFolder(names.front());
  EXPECT_EQ(Snapshot(kept), changed);
}

TEST_F(BackupsTest, RestoreLeavesAFileTheBackupDidNotHold) {
  ASSERT_TRUE(BackUpSlot(game.workspace(), kFirstSlot, clock()));
  WriteBytes(game.slotFile(1, "Background/wcw.pw1"), "new since");
  ASSERT_TRUE(RestoreBackup(game.workspace(), "save1-20261222-101500", clock()));
  EXPECT_EQ(ReadBytes(game.slotFile(1, "Background/wcw.pw1")), "new since");
}

TEST_F(BackupsTest, RestoreRefusesANameThatIsNoBackup) {
  ASSERT_TRUE(BackUpSlot(game.workspace(), kFirstSlot, clock()));
  fs::create_directories(game.work() / "backups/notes");
  const std::string before = Snapshot(game.game());
  for (const char* name : {"save1-20261222-101559", "../work", "notes", "save5-20261222-101500",
                           "save1-20261222-101500/../../game"}) {
    SCOPED_TRACE(name);
    const Status restored = RestoreBackup(game.workspace(), name, clock());
    ASSERT_FALSE(restored);
    EXPECT_NE(restored.error().find("no backup named"), std::string::npos);
    EXPECT_EQ(Snapshot(game.game()), before);
  }
}

TEST_F(BackupsTest, TwentyAreKeptPerSlotNewestFirstTheOldestGoing) {
  ASSERT_TRUE(BackUpSlot(game.workspace(), *SlotId::FromNumber(2), {2026, 1, 1, 0, 0, 0}));
  Names made;
  for (int i = 0; i < 22; ++i) {
    WriteBytes(game.roster(), "version " + std::to_string(i));
    auto name = BackUpSlot(game.workspace(), kFirstSlot, {2026, 12, 22, 10, 15, i / 2});
    ASSERT_TRUE(name && *name);
    made.push_back(**name);
  }
  // Two backups in one second are told apart.
  EXPECT_EQ(made[0], "save1-20261222-101500");
  EXPECT_EQ(made[1], "save1-20261222-101500-2");
  const auto listed = ListBackups(game.workspace());
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), kBackupsKeptPerSlot + 1);
  EXPECT_EQ(listed->front().name, made.back());
  EXPECT_EQ(listed->front().time, "2026-12-22 10:15:10");
  EXPECT_EQ((*listed)[kBackupsKeptPerSlot - 1].name, made[2]);
  // The other slot's one backup is not pruned, and sizes count every file.
  EXPECT_EQ(listed->back().name, "save2-20260101-000000");
  EXPECT_EQ(listed->back().size, ReadBytes(game.roster(2)).size() +
                                     ReadBytes(game.slotFile(2, "Saved Game/save1.pw1")).size() +
                                     ReadBytes(game.game() / "saveslots.pw1").size() +
                                     ReadBytes(game.work() / "options.dat").size() +
                                     ReadBytes(game.work() / "alterego.dat").size());
  EXPECT_FALSE(fs::exists(BackupFolder(made[0])));
  EXPECT_FALSE(fs::exists(BackupFolder(made[1])));
}

// Backups share what has not changed by links, and may take the file a
// rename replaces by one; none of that may let a write of a live file in
// place, as the game makes, reach a kept backup.
class SharedBackupsTest : public BackupsTest {
 protected:
  // Every file the backups hold, written long ago, so that their versions
  // tell them unchanged.
  void AgeLiveFiles() {
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const fs::path& live : LiveFiles()) {
      if (fs::exists(live)) fs::last_write_time(live, old);
    }
  }
  std::vector<fs::path> LiveFiles() const {
    std::vector<fs::path> files;
    for (const BackedUpFile& file : kSlotFiles) files.push_back(game.slotFile(1, file.path));
    files.push_back(game.game() / "saveslots.pw1");
    files.push_back(game.work() / "options.dat");
    files.push_back(game.work() / "alterego.dat");
    return files;
  }
  // Writes over every byte of every live file in place, keeping its name
  // and the file under it.
  void WriteEveryLiveFileInPlace() {
    for (const fs::path& live : LiveFiles()) {
      if (!fs::exists(live)) continue;
      const std::string bytes = ReadBytes(live);
      WriteBytes(live, std::string(bytes.size(), 'X'));
    }
  }
  // A run of the program that makes one change to slot 1 through `files`.
  Status Run(FileSystem& files, bool append = false) {
    BackupGuard run(game.work(), files, std::ref(clock));
    return append ? AppendBlankWrestler(run.workspace(), kFirstSlot) : Heal(run.workspace());
  }
  // The backups of slot 1 with what each holds, newest first.
  std::vector<std::pair<std::string, std::string>> Kept() {
    std::vector<std::pair<std::string, std::string>> kept;
    for (const std::string& name : Listed()) kept.emplace_back(name, Snapshot(BackupFolder(name)));
    return kept;
  }
  // No live file has a second name, in a backup or anywhere.
  void ExpectLiveFilesAlone() {
    for (const fs::path& live : LiveFiles()) {
      if (fs::exists(live)) {
        EXPECT_EQ(fs::hard_link_count(live), 1u) << live;
      }
    }
  }
  // True where this system links files (NTFS does, and Wine may not).
  bool LinksWork() {
    const fs::path a = tmp.path() / "link-probe";
    WriteBytes(a, "x");
    std::error_code ec;
    fs::create_hard_link(a, tmp.path() / "link-probe-2", ec);
    return !ec;
  }
  // The number of files of the backups that are one file with another.
  int SharedFiles() {
    int shared = 0;
    for (const std::string& name : Listed()) {
      for (const auto& entry : fs::recursive_directory_iterator(BackupFolder(name))) {
        if (entry.is_regular_file() && fs::hard_link_count(entry.path()) > 1) ++shared;
      }
    }
    return shared;
  }
};

TEST_F(SharedBackupsTest, AWriteInPlaceOfAnyLiveFileLeavesEveryBackupAsItWasMade) {
  AgeLiveFiles();
  const std::string first = ExpectedBackup();
  ASSERT_TRUE(Run(SystemFileSystem()));
  const std::string second = ExpectedBackup();
  ASSERT_TRUE(Run(SystemFileSystem(), true));
  const auto kept = Kept();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].second, first);
  EXPECT_EQ(kept[0].second, second);
  // The second shares with the first every file the change left alone.
  const fs::path older = BackupFolder(kept[1].first);
  const fs::path newer = BackupFolder(kept[0].first);
  if (LinksWork()) {
    EXPECT_TRUE(fs::equivalent(older / "Background/ecw.pw1", newer / "Background/ecw.pw1"));
    EXPECT_TRUE(fs::equivalent(older / "alterego.dat", newer / "alterego.dat"));
  }
  EXPECT_FALSE(fs::equivalent(older / "Controlled/yourfed.pw1", newer / "Controlled/yourfed.pw1"));
  ExpectLiveFilesAlone();

  WriteEveryLiveFileInPlace();
  EXPECT_EQ(Kept(), kept);
  // Dropping the older backup, as pruning does, leaves the newer whole.
  fs::remove_all(older);
  EXPECT_EQ(Snapshot(newer), second);
}

TEST_F(SharedBackupsTest, TheFileARenameReplacesIsTakenByALinkAndLeftToTheBackup) {
  PWTEST_POSIX_ONLY(pwtest::kNoFileNumbers);
  const fs::path roster = game.roster();
  const auto written = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(roster, written);
  const std::string old = ReadBytes(roster);
  ASSERT_TRUE(Run(SystemFileSystem()));
  // The old file itself, with its time, not a copy of it, and the backup's
  // alone now.
  const fs::path stored = BackupFolder(Listed().front()) / "Controlled/yourfed.pw1";
  EXPECT_EQ(fs::last_write_time(stored), written);
  EXPECT_EQ(fs::hard_link_count(stored), 1u);
  EXPECT_EQ(fs::hard_link_count(roster), 1u);
  EXPECT_EQ(ReadBytes(stored), old);
}

TEST_F(SharedBackupsTest, AFailedRenameLeavesABackupThatIsATrueCopy) {
  FailingFileSystem refused{pwtest::NthReplace{1}};
  refused.tellVersions();
  AgeLiveFiles();
  const std::string slot = ExpectedBackup();
  const Status changed = Run(refused);
  ASSERT_FALSE(changed);
  // The change did not happen; the backup made for it holds the slot as it
  // is, in files of its own.
  ASSERT_EQ(Listed().size(), 1u);
  EXPECT_EQ(Snapshot(BackupFolder(Listed().front())), slot);
  EXPECT_EQ(SharedFiles(), 0);
  ExpectLiveFilesAlone();
  WriteEveryLiveFileInPlace();
  EXPECT_EQ(Snapshot(BackupFolder(Listed().front())), slot);
}

TEST_F(SharedBackupsTest, WhereNoLinkCanBeMadeEveryBackupIsCopied) {
  FailingFileSystem noLinks(pwtest::FailAt::Link);
  noLinks.tellVersions();
  AgeLiveFiles();
  const std::string first = ExpectedBackup();
  ASSERT_TRUE(Run(noLinks));
  const std::string second = ExpectedBackup();
  ASSERT_TRUE(Run(noLinks, true));
  const auto kept = Kept();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].second, first);
  EXPECT_EQ(kept[0].second, second);
  EXPECT_EQ(SharedFiles(), 0);
  WriteEveryLiveFileInPlace();
  EXPECT_EQ(Kept(), kept);
}

TEST_F(SharedBackupsTest, ABackupLeftSharingALiveFileGetsACopyOfItsOwnAtTheNextBackup) {
  // Where files have no numbers no backup takes a live file by a link.
  PWTEST_POSIX_ONLY(pwtest::kNoFileNumbers);
  ASSERT_TRUE(BackUpSlot(game.workspace(), kFirstSlot, clock()));
  const fs::path made = BackupFolder(Listed().front());
  // As a crash between the link and the rename leaves it: the backup's
  // roster is the live one under a second name.
  const std::string roster = ReadBytes(game.roster());
  fs::remove(made / "Controlled/yourfed.pw1");
  fs::create_hard_link(game.roster(), made / "Controlled/yourfed.pw1");
  const std::string shared = Snapshot(made);

  // The next backup, of a change of another file.
  WriteBytes(game.slotFile(1, "Background/ecw.pw1"), "changed since");
  ASSERT_TRUE(BackUpSlot(game.workspace(), kFirstSlot, clock()));
  EXPECT_FALSE(fs::equivalent(made / "Controlled/yourfed.pw1", game.roster()));
  EXPECT_EQ(Snapshot(made), shared);
  WriteBytes(game.roster(), "written in place");
  EXPECT_EQ(ReadBytes(made / "Controlled/yourfed.pw1"), roster);
}

TEST_F(SharedBackupsTest, ALiveFileWithAnotherNameIsCopiedIntoTheBackup) {
  const fs::path otherName = tmp.path() / "roster-elsewhere.pw1";
  fs::create_hard_link(game.roster(), otherName);
  const std::string roster = ReadBytes(game.roster());
  ASSERT_TRUE(Run(SystemFileSystem()));
  const fs::path stored = BackupFolder(Listed().front()) / "Controlled/yourfed.pw1";
  EXPECT_FALSE(fs::equivalent(stored, otherName));
  WriteBytes(otherName, "written in place under the other name");
  EXPECT_EQ(ReadBytes(stored), roster);
}

// A file written some time before the first backup, then changed in place
// or not before the second. A change here keeps the file's length and, as
// a coarse clock does within its tick, its time: its whole version.
struct LaterLook {
  const char* name;
  std::chrono::seconds writtenAgo;
  bool changed;
  bool shared;             // the second backup shares the first's copy
  bool recordCut = false;  // the first backup's record lost its end
};

TEST_F(SharedBackupsTest, AVersionTellsAFileUnchangedOnlyWhenWrittenWellBeforeItWasRecorded) {
  const std::vector<LaterLook> cases = {
      {"written just before, changed keeping its version", std::chrono::seconds(0), true, false},
      {"written an hour before, left alone", std::chrono::seconds(3600), false, true},
      {"written just before, left alone", std::chrono::seconds(0), false, true},
      {"written an hour before, changed keeping its version, its record cut",
       std::chrono::seconds(3600), true, false, true},
  };
  std::string changed = kOddBytes;
  changed[0] = 'O';
  for (const LaterLook& look : cases) {
    SCOPED_TRACE(look.name);
    fs::remove_all(game.work() / "backups");
    const fs::path ecw = game.slotFile(1, "Background/ecw.pw1");
    WriteBytes(ecw, kOddBytes);
    const auto written = fs::file_time_type::clock::now() - look.writtenAgo;
    fs::last_write_time(ecw, written);
    ASSERT_TRUE(BackUpSlot(game.workspace(), kFirstSlot, clock()));
    if (look.recordCut) {
      const fs::path record = BackupFolder(Listed().front()) / std::string(kBackupRecord);
      const std::string whole = ReadBytes(record);
      ASSERT_EQ(whole.substr(whole.size() - 4), "end\n");
      WriteBytes(record, whole.substr(0, whole.size() - 4));
    }
    if (look.changed) {
      WriteBytes(ecw, changed);
      fs::last_write_time(ecw, written);
    }
    WriteBytes(game.roster(), std::string("a change the next backup keeps: ") + look.name);
    ASSERT_TRUE(BackUpSlot(game.workspace(), kFirstSlot, clock()));
    const Names names = Listed();
    ASSERT_EQ(names.size(), 2u);
    const fs::path newer = BackupFolder(names.front()) / "Background/ecw.pw1";
    EXPECT_EQ(ReadBytes(newer), look.changed ? changed : kOddBytes);
    // Unchanged, by its version or its bytes, the file is shared.
    if (LinksWork()) {
      EXPECT_EQ(fs::equivalent(newer, BackupFolder(names.back()) / "Background/ecw.pw1"),
                look.shared);
    }
  }
}

}  // namespace
}  // namespace pwedit
