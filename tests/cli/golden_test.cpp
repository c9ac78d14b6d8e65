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

// The history entry of slot `slot` of the game folder "game" in `before`,
// laid out as an entry holds it: every kept file by its own name.
fs::path ExpectedEntry(const fs::path& before, const std::string& slot, const TempFolder& into) {
  const fs::path slotFolder = before / "game" / slot;
  for (const auto& file : fs::exists(slotFolder) ? fs::recursive_directory_iterator(slotFolder)
                                                 : fs::recursive_directory_iterator()) {
    if (file.is_regular_file()) fs::copy_file(file.path(), into.path() / file.path().filename());
  }
  for (const fs::path& own :
       {before / "game" / "saveslots.pw1", before / "options.dat", before / "alterego.dat"}) {
    if (fs::exists(own)) fs::copy_file(own, into.path() / own.filename());
  }
  return into.path();
}

// Checks and takes away the history entries of the run, so that the rest
// of the working folder can be compared with `after/`.
void ExpectEntriesOfChangedSlots(const fs::path& folder, const fs::path& work) {
  std::vector<std::string> made;
  if (fs::exists(work / "history")) {
    for (const auto& entry : fs::directory_iterator(work / "history")) {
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
  // A change of the working folder's own files alone belongs to the slot
  // the command was given (the first in every case).
  const auto own = [&](std::string_view name) {
    const fs::path a = folder / "before" / name;
    const fs::path b = folder / "after" / name;
    return fs::exists(a) != fs::exists(b) || (fs::exists(a) && ReadBytes(a) != ReadBytes(b));
  };
  if (changed.empty() && (own("options.dat") || own("alterego.dat"))) changed.push_back("save1");
  ASSERT_EQ(made.size(), changed.size()) << Listing(made);
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i], std::to_string(i + 1) + "-" + changed[i]);
    TempFolder expected;
    EXPECT_EQ(Snapshot(work / "history" / made[i]),
              Snapshot(ExpectedEntry(folder / "before", changed[i], expected)));
  }
  fs::remove_all(work / "history");
}

// What a case says on standard error (its warnings), kept in `stderr` with
// WORK for the working folder and "/" between the parts of a path; nothing
// when the case has no such file.
std::string ExpectedErr(const fs::path& folder) {
  return fs::exists(folder / "stderr") ? ReadBytes(folder / "stderr") : std::string();
}

// `err` as a case keeps it: the working folder said as WORK, and every
// backslash (Windows' separator) as "/".
std::string AsKept(std::string err, const fs::path& work) {
  const std::string folder = work.string();
  for (std::size_t at; (at = err.find(folder)) != std::string::npos;) {
    err.replace(at, folder.size(), "WORK");
  }
  std::replace(err.begin(), err.end(), '\\', '/');
  return err;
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
    EXPECT_EQ(AsKept(run.err, work.path()), ExpectedErr(folder));
    EXPECT_EQ(run.out, ReadBytes(folder / "stdout"));
    ExpectEntriesOfChangedSlots(folder, work.path());
    EXPECT_EQ(Snapshot(work.path()), Snapshot(folder / "after"));
  }
}

}  // namespace
}  // namespace pwtest
