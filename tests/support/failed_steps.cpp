#include "support/failed_steps.h"

#include <gtest/gtest.h>

#include "support/failing_file_system.h"
#include "support/temp_folder.h"

namespace pwtest {

void ExpectFailedStepsLeaveFile(const pwedit::Workspace& ws, const fs::path& file,
                                const std::string& before, const NamedChange& change) {
  for (FailAt step : kStepsBeforeRename) {
    SCOPED_TRACE(std::string(change.name) + " failing at step " +
                 std::to_string(static_cast<int>(step)));
    WriteBytes(file, before);
    FailingFileSystem failing(step);
    pwedit::Workspace failingWs = ws;
    failingWs.files = &failing;
    const pwedit::Status status = change.change(failingWs);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find("injected"), std::string::npos) << status.error();
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_EQ(ListFolder(file.parent_path()), file.filename().string() + "\n");
  }
}

void ExpectFailedStepsLeaveFile(const pwedit::Workspace& ws, const fs::path& file,
                                const std::string& before,
                                std::initializer_list<NamedChange> changes) {
  for (const NamedChange& change : changes) ExpectFailedStepsLeaveFile(ws, file, before, change);
}

}  // namespace pwtest
