// Byte-exact command runs kept as files: each folder below tests/golden/cli
// is one case, with `args` (one argument a line), the working folder before
// the command (`before/`) and after it (`after/`), and `stdout` when the
// command prints. The cases are found by listing the folder, so a new case
// needs no code, and an empty listing fails rather than passing unseen.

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
    EXPECT_EQ(Snapshot(work.path()), Snapshot(folder / "after"));
  }
}

}  // namespace
}  // namespace pwtest
