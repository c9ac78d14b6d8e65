// managers list: the managers file of the slot's federation, read as items.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"
#include "gamedata/managers_file.h"

namespace pwtest {
namespace {

TEST(ManagerCommands, FedKeyChoosesTheManagersFile) {
  const struct {
    const char* fedKey;
    const char* listed;
  } cases[] = {{"WWF", "Wwf Manager"}, {"WCW", "Wcw Manager"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fedKey);
    CliGame game;
    game.putFedKey(1, c.fedKey);
    game.put(1, "Background/wwfmanagers.pw1", CrLf({"Wwf Manager", "m"}));
    game.put(1, "Background/wcwmanagers.pw1", CrLf({"Wcw Manager", "f"}));
    const CliRun run = game.run({"managers", "list"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, Listing({c.listed}));
    EXPECT_EQ(run.err, "");
  }
}

TEST(ManagerCommands, ListsEveryEntryInFileOrderWhateverItsLayout) {
  // Name and code on two lines or on one, quotes, blanks around items, a
  // byte above 127, a name given twice.
  const std::vector<std::string> lines = {"Percy Flint",
                                          "m",
                                          "Lady Moss,f",
                                          "  Spaced Out  ,  m",
                                          "\"Quoted, Name\",f",
                                          "\xC9lodie",
                                          "f",
                                          "Percy Flint",
                                          "m"};
  const std::vector<std::string> listed = {"Percy Flint",  "Lady Moss", "Spaced Out",
                                           "Quoted, Name", "\xC9lodie", "Percy Flint"};
  for (const char* end : {"\r\n", "\r"}) {
    for (bool endLast : {true, false}) {
      CliGame game;
      game.putFedKey(1, "WCW");
      game.put(1, "background/wcwmanagers.pw1", JoinLines(lines, end, endLast));
      const CliRun run = game.run({"managers", "list"});
      EXPECT_EQ(run.code, 0);
      EXPECT_EQ(run.out, Listing(listed)) << (end[1] ? "CR LF" : "CR") << endLast;
    }
  }
}

// A slot without its managers file lacks it: the listing says so as every
// other managers command does, rather than list no one.
TEST(ManagerCommands, AMissingFileIsRefusedByEveryCommandAlike) {
  CliGame game;
  game.putFedKey(1, "WWF");
  const std::string said =
      "pwedit-cli: " + game.slotFile(1, "Background/wwfmanagers.pw1").string() +
      ": file not found\n";
  for (const std::vector<std::string>& args : {std::vector<std::string>{"managers", "list"},
                                               {"managers", "add"},
                                               {"managers", "show", "Anyone"},
                                               {"managers", "set", "Anyone", "Someone", "male"},
                                               {"managers", "delete", "Anyone"}}) {
    SCOPED_TRACE(args[1]);
    const CliRun run = game.run(args);
    EXPECT_TRUE(IsFailure(run));
    EXPECT_EQ(run.err, said);
  }
  EXPECT_FALSE(fs::exists(game.slotFile(1, "Background")));
}

TEST(ManagerCommands, FailsWithoutAFederationToChooseTheFile) {
  CliGame ecw;
  ecw.putFedKey(1, "ECW");
  ecw.put(1, "Background/wwfmanagers.pw1", CrLf({"Wwf Manager", "m"}));
  EXPECT_TRUE(IsFailure(ecw.run({"managers", "list"})));
  CliGame noSavedGame;
  EXPECT_TRUE(IsFailure(noSavedGame.run({"managers", "list"})));
}

TEST(ManagerCommands, ListsTheDemoGame) {
  CliGame game;
  game.writeDemo();
  // The managers the demo gives each slot's federation, in file order.
  const struct {
    int slot;
    std::vector<std::string> names;
  } cases[] = {
      {1,
       {"Percy Flintlock", "Miss Verbena Clay", "Colonel Augustus Brandt", "Lady Philippa Moss",
        "Honest Abe Tully"}},
      {3,
       {"Doctor Harlan Voss", "Madame Celestine", "Uncle Bartholomew", "Miss Juniper Hale",
        "Gentleman Otis Crane"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    const auto managers =
        pwedit::ReadManagers(pwedit::Workspace{game.folder()}, *pwedit::SlotId::FromNumber(c.slot));
    ASSERT_TRUE(managers) << managers.error();
    ASSERT_FALSE(managers->empty());
    std::vector<std::string> names;
    for (const auto& entry : *managers) names.push_back(entry.managerName);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(game.run({"--slot", std::to_string(c.slot), "managers", "list"}).out, Listing(names));
  }
}

// add, set, show and delete run the managers window: a doubled name changes
// as one, a sex word other than "male" or "female" keeps the code, a name
// with a comma is written so that it reads back whole. The file is as the
// game may leave it, CR LF or CR alone and no end after the last line;
// every change writes CR LF.
class ManagerChanges : public ::testing::TestWithParam<const char*> {};

TEST_P(ManagerChanges, AddSetShowAndDeleteAsTheWindowDoes) {
  CliGame game;
  game.putFedKey(1, "WCW");
  game.put(1, "Background/wcwmanagers.pw1",
           JoinLines({"Al,f", "Bo", "m", "Al", "m"}, GetParam(), false));
  const std::string file = "Background/wcwmanagers.pw1";
  auto bytes = [&] { return ReadBytes(game.slotFile(1, file)); };

  EXPECT_TRUE(IsSilentSuccess(game.run({"managers", "add"})));
  EXPECT_EQ(bytes(), CrLf({"Al", "f", "Bo", "m", "Al", "m", "manager", "m"}));
  const CliRun shown = game.run({"managers", "show", "Al"});
  EXPECT_EQ(shown.code, 0);
  EXPECT_EQ(shown.out, Listing({"Al", "female"}));

  const struct {
    const char* sex;
    const char* codes;  // of the two renamed managers
  } cases[] = {{"", "fm"}, {"Male", "fm"}, {"male", "mm"}, {"female", "ff"}};
  std::string name = "Al";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sex);
    const std::string renamed = name + ", \xE9";
    EXPECT_TRUE(IsSilentSuccess(game.run({"managers", "set", name, renamed, c.sex})));
    const std::string stored = "\"" + renamed + "\"";
    EXPECT_EQ(bytes(), CrLf({stored, std::string(1, c.codes[0]), "Bo", "m", stored,
                             std::string(1, c.codes[1]), "manager", "m"}));
    EXPECT_EQ(game.run({"managers", "list"}).out, Listing({renamed, "Bo", renamed, "manager"}));
    name = renamed;
  }
  EXPECT_TRUE(IsSilentSuccess(game.run({"managers", "delete", name})));
  EXPECT_EQ(bytes(), CrLf({"Bo", "m", "manager", "m"}));
  // A rename to a name another manager has is made as the command says:
  // the window would ask first, the command line answers yes.
  EXPECT_TRUE(IsSilentSuccess(game.run({"managers", "set", "Bo", "manager", "female"})));
  EXPECT_EQ(bytes(), CrLf({"manager", "f", "manager", "m"}));
}

INSTANTIATE_TEST_SUITE_P(LineEnds, ManagerChanges, ::testing::Values("\r\n", "\r"));

TEST(ManagerCommands, ChangesRefuseNamesTheListLacksAndSlotsWithoutAFile) {
  CliGame game;
  game.putFedKey(1, "WWF");
  game.put(1, "Background/wwfmanagers.pw1", CrLf({"Al", "m"}));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"managers", "show", "al"},
        std::vector<std::string>{"managers", "delete", "Bo"},
        std::vector<std::string>{"managers", "set", "Bo", "Cy", "male"},
        std::vector<std::string>{"managers", "set", "Al", "\"Quoted", "male"}}) {
    SCOPED_TRACE(args[2]);
    EXPECT_TRUE(IsFailure(game.run(args)));
    EXPECT_EQ(ReadBytes(game.slotFile(1, "Background/wwfmanagers.pw1")), CrLf({"Al", "m"}));
  }
  EXPECT_EQ(game.run({"managers", "set", "Al", "Cy"}).code, 2);

  CliGame noFile;
  noFile.putFedKey(1, "WWF");
  const CliRun run = noFile.run({"managers", "add"});
  EXPECT_TRUE(IsFailure(run));
  EXPECT_NE(run.err.find("wwfmanagers.pw1: file not found"), std::string::npos);
  EXPECT_FALSE(fs::exists(noFile.slotFile(1, "Background")));
}

}  // namespace
}  // namespace pwtest
