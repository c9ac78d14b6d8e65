#pragma once
// The file system of a run of the program: every change of a game file
// reaches it as the rename of a finished temporary onto the file, and
// before the first such change to a save slot in the run, the slot is
// backed up (backups.h). When the backup cannot be made the rename is
// refused, and the file stays as it was. The backup may take the file the
// rename replaces by a link to it; when the rename then fails, the backup
// is given a copy of its own.

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/backups.h"
#include "gamedata/file_system.h"

namespace pwedit {

class BackupGuard final : public FileSystem {
 public:
  // `workFolder` holds options.dat and backups/; every call goes on to `inner`.
  BackupGuard(fs::path workFolder, FileSystem& inner, BackupClock clock = LocalTimeNow);

  Result<std::unique_ptr<InputFile>> openForReading(const fs::path& path) override;
  Result<bool> isReadOnly(const fs::path& path) override;
  Result<std::optional<FileMode>> modeOf(const fs::path& path) override;
  Result<std::unique_ptr<OutputFile>> createNew(const fs::path& path,
                                                const FileMode& mode) override;
  Status remove(const fs::path& path) override;
  Status replace(const fs::path& from, const fs::path& to) override;
  Status syncFolder(const fs::path& folder) override;
  Result<std::vector<fs::path>> listFolder(const fs::path& folder) override;
  std::optional<FileVersion> versionOf(const fs::path& path) override;
  Status linkFile(const fs::path& existing, const fs::path& link) override;
  std::optional<std::uint64_t> namesOf(const fs::path& path) override;
  Status syncFile(const fs::path& path) override;

  // How many files this run has changed: a window sees by it that files
  // changed under the others.
  std::size_t changes() const { return changes_; }
  // The workspace whose writes go through this guard.
  Workspace workspace() { return Workspace{work_, this}; }

 private:
  // Backs up each slot that `target` belongs to and this run has not backed
  // up yet: the slot whose folder holds it, or every slot for the titles
  // file, which they share. Gives the slots backed up, with their folders.
  Result<std::vector<std::pair<SlotId, std::string>>> backUpBefore(const fs::path& target);

  fs::path work_;
  FileSystem& inner_;
  BackupClock clock_;
  std::set<std::string> backedUp_;  // slot folders, as found on disk
  std::size_t changes_ = 0;
};

}  // namespace pwedit
