// Files that are not what the game leaves: a device, a pipe or a folder in a
// file's place, a line without end, files beside the temporary that only
// look like it, a game folder that is a file. Every command says what it
// found, returns, and changes nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/cli_harness.h"
#include "support/failing_file_system.h"
#include "support/platform.h"

namespace pwtest {
namespace {

using Args = std::vector<std::string>;

class HostileFiles : public CliGame, public ::testing::Test {
 protected:
  HostileFiles() {
    writeRoster({RosterHeader(), Wrestler("Alpha"),
                 With(Wrestler("Bravo"), pwedit::RosterField::injury, " 2 ")});
    writeFedKey("WWF");
  }
};

const Args kRosterCommands[] = {{"roster", "list"},
                                {"heal"},
                                {"roster", "add"},
                                {"roster", "set", "Alpha", "draw=1"},
                                {"export", "Alpha"}};

TEST_F(HostileFiles, ARosterThatIsNoRegularFileIsSaidAndNothingWaitsOrGrows) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* said;
  } cases[] = {
#ifndef _WIN32  // Windows has no /dev files, no pipes among files, and Wine no links.
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "is not a regular file"},
      {"a link to /dev/urandom", [](const fs::path& p) { fs::create_symlink("/dev/urandom", p); },
       "is not a regular file"},
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "is not a regular file"},
#endif
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder, not a file"},
  };
  for (const auto& c : cases) {
    fs::remove(roster());
    c.make(roster());
    for (const Args& args : kRosterCommands) {
      SCOPED_TRACE(std::string(c.what) + ": " + args[0] + " " + args.back());
      const CliRun run = this->run(args);
      EXPECT_TRUE(IsFailure(run));
      EXPECT_NE(run.err.find(roster().string() + ": " + c.said), std::string::npos) << run.err;
      EXPECT_EQ(ListFolder(roster().parent_path()), "yourfed.pw1\n");
      EXPECT_FALSE(fs::exists(folder() / "Alpha.pwe"));
    }
    fs::remove(roster());
  }
}

TEST_F(HostileFiles, ALineLongerThan16MiBIsSaidAndTheRosterStaysAsItWas) {
  const std::string huge(16 * 1024 * 1024 + 1, 'x');
  const std::string bytes = JoinRecords({RosterHeader(), Wrestler("Alpha")}) + huge + "\r\n";
  WriteBytes(roster(), bytes);
  for (const Args& args : kRosterCommands) {
    SCOPED_TRACE(args[0] + " " + args.back());
    const CliRun run = this->run(args);
    // A listing streams: the names before the long line are out already,
    // and the exit code and the message say it stopped.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out.find(huge.substr(0, 64)), std::string::npos);
    EXPECT_NE(run.err.find(roster().string() + ": line 39 is longer than 16 MiB"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ListFolder(roster().parent_path()), "yourfed.pw1\n");
  }
  EXPECT_EQ(rosterBytes(), bytes);
  // A line of exactly the limit is still a line.
  WriteBytes(roster(), JoinRecords({RosterHeader(), Wrestler(huge.substr(1))}));
  EXPECT_EQ(run({"roster", "list"}).out, huge.substr(1) + "\n");
}

// "Temp" and "TEMP" beside the working folder's temporary "temp" are other
// files where names tell case apart; a folder named "temp" is no leftover.
TEST_F(HostileFiles, OnlyALeftoverTemporaryOfTheExactNameIsRemoved) {
  PWTEST_POSIX_ONLY(kNoCaseTwins);
  WriteBytes(folder() / "Temp", "the player's notes");
  fs::create_directory(folder() / "TEMP");
  WriteBytes(folder() / "TEMP" / "inside", "kept");
  EXPECT_TRUE(IsSilentSuccess(run({"export", "Alpha"})));
  EXPECT_TRUE(IsSilentSuccess(run({"path", "set", "game"})));
  EXPECT_EQ(ReadBytes(folder() / "Temp"), "the player's notes");
  EXPECT_EQ(ReadBytes(folder() / "TEMP" / "inside"), "kept");
  EXPECT_EQ(ReadBytes(folder() / "Alpha.pwe"), JoinLines(Wrestler("Alpha")));

  fs::create_directory(folder() / "temp");
  const std::string options = ReadBytes(folder() / "options.dat");
  const CliRun run = this->run({"path", "set", "elsewhere"});
  EXPECT_TRUE(IsFailure(run));
  EXPECT_NE(run.err.find((folder() / "temp").string() + ": is a folder where the temporary goes"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadBytes(folder() / "options.dat"), options);
  EXPECT_TRUE(fs::is_directory(folder() / "temp"));
}

TEST_F(HostileFiles, AGameFolderThatIsAFileIsSaidAsSuch) {
  WriteBytes(folder() / "options.dat", CrLf({"notes.txt"}));
  WriteBytes(folder() / "notes.txt", "not a game");
  for (const Args& args : {Args{"roster", "list"}, Args{"heal"}, Args{"export", "Alpha"}}) {
    SCOPED_TRACE(args[0]);
    const CliRun run = this->run(args);
    EXPECT_TRUE(IsFailure(run));
    EXPECT_NE(run.err.find((folder() / "notes.txt").string() +
                           ": the game folder is a file, not a folder"),
              std::string::npos)
        << run.err;
  }
  EXPECT_EQ(ReadBytes(folder() / "notes.txt"), "not a game");
}

// A folder that cannot be listed may hold the file in another letter case:
// every command that looks there refuses with the folder and the cause,
// never takes the file for missing (an empty listing, a fresh file beside
// the real one), and changes nothing.
TEST_F(HostileFiles, AFolderThatCannotBeListedIsSaidAndNothingIsMadeBesideIt) {
  writeBackground("ECW.PW1",
                  {TaggedRecord("Ecw One", "one", 16), TaggedRecord("Ecw Two", "two", 16)});
  WriteBytes(folder() / "ALTEREGO.DAT", CrLf({"Alpha", "Masked Alpha"}));
  fs::rename(folder() / "options.dat", folder() / "Options.dat");
  const fs::path controlled = roster().parent_path();
  fs::rename(roster(), controlled / "YOURFED.PW1");
  const std::string rosters = ListFolder(controlled);
  const struct {
    Args args;
    fs::path unlisted;
    std::string listed;  // what the command prints when the folder lists
  } cases[] = {
      {{"background", "list", "ecw"}, slotFile(1, "Background"), Listing({"Ecw One", "Ecw Two"})},
      {{"alterego", "list"}, folder(), Listing({"Alpha"})},
      {{"path", "set", "GAME"}, folder(), ""},
      {{"roster", "add"}, controlled, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const std::string before = Snapshot(folder());
    FailingFileSystem failing(ListFault{c.unlisted});
    const CliRun refused = run(c.args, failing);
    EXPECT_TRUE(IsFailure(refused));
    EXPECT_EQ(refused.err, "pwedit-cli: " + c.unlisted.string() + ": injected listing failure\n");
    EXPECT_EQ(Snapshot(folder()), before);
    // Where the folder lists, the file in its other case is the one used.
    const CliRun listed = run(c.args);
    EXPECT_EQ(listed.code, 0) << listed.err;
    EXPECT_EQ(listed.out, c.listed);
  }
  // Still one roster and one options.dat, the ones that were there.
  EXPECT_EQ(ListFolder(controlled), rosters);
  std::vector<fs::path> options;
  for (const auto& entry : fs::directory_iterator(folder())) {
    const fs::path name = entry.path().filename();
    if (pwedit::SameNameIgnoringCase(name.string(), "options.dat")) options.push_back(name);
  }
  ASSERT_EQ(options.size(), 1u);
  EXPECT_EQ(ReadBytes(folder() / options.front()).substr(0, 6), "GAME\r\n");
}

}  // namespace
}  // namespace pwtest
