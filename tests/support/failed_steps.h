#pragma once
// The check every rewriting operation must pass: whichever step before the
// rename fails, the reading of the file included, the file is byte for byte
// what it was and no temporary is left beside it.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "gamedata/paths.h"
#include "gamedata/result.h"

namespace pwtest {

namespace fs = std::filesystem;

struct NamedChange {
  std::string_view name;
  std::function<pwedit::Status(const pwedit::Workspace&)> change;
};

// For each change and each failing step (every step of kStepsBeforeRename,
// the opening of `file`, and a read of it that fails half-way): writes
// `before` to `file`, runs the change on a file system that fails at that
// step, and expects the failure reported and `file` alone and unchanged in
// its folder.
void ExpectFailedStepsLeaveFile(const pwedit::Workspace& ws, const fs::path& file,
                                const std::string& before, const NamedChange& change);
void ExpectFailedStepsLeaveFile(const pwedit::Workspace& ws, const fs::path& file,
                                const std::string& before,
                                std::initializer_list<NamedChange> changes);

}  // namespace pwtest
