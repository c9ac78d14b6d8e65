// Files that are not what the game leaves: a device, a pipe or a folder in a
// file's place, a line without end, files beside the temporary that only
// look like it, a game folder that is a file. Every command says what it
// found, returns, and changes nothing.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/cli_harness.h"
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

}  // namespace
}  // namespace pwtest
