#pragma once
// A file system that passes every call to the real one, except the one step
// a test asks to fail.

#include <string>
#include <vector>

#include "gamedata/file_system.h"

namespace pwtest {

enum class FailAt { Nothing, Create, Write, Sync, Close, Replace, SyncFolder };

// Every step of a rewrite up to and including the rename onto the file;
// a failure at any of them must leave the file as it was.
inline constexpr FailAt kStepsBeforeRename[] = {FailAt::Create, FailAt::Write, FailAt::Sync,
                                                FailAt::Close, FailAt::Replace};

// Fails only the file creation of this number (from 1); every call before
// and after it passes.
struct NthCreate {
  int number;
};

class FailingFileSystem final : public pwedit::FileSystem {
 public:
  explicit FailingFileSystem(FailAt step) : step_(step) {}
  explicit FailingFileSystem(NthCreate nth) : step_(FailAt::Nothing), failingCreate_(nth.number) {}

  pwedit::Result<std::unique_ptr<pwedit::OutputFile>> createNew(
      const pwedit::fs::path& path, pwedit::fs::perms perms) override;
  pwedit::Status remove(const pwedit::fs::path& path) override;
  pwedit::Status replace(const pwedit::fs::path& from, const pwedit::fs::path& to) override;
  pwedit::Status syncFolder(const pwedit::fs::path& folder) override;

  // Every path a file was created under, in order.
  const std::vector<pwedit::fs::path>& created() const { return created_; }

 private:
  friend class FailingFile;
  FailAt step_;
  int failingCreate_ = 0;
  int creates_ = 0;
  std::vector<pwedit::fs::path> created_;
};

}  // namespace pwtest
