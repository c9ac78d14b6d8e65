// A warning of an operation (a damaged file, a federation without title
// captions) is said on standard error as "pwedit-cli: warning: ..." and
// the command still does its work and exits 0.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

using Args = std::vector<std::string>;

// Lines of a warning, each "pwedit-cli: warning: " first.
bool AllWarnings(const std::string& err) {
  std::size_t from = 0;
  while (from < err.size()) {
    if (err.compare(from, 21, "pwedit-cli: warning: ") != 0) return false;
    from = err.find('\n', from);
    if (from == std::string::npos) return false;
    ++from;
  }
  return !err.empty();
}

TEST(Warnings, ARosterThatEndsInsideARecordIsSaidOnceAndTheCommandDoesItsWork) {
  const Args commands[] = {{"roster", "list"}, {"injured"}, {"heal"}};
  for (const Args& args : commands) {
    SCOPED_TRACE(::testing::PrintToString(args));
    CliGame game;
    game.writeDemo();
    const fs::path roster = game.slotFile(1, kRoster);
    const std::string whole = ReadBytes(roster);
    const CliRun sound = game.run(args);
    ASSERT_EQ(sound.code, 0);
    ASSERT_EQ(sound.err, "");
    WriteBytes(roster, whole + "Cut Short\r\n 50 \r\n");
    const CliRun run = game.run(args);
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(AllWarnings(run.err)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("yourfed.pw1: the file is damaged: its last wrestler is cut short "
                           "(2 of 19 lines)"),
              std::string::npos)
        << run.err;
    if (args[0] == "heal") {
      // Healing keeps the cut lines as they were.
      const std::string healed = ReadBytes(roster);
      EXPECT_EQ(healed.substr(healed.size() - 17), "Cut Short\r\n 50 \r\n");
    } else {
      // The listing is the sound file's: the cut record is no wrestler.
      EXPECT_EQ(run.out, sound.out);
    }
  }
}

TEST(Warnings, AFederationWithoutTitleCaptionsIsSaidAndTheTitlesListed) {
  CliGame game;
  game.writeDemo();
  game.putFedKey(1, "XYZ");
  const CliRun run = game.run({"titles"});
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(AllWarnings(run.err)) << run.err;
  EXPECT_NE(run.err.find("the federation \"XYZ\" is neither WWF nor WCW"), std::string::npos);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 5) << run.out;
}

}  // namespace
}  // namespace pwtest
