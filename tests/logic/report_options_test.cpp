/*
 * Checks the reading and writing of two small text files in the work folder: options.dat, with the
 * game folder on its first line and five report settings below, and arrange.tmp, with three
 * section names. Reading gives empty texts for lines a file lacks, while a missing options.dat is
 * a failure. Writing goes through Workspace::files, so a test can put in a file system that fails
 * at a chosen step and then compare the bytes left behind.
 */
#include "gamedata/report_options.h"

#include <gtest/gtest.h>

#include "logic/game_fixture.h"
#include "support/failed_steps.h"
#include "support/failing_file_system.h"
#include "support/mentions.h"

namespace pwedit {
namespace {

using pwtest::ReadBytes;
using pwtest::WriteBytes;

TEST(ReadReportSettings, LinesTwoToSixAndEmptyTextsForLinesTheFileLacks) {
  pwtest::GameFolder game;
  const fs::path options = game.work() / "options.dat";
  EXPECT_EQ(ReadReportSettings(game.workspace()).value(),
            (ReportSettings{"my, report.html", "Title", "Blue", "White", "2"}));
  // Blanks around a value are kept (" Title "), a seventh line is ignored, and a file without any
  // line reads as five empty settings, not as a failure.
  const struct {
    const char* bytes;
    ReportSettings settings;
  } cases[] = {{"game\r\n", {}},
               {"game\r\nfile.htm\r\n Title \r\n", {"file.htm", " Title ", "", "", ""}},
               {"game\r\na\r\nb\r\nc\r\nd\r\ne\r\nseventh\r\n", {"a", "b", "c", "d", "e"}},
               {"", {}}};
  for (const auto& c : cases) {
    WriteBytes(options, c.bytes);
    EXPECT_EQ(ReadReportSettings(game.workspace()).value(), c.settings) << c.bytes;
  }
  fs::remove(options);
  EXPECT_FALSE(ReadReportSettings(game.workspace()));
}

TEST(SaveReportSettings, SixLinesAndAFailedStepLeavesOptionsDatAsItWas) {
  pwtest::GameFolder game;
  const fs::path options = game.work() / "options.dat";
  const ReportSettings settings{"a.html", "Two\nlines", "Blue", "", "7"};
  ASSERT_TRUE(SaveReportSettings(game.workspace(), settings));
  EXPECT_EQ(ReadBytes(options),
            game.game().string() + "\r\na.html\r\nTwo lines\r\nBlue\r\n\r\n7\r\n");
  pwtest::ExpectFailedStepsLeaveFile(
      game.workspace(), options, game.game().string() + "\r\nold\r\n",
      {"SaveReportSettings",
       [&](const Workspace& ws) { return SaveReportSettings(ws, settings); }});
  // The first line is carried over from the old file; when it is empty the save is refused and the
  // bytes stay.
  WriteBytes(options, "\r\nx\r\n");
  EXPECT_FALSE(SaveReportSettings(game.workspace(), settings));
  EXPECT_EQ(ReadBytes(options), "\r\nx\r\n");
}

TEST(SectionOrder, WrittenWholeAndReadBackWithMissingLinesEmpty) {
  pwtest::GameFolder game;
  const fs::path arrange = game.work() / "arrange.tmp";
  // The fourth line is gone after the write: the file is replaced whole, not patched line by line.
  WriteBytes(arrange, "Fueds\r\nRoster\r\nTitles\r\nmore\r\n");
  ASSERT_TRUE(WriteSectionOrder(game.workspace(), {"Titles", "Fueds", "Roster"}));
  EXPECT_EQ(ReadBytes(arrange), "Titles\r\nFueds\r\nRoster\r\n");
  WriteBytes(arrange, "Roster\r\n");
  EXPECT_EQ(ReadSectionOrder(game.workspace()).value(), (SectionOrder{"Roster", "", ""}));
  WriteBytes(arrange, "Roster\r\nTitles\r\nFueds\r\n");
  for (pwtest::FailAt step : pwtest::kStepsBeforeRename) {
    pwtest::FailingFileSystem failing(step);
    Workspace ws = game.workspace();
    ws.files = &failing;
    EXPECT_FALSE(WriteSectionOrder(ws, {"Fueds", "Titles", "Roster"}));
    EXPECT_EQ(ReadBytes(arrange), "Roster\r\nTitles\r\nFueds\r\n");
    // The listing shows that a failed write leaves no extra file behind in the folder.
    EXPECT_EQ(pwtest::ListFolder(game.work()), "arrange.tmp\noptions.dat\n");
  }
}

// What is kept already is not written again: a file that holds exactly the
// bytes a rewrite would give is left alone (so a read-only one is no
// refusal), and any other byte, a line end of another kind included, is
// rewritten (so a read-only one is refused and stays).
TEST(ReportFiles, RewrittenOnlyWhenTheirBytesWouldChange) {
  pwtest::GameFolder game;
  const std::string folder = game.game().string();
  const fs::path options = game.work() / "options.dat";
  const fs::path arrange = game.work() / "arrange.tmp";
  const ReportSettings settings{"a.html", "Two\nlines", "Blue", "", "7"};
  const std::string kept = folder + "\r\na.html\r\nTwo lines\r\nBlue\r\n\r\n7\r\n";
  const std::string order = "Titles\r\nFueds\r\nRoster\r\n";
  const struct {
    const fs::path* file;
    std::string bytes;
    // Also the result expected on a read-only file: the save succeeds just when it has nothing to
    // write.
    bool unchanged;
  } cases[] = {
      {&options, kept, true},
      {&options, folder + "\na.html\r\nTwo lines\r\nBlue\r\n\r\n7\r\n", false},
      {&options, folder + "\ra.html\r\nTwo lines\r\nBlue\r\n\r\n7\r\n", false},
      {&options, kept + "seventh\r\n", false},
      {&options, folder + "\r\na.html\r\nTwo\nlines\r\nBlue\r\n\r\n7\r\n", false},
      {&options, folder + "\r\na.html\r\nTwo lines\r\nBlue\r\n\r\n7", false},
      {&arrange, order, true},
      {&arrange, order + "\r\n", false},
      {&arrange, "Titles\r\nFueds\r\nRoster\n", false},
  };
  for (const auto& c : cases) {
    // Both files are reset first, then the one under test gets the bytes of the case.
    WriteBytes(options, kept);
    WriteBytes(arrange, order);
    WriteBytes(*c.file, c.bytes);
    pwtest::FailingFileSystem readOnly(pwtest::FailAt::ReadOnly);
    Workspace ws = game.workspace();
    ws.files = &readOnly;
    const auto save = [&](const Workspace& on) {
      return c.file == &options ? SaveReportSettings(on, settings)
                                : WriteSectionOrder(on, {"Titles", "Fueds", "Roster"});
    };
    EXPECT_EQ(static_cast<bool>(save(ws)), c.unchanged) << c.bytes;
    EXPECT_EQ(ReadBytes(*c.file), c.bytes);
    // Once written, the same again is left alone.
    ASSERT_TRUE(save(game.workspace()));
    const std::string written = ReadBytes(*c.file);
    // The read-only file system accepts this save, which shows that the bytes just written compare
    // equal to what a rewrite would give.
    EXPECT_TRUE(save(ws)) << c.bytes;
    EXPECT_EQ(ReadBytes(*c.file), written);
  }
}

}  // namespace
}  // namespace pwedit
