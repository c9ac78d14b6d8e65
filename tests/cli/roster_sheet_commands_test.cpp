// roster export-csv and import-csv: a sheet that comes back unchanged
// changes nothing, one edited changes the cells edited, and a real
// spreadsheet program's saving of it changes nothing it was not asked to.

#include <gtest/gtest.h>

#include <cstdlib>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

class RosterSheetCommands : public ::testing::Test {
 protected:
  void SetUp() override { game.writeDemo(); }
  std::string roster() const { return ReadBytes(game.roster()); }
  fs::path sheet() const { return game.folder() / "roster.csv"; }
  // The history's entries, a line each.
  std::size_t entries() const {
    const std::string listed = game.run({"history"}).out;
    return static_cast<std::size_t>(std::count(listed.begin(), listed.end(), '\n'));
  }
  CliGame game;
};

// `text` with its first `from` replaced by `to`.
std::string ReplacedOnce(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(RosterSheetCommands, ASheetBackUnchangedWritesNothingAndAnEditedOneIsOneChange) {
  const std::string before = roster();
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "export-csv", "roster.csv"})));
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "import-csv", "roster.csv"})));
  EXPECT_EQ(roster(), before);
  EXPECT_EQ(entries(), 0u);

  WriteBytes(sheet(), ReplacedOnce(ReadBytes(sheet()), ",Quarry Drop,", ",Anvil Drop,"));
  const CliRun dry = game.run({"roster", "import-csv", "roster.csv", "--dry-run"});
  EXPECT_EQ(dry.code, 0) << dry.err;
  EXPECT_EQ(dry.out, "Abel Ironbark\tfinisher\tQuarry Drop\tAnvil Drop\n");
  EXPECT_EQ(roster(), before);
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "import-csv", "roster.csv"})));
  EXPECT_EQ(roster(), ReplacedOnce(before, "\r\nQuarry Drop\r\n", "\r\nAnvil Drop\r\n"));
  EXPECT_EQ(entries(), 1u);
  ASSERT_EQ(game.run({"undo"}).code, 0);
  EXPECT_EQ(roster(), before);
}

TEST_F(RosterSheetCommands, ARowRemovedNeedsDeleteMissing) {
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "export-csv", "roster.csv"})));
  std::string bytes = ReadBytes(sheet());
  const std::size_t first = bytes.find("\r\n1,") + 2;
  bytes.erase(first, bytes.find("\r\n2,") + 2 - first);
  WriteBytes(sheet(), bytes);
  const std::string before = roster();
  const CliRun refused = game.run({"roster", "import-csv", "roster.csv"});
  EXPECT_TRUE(IsFailure(refused));
  EXPECT_NE(refused.err.find("1 wrestlers of the roster are not in the sheet (Abel Ironbark)"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(roster(), before);
  const CliRun dry =
      game.run({"roster", "import-csv", "roster.csv", "--dry-run", "--delete-missing"});
  EXPECT_EQ(dry.out, "Abel Ironbark\tremoved\t\t\n");
  ASSERT_TRUE(
      IsSilentSuccess(game.run({"roster", "import-csv", "roster.csv", "--delete-missing"})));
  EXPECT_EQ(game.run({"roster", "show", "Abel Ironbark"}).code, 1);
}

// A sheet saved before the roster last changed is refused unless forced:
// its cells would take back what changed since. The dry run lists what it
// would do and warns; a sheet that changes nothing warns of nothing.
TEST_F(RosterSheetCommands, ASheetOlderThanTheRosterNeedsForce) {
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "export-csv", "roster.csv"})));
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "set", "Abel Ironbark", "finisher=Anvil Drop"})));
  const std::string changed = roster();
  fs::last_write_time(sheet(), fs::last_write_time(game.roster()) - std::chrono::hours(1));
  const std::string warning =
      "roster.csv was saved before the roster last changed: where its cells differ from the "
      "roster they take back what was changed since";

  const CliRun refused = game.run({"roster", "import-csv", "roster.csv"});
  EXPECT_TRUE(IsFailure(refused));
  EXPECT_NE(refused.err.find(warning), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("nothing was written"), std::string::npos) << refused.err;
  EXPECT_EQ(roster(), changed);

  const CliRun dry = game.run({"roster", "import-csv", "roster.csv", "--dry-run"});
  EXPECT_EQ(dry.code, 0) << dry.err;
  EXPECT_EQ(dry.out, "Abel Ironbark\tfinisher\tAnvil Drop\tQuarry Drop\n");
  EXPECT_NE(dry.err.find("pwedit-cli: warning: " + warning), std::string::npos) << dry.err;
  EXPECT_EQ(roster(), changed);

  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "import-csv", "roster.csv", "--force"})));
  EXPECT_EQ(roster(), ReplacedOnce(changed, "\r\nAnvil Drop\r\n", "\r\nQuarry Drop\r\n"));
  // Now the sheet is what the roster holds: nothing to take back, no word.
  fs::last_write_time(sheet(), fs::last_write_time(game.roster()) - std::chrono::hours(1));
  EXPECT_TRUE(IsSilentSuccess(game.run({"roster", "import-csv", "roster.csv"})));
}

TEST_F(RosterSheetCommands, ABackgroundRosterIsExportedOnly) {
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "export-csv", "ecw.csv", "--fed", "ecw"})));
  const std::string bytes = ReadBytes(game.folder() / "ecw.csv");
  EXPECT_EQ(
      bytes.rfind("\xEF\xBB\xBFplace,name,draw,ent,wages,value,description,carder,potential,", 0),
      0u);
  // Its header is no roster's: an import refuses it.
  const CliRun refused = game.run({"roster", "import-csv", "ecw.csv"});
  EXPECT_TRUE(IsFailure(refused));
  EXPECT_NE(refused.err.find("row 1: not the header of a roster sheet"), std::string::npos);
}

// LibreOffice Calc, where Debian's package is installed, opens each sheet
// and saves it again as CSV into `out`, as a player would.
bool SavedAgainByCalc(const fs::path& folder, const std::vector<fs::path>& sheets,
                      const fs::path& out) {
#ifdef _WIN32
  (void)folder;
  (void)sheets;
  (void)out;
  return false;
#else
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) return false;
  // A profile of the test's own, so that runs side by side never share one.
  std::string command = "cd '" + folder.string() + "' && soffice -env:UserInstallation=file://" +
                        folder.string() + "/profile --headless --convert-to csv --outdir '" +
                        out.string() + "'";
  for (const fs::path& sheet : sheets) command += " '" + sheet.string() + "'";
  if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) return false;
  for (const fs::path& sheet : sheets) {
    if (!fs::exists(out / sheet.filename())) return false;
  }
  return true;
#endif
}

TEST_F(RosterSheetCommands, ASheetSavedByLibreOfficeCalcComesBackByteForByte) {
  const std::string before = roster();
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "export-csv", "roster.csv"})));
  // The same sheet edited before the spreadsheet opens it.
  const fs::path edited = game.folder() / "edited.csv";
  WriteBytes(edited, ReplacedOnce(ReadBytes(sheet()), ",Quarry Drop,", ",Anvil Drop,"));
  const fs::path saved = game.folder() / "calc";
  if (!SavedAgainByCalc(game.folder(), {sheet(), edited}, saved)) {
    GTEST_SKIP() << "LibreOffice Calc (soffice) is not installed";
  }
  // Calc's own form of the values (numbers without their blanks) is no edit.
  ASSERT_NE(ReadBytes(saved / "roster.csv"), ReadBytes(sheet()));
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "import-csv", "calc/roster.csv"})));
  EXPECT_EQ(roster(), before);
  EXPECT_EQ(entries(), 0u);
  const CliRun dry = game.run({"roster", "import-csv", "calc/edited.csv", "--dry-run"});
  EXPECT_EQ(dry.out, "Abel Ironbark\tfinisher\tQuarry Drop\tAnvil Drop\n") << dry.err;
  ASSERT_TRUE(IsSilentSuccess(game.run({"roster", "import-csv", "calc/edited.csv"})));
  EXPECT_EQ(roster(), ReplacedOnce(before, "\r\nQuarry Drop\r\n", "\r\nAnvil Drop\r\n"));
}

}  // namespace
}  // namespace pwtest
