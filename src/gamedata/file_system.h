#pragma once
// The small seam through which every file the editor reads or writes
// passes. The system implementation talks to the operating system; tests put
// a double in its place to make any step fail.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "gamedata/result.h"

namespace pwedit {

namespace fs = std::filesystem;

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Writes all of `bytes`, retrying short writes.
  virtual Status write(std::string_view bytes) = 0;
  // Flushes to the device (fsync).
  virtual Status sync() = 0;
  virtual Status close() = 0;
};

class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes into `buffer` and gives their count; 0 at the
  // end of the file.
  virtual Result<std::size_t> read(char* buffer, std::size_t size) = 0;
  // Moves on `count` bytes without handing them over, to read from a
  // place found before; past the end, reading then gives nothing. This
  // form reads them and drops them.
  virtual Status skip(std::uint64_t count);
};

// Copies what is left of `in` to `out`, a large block at a time.
Status CopyRest(InputFile& in, OutputFile& out);

// What tells one version of a file from another without reading it: its
// length, its modification time and, where the system has them, the
// numbers of the file and its device, which a rename over it changes.
struct FileVersion {
  std::uintmax_t size = 0;
  std::int64_t modified = 0;  // in the system's own ticks
  std::uint64_t number = 0;
  std::uint64_t device = 0;
  bool operator==(const FileVersion&) const = default;
};

// The ticks of FileVersion::modified in a second.
#ifdef _WIN32
inline constexpr std::int64_t kTicksPerSecond = 10000000;
#else
inline constexpr std::int64_t kTicksPerSecond = 1000000000;
#endif

// What a new file takes over from the one it replaces: the permission bits
// and, on systems that have them, the owner and group (-1: none to keep).
struct FileMode {
  FileMode(fs::perms bits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read)
      : perms(bits) {}
  fs::perms perms;
  long long owner = -1;
  long long group = -1;
};

// What stands under a name, the name itself looked at (a link is Other,
// never what it leads to).
enum class FileKind { None, File, Folder, Other };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens a file for reading; nullptr when nothing at all stands under the
  // name (a link that leads nowhere is there, and fails). A folder, a
  // device, a pipe or a socket under the name is refused: only a regular
  // file is read, so nothing blocks or runs without end. The file is closed
  // when the pointer goes.
  virtual Result<std::unique_ptr<InputFile>> openForReading(const fs::path& path) = 0;
  // True when a file stands under `path` that the user may not change: no
  // write permission bit at all (which binds the superuser too), none for
  // this user, or the read-only attribute on Windows. A missing file (or a
  // link that leads nowhere) is not.
  virtual Result<bool> isReadOnly(const fs::path& path) = 0;
  // The mode of the file under `path`, links followed; nothing when no file
  // is there (a link that leads nowhere included). Fails when it cannot be
  // looked up, and for anything but a regular file, which no rewrite may
  // replace.
  virtual Result<std::optional<FileMode>> modeOf(const fs::path& path) = 0;
  // Creates a new, empty file with the permission bits of `mode`, and its
  // owner and group where this process may give them. Fails when anything,
  // a symbolic link included, already stands under that name.
  virtual Result<std::unique_ptr<OutputFile>> createNew(const fs::path& path,
                                                        const FileMode& mode) = 0;
  // Removes a file or a link (never what a link points to); a missing name
  // is not an error.
  virtual Status remove(const fs::path& path) = 0;
  // Renames `from` over `to` in one step.
  virtual Status replace(const fs::path& from, const fs::path& to) = 0;
  // Makes a rename inside `folder` durable.
  virtual Status syncFolder(const fs::path& folder) = 0;
  // The names in `folder`, in no set order; none when nothing stands under
  // its name. Fails when it cannot be listed (a file in its place included):
  // a name looked up there is then unknown, never missing.
  virtual Result<std::vector<fs::path>> listFolder(const fs::path& folder) = 0;
  // The version of the regular file under `path`; nothing when it cannot be
  // told, and then nothing may rely on it. This form never tells.
  virtual std::optional<FileVersion> versionOf(const fs::path& path);
  // Gives the regular file under `existing` (never a link to one) the
  // further name `link` (a hard link): both names then stand for one file,
  // and a write to it shows under both. Fails where that cannot be (another
  // device, a file system without such links, a name already taken); this
  // form always fails, and callers copy instead.
  virtual Status linkFile(const fs::path& existing, const fs::path& link);
  // How many names the regular file under `path` has (itself not a link);
  // nothing when it cannot be told. This form never tells.
  virtual std::optional<std::uint64_t> namesOf(const fs::path& path);
  // Flushes the regular file under `path` to the device, as
  // OutputFile::sync does for a file being written. This form fails.
  virtual Status syncFile(const fs::path& path);
  // What stands under `path` itself, links not followed. Fails when it
  // cannot be looked up.
  virtual Result<FileKind> kindOf(const fs::path& path);
  // Opens the regular file under `path` for reading as openForReading
  // does, except that a link under the name is refused, never followed:
  // what the program keeps is read only from its own files.
  virtual Result<std::unique_ptr<InputFile>> openUnlinked(const fs::path& path);
  // Creates the folder `path` (its parent must be there); a folder already
  // there is no error, anything else under the name is.
  virtual Status makeFolder(const fs::path& path);
  // Removes the empty folder `path`; a missing name is not an error.
  virtual Status removeFolder(const fs::path& path);
};

// A file system over another that hands every call on to it: the base of
// those that look at some calls on their way (the history, what windows
// read, the program's own writes) and override only those.
class ForwardingFileSystem : public FileSystem {
 public:
  explicit ForwardingFileSystem(FileSystem& inner) : inner_(inner) {}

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

 protected:
  FileSystem& inner_;
};

// The operating system's file system.
FileSystem& SystemFileSystem();

// "<path>: <reason>" with the reason from errno.
Error FileError(const fs::path& path, std::string_view what, int errorNumber);

}  // namespace pwedit
