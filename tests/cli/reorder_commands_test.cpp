// move up NAME and move down NAME: the roster reordering from the command
// line, the wrestler selected as in the screen's list.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"
#include "support/mentions.h"

namespace pwtest {
namespace {

// Runs the move commands on small rosters and compares the whole file afterwards. Each record gets
// a tag made from its own name, so an exchange that swapped the names but left the other lines
// behind would not match. The expected file is built by the same helper from the names in their
// new order, and the header has to stay first throughout.
std::vector<Lines> Tagged(const std::vector<std::string>& names) {
  std::vector<Lines> records = {Header()};
  for (const std::string& name : names) records.push_back(TaggedWrestler(name, name + " tag"));
  return records;
}

TEST(ReorderCommands, MoveUpAndDownExchangeTheWrestlerWithHisNeighbour) {
  // Moving Cy up from the third place exchanges him with Bo and leaves Ace and -Dash where they
  // were. The ends do not wrap round.
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> after;
  } cases[] = {
      {{"move", "up", "Cy"}, {"Ace", "Cy", "Bo", "-Dash"}},
      {{"move", "down", "Ace"}, {"Bo", "Ace", "Cy", "-Dash"}},
      {{"move", "up", "--", "-Dash"}, {"Ace", "Bo", "-Dash", "Cy"}},
      // The stop tests: nothing moves, and that is no failure.
      {{"move", "up", "Ace"}, {"Ace", "Bo", "Cy", "-Dash"}},
      {{"move", "down", "--", "-Dash"}, {"Ace", "Bo", "Cy", "-Dash"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args.back());
    CliGame game;
    game.put(1, kRoster, JoinRecords(Tagged({"Ace", "Bo", "Cy", "-Dash"})));
    EXPECT_TRUE(IsSilentSuccess(game.run(c.args)));
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(Tagged(c.after)));
  }
}

TEST(ReorderCommands, ANameNotOnTheListFailsAndMovesNothing) {
  // "name" is the header's name, which the list does not offer, and "ace" differs from Ace only in
  // case.
  for (const char* name : {"Nobody", "name", "ace"}) {
    SCOPED_TRACE(name);
    CliGame game;
    const std::string before = JoinRecords(Tagged({"Ace", "Bo"}));
    game.put(1, kRoster, before);
    const CliRun run = game.run({"move", "down", name});
    EXPECT_TRUE(IsFailure(run));
    EXPECT_TRUE(Mentions(run.err, name));
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), before);
  }
}

// A roster longer than a move can take is refused, whether the name is his
// or nobody's, and a cut-short record far below it is never reached.
TEST(ReorderCommands, ARosterTooLongToMoveInIsRefusedAsSuch) {
  std::vector<std::string> names;
  for (int i = 0; i < 1500; ++i) names.push_back("W" + std::to_string(i));
  std::vector<Lines> records = Tagged(names);
  records.push_back(Cut(Wrestler("Cut"), 4));
  const std::string before = JoinRecords(records);
  for (const char* name : {"W1", "Nobody"}) {
    SCOPED_TRACE(name);
    CliGame game;
    game.put(1, kRoster, before);
    const CliRun run = game.run({"move", "down", name});
    EXPECT_TRUE(IsFailure(run));
    EXPECT_TRUE(Mentions(run.err, "holds more than the 1000 records a move can take"));
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), before);
  }
}

TEST(ReorderCommands, MoveWorksOnTheChosenSlot) {
  CliGame game;
  game.put(1, kRoster, JoinRecords(Tagged({"Ace", "Bo"})));
  game.put(2, kRoster, JoinRecords(Tagged({"Ace", "Bo"})));
  EXPECT_TRUE(IsSilentSuccess(game.run({"--slot", "2", "move", "up", "Bo"})));
  EXPECT_EQ(ReadBytes(game.slotFile(2, kRoster)), JoinRecords(Tagged({"Bo", "Ace"})));
  // Both slots start with the same roster, so this catches a move made in slot 1 as well as in
  // slot 2.
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(Tagged({"Ace", "Bo"})));
}

}  // namespace
}  // namespace pwtest
