#include "gamedata/backups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/backup_guard.h"
#include "gamedata/game_folder.h"
#include "gamedata/roster_file.h"
#include "support/failing_file_system.h"
#include "support/game_lines.h"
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

}  // namespace
}  // namespace pwedit
