// roster set KEY FIELD=VALUE...: the fields given, written as the roster
// editor writes its boxes, and nothing else: checked against the bytes it
// must write and against `roster set-many` on a twin game folder.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"
#include "logic/game_fixture.h"

namespace pwtest {
namespace {

using pwedit::RosterField;
using Args = std::vector<std::string>;

// Abe's lines are in forms the editor's boxes would not write back as they
// stand: the card position "2" (the editor writes " 2 "), an empty tag team
// and stable (it writes "no"), a finisher type no caption stands for and
// an injury of "00".
const Lines kAbe = [] {
  using enum RosterField;
  Lines abe = Wrestler("Abe");
  for (const auto& [field, line] :
       {std::pair{carder, "2"}, {tagTeam, ""}, {stable, ""}, {finisherType, "S"}, {injury, "00"}}) {
    abe = With(abe, field, line);
  }
  return abe;
}();

const std::vector<Lines> kRecords = {
    Header(),
    kAbe,
    Wrestler("Twin", "11"),
    Wrestler("Jos\xE9", "33"),
    Wrestler("Twin", "22"),
    Wrestler("-Dash"),
};

// One assignment in a form both routes can take: the command line joins it as field=value, the
// editor gets the value typed into that field's box.
struct Box {
  std::string field;
  std::string value;
};

// kRecords with the records of `changed` replaced, by index.
std::vector<Lines> Replaced(std::vector<std::pair<std::size_t, Lines>> changed) {
  // Works on a copy, so kRecords stays the starting point for the other cases. An index must be
  // below six, as operator[] does not check it.
  std::vector<Lines> records = kRecords;
  for (auto& [index, lines] : changed) records[index] = std::move(lines);
  return records;
}

Lines Changed(Lines lines, std::vector<std::pair<RosterField, std::string>> changes) {
  for (const auto& [field, value] : changes) lines = With(lines, field, value);
  return lines;
}

TEST(RosterSet, WritesOnlyTheFieldsGiven) {
  using enum RosterField;
  const struct {
    std::string key;
    std::vector<Box> boxes;
    std::vector<Lines> expected;
  } cases[] = {
      {"Abe", {{"morale", "99"}}, Replaced({{1, Changed(kAbe, {{morale, "99"}})}})},
      {"Abe",
       {{"carder", "Upper Carder"}, {"finisherType", "Submission"}},
       Replaced({{1, Changed(kAbe, {{carder, " 3 "}, {finisherType, "s"}})}})},
      {"Abe",
       {{"tagTeam", ""}, {"stable", ""}, {"manager", ""}},
       Replaced({{1, Changed(kAbe, {{tagTeam, "no"}, {stable, "no"}, {manager, ""}})}})},
      {"Abe",
       {{"name", "Abraham"}, {"injury", " 3 "}},
       Replaced({{1, Changed(kAbe, {{name, "Abraham"}, {injury, " 3 "}})}})},
      {"Abe",
       {{"description", "a=b=c"}, {"weapon", "="}},
       Replaced({{1, Changed(kAbe, {{description, "a=b=c"}, {weapon, "="}})}})},
      // Each twin keeps his own draw: only the field given is the same.
      {"Twin",
       {{"ent", "5"}},
       Replaced(
           {{2, Changed(kRecords[2], {{ent, "5"}})}, {4, Changed(kRecords[4], {{ent, "5"}})}})},
      {"Jos\xE9",
       {{"name",
         "Jos\xE9 Mar\xED"
         "a"},
        {"morale", "70"}},
       Replaced({{3, Changed(kRecords[3], {{name,
                                            "Jos\xE9 Mar\xED"
                                            "a"},
                                           {morale, "70"}})}})},
      {"Abe", {{"morale", "1"}, {"morale", "2"}}, Replaced({{1, Changed(kAbe, {{morale, "2"}})}})},
      // A line end typed into a box would split the record.
      {"Abe",
       {{"weapon", "two\r\nlines"}},
       Replaced({{1, Changed(kAbe, {{weapon, "two lines"}})}})},
  };
  for (const auto& c : cases) {
    Args args = {"roster", "set", "--", c.key};
    for (const Box& box : c.boxes) args.push_back(box.field + "=" + box.value);
    SCOPED_TRACE(args.back());
    CliGame game;
    game.put(1, kRoster, JoinRecords(kRecords));
    EXPECT_TRUE(IsSilentSuccess(game.run(args)));
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(c.expected));

    // set-many over the same name writes the same bytes.
    CliGame twin;
    twin.put(1, kRoster, JoinRecords(kRecords));
    // set-many takes each field once: the last text given, as set keeps.
    Args assignments;
    for (const Box& box : c.boxes) {
      std::erase_if(assignments,
                    [&](const std::string& a) { return a.starts_with(box.field + "="); });
      assignments.push_back(box.field + "=" + box.value);
    }
    Args many = {"roster", "set-many", "name=" + c.key};
    many.insert(many.end(), assignments.begin(), assignments.end());
    EXPECT_TRUE(IsSilentSuccess(twin.run(many)));
    EXPECT_EQ(ReadBytes(twin.slotFile(1, kRoster)), ReadBytes(game.slotFile(1, kRoster)));
  }
}

TEST(RosterSet, ChangesEveryRecordOfTheKeyByteForByte) {
  CliGame game;
  game.put(1, kRoster, JoinRecords(kRecords));
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "set", "Twin", "name=Twins",
                                        "carder=Lower Carder", "description=x=y", "stable="})));
  const auto twins = [](std::string draw) {
    return Changed(Wrestler("Twins", draw), {{RosterField::carder, " 1 "},
                                             {RosterField::description, "x=y"},
                                             {RosterField::stable, "no"}});
  };
  EXPECT_EQ(
      ReadBytes(game.slotFile(1, kRoster)),
      JoinRecords({kRecords[0], kRecords[1], twins("11"), kRecords[3], twins("22"), kRecords[5]}));
}

// A text the editor's box could not write is refused before anything is
// written, rather than left out of a change said to be made.
TEST(RosterSet, ATextNoBoxWritesIsRefused) {
  const struct {
    Args assignments;
    std::string said;
  } cases[] = {
      {{"carder=upper carder"}, "Upper Carder"},
      {{"morale=5", "finisherType=s"}, "Submission"},
      {{"name=name"}, "header"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignments.back());
    CliGame game;
    game.put(1, kRoster, JoinRecords(kRecords));
    Args args = {"roster", "set", "Abe"};
    args.insert(args.end(), c.assignments.begin(), c.assignments.end());
    const CliRun run = game.run(args);
    EXPECT_TRUE(IsFailure(run));
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(kRecords));
  }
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
  EXPECT_NE(game.run({"roster", "set", "abe", "morale=1"}).err.find("\"Abe\" is there"),
            std::string::npos);
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinRecords(kRecords));
  // The pass that found no one left no temporary and made no change.
  EXPECT_EQ(ListFolder(game.slotFile(1, kRoster).parent_path()), "yourfed.pw1\n");
  EXPECT_EQ(game.run({"history"}).out, "");

  const CliRun missing = game.run({"--slot", "3", "roster", "set", "Abe", "morale=1"});
  EXPECT_TRUE(IsFailure(missing));
  EXPECT_NE(missing.err.find("yourfed.pw1"), std::string::npos) << missing.err;
}

// In the third case a good assignment comes before the bad one, so the unchanged bytes prove that
// nothing is written until all of them have been checked. "-Dash" is a real key in kRecords but is
// taken for an option without "--".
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
    // Finding the prefix at position 0 makes this a starts-with test.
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
            JoinRecords(Replaced({{1, Changed(kAbe, {{RosterField::draw, "-3"},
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
  // Looping over the editor's own list means that a field added there fails this test until the
  // help names it.
  for (std::string_view field : pwedit::kRosterFieldNames) {
    EXPECT_NE(run.out.find(std::string(field)), std::string::npos) << field;
  }
}

}  // namespace
}  // namespace pwtest
