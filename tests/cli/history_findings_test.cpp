// The change history over the demo game, one test for each way the backups
// it replaces lost data: each fails on the backups of before.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <set>

#include "cli/cli_harness.h"
#include "support/failing_file_system.h"
#include "support/platform.h"

namespace pwtest {
namespace {

constexpr const char* kAbel = "Abel Ironbark";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

class HistoryFindings : public ::testing::Test {
 protected:
  void SetUp() override { game.writeDemo(); }

  fs::path ecw() const { return game.slotFile(1, "Background/ecw.pw1"); }
  fs::path wwf() const { return game.slotFile(1, "Background/wwf.pw1"); }
  fs::path history() const { return game.folder() / "history"; }
  // The lines `history` prints, newest first.
  std::vector<std::string> listed() const {
    const CliRun run = game.run({"history"});
    EXPECT_EQ(run.code, 0) << run.err;
    return Lines(run.out);
  }
  void setMorale(int morale) const {
    const CliRun run = game.run({"roster", "set", kAbel, "morale=" + std::to_string(morale)});
    ASSERT_TRUE(IsSilentSuccess(run)) << run.err;
  }
  // Every live file's number (inode) against every kept file's: none shared.
  // Only where files have numbers; the tests that call it are skipped elsewhere.
  void expectNothingShared() const {
#ifndef _WIN32
    std::set<std::pair<dev_t, ino_t>> live;
    for (const auto& file : fs::recursive_directory_iterator(game.game())) {
      struct stat st;
      if (::lstat(file.path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        live.insert({st.st_dev, st.st_ino});
      }
    }
    for (const char* own : {"options.dat", "alterego.dat"}) {
      struct stat st;
      if (::lstat((game.folder() / own).c_str(), &st) == 0) live.insert({st.st_dev, st.st_ino});
    }
    if (!fs::exists(history())) return;
    for (const auto& file : fs::recursive_directory_iterator(history())) {
      struct stat st;
      ASSERT_EQ(::lstat(file.path().c_str(), &st), 0);
      if (S_ISREG(st.st_mode)) {
        EXPECT_FALSE(live.contains({st.st_dev, st.st_ino})) << file.path();
      }
    }
#endif
  }
  CliGame game;
};

// Finding 1: a restore of the oldest entry kept prunes nothing it needs,
// and the entry stays.
TEST_F(HistoryFindings, RestoringTheOldestKeptEntryRestoresItAndKeepsIt) {
  for (int i = 0; i < 101; ++i) setMorale(10 + i);
  std::vector<std::string> entries = listed();
  ASSERT_EQ(entries.size(), 100u);
  const std::string oldest = entries.back().substr(0, entries.back().find('\t'));
  EXPECT_EQ(oldest, "2");
  const std::string kept = ReadBytes(history() / "2-save1" / "yourfed.pw1");
  ASSERT_TRUE(IsSilentSuccess(game.run({"history", "restore", oldest})));
  EXPECT_EQ(game.rosterBytes(), kept);
  entries = listed();
  EXPECT_EQ(entries.front().substr(0, 4), "102\t");
  EXPECT_NE(entries.front().find("\tRestore of entry 2"), std::string::npos);
  EXPECT_TRUE(fs::exists(history() / "2-save1"));
}

// Finding 2: a restore is all or nothing: a target it may not write, or a
// rename that fails part-way, leaves every file of the slot as it was.
TEST_F(HistoryFindings, ARestoreThatCannotBeDoneWhollyChangesNothing) {
  ASSERT_TRUE(IsSilentSuccess(game.run({"trade", "ecw", "yourfed", "Big Lenny Boulder"})));
  const std::string roster = game.rosterBytes();
  const std::string ecwNow = ReadBytes(ecw());
  {
    SCOPED_TRACE("read-only target");
    PWTEST_POSIX_ONLY("permission bits");
    fs::permissions(ecw(), fs::perms::owner_read);
    const CliRun run = game.run({"history", "restore", "1"});
    fs::permissions(ecw(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(IsFailure(run));
    EXPECT_NE(run.err.find("ecw.pw1: cannot be restored: the file is read-only"), std::string::npos)
        << run.err;
  }
  EXPECT_EQ(game.rosterBytes(), roster);
  EXPECT_EQ(ReadBytes(ecw()), ecwNow);
  for (int nth = 1; nth <= 2; ++nth) {
    SCOPED_TRACE(nth);
    // The journal and the entry take four renames, and each swap notes the
    // versions after it: the fifth and the seventh are the swaps.
    FailingFileSystem failing(NthReplace{nth == 1 ? 5 : 7});
    failing.tellVersions();
    const CliRun run = game.run({"history", "restore", "1"}, failing);
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_EQ(game.rosterBytes(), roster);
    EXPECT_EQ(ReadBytes(ecw()), ecwNow);
    EXPECT_FALSE(fs::exists(history() / "restore.journal"));
  }
  ASSERT_TRUE(IsSilentSuccess(game.run({"history", "restore", "1"})));
  EXPECT_EQ(ReadBytes(ecw()), ReadBytes(history() / "1-save1" / "ecw.pw1"));
  EXPECT_EQ(game.rosterBytes(), ReadBytes(history() / "1-save1" / "yourfed.pw1"));
}

// Finding 2, a crash part-way: the journal left behind is finished by the
// next run, whatever it is.
TEST_F(HistoryFindings, ARestoreCutOffIsFinishedByTheNextRun) {
  ASSERT_TRUE(IsSilentSuccess(game.run({"trade", "ecw", "yourfed", "Big Lenny Boulder"})));
  // The new files written and the journal saying so, the roster renamed in
  // and the ECW roster not yet: as a crash between the two leaves them.
  const fs::path roster = game.roster(1);
  const std::string keptRoster = ReadBytes(history() / "1-save1" / "yourfed.pw1");
  const std::string keptEcw = ReadBytes(history() / "1-save1" / "ecw.pw1");
  WriteBytes(roster, keptRoster);
  WriteBytes(fs::path(ecw().string() + ".pwedit.new"), keptEcw);
  WriteBytes(history() / "restore.journal", "restore forward 1 1\nyourfed.pw1\t" + roster.string() +
                                                "\t" + roster.string() + ".pwedit.new\necw.pw1\t" +
                                                ecw().string() + "\t" + ecw().string() +
                                                ".pwedit.new\nend\n");
  ASSERT_EQ(game.run({"history"}).code, 0);
  EXPECT_EQ(ReadBytes(ecw()), keptEcw);
  EXPECT_EQ(game.rosterBytes(), keptRoster);
  EXPECT_FALSE(fs::exists(history() / "restore.journal"));
  EXPECT_FALSE(fs::exists(ecw().string() + ".pwedit.new"));
}

// Finding 3: entries go by a sequence number; quick changes within one
// second are each kept, and undo steps back through all of them in order.
TEST_F(HistoryFindings, EveryQuickChangeIsKeptInOrderAndUndoneInOrder) {
  std::vector<std::string> states{game.rosterBytes()};
  for (int i = 1; i <= 24; ++i) {
    setMorale(i);
    states.push_back(game.rosterBytes());
  }
  const std::vector<std::string> entries = listed();
  ASSERT_EQ(entries.size(), 24u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].substr(0, entries[i].find('\t')), std::to_string(24 - i));
  }
  for (int i = 24; i >= 1; --i) {
    const CliRun run = game.run({"undo"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "Undo Roster: " + std::string(kAbel) + ", Morale " +
                           (i == 1 ? "50" : std::to_string(i - 1)) + " to " + std::to_string(i) +
                           "\n");
    EXPECT_EQ(game.rosterBytes(), states[static_cast<std::size_t>(i - 1)]);
  }
  EXPECT_TRUE(IsFailure(game.run({"undo"})));
  for (int i = 1; i <= 24; ++i) {
    ASSERT_EQ(game.run({"redo"}).code, 0);
    EXPECT_EQ(game.rosterBytes(), states[static_cast<std::size_t>(i)]);
  }
  EXPECT_TRUE(IsFailure(game.run({"redo"})));
}

// A hundred changes, undone one by one back to the first state.
TEST_F(HistoryFindings, AHundredChangesAreUndoneInOrder) {
  std::vector<std::string> states{game.rosterBytes()};
  for (int i = 1; i <= 100; ++i) {
    setMorale(i);
    states.push_back(game.rosterBytes());
  }
  for (int i = 100; i >= 1; --i) {
    ASSERT_EQ(game.run({"undo"}).code, 0) << i;
    ASSERT_EQ(game.rosterBytes(), states[static_cast<std::size_t>(i - 1)]) << i;
  }
}

// Finding 4: no kept file shares its storage with a live file: not after a
// rename that failed, nor after a run killed between the link and the
// rename.
TEST_F(HistoryFindings, NoKeptFileSharesALiveFile) {
  PWTEST_POSIX_ONLY("file numbers and hard links");
  FailingFileSystem failing(FailAt::Replace);
  failing.tellVersions();
  EXPECT_EQ(game.run({"roster", "set", kAbel, "morale=60"}, failing).code, 1);
  expectNothingShared();
  EXPECT_TRUE(listed().empty());
  // What a run killed before its rename leaves: a pending entry holding
  // the live roster by a link.
  setMorale(61);
  fs::create_directory(history() / ".2-save1.pending");
  fs::copy_file(history() / "1-save1" / "entry", history() / ".2-save1.pending" / "entry");
  fs::create_hard_link(game.roster(1), history() / ".2-save1.pending" / "yourfed.pw1");
  setMorale(62);
  expectNothingShared();
  EXPECT_FALSE(fs::exists(history() / ".2-save1.pending"));
  EXPECT_EQ(listed().size(), 2u);
}

// A pending entry whose rename came but whose own join was lost (a crash
// before it reached the disk) is still the change's entry: listed, undone
// to, and named by its number at the next change.
TEST_F(HistoryFindings, APendingEntryWhoseRenameCameJoinsTheHistory) {
  setMorale(30);
  const std::string before = game.rosterBytes();
  setMorale(31);
  const std::string after = game.rosterBytes();
  const std::vector<std::string> entries = listed();
  ASSERT_EQ(entries.size(), 2u);
  const std::string id = entries.front().substr(0, entries.front().find('\t'));
  fs::rename(history() / (id + "-save1"), history() / ("." + id + "-save1.pending"));
  EXPECT_EQ(listed(), entries);
  EXPECT_FALSE(fs::exists(history() / ("." + id + "-save1.pending")));
  EXPECT_TRUE(fs::exists(history() / (id + "-save1") / "entry"));
  fs::rename(history() / (id + "-save1"), history() / ("." + id + "-save1.pending"));
  ASSERT_EQ(game.run({"undo"}).code, 0);
  EXPECT_EQ(game.rosterBytes(), before);
  ASSERT_EQ(game.run({"redo"}).code, 0);
  EXPECT_EQ(game.rosterBytes(), after);
  expectNothingShared();
}

// The newest entry's words are told from the files changed since it, the
// others known unchanged by their versions: files written long before it,
// one of them changed outside since, another by a trade.
TEST_F(HistoryFindings, TheNewestChangeIsToldFromEveryFileChangedSince) {
  const auto age = [&] {
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& file : fs::recursive_directory_iterator(game.game())) {
      if (file.is_regular_file()) fs::last_write_time(file.path(), longAgo);
    }
    for (const char* own : {"options.dat", "alterego.dat"}) {
      if (fs::exists(game.folder() / own)) fs::last_write_time(game.folder() / own, longAgo);
    }
  };
  age();
  setMorale(55);
  const std::string newest = listed().front();
  EXPECT_NE(newest.find("\tRoster: Abel Ironbark, Morale"), std::string::npos) << newest;
  // The game adds a wrestler to ECW after the change.
  std::string ecwBytes = ReadBytes(ecw());
  ecwBytes += "Newcomer\r\n";
  for (int line = 1; line < 16; ++line) ecwBytes += "1\r\n";
  WriteBytes(ecw(), ecwBytes);
  const std::string both = listed().front();
  EXPECT_NE(both.find("\tRoster: Abel Ironbark, Morale"), std::string::npos) << both;
  EXPECT_NE(both.find("ECW: Newcomer added"), std::string::npos) << both;

  age();
  ASSERT_TRUE(IsSilentSuccess(game.run({"trade", "ecw", "yourfed", "Newcomer"})));
  const std::string traded = listed().front();
  // The saved game, unchanged, still names the player's federation.
  EXPECT_NE(traded.find("\tTrade: Newcomer, ECW to "), std::string::npos) << traded;
  EXPECT_EQ(traded.find("your federation"), std::string::npos) << traded;
}

// Findings 5 and 8: a damaged entry (a stored file that is a link, a pipe,
// gone) is listed as damaged, is never restored from, and blocks nothing.
TEST_F(HistoryFindings, ADamagedEntryIsListedRefusedAndBlocksNothing) {
  PWTEST_POSIX_ONLY("links and pipes");
  const fs::path outside = game.folder() / "outside.txt";
  WriteBytes(outside, "not the game's\r\n");
  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Damage damages[] = {
      {"link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"link outside", [&](const fs::path& p) { fs::create_symlink(outside, p); }},
#ifndef _WIN32
      {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
#endif
      {"gone", [](const fs::path&) {}},
  };
  int morale = 20;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    setMorale(++morale);
    const std::vector<std::string> before = listed();
    const std::string id = before.front().substr(0, before.front().find('\t'));
    const fs::path stored = history() / (id + "-save1") / "yourfed.pw1";
    fs::remove(stored);
    damage.make(stored);
    const std::string roster = game.rosterBytes();
    EXPECT_NE(listed().front().find("\t(damaged: "), std::string::npos) << listed().front();
    const CliRun restore = game.run({"history", "restore", id});
    EXPECT_TRUE(IsFailure(restore));
    EXPECT_NE(restore.err.find("is damaged"), std::string::npos) << restore.err;
    EXPECT_EQ(game.rosterBytes(), roster);
    setMorale(++morale);
    EXPECT_EQ(listed().size(), before.size() + 1);
  }
}

// Finding 6: a read that fails while the entry is made refuses the change.
TEST_F(HistoryFindings, AReadThatFailsWhileRecordingRefusesTheChange) {
  WriteBytes(game.folder() / "alterego.dat", "Someone\r\nElse\r\nAnother\r\nOne\r\n");
  FailingFileSystem failing(ReadFault{game.folder() / "alterego.dat", 10});
  const std::string roster = game.rosterBytes();
  const CliRun run = game.run({"roster", "set", kAbel, "morale=70"}, failing);
  EXPECT_TRUE(IsFailure(run));
  EXPECT_NE(run.err.find("the history entry of save1 could not be made, so nothing was changed"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(game.rosterBytes(), roster);
  EXPECT_TRUE(listed().empty());
}

// Finding 9: what a killed run left half made goes with the next change.
TEST_F(HistoryFindings, HalfMadeEntriesGoWithTheNextChange) {
  fs::create_directories(history() / ".7-save1.making");
  WriteBytes(history() / ".7-save1.making" / "yourfed.pw1", "half\r\n");
  setMorale(33);
  EXPECT_FALSE(fs::exists(history() / ".7-save1.making"));
  EXPECT_EQ(listed().size(), 1u);
}

// Finding 10: a change of alterego.dat alone is recorded, and undone.
TEST_F(HistoryFindings, AChangeOfAlterEgosAloneIsRecordedAndUndone) {
  const std::string before = ReadBytes(game.folder() / "alterego.dat");
  ASSERT_TRUE(IsSilentSuccess(game.run({"alterego", "add", kAbel, "The Iron Bark"})));
  ASSERT_NE(ReadBytes(game.folder() / "alterego.dat"), before);
  const std::vector<std::string> entries = listed();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].find("\tsave1\tAlter egos: " + std::string(kAbel) + " added"),
            std::string::npos)
      << entries[0];
  ASSERT_EQ(game.run({"undo"}).code, 0);
  EXPECT_EQ(ReadBytes(game.folder() / "alterego.dat"), before);
}

// Fails every opening of one file once a rename has replaced a file of the
// game: the reading a window does to show its change afresh.
class FailsReadingAfterRename final : public pwedit::FileSystem {
 public:
  explicit FailsReadingAfterRename(fs::path file) : file_(std::move(file)) {}
  pwedit::Result<std::unique_ptr<pwedit::InputFile>> openForReading(const fs::path& p) override {
    if (renamed_ && p == file_) return pwedit::Fail(p.string() + ": injected read failure");
    return system().openForReading(p);
  }
  pwedit::Result<bool> isReadOnly(const fs::path& p) override { return system().isReadOnly(p); }
  pwedit::Result<std::optional<pwedit::FileMode>> modeOf(const fs::path& p) override {
    return system().modeOf(p);
  }
  pwedit::Result<std::unique_ptr<pwedit::OutputFile>> createNew(
      const fs::path& p, const pwedit::FileMode& mode) override {
    return system().createNew(p, mode);
  }
  pwedit::Status remove(const fs::path& p) override { return system().remove(p); }
  pwedit::Status replace(const fs::path& from, const fs::path& to) override {
    PW_TRY(system().replace(from, to));
    renamed_ = renamed_ || to.filename() == file_.filename();
    return pwedit::Ok();
  }
  pwedit::Status syncFolder(const fs::path& p) override { return system().syncFolder(p); }
  pwedit::Result<std::vector<fs::path>> listFolder(const fs::path& p) override {
    return system().listFolder(p);
  }
  std::optional<pwedit::FileVersion> versionOf(const fs::path& p) override {
    return system().versionOf(p);
  }
  pwedit::Status linkFile(const fs::path& a, const fs::path& b) override {
    return system().linkFile(a, b);
  }
  std::optional<std::uint64_t> namesOf(const fs::path& p) override { return system().namesOf(p); }
  pwedit::Status syncFile(const fs::path& p) override { return system().syncFile(p); }

 private:
  static pwedit::FileSystem& system() { return pwedit::SystemFileSystem(); }
  fs::path file_;
  bool renamed_ = false;
};

// Finding 7: a reading that fails once the change is on disk (the list
// shown afresh) is a warning with exit 0, so that no retry makes the change
// twice. A command whose window's rules show nothing afresh reads nothing
// after its change, and so succeeds silently.
TEST_F(HistoryFindings, AReadingThatFailsAfterTheChangeIsAWarning) {
  struct Case {
    std::vector<std::string> args;
    fs::path read;
    bool readAfter;
  };
  ASSERT_TRUE(IsSilentSuccess(game.run({"alterego", "add", kAbel, "The Iron Bark"})));
  const Case cases[] = {
      {{"alterego", "delete", kAbel}, game.folder() / "alterego.dat", true},
      {{"managers", "add"}, game.slotFile(1, "Background/wwfmanagers.pw1"), false},
      {{"move", "down", kAbel}, game.roster(1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const std::string before = ReadBytes(c.read);
    FailsReadingAfterRename failing(c.read);
    const CliRun run = game.run(c.args, failing);
    EXPECT_EQ(run.code, 0) << run.err;
    if (c.readAfter) {
      EXPECT_EQ(run.err.rfind("pwedit-cli: warning: The change is saved, but it could not be "
                              "shown afresh: ",
                              0),
                0u)
          << run.err;
    } else {
      EXPECT_TRUE(IsSilentSuccess(run));
    }
    EXPECT_NE(ReadBytes(c.read), before);
  }
  EXPECT_EQ(listed().size(), 4u);
}

// Undo over a file changed outside the program since is refused, saying
// what the undo would change, unless forced.
TEST_F(HistoryFindings, UndoOverAnOutsideChangeAsksForForce) {
  setMorale(44);
  const std::string ours = game.rosterBytes();
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "set", kAbel, "morale=45"})));
  // A text editor writes the roster in place.
  std::string outside = game.rosterBytes();
  outside.replace(outside.find("Former lumberjack"), 17, "Former woodcutter");
  WriteBytes(game.roster(1), outside);
  const CliRun refused = game.run({"undo"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.err.find("pwedit-cli: yourfed.pw1 changed outside the program since the latest "
                             "change of save1; undo would make these changes:\n"),
            0u)
      << refused.err;
  for (const std::string line : {", Morale: \"45\" to \"44\"\n", ", Description: \"Former wood"}) {
    EXPECT_NE(refused.err.find("\n  yourfed.pw1: " + std::string(kAbel) + line), std::string::npos)
        << refused.err;
  }
  EXPECT_EQ(game.rosterBytes(), outside);
  ASSERT_EQ(game.run({"undo", "--force"}).code, 0);
  EXPECT_EQ(game.rosterBytes(), ours);
}

// A file changed outside the program between two changes (the game played,
// a hand edit) is in the state the later change kept, not in the earlier
// one: undoing the later change keeps it, and undoing the earlier one too
// would take it back, so that undo asks for force.
TEST_F(HistoryFindings, AnOutsideChangeBetweenTwoChangesIsNotUndoneUnasked) {
  setMorale(44);
  const fs::path saved = game.slotFile(1, "Saved Game/save1.pw1");
  std::string outside = ReadBytes(saved);
  outside.insert(0, "x");
  WriteBytes(saved, outside);
  setMorale(45);
  // Newest first: name, time, slot, change.
  const auto timeOf = [](const std::string& line) { return line.substr(line.find('\t') + 1, 19); };
  const std::vector<std::string> changes = listed();
  ASSERT_GE(changes.size(), 2u);
  const std::string between =
      "save1.pw1 changed outside the program between the change of save1 at " + timeOf(changes[1]) +
      " and the next one, at " + timeOf(changes[0]);

  ASSERT_EQ(game.run({"undo"}).code, 0);
  EXPECT_EQ(ReadBytes(saved), outside);
  const std::string afterFirst = game.rosterBytes();
  const CliRun refused = game.run({"undo"});
  EXPECT_EQ(refused.code, 1);
  // Nothing changed outside since the latest change (the undo): the refusal
  // says when the change it would take back was made.
  EXPECT_EQ(refused.err.find("pwedit-cli: " + between + "; undo would make these changes:\n"), 0u)
      << refused.err;
  EXPECT_EQ(ReadBytes(saved), outside);
  EXPECT_EQ(game.rosterBytes(), afterFirst);
  // Both at once: each file with its own moment.
  std::string edited = afterFirst;
  edited.replace(edited.find("Former lumberjack"), 17, "Former woodcutter");
  WriteBytes(game.roster(1), edited);
  const CliRun both = game.run({"undo"});
  EXPECT_EQ(both.err.find("pwedit-cli: yourfed.pw1 changed outside the program since the latest "
                          "change of save1; " +
                          between + "; undo would make these changes:\n"),
            0u)
      << both.err;
  ASSERT_EQ(game.run({"undo", "--force"}).code, 0);
  EXPECT_NE(ReadBytes(saved), outside);
}

}  // namespace
}  // namespace pwtest
