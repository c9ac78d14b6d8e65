// injured, injury NAME and heal: the injury clinic from the command line,
// checked against the clinic itself.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"
#include "framework/window_context.h"
#include "logic/game_fixture.h"
#include "roster/injury_clinic.h"

namespace pwtest {
namespace {

// The order and the odd values matter to the tests below. Only records with a number above zero
// count as injured, so "0" and "soon" drop out, and so does the record named "name", which shares
// the header's name despite its 9. Two records are called "Knee", with 4 and then 1, to show which
// of them a lookup by name takes.
const std::vector<Lines> kRecords = {
    Header(),          Hurt("Fit", "0"),  Hurt("Jos\xE9", " 3 "), Hurt("Odd", "soon"),
    Hurt("Knee", "4"), Hurt("name", "9"), Hurt("Knee", "1"),      Hurt("-Dash", "2"),
};

// A clinic opened on slot 1 of `folder`.
pwedit::InjuryClinic OpenClinic(const fs::path& folder, const pwedit::CurrentSlot& main) {
  pwedit::RandomSource random;
  pwedit::InjuryClinic clinic(pwedit::ContextFor(pwedit::KindOf<pwedit::InjuryClinic>(),
                                                 pwedit::Workspace{folder}, main, random));
  // The list is filled before the clinic is handed out, since callers go straight on to its names,
  // its labels or healing. An ASSERT cannot stand here because it needs a function returning void.
  EXPECT_TRUE(clinic.ListInjured());
  return clinic;
}

class InjuryCommands : public ::testing::Test {
 protected:
  // Each test gets its own fixture, so healing in one test leaves the roster of the next as
  // written here.
  void SetUp() override { game.put(1, kRoster, JoinRecords(kRecords)); }
  CliGame game;
  pwedit::CurrentSlot main;
};

TEST_F(InjuryCommands, InjuredPrintsTheClinicsList) {
  const CliRun run = game.run({"injured"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  // The fixed list pins file order and keeps both Knees; the comparison after it ties the command
  // to the clinic.
  EXPECT_EQ(run.out, Listing({"Jos\xE9", "Knee", "Knee", "-Dash"}));
  EXPECT_EQ(run.out, Listing(OpenClinic(game.folder(), main).names()));
}

TEST_F(InjuryCommands, InjuryPrintsTheClinicsLabel) {
  const struct {
    std::vector<std::string> args;
    const char* label;
  } cases[] = {
      {{"injury", "Jos\xE9"}, "Out for  3  week(s)"},
      {{"injury", "Knee"}, "Out for 4 week(s)"},
      {{"injury", "--", "-Dash"}, "Out for 2 week(s)"},
  };
  for (const auto& c : cases) {
    const CliRun run = game.run(c.args);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, std::string(c.label) + "\n");
    pwedit::InjuryClinic clinic = OpenClinic(game.folder(), main);
    ASSERT_TRUE(clinic.ShowInjury(c.args.back()));
    EXPECT_EQ(run.out, clinic.label() + "\n");
  }
}

// The clinic offers only the names it lists: a wrestler who is not injured,
// one whose injury is no number, the header's name and a name nobody
// carries are none of them.
// A name in another letter case than an injured one's is named with it.
TEST_F(InjuryCommands, InjuryOfANameTheClinicDoesNotListFails) {
  for (const char* name : {"Fit", "Odd", "name", "Nobody", "knee"}) {
    const CliRun run = game.run({"injury", name});
    EXPECT_TRUE(IsFailure(run)) << name;
    const std::string hint =
        std::string(name) == "knee"
            ? "; names are matched exactly, letter case included: \"Knee\" is there"
            : "";
    EXPECT_EQ(run.err,
              "pwedit-cli: no injured wrestler is named " + std::string(name) + hint + "\n");
  }
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(kRecords));
}

TEST_F(InjuryCommands, HealWritesWhatTheClinicWrites) {
  ASSERT_TRUE(IsSilentSuccess(game.run({"heal"})));
  // The twin starts from the same bytes in its own folder, so the clinic heals injured wrestlers
  // and not ones the command has already healed.
  CliGame twin;
  twin.put(1, kRoster, JoinRecords(kRecords));
  ASSERT_TRUE(OpenClinic(twin.folder(), main).HealAll());
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), ReadBytes(twin.slotFile(1, kRoster)));
  // Healing writes " 0 " with blanks, and only for those listed: Fit keeps a bare "0", Odd keeps
  // "soon" and "name" keeps its 9.
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)),
            JoinRecords({Header(), Hurt("Fit", "0"), Hurt("Jos\xE9", " 0 "), Hurt("Odd", "soon"),
                         Hurt("Knee", " 0 "), Hurt("name", "9"), Hurt("Knee", " 0 "),
                         Hurt("-Dash", " 0 ")}));
  EXPECT_EQ(game.run({"injured"}).out, "");
}

TEST_F(InjuryCommands, WorkOnTheSlotGiven) {
  game.put(2, kRoster, JoinRecords({Header(), Hurt("Other", "5")}));
  EXPECT_EQ(game.run({"--slot", "2", "injured"}).out, Listing({"Other"}));
  ASSERT_TRUE(IsSilentSuccess(game.run({"--slot", "2", "heal"})));
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(kRecords));
  EXPECT_EQ(ReadBytes(game.slotFile(2, kRoster)), JoinRecords({Header(), Hurt("Other", " 0 ")}));
}

TEST_F(InjuryCommands, AMissingRosterFails) {
  // The first element spells out its type because the loop cannot deduce one from bare braces.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--slot", "4", "injured"},
                                               {"--slot", "4", "injury", "Knee"},
                                               {"--slot", "4", "heal"}}) {
    const CliRun run = game.run(args);
    EXPECT_TRUE(IsFailure(run)) << args.back();
    EXPECT_NE(run.err.find("yourfed.pw1"), std::string::npos) << run.err;
  }
}

TEST_F(InjuryCommands, UsageErrorsChangeNothing) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"injury"},
                                               {"injury", "-Dash"},
                                               {"heal", "extra"},
                                               {"injured", "Knee"}}) {
    const CliRun run = game.run(args);
    // Exit code 2 marks a wrong command line; without "--", "-Dash" is not taken as a name.
    EXPECT_EQ(run.code, 2) << args.back();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(kRecords));
  }
}

}  // namespace
}  // namespace pwtest
