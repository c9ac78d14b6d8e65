#pragma once
// The file system under the desktop program's history: every call goes on
// to the one below, and each watched file the program puts in place (a
// rewrite renamed onto it, a file removed) is noted to FileStamps as the
// version seen, stamped the moment before. What changes the file after
// that is someone else's write, however soon it comes.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/file_stamps.h"
#include "gamedata/file_system.h"

namespace pwedit {

class OwnWrites final : public FileSystem {
 public:
  explicit OwnWrites(FileSystem& inner) : inner_(inner) {}

  // The stamps told of the program's writes from now on; none with nullptr.
  void noteTo(FileStamps* stamps) { stamps_ = stamps; }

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
  Result<FileKind> kindOf(const fs::path& path) override;
  Result<std::unique_ptr<InputFile>> openUnlinked(const fs::path& path) override;
  Status makeFolder(const fs::path& path) override;
  Status removeFolder(const fs::path& path) override;

 private:
  FileSystem& inner_;
  FileStamps* stamps_ = nullptr;
};

}  // namespace pwedit
