#pragma once
// What the windows of the desktop program read and what its changes wrote,
// so that after a change only the windows that show a file it changed read
// again. FileTraffic stands in the file system every window goes through
// and notes, until they are taken, the files read and the folders listed
// (a name looked up there) and the files replaced or removed; FilesRead
// gathers what one window read and tells whether a change touches it.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "gamedata/file_system.h"

namespace pwedit {

namespace fs = std::filesystem;

// What changed after an event or outside the program: the files, and
// whether their records all kept their names and places (Outcome's
// keepsNames).
struct FileChanges {
  std::vector<fs::path> files;
  bool namesKept = false;
};

// The files a window read and the folders it listed to find one, since it
// opened.
class FilesRead {
 public:
  void add(const FilesRead& more);
  void read(const fs::path& file);
  void listed(const fs::path& folder);
  bool empty() const { return files_.empty() && folders_.empty(); }
  // Whether `changed` holds a file read, or a file in a folder listed (one
  // the window looked for, missing then or in another letter case). Names
  // are compared without regard to letter case, as the path lookup finds
  // them.
  bool touchedBy(const std::vector<fs::path>& changed) const;

 private:
  std::vector<fs::path> files_;
  std::vector<fs::path> folders_;
};

class FileTraffic final : public ForwardingFileSystem {
 public:
  explicit FileTraffic(FileSystem& inner) : ForwardingFileSystem(inner) {}

  // What was read since the last take.
  FilesRead takeRead();
  // The files replaced or removed since the last take.
  std::vector<fs::path> takeWritten();

  Result<std::unique_ptr<InputFile>> openForReading(const fs::path& path) override;
  Status remove(const fs::path& path) override;
  Status replace(const fs::path& from, const fs::path& to) override;
  Result<std::vector<fs::path>> listFolder(const fs::path& folder) override;
  std::optional<FileVersion> versionOf(const fs::path& path) override;
  Result<FileKind> kindOf(const fs::path& path) override;
  Result<std::unique_ptr<InputFile>> openUnlinked(const fs::path& path) override;

 private:
  FilesRead read_;
  std::vector<fs::path> written_;
};

}  // namespace pwedit
