// -C DIR as git, make and tar have it: the command runs as if started in
// DIR, so options.dat and every relative path it is given are taken from
// there, and nothing is read or written in the folder it was started in.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

using Args = std::vector<std::string>;

// The game's working folder is "work" below the folder the command line
// is started in.
class ChangeFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(work());
    WriteBytes(work() / "options.dat",
               CrLf({"game", "roster.html", "Title", "White", "Black", "1"}));
    const auto written = pwedit::WriteDemoGame(pwedit::SystemFileSystem(), work() / "game");
    ASSERT_TRUE(written) << written.error();
  }
  fs::path work() const { return start.path() / "work"; }
  CliRun run(Args args) const {
    args.insert(args.begin(), {"-C", "work"});
    return RunCliIn(start.path(), args);
  }
  // The names directly below the starting folder: "work" alone.
  std::string startFolder() const { return ListFolder(start.path()); }

  TempFolder start;
};

TEST_F(ChangeFolder, EveryRelativePathIsTakenFromTheFolderGiven) {
  const std::string onlyWork = startFolder();
  const std::string first =
      run({"roster", "list"}).out.substr(0, run({"roster", "list"}).out.find('\n'));
  ASSERT_FALSE(first.empty());

  // export writes NAME.pwe there; preview and import read it from there.
  ASSERT_EQ(run({"export", "--", first}).code, 0);
  ASSERT_TRUE(fs::exists(work() / (first + ".pwe")));
  const CliRun preview = run({"preview", first + ".pwe"});
  EXPECT_EQ(preview.code, 0) << preview.err;
  EXPECT_NE(preview.out.find(first), std::string::npos) << preview.out;
  const std::string slot3 = run({"--slot", "3", "roster", "list"}).out;
  const CliRun imported = run({"--slot", "3", "import", first + ".pwe"});
  EXPECT_EQ(imported.code, 0) << imported.err;
  EXPECT_EQ(run({"--slot", "3", "roster", "list"}).out, slot3 + first + "\n");

  // The report's page and the demo's folder go there too.
  EXPECT_EQ(run({"report", "--file", "page.html"}).code, 0);
  EXPECT_TRUE(fs::exists(work() / "page.html"));
  EXPECT_EQ(run({"demo", "second"}).code, 0);
  EXPECT_TRUE(fs::exists(work() / "second" / "saveslots.pw1"));

  EXPECT_EQ(startFolder(), onlyWork);
}

// A file that is not in the folder given is not looked for anywhere else.
TEST_F(ChangeFolder, AFileBesideTheStartingFolderIsNotTaken) {
  const std::string first =
      run({"roster", "list"}).out.substr(0, run({"roster", "list"}).out.find('\n'));
  ASSERT_EQ(run({"export", "--", first}).code, 0);
  fs::rename(work() / (first + ".pwe"), start.path() / (first + ".pwe"));
  const CliRun preview = run({"preview", first + ".pwe"});
  EXPECT_TRUE(IsFailure(preview));
  EXPECT_NE(preview.err.find((work() / (first + ".pwe")).string()), std::string::npos)
      << preview.err;
}

}  // namespace
}  // namespace pwtest
