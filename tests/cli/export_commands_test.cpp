// export NAME: the wrestler's records to a .pwe file in the working folder.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

// The .pwe files of a folder.
std::vector<fs::path> ExportFiles(const fs::path& folder) {
  // Looks only at the top level, and directory order is unspecified, so callers check the count
  // before they take the front one.
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".pwe") found.push_back(entry.path());
  }
  return found;
}

const std::string kTwice = "Twice, Named";
// A slash cannot stand in a file name, so the test using this name finds the export by its
// extension, not by a name it expects.
const std::string kSlashed = "AC/DC \"Kid\"";
const std::string kHigh = "  Andr\xE9";
// Places in this list are what the cases below refer to: 0 is the header record, and 1 and 4 share
// a name but carry different tags, which tells them apart in an export.
const std::vector<Lines> kRecords = {
    TaggedWrestler("name", "header"),    TaggedWrestler(kTwice, "first"),
    TaggedWrestler(kSlashed, "slashed"), TaggedWrestler(kHigh, "high"),
    TaggedWrestler(kTwice, "second"),    TaggedWrestler("-Dash", "dash")};

TEST(ExportCommands, WritesEveryRecordOfTheNameWithCrLf) {
  const struct {
    // What follows "export" on the command line. "--" ends the options, so that "-Dash" is read as
    // a name; the name itself comes last.
    std::vector<std::string> name;
    std::vector<std::size_t> records;
  } cases[] = {
      {{kTwice}, {1, 4}},
      {{kSlashed}, {2}},
      {{kHigh}, {3}},
      {{"--", "-Dash"}, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.back());
    CliGame game;
    // CR-only line ends and an open last line come out as CR LF.
    game.put(1, kRoster, JoinLines(Concat(kRecords), "\r", false));
    const std::string roster = ReadBytes(game.slotFile(1, kRoster));
    std::vector<std::string> args{"export"};
    args.insert(args.end(), c.name.begin(), c.name.end());
    EXPECT_TRUE(IsSilentSuccess(game.run(args)));

    const std::vector<fs::path> exports = ExportFiles(game.folder());
    ASSERT_EQ(exports.size(), 1u);
    std::vector<Lines> expected;
    for (std::size_t place : c.records) expected.push_back(kRecords[place]);
    // For kTwice this is record 1 followed by record 4, in roster order and without the header
    // record.
    EXPECT_EQ(ReadBytes(exports.front()), JoinLines(Concat(expected), "\r\n"));
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), roster);
  }
}

TEST(ExportCommands, TheFileIsNamedAfterTheWrestlerAndReplaced) {
  CliGame game;
  game.put(1, kRoster, JoinLines(Concat({kRecords[0], kRecords[3]}), "\r\n"));
  const fs::path target = game.folder() / (kHigh + ".pwe");
  // An older export of the same wrestler: his name on its first line.
  WriteBytes(target, kHigh + "\r\nan older export\r\n");
  EXPECT_TRUE(IsSilentSuccess(game.run({"export", kHigh})));
  EXPECT_EQ(ReadBytes(target), JoinLines(kRecords[3], "\r\n"));
  // Still one file, so the older export was overwritten and no second one was put beside it.
  EXPECT_EQ(ExportFiles(game.folder()).size(), 1u);
}

TEST(ExportCommands, FailsForANameNotInTheRoster) {
  // Near misses as well as a stranger: another letter case, kHigh without its two leading spaces,
  // and an empty name.
  for (const std::string name : {"Nobody", "twice, named", "Andr\xE9", ""}) {
    SCOPED_TRACE(name);
    CliGame game;
    game.put(1, kRoster, JoinLines(Concat(kRecords), "\r\n"));
    EXPECT_TRUE(IsFailure(game.run({"export", name})));
    EXPECT_TRUE(ExportFiles(game.folder()).empty());
  }
}

TEST(ExportCommands, WritesIntoTheWorkingFolderOfTheSlotChosen) {
  CliGame game;
  game.put(1, kRoster, JoinLines(Concat({kRecords[0], kRecords[1]}), "\r\n"));
  // Slots 1 and 3 hold the same name with different tags, "first" and "second", so the exported
  // bytes show which slot was read.
  game.put(3, kRoster, JoinLines(Concat({kRecords[0], kRecords[4]}), "\r\n"));
  TempFolder start;
  EXPECT_TRUE(IsSilentSuccess(
      RunCliIn(start.path(), {"-C", game.folder().string(), "--slot", "3", "export", kTwice})));
  // The folder given with -C receives the file, not the one the command was started in.
  EXPECT_TRUE(ExportFiles(start.path()).empty());
  const std::vector<fs::path> exports = ExportFiles(game.folder());
  ASSERT_EQ(exports.size(), 1u);
  EXPECT_EQ(ReadBytes(exports.front()), JoinLines(kRecords[4], "\r\n"));
}

}  // namespace
}  // namespace pwtest
