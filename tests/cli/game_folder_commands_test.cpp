// slots, path and path set: the titles of the save slots, and the game
// folder in line 1 of options.dat.

#include <gtest/gtest.h>

#include <optional>

#include "cli/cli_harness.h"
#include "gamedata/game_folder.h"

namespace pwtest {
namespace {

// What the main window shows when it cannot find the game, and the only
// failure the slots command reports.
const std::string kPathIsIncorrect = "pwedit-cli: Path is incorrect.\n";

// Lines 2 to 6 of options.dat, the report's settings, with the commas,
// quotes, blanks and bytes above 127 that a rewrite must carry unchanged.
const std::string kReportSettings =
    CrLf({"my, \"best\" report.html", " Title, with blanks ", "Blue", "Wei\xdf", "2"});

void ExpectPathIsIncorrect(const CliRun& run) {
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, kPathIsIncorrect);
}

TEST(SlotsCommand, PrintsTheFourTitlesAsStored) {
  CliGame game;
  // Odd line ends and a fifth line, which is no slot's title. A lone LF
  // ends no line: it is a byte of the third title.
  WriteBytes(game.game() / "SaveSlots.PW1",
             "Harbour, \"Lights\"\r\nNo Saved Game\r  Autumn \nno saved game\r\nFourth\rFifth\r\n");
  const CliRun run = game.run({"slots"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, Listing({"Harbour, \"Lights\"", "No Saved Game", "  Autumn \nno saved game",
                              "Fourth"}));
}

TEST(SlotsCommand, PathIsIncorrectWithoutOptionsOrFourTitles) {
  const struct {
    const char* what;
    bool options;
    std::optional<std::string> titles;
  } cases[] = {
      {"no options.dat", false, CrLf({"A", "B", "C", "D"})},
      {"no saveslots.pw1", true, std::nullopt},
      {"an empty saveslots.pw1", true, ""},
      {"three titles", true, CrLf({"A", "B", "C"})},
      {"three titles, the last line open", true, "A\r\nB\r\nC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CliGame game;
    fs::create_directories(game.game());
    if (!c.options) fs::remove(game.folder() / "options.dat");
    if (c.titles) WriteBytes(game.game() / "saveslots.pw1", *c.titles);
    ExpectPathIsIncorrect(game.run({"slots"}));
  }
}

TEST(PathCommand, PrintsTheFirstItemOfLineOne) {
  const struct {
    std::string options;
    std::string folder;
  } cases[] = {
      {CrLf({"  /games/pw  ", "roster.html"}), "/games/pw"},
      {"C:\\Games\\PW, and more\r\nroster.html\r\n", "C:\\Games\\PW"},
      {"\"D:\\My, Games\" skipped\r\n", "D:\\My, Games"},
      {"/games/last line open", "/games/last line open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    CliGame game;
    WriteBytes(game.folder() / "options.dat", c.options);
    const CliRun run = game.run({"path"});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.folder + "\n");
    EXPECT_EQ(ReadBytes(game.folder() / "options.dat"), c.options);
  }
}

TEST(PathCommand, FailsWithoutAGameFolder) {
  CliGame missing;
  fs::remove(missing.folder() / "options.dat");
  EXPECT_TRUE(IsFailure(missing.run({"path"})));
  EXPECT_EQ(ListFolder(missing.folder()), "");

  CliGame empty;
  WriteBytes(empty.folder() / "options.dat", "\r\nroster.html\r\n");
  EXPECT_TRUE(IsFailure(empty.run({"path"})));
}

TEST(PathSetCommand, MakesOptionsWithTheDefaultSettingsWhenMissing) {
  CliGame game;
  fs::remove(game.folder() / "options.dat");
  EXPECT_TRUE(IsSilentSuccess(game.run({"path", "set", "/games/pw"})));
  Lines expected{"/games/pw"};
  expected.insert(expected.end(), pwedit::kDefaultReportSettings.begin(),
                  pwedit::kDefaultReportSettings.end());
  EXPECT_EQ(ReadBytes(game.folder() / "options.dat"), JoinLines(expected));
  EXPECT_EQ(ListFolder(game.folder()), "options.dat\n");
  EXPECT_EQ(game.run({"path"}).out, "/games/pw\n");
}

TEST(PathSetCommand, ReplacesLineOneAndKeepsTheSettingsByteForByte) {
  for (const std::string folder : {"/games/pw", "D:\\My, Games", " edge blanks "}) {
    SCOPED_TRACE(folder);
    CliGame game;
    WriteBytes(game.folder() / "options.dat", "\"C:\\Old, Game\" x\r\n" + kReportSettings);

    EXPECT_TRUE(IsSilentSuccess(game.run({"path", "set", folder})));

    const std::string bytes = ReadBytes(game.folder() / "options.dat");
    ASSERT_TRUE(bytes.ends_with("\r\n" + kReportSettings)) << bytes;
    EXPECT_EQ(bytes.find("\r\n"), bytes.size() - kReportSettings.size() - 2) << bytes;
    EXPECT_EQ(ListFolder(game.folder()), "options.dat\n");
    // Whatever line 1 became, it gives the folder back whole.
    EXPECT_EQ(game.run({"path"}).out, folder + "\n");
  }
}

}  // namespace
}  // namespace pwtest
