/*
 * Runs a change once for each fault, on a fresh failing file system, and checks that the file and
 * its folder come out as they went in. The public functions choose the faults, and one helper does
 * the writing, running and comparing.
 */
#include "support/failed_steps.h"

#include <gtest/gtest.h>

#include "support/failing_file_system.h"
#include "support/temp_folder.h"

namespace pwtest {

namespace {

void ExpectFailureLeavesFile(const pwedit::Workspace& ws, const fs::path& file,
                             const std::string& before, const NamedChange& change,
                             FailingFileSystem& failing, const std::string& step) {
  SCOPED_TRACE(std::string(change.name) + " " + step);
  WriteBytes(file, before);
  // Only the copy gets the failing file system; the caller's workspace keeps its own.
  pwedit::Workspace failingWs = ws;
  failingWs.files = &failing;
  const pwedit::Status status = change.change(failingWs);
  ASSERT_FALSE(status);
  // Shows that the change stopped at the planned fault and not for some other reason.
  EXPECT_NE(status.error().find("injected"), std::string::npos) << status.error();
  EXPECT_EQ(ReadBytes(file), before);
  // The folder must hold nothing but this file beforehand, or the listing cannot match.
  EXPECT_EQ(ListFolder(file.parent_path()), file.filename().string() + "\n");
}

}  // namespace

void ExpectFailedStepsLeaveFile(const pwedit::Workspace& ws, const fs::path& file,
                                const std::string& before, const NamedChange& change) {
  for (FailAt step : kStepsBeforeRename) {
    FailingFileSystem failing(step);
    ExpectFailureLeavesFile(ws, file, before, change, failing,
                            "failing at step " + std::to_string(static_cast<int>(step)));
  }
  FailingFileSystem unopened(ReadFault{file, std::nullopt});
  ExpectFailureLeavesFile(ws, file, before, change, unopened, "failing to open the file");
  // A file of 100 bytes gives 50 and then fails.
  FailingFileSystem halfRead(ReadFault{file, before.size() / 2});
  ExpectFailureLeavesFile(ws, file, before, change, halfRead, "failing half-way through it");
}

void ExpectFailedStepsLeaveFile(const pwedit::Workspace& ws, const fs::path& file,
                                const std::string& before,
                                std::initializer_list<NamedChange> changes) {
  for (const NamedChange& change : changes) ExpectFailedStepsLeaveFile(ws, file, before, change);
}

}  // namespace pwtest
