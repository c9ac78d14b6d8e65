#pragma once
// A file system that passes every call to the real one, except the one step
// a test asks to fail.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/file_system.h"

namespace pwtest {

// ReadOnly fails no step: every file that is there is said to be marked
// read-only, as the player or the game may have done.
// ModeOf fails the look-up of the permissions and owner of the file a
// rewrite replaces. Link fails every hard link, as a file system without
// them does. Sync fails the flush of a file being written and of one
// flushed by its name. Folder fails making and removing a folder.
enum class FailAt {
  Nothing,
  Create,
  Write,
  Sync,
  Close,
  Replace,
  SyncFolder,
  ReadOnly,
  ModeOf,
  Link,
  Folder
};

// Every step of a rewrite up to and including the rename onto the file;
// a failure at any of them must leave the file as it was.
inline constexpr FailAt kStepsBeforeRename[] = {FailAt::ModeOf, FailAt::Create, FailAt::Write,
                                                FailAt::Sync,   FailAt::Close,  FailAt::Replace};

// Fails only the file creation of this number (from 1); every call before
// and after it passes.
struct NthCreate {
  int number;
};

// Fails only the rename onto the target of this number (from 1): the
// temporary was written whole, and the last step of its rewrite fails.
struct NthReplace {
  int number;
};

// Fails the reading of one file (compared as the same file on disk): its
// opening, or a read once `goodBytes` bytes of it have been given, as a
// failing disk does part-way. Every other file reads as it is.
struct ReadFault {
  pwedit::fs::path file;
  std::optional<std::size_t> goodBytes;  // nothing: the opening fails
};

// Fails the listing of one folder (compared as the same folder on disk), as
// an unreadable folder or a failing disk does; every other folder lists.
struct ListFault {
  pwedit::fs::path folder;
};

class FailingFileSystem final : public pwedit::FileSystem {
 public:
  explicit FailingFileSystem(FailAt step) : step_(step) {}
  explicit FailingFileSystem(NthCreate nth) : step_(FailAt::Nothing), failingCreate_(nth.number) {}
  explicit FailingFileSystem(NthReplace nth)
      : step_(FailAt::Nothing), failingReplace_(nth.number) {}
  explicit FailingFileSystem(ReadFault fault)
      : step_(FailAt::Nothing), readFault_(std::move(fault)) {}
  explicit FailingFileSystem(ListFault fault)
      : step_(FailAt::Nothing), listFault_(std::move(fault)) {}

  pwedit::Result<std::unique_ptr<pwedit::InputFile>> openForReading(
      const pwedit::fs::path& path) override;
  pwedit::Result<bool> isReadOnly(const pwedit::fs::path& path) override;
  pwedit::Result<std::optional<pwedit::FileMode>> modeOf(const pwedit::fs::path& path) override;
  pwedit::Result<std::unique_ptr<pwedit::OutputFile>> createNew(
      const pwedit::fs::path& path, const pwedit::FileMode& mode) override;
  pwedit::Status remove(const pwedit::fs::path& path) override;
  pwedit::Status replace(const pwedit::fs::path& from, const pwedit::fs::path& to) override;
  pwedit::Status syncFolder(const pwedit::fs::path& folder) override;
  pwedit::Result<std::vector<pwedit::fs::path>> listFolder(const pwedit::fs::path& folder) override;
  std::optional<pwedit::FileVersion> versionOf(const pwedit::fs::path& path) override;
  pwedit::Status linkFile(const pwedit::fs::path& existing, const pwedit::fs::path& link) override;
  std::optional<std::uint64_t> namesOf(const pwedit::fs::path& path) override;
  pwedit::Status syncFile(const pwedit::fs::path& path) override;
  pwedit::Result<pwedit::FileKind> kindOf(const pwedit::fs::path& path) override;
  pwedit::Result<std::unique_ptr<pwedit::InputFile>> openUnlinked(
      const pwedit::fs::path& path) override;
  pwedit::Status makeFolder(const pwedit::fs::path& path) override;
  pwedit::Status removeFolder(const pwedit::fs::path& path) override;

  // From now on tells the versions of files as the system does; until then
  // it tells none, and nothing relies on them.
  void tellVersions() { tellsVersions_ = true; }

  // Every path a file was created under, in order.
  const std::vector<pwedit::fs::path>& created() const { return created_; }
  // Every path a file was opened for reading under, in order.
  const std::vector<pwedit::fs::path>& opened() const { return opened_; }

 private:
  friend class FailingFile;
  bool isFaulted(const pwedit::fs::path& path) const;
  pwedit::Result<std::unique_ptr<pwedit::InputFile>> faultedOpen(
      const pwedit::fs::path& path, pwedit::Result<std::unique_ptr<pwedit::InputFile>> real);

  FailAt step_;
  int failingCreate_ = 0;
  int creates_ = 0;
  int failingReplace_ = 0;
  int replaces_ = 0;
  std::optional<ReadFault> readFault_;
  std::optional<ListFault> listFault_;
  bool tellsVersions_ = false;
  std::vector<pwedit::fs::path> created_;
  std::vector<pwedit::fs::path> opened_;
};

}  // namespace pwtest
