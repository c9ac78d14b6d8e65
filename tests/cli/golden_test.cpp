// Byte-exact command runs kept as files: each folder below tests/golden/cli
// is one case, with `args` (one argument a line), the working folder before
// the command (`before/`) and after it (`after/`), and `stdout` when the
// command prints. The cases are found by listing the folder, so a new case
// needs no code, and an empty listing fails rather than passing unseen.
// A case that changes a slot leaves beside `after/` one backup of that slot
// holding the slot's files, saveslots.pw1 and options.dat of `before/`.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

const fs::path kCases = PWEDIT_GOLDEN_DIR;

std::vector<fs::path> CaseFolders() {
  std::vector<fs::path> cases;
  for (const auto& entry : fs::directory_iterator(kCases)) {
    if (entry.is_directory()) cases.push_back(entry.path());
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

std::vector<std::string> ArgsOf(const fs::path& folder) {
  std::vector<std::string> args;
  std::string bytes = ReadBytes(folder / "args");
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find('\n', start);
    args.push_back(bytes.substr(start, end - start));
    start = end == std::string::npos ? bytes.size() : end + 1;
  }
  return args;
}

// The backup of slot `slot` of the game folder "game" in `before`, laid
// out as a backup holds it.
fs::path ExpectedBackup(const fs::path& before, const std::string& slot, const TempFolder& into) {
  fs::copy(before / "game" / slot, into.path(), fs::copy_options::recursive);
  for (const fs::path& own :
       {before / "game" / "saveslots.pw1", before / "options.dat", before / "alterego.dat"}) {
    if (fs::exists(own)) fs::copy_file(own, into.path() / own.filename());
  }
  return into.path();
}

// Checks and takes away the backups of the run, so that the rest of the
// working folder can be compared with `after/`.
void ExpectBackupsOfChangedSlots(const fs::path& folder, const fs::path& work) {
  std::vector<std::string> made;
  if (fs::exists(work / "backups")) {
    for (const auto& entry : fs::directory_iterator(work / "backups")) {
      made.push_back(entry.path().filename().string());
    }
  }
  std::sort(made.begin(), made.end());
  std::vector<std::string> changed;
  for (int n = 1; n <= 4; ++n) {
    const std::string slot = "save" + std::to_string(n);
    const fs::path before = folder / "before" / "game" / slot;
    if (fs::exists(before) && Snapshot(before) != Snapshot(folder / "after" / "game" / slot)) {
      changed.push_back(slot);
    }
  }
  ASSERT_EQ(made.size(), changed.size()) << Listing(made);
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i].substr(0, 6), changed[i] + "-");
    TempFolder expected;
    EXPECT_EQ(Snapshot(work / "backups" / made[i]),
              Snapshot(ExpectedBackup(folder / "before", changed[i], expected)));
  }
  fs::remove_all(work / "backups");
}

TEST(GoldenRuns, EveryCaseLeavesTheFilesAndPrintsAsRecorded) {
  const std::vector<fs::path> cases = CaseFolders();
  ASSERT_GE(cases.size(), 6u) << "cases missing from " << kCases;
  for (const fs::path& folder : cases) {
    SCOPED_TRACE(folder.filename().string());
    TempFolder work;
    fs::copy(folder / "before", work.path(), fs::copy_options::recursive);
    const CliRun run = RunCliIn(work.path(), ArgsOf(folder));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadBytes(folder / "stdout"));
    ExpectBackupsOfChangedSlots(folder, work.path());
    EXPECT_EQ(Snapshot(work.path()), Snapshot(folder / "after"));
  }
}

}  // namespace
}  // namespace pwtest
