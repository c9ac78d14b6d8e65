// roster set-many: what a dry run says, and that the change it makes is
// the one it said, written once and undone in one step.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

using pwedit::RosterField;

const std::vector<Lines> kRecords = {
    Header(),
    With(Wrestler("Twin", "40"), RosterField::injury, " 2 "),
    Wrestler("Bo", "70"),
    With(Wrestler("Twin", "90"), RosterField::injury, "4"),
};

class SetMany : public ::testing::Test {
 protected:
  void SetUp() override { game.put(1, kRoster, JoinRecords(kRecords)); }
  std::string roster() const { return ReadBytes(game.slotFile(1, kRoster)); }
  CliGame game;
};

TEST_F(SetMany, ADryRunSaysEachChangeAndWritesNothing) {
  const CliRun run =
      game.run({"roster", "set-many", "injured;draw>50", "morale=+5", "wages=x110%", "--dry-run"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "Twin\twages\t 1500 \t 1650 \nTwin\tmorale\t 80 \t 85 \n");
  EXPECT_EQ(roster(), JoinRecords(kRecords));
}

TEST_F(SetMany, TheChangeIsWrittenOnceAndUndoneInOneStep) {
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "set-many", "injured", "morale=70"})));
  // Each of the two of one name, by his place; Bo untouched.
  EXPECT_EQ(roster(), JoinRecords({Header(),
                                   With(With(Wrestler("Twin", "40"), RosterField::injury, " 2 "),
                                        RosterField::morale, "70"),
                                   Wrestler("Bo", "70"),
                                   With(With(Wrestler("Twin", "90"), RosterField::injury, "4"),
                                        RosterField::morale, "70")}));
  const CliRun history = game.run({"history"});
  EXPECT_EQ(std::count(history.out.begin(), history.out.end(), '\n'), 1) << history.out;
  ASSERT_EQ(game.run({"undo"}).code, 0);
  EXPECT_EQ(roster(), JoinRecords(kRecords));
}

TEST_F(SetMany, WhatCannotBeDoneIsRefusedBeforeAnythingIsWritten) {
  const std::vector<std::vector<std::string>> refused = {
      {"roster", "set-many", "name=Nobody", "morale=1"},
      {"roster", "set-many", "hurt", "morale=1"},
      {"roster", "set-many", "injured", "power=1"},
      {"roster", "set-many", "injured", "morale=1", "morale=2"},
      {"roster", "set-many", "injured", "carder=Top Carder"},
      {"roster", "set-many", "name=Bo", "morale=x%"},
      {"roster", "set-many", "name=Bo", "draw=abc"},
      // Bo's value is a number, the other's is not: neither is changed.
      {"roster", "set-many", "draw>0", "description=+1", "tagTeam=x", "finisher=+1", "weapon=+2",
       "name=name"},
  };
  for (const auto& args : refused) {
    const CliRun run = game.run(args);
    EXPECT_TRUE(IsFailure(run)) << args[2] << " " << args[3];
    EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
  }
  // A number field's value is refused, named, before any wrestler is read.
  const CliRun notANumber = game.run({"roster", "set-many", "name=Bo", "injury=soon"});
  EXPECT_NE(notANumber.err.find("injury takes a number: \"soon\" is none"), std::string::npos)
      << notANumber.err;
  game.put(1, kRoster,
           JoinRecords({Header(), Wrestler("Bo", "70"),
                        With(Wrestler("Cy", "70"), RosterField::wages, "lots")}));
  const CliRun run = game.run({"roster", "set-many", "draw=70", "wages=+1"});
  EXPECT_TRUE(IsFailure(run));
  EXPECT_NE(run.err.find("Cy: wages \"lots\" is not a whole number"), std::string::npos) << run.err;
  EXPECT_NE(roster().find(" 1500 "), std::string::npos);
}

}  // namespace
}  // namespace pwtest
