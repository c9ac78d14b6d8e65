// roster set KEY FIELD=VALUE...: the roster editor's "Apply Changes" from the
// command line, checked against the bytes it must write and against the
// editor itself on a twin game folder.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"
#include "framework/window_context.h"
#include "logic/game_fixture.h"
#include "roster/roster_editor.h"

namespace pwtest {
namespace {

using pwedit::RosterField;
using Args = std::vector<std::string>;

const std::vector<Lines> kRecords = {
    Header(),
    With(Wrestler("Abe"), RosterField::carder, "2"),
    Wrestler("Twin", "11"),
    Wrestler("Jos\xE9", "33"),
    Wrestler("Twin", "22"),
    Wrestler("-Dash"),
};

struct Box {
  std::string field;
  std::string value;
};

// What the roster editor writes when the user selects `key`, types the
// values into the boxes and applies.
std::string ThroughTheEditor(const std::string& key, const std::vector<Box>& boxes) {
  CliGame game;
  game.put(1, kRoster, JoinRecords(kRecords));
  pwedit::CurrentSlot main;
  pwedit::RandomSource random;
  pwedit::RosterEditor editor(pwedit::ContextFor(pwedit::KindOf<pwedit::RosterEditor>(),
                                                 pwedit::Workspace{game.folder()}, main, random));
  EXPECT_TRUE(editor.LoadRosterEditor());
  EXPECT_TRUE(editor.ShowWrestlerNamed(key));
  for (const Box& box : boxes) editor.TypeBox(*pwedit::RosterFieldByName(box.field), box.value);
  EXPECT_TRUE(editor.ApplyWrestlerChanges());
  return ReadBytes(game.slotFile(1, kRoster));
}

// kRecords with the records of `changed` replaced, by index.
std::vector<Lines> Replaced(std::vector<std::pair<std::size_t, Lines>> changed) {
  std::vector<Lines> records = kRecords;
  for (auto& [index, lines] : changed) records[index] = std::move(lines);
  return records;
}

// Abe as "Apply Changes" writes him when the carder box still shows the
// caption of his line "2": in the number form.
Lines AbeApplied(std::vector<std::pair<RosterField, std::string>> changes) {
  Lines abe = With(kRecords[1], RosterField::carder, " 2 ");
  for (const auto& [field, value] : changes) abe = With(abe, field, value);
  return abe;
}

TEST(RosterSet, WritesWhatTheEditorWrites) {
  using enum RosterField;
  const Lines twin = With(kRecords[2], ent, "5");
  const struct {
    std::string key;
    std::vector<Box> boxes;
    std::vector<Lines> expected;
  } cases[] = {
      {"Abe", {{"morale", "99"}}, Replaced({{1, AbeApplied({{morale, "99"}})}})},
      {"Abe",
       {{"carder", "Upper Carder"}, {"finisherType", "Submission"}},
       Replaced({{1, AbeApplied({{carder, " 3 "}, {finisherType, "s"}})}})},
      // No caption: both lines stay as they were.
      {"Abe", {{"carder", "upper carder"}, {"finisherType", "s"}}, kRecords},
      {"Abe",
       {{"tagTeam", ""}, {"stable", ""}, {"manager", ""}},
       Replaced({{1, AbeApplied({{tagTeam, "no"}, {stable, "no"}, {manager, ""}})}})},
      {"Abe",
       {{"name", "Abraham"}, {"injury", " 3 "}},
       Replaced({{1, AbeApplied({{name, "Abraham"}, {injury, " 3 "}})}})},
      {"Abe",
       {{"description", "a=b=c"}, {"weapon", "="}},
       Replaced({{1, AbeApplied({{description, "a=b=c"}, {weapon, "="}})}})},
      // Both twins take the boxes of the first.
      {"Twin", {{"ent", "5"}}, Replaced({{2, twin}, {4, twin}})},
      {"Jos\xE9",
       {{"name",
         "Jos\xE9 Mar\xED"
         "a"},
        {"morale", "70"}},
       Replaced({{3, With(With(kRecords[3], name,
                               "Jos\xE9 Mar\xED"
                               "a"),
                          morale, "70")}})},
      {"Abe", {{"morale", "1"}, {"morale", "2"}}, Replaced({{1, AbeApplied({{morale, "2"}})}})},
  };
  for (const auto& c : cases) {
    Args args = {"roster", "set", "--", c.key};
    for (const Box& box : c.boxes) args.push_back(box.field + "=" + box.value);
    SCOPED_TRACE(args.back());
    CliGame game;
    game.put(1, kRoster, JoinRecords(kRecords));
    EXPECT_TRUE(IsSilentSuccess(game.run(args)));
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(c.expected));
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), ThroughTheEditor(c.key, c.boxes));
  }
}

TEST(RosterSet, ChangesEveryRecordOfTheKeyByteForByte) {
  CliGame game;
  game.put(1, kRoster, JoinRecords(kRecords));
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "set", "Twin", "name=Twins",
                                        "carder=Lower Carder", "description=x=y", "stable="})));
  Lines twin = With(With(Wrestler("Twins", "11"), RosterField::carder, " 1 "),
                    RosterField::description, "x=y");
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)),
            JoinRecords({kRecords[0], kRecords[1], twin, kRecords[3], twin, kRecords[5]}));
}

TEST(RosterSet, WorksOnTheSlotGiven) {
  CliGame game;
  game.put(1, kRoster, JoinRecords(kRecords));
  game.put(2, kRoster, JoinRecords(kRecords));
  ASSERT_TRUE(IsSilentSuccess(game.run({"--slot", "2", "roster", "set", "Abe", "morale=1"})));
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(kRecords));
  EXPECT_NE(ReadBytes(game.slotFile(2, kRoster)), JoinRecords(kRecords));
}

TEST(RosterSet, AKeyNoRecordHasOrAMissingRosterFails) {
  CliGame game;
  game.put(1, kRoster, JoinRecords(kRecords));
  for (const char* key : {"Nobody", "abe", "name"}) {
    const CliRun run = game.run({"roster", "set", key, "morale=1"});
    EXPECT_TRUE(IsFailure(run)) << key;
    EXPECT_NE(run.err.find(key), std::string::npos) << run.err;
  }
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(kRecords));

  const CliRun missing = game.run({"--slot", "3", "roster", "set", "Abe", "morale=1"});
  EXPECT_TRUE(IsFailure(missing));
  EXPECT_NE(missing.err.find("yourfed.pw1"), std::string::npos) << missing.err;
}

TEST(RosterSet, AssignmentsThatAreNotFieldsAreUsageErrors) {
  const Args cases[] = {
      {"roster", "set", "Abe"},
      {"roster", "set", "Abe", "morale"},
      {"roster", "set", "Abe", "morale=1", "bogus=2"},
      {"roster", "set", "Abe", "Morale=1"},
      {"roster", "set", "Abe", "=1"},
      {"roster", "set"},
      {"roster", "set", "-Dash", "morale=1"},
  };
  for (const Args& args : cases) {
    SCOPED_TRACE(args.back());
    CliGame game;
    game.put(1, kRoster, JoinRecords(kRecords));
    const CliRun run = game.run(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("pwedit-cli: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(kRecords));
  }
}

// A field the game reads as a number takes only a number: anything else is
// refused before the roster is read, naming the field. The contract is the
// text a transfer writes ("March 2004"); numbers with a sign, a point or
// blanks are numbers.
TEST(RosterSet, ANumberFieldRefusesWhatIsNoNumber) {
  const struct {
    std::string assignment;
    std::string field;
  } refused[] = {
      {"draw=abc", "draw"},         {"ent=12a", "ent"},       {"wages=1,500", "wages"},
      {"value=", "value"},          {"injury=two", "injury"}, {"morale=+-5", "morale"},
      {"yearsLeft=.", "yearsLeft"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.assignment);
    CliGame game;
    game.put(1, kRoster, JoinRecords(kRecords));
    const CliRun run = game.run({"roster", "set", "Abe", "morale=50", r.assignment});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(r.field + " takes a number: \"" +
                           r.assignment.substr(r.assignment.find('=') + 1) + "\" is none"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(kRecords));
  }
  CliGame game;
  game.put(1, kRoster, JoinRecords(kRecords));
  ASSERT_TRUE(IsSilentSuccess(game.run(
      {"roster", "set", "Abe", "draw=-3", "morale=+1000", "wages= 2.5 ", "contract=March 2004"})));
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)),
            JoinRecords(Replaced({{1, AbeApplied({{RosterField::draw, "-3"},
                                                  {RosterField::morale, "+1000"},
                                                  {RosterField::wages, " 2.5 "},
                                                  {RosterField::contract, "March 2004"}})}})));
}

TEST(RosterSet, HelpNamesTheFieldsAndTheWayToADashedKey) {
  TempFolder folder;
  const CliRun run = RunCliIn(folder.path(), {"roster", "set", "--help"});
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("Usage: pwedit-cli roster set"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("after \"--\""), std::string::npos) << run.out;
  for (std::string_view field : pwedit::kRosterFieldNames) {
    EXPECT_NE(run.out.find(std::string(field)), std::string::npos) << field;
  }
}

}  // namespace
}  // namespace pwtest
