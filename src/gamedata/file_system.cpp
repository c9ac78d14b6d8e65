/*
 * Carries out file operations on the system the program is built for, and reports failures as
 * errors that begin with a path. FileSystem supplies cautious defaults, one POSIX or one Windows
 * class overrides them, and ForwardingFileSystem hands its calls on to inner_. A missing file is
 * kept apart from a failed lookup: opening one for reading gives a null pointer, and removing one
 * succeeds. Opened files own their handle and release it when destroyed. To replace a file
 * durably, the calls go createNew, write, sync, close, replace and then syncFolder.
 */
#include "gamedata/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "gamedata/paths.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pwedit {

// The error number is passed in rather than read from errno here, so a caller can save it before
// making other calls that may change it.
Error FileError(const fs::path& path, std::string_view what, int errorNumber) {
  return Fail(PathBytes(path) + ": " + std::string(what) + ": " + std::strerror(errorNumber));
}

// The fallback reads and drops bytes; the system classes seek instead. Skipping 100000 bytes asks
// for 65536 and then, if all came, for 34464. Meeting the end early is not an error.
Status InputFile::skip(std::uint64_t count) {
  char dropped[64 * 1024];
  while (count > 0) {
    // The smaller value is picked in 64 bits before narrowing, so a huge count is not cut short
    // where size_t has 32 bits.
    PW_ASSIGN(
        const std::size_t got,
        read(dropped, static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof dropped))));
    if (got == 0) break;
    count -= got;
  }
  return Ok();
}

// Copies from wherever `in` stands now until a read gives 0 bytes. Neither file is closed, and
// `out` is not flushed.
Status CopyRest(InputFile& in, OutputFile& out) {
  std::string chunk(64 * 1024, '\0');
  for (;;) {
    PW_ASSIGN(const std::size_t n, in.read(chunk.data(), chunk.size()));
    if (n == 0) return Ok();
    PW_TRY(out.write(std::string_view(chunk.data(), n)));
  }
}

// The defaults from here to syncFile stand for a file system without the feature: a question is
// answered with "not known" and an action is refused, so a caller never takes a missing ability
// for success.
std::optional<FileVersion> FileSystem::versionOf(const fs::path&) { return std::nullopt; }

Status FileSystem::linkFile(const fs::path&, const fs::path& link) {
  return Fail(PathBytes(link) + ": cannot be made a link here");
}

std::optional<std::uint64_t> FileSystem::namesOf(const fs::path&) { return std::nullopt; }

Status FileSystem::syncFile(const fs::path& path) {
  return Fail(PathBytes(path) + ": cannot be flushed to disk here");
}

// The name itself is looked at without following it, so a symbolic link is Other even when it
// leads to a regular file. Not found is tested before the error code because a missing name may
// set that code as well.
Result<FileKind> FileSystem::kindOf(const fs::path& path) {
  std::error_code ec;
  const fs::file_type type = fs::symlink_status(path, ec).type();
  if (type == fs::file_type::not_found) return FileKind::None;
  if (ec) return Fail(PathBytes(path) + ": cannot be looked up: " + ec.message());
  if (type == fs::file_type::regular) return FileKind::File;
  if (type == fs::file_type::directory) return FileKind::Folder;
  return FileKind::Other;
}

// A missing file gives a null pointer, not an error. A link fails the File test, since kindOf does
// not follow it. The Windows class uses this version; the POSIX one refuses links in the open call
// itself.
Result<std::unique_ptr<InputFile>> FileSystem::openUnlinked(const fs::path& path) {
  PW_ASSIGN(const FileKind kind, kindOf(path));
  if (kind == FileKind::None) return std::unique_ptr<InputFile>();
  if (kind != FileKind::File) {
    return Fail(PathBytes(path) +
                ": is not a regular file of its own (a link, a folder or a device)");
  }
  return openForReading(path);
}

Status FileSystem::makeFolder(const fs::path& path) {
  std::error_code ec;
  // create_directory gives false without an error when the folder is there already, which counts
  // as success. The second lookup does not follow links, so a link to a folder is refused. Only
  // the last level is made; the parent must exist.
  if (fs::create_directory(path, ec) || (!ec && fs::is_directory(fs::symlink_status(path, ec)))) {
    return Ok();
  }
  if (!ec) return Fail(PathBytes(path) + ": cannot make the folder: something else is there");
  return Fail(PathBytes(path) + ": cannot make the folder: " + ec.message());
}

// A folder that is already gone counts as removed. A link to a folder is refused, since the lookup
// sees the link itself.
Status FileSystem::removeFolder(const fs::path& path) {
  std::error_code ec;
  const fs::file_type type = fs::symlink_status(path, ec).type();
  if (type == fs::file_type::not_found) return Ok();
  if (type != fs::file_type::directory) {
    return Fail(PathBytes(path) + ": cannot remove the folder: it is no folder");
  }
  // A folder that still holds something is not emptied but reported as an error. False without an
  // error means the folder vanished since the lookup, which is fine.
  if (!fs::remove(path, ec) && ec) {
    return Fail(PathBytes(path) + ": cannot remove the folder: " + ec.message());
  }
  return Ok();
}

namespace {

// Only a name that is not there at all is missing; a lookup that fails (no
// permission, a link that loops or leads nowhere) is an error, never an
// empty file.
bool NothingUnder(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() == fs::file_type::not_found;
}

// The listing of both systems: std::filesystem has it for each.
Result<std::vector<fs::path>> NamesIn(const fs::path& folder) {
  const fs::path listed = folder.empty() ? fs::path(".") : folder;
  std::vector<fs::path> names;
  std::error_code ec;
  // A failed step ends the loop with the code set, so the test after the loop tells a full listing
  // from one cut short; a partial list is never returned. The names come without their folder and
  // in no promised order.
  for (fs::directory_iterator it(listed, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename());
  }
  if (!ec) return names;
  // A folder that does not exist lists as empty.
  if (NothingUnder(listed)) return std::vector<fs::path>();
  return Fail(PathBytes(listed) + ": cannot list the folder: " + ec.message());
}

#ifndef _WIN32
// Called only once the mode is known not to be that of a regular file; it merely chooses the
// wording.
Error NotAFile(const fs::path& path, mode_t mode) {
  if (S_ISDIR(mode)) return Fail(path.string() + ": is a folder, not a file");
  return Fail(path.string() + ": is not a regular file (a device, a pipe or a socket)");
}

// Opens what `path` names for reading, with `flags` besides, and flushes
// it to the device.
Status FlushByName(const fs::path& path, int flags, std::string_view cannotOpen,
                   std::string_view cannotFlush) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return FileError(path, cannotOpen, errno);
  const int result = ::fsync(fd);
  // Saved at once, because close may overwrite errno.
  const int err = errno;
  ::close(fd);
  if (result != 0) return FileError(path, cannotFlush, err);
  return Ok();
}

// Takes over an open descriptor and closes it when destroyed. Both open functions wrap the
// descriptor before they check it, so their error returns close it too.
class PosixInputFile final : public InputFile {
 public:
  PosixInputFile(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}
  ~PosixInputFile() override { ::close(fd_); }

  Result<std::size_t> read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, size);
      if (n >= 0) return static_cast<std::size_t>(n);
      // A read interrupted by a signal has failed at nothing and is tried again. A result of 0 is
      // the end of the file.
      if (errno != EINTR) return FileError(path_, "cannot read", errno);
    }
  }

  Status skip(std::uint64_t count) override {
    // Seeking beyond the end succeeds on a regular file, and the next read then gives 0 bytes,
    // which matches the end the fallback skip() reaches.
    if (::lseek(fd_, static_cast<off_t>(count), SEEK_CUR) < 0) {
      return FileError(path_, "cannot read", errno);
    }
    return Ok();
  }

 private:
  int fd_;
  fs::path path_;
};

// Owns the descriptor until close(), which sets fd_ to -1 so that the destructor does not close it
// again. The destructor drops any error from closing, so a writer that must know its bytes arrived
// calls sync() and close() itself.
class PosixFile final : public OutputFile {
 public:
  PosixFile(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}
  ~PosixFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  Status write(std::string_view bytes) override {
    while (!bytes.empty()) {
      // The system may take fewer bytes than offered, so the view is cut by what was taken and the
      // rest offered again.
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return FileError(path_, "cannot write", errno);
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return Ok();
  }

  Status sync() override {
    // Until this succeeds the bytes may lie only in the system's cache. Renaming the file into
    // place before that could leave a new name with incomplete contents after a power cut.
    if (::fsync(fd_) != 0) return FileError(path_, "cannot flush to disk", errno);
    return Ok();
  }

  Status close() override {
    const int fd = fd_;
    // Cleared before the call, whatever its outcome: the number may be given to another file
    // straight away, and a second close would hit that one.
    fd_ = -1;
    if (::close(fd) != 0) return FileError(path_, "cannot close", errno);
    return Ok();
  }

 private:
  int fd_;
  fs::path path_;
};

class PosixFileSystem final : public FileSystem {
 public:
  // Follows links and answers only for a regular file; a failed lookup and a folder both give
  // nothing.
  std::optional<FileVersion> versionOf(const fs::path& path) override {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // The time is in nanoseconds, so 5 s and 20 ns become 5000000020. The inode and device numbers
    // tell a file replaced by another apart from the old one even when size and time agree.
    return FileVersion{
        static_cast<std::uintmax_t>(st.st_size),
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
        static_cast<std::uint64_t>(st.st_ino), static_cast<std::uint64_t>(st.st_dev)};
  }

  Result<std::unique_ptr<InputFile>> openForReading(const fs::path& path) override {
    // Not blocking on a pipe while it is looked at; a regular file reads the
    // same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
      // Kept before NothingUnder, whose own lookup may change errno. A link that leads nowhere is
      // still a name, so it yields the error and not the null pointer.
      const int err = errno;
      if (NothingUnder(path)) return std::unique_ptr<InputFile>();
      return FileError(path, "cannot be read", err);
    }
    auto file = std::make_unique<PosixInputFile>(fd, path);
    struct stat st;
    // The open descriptor is examined, not the path, so the answer holds for the very file that
    // will be read even if the name is given to another meanwhile.
    if (::fstat(fd, &st) != 0) return FileError(path, "cannot be read", errno);
    if (!S_ISREG(st.st_mode)) return NotAFile(path, st.st_mode);
    return std::unique_ptr<InputFile>(std::move(file));
  }

  Result<std::unique_ptr<InputFile>> openUnlinked(const fs::path& path) override {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, so no
    // separate lookup comes before it. Links among the folders on the way are still followed.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
      const int err = errno;
      if (NothingUnder(path)) return std::unique_ptr<InputFile>();
      if (err == ELOOP) return Fail(PathBytes(path) + ": is a link, not a file of its own");
      return FileError(path, "cannot be read", err);
    }
    auto file = std::make_unique<PosixInputFile>(fd, path);
    struct stat st;
    if (::fstat(fd, &st) != 0) return FileError(path, "cannot be read", errno);
    if (!S_ISREG(st.st_mode)) return NotAFile(path, st.st_mode);
    return std::unique_ptr<InputFile>(std::move(file));
  }

  Result<std::optional<FileMode>> modeOf(const fs::path& path) override {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
      const int err = errno;
      // The lookup follows links, so a link that leads nowhere counts as no file here, whereas
      // openForReading reports it as an error.
      if (err == ENOENT) return std::optional<FileMode>();
      return FileError(path, "cannot be looked up", err);
    }
    if (!S_ISREG(st.st_mode)) return NotAFile(path, st.st_mode);
    // Drops the file type bits that st_mode also carries: octal 100644 leaves 644.
    FileMode mode(static_cast<fs::perms>(st.st_mode) & fs::perms::mask);
    mode.owner = st.st_uid;
    mode.group = st.st_gid;
    return std::optional<FileMode>(mode);
  }

  Result<bool> isReadOnly(const fs::path& path) override {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
      // No file (or a link to none) has nothing to protect.
      if (errno == ENOENT) return false;
      return FileError(path, "cannot be looked up", errno);
    }
    // access() lets the superuser write anything; a file nobody may write
    // was marked read-only on purpose, and binds everyone.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    // By now some write bit is set, so the question is whether it serves this user. The three
    // errors below mean "may not write", the last because the file system is mounted read-only;
    // other errors are failed lookups.
    if (::access(path.c_str(), W_OK) == 0) return false;
    if (errno == EACCES || errno == EPERM || errno == EROFS) return true;
    return FileError(path, "cannot be looked up", errno);
  }

  Result<std::unique_ptr<OutputFile>> createNew(const fs::path& path,
                                                const FileMode& mode) override {
    // O_EXCL fails when the name exists, even as a link, so nothing already there is opened or
    // emptied. The file starts open to its owner alone, and wider permissions come only after the
    // owner is set. That order matters also because changing the owner can clear the set-user and
    // set-group bits.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return FileError(path, "cannot create", errno);
    // Every failure after the open goes through here, so no half-prepared file stays behind. The
    // error number arrives as an argument, taken before close and unlink can change it.
    const auto undo = [&](std::string_view what, int err) {
      ::close(fd);
      ::unlink(path.c_str());
      return FileError(path, what, err);
    };
    // Run as root, the editor must not hand the player's file to root; run
    // as the player, it keeps at least a group of the player's.
    if (mode.owner >= 0 &&
        ::fchown(fd, static_cast<uid_t>(mode.owner), static_cast<gid_t>(mode.group)) != 0) {
      if (errno != EPERM) return undo("cannot set the owner", errno);
      // An owner of -1 leaves the owner alone and changes just the group. If even that is not
      // permitted, the file keeps the group it was created with.
      if (::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(mode.group)) != 0 &&
          errno != EPERM) {
        return undo("cannot set the group", errno);
      }
    }
    // The mode given to open is cut by the umask; set the bits exactly.
    if (::fchmod(fd, static_cast<mode_t>(mode.perms)) != 0) {
      return undo("cannot set permissions", errno);
    }
    // From here the returned object owns the descriptor.
    return std::unique_ptr<OutputFile>(new PosixFile(fd, path));
  }

  // A file that is already gone counts as removed, so cleaning up twice does no harm. A symbolic
  // link is removed itself, not what it leads to.
  Status remove(const fs::path& path) override {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
      return FileError(path, "cannot remove", errno);
    }
    return Ok();
  }

  Status replace(const fs::path& from, const fs::path& to) override {
    // rename swaps the name in one step: others see either the old file or the new one, never a
    // mixture. Both paths must lie on the same file system, or the call fails and leaves the
    // target as it was.
    if (::rename(from.c_str(), to.c_str()) != 0) {
      return FileError(to, "cannot replace with " + PathBytes(from.filename()), errno);
    }
    return Ok();
  }

  Status syncFolder(const fs::path& folder) override {
    // A rename or a new name is lasting only once the folder holding it is flushed. An empty path,
    // which is the parent of a bare file name, means the current folder. O_DIRECTORY refuses
    // anything that is not a folder.
    return FlushByName(folder.empty() ? fs::path(".") : folder, O_DIRECTORY, "cannot open folder",
                       "cannot flush folder to disk");
  }

  Result<std::vector<fs::path>> listFolder(const fs::path& folder) override {
    return NamesIn(folder);
  }

  Status linkFile(const fs::path& existing, const fs::path& link) override {
    struct stat st;
    // lstat looks at the name itself, so a symbolic link is refused here before link() is reached.
    if (::lstat(existing.c_str(), &st) != 0) return FileError(existing, "cannot be linked", errno);
    if (!S_ISREG(st.st_mode)) return NotAFile(existing, st.st_mode);
    // link() gives a symbolic link itself the new name, never what it leads to.
    if (::link(existing.c_str(), link.c_str()) != 0) {
      return FileError(link, "cannot link to " + PathBytes(existing), errno);
    }
    return Ok();
  }

  // Counts the hard links to the file: 1 for an ordinary file, 2 once linkFile has given it a
  // second name.
  std::optional<std::uint64_t> namesOf(const fs::path& path) override {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_nlink);
  }

  Status syncFile(const fs::path& path) override {
    // A link as the last part of the path is refused, and a pipe does not hold up the open.
    return FlushByName(path, O_NOFOLLOW | O_NONBLOCK, "cannot be flushed to disk",
                       "cannot flush to disk");
  }
};
#else
// The message Windows gives for its last error.
Error LastError(const fs::path& path, std::string_view what) {
  // Read before anything else, as building the message may make calls that replace the last error.
  const DWORD code = GetLastError();
  return Fail(PathBytes(path) + ": " + std::string(what) + ": " +
              std::system_category().message(static_cast<int>(code)));
}

class WindowsInputFile final : public InputFile {
 public:
  WindowsInputFile(HANDLE h, fs::path path) : h_(h), path_(std::move(path)) {}
  ~WindowsInputFile() override { CloseHandle(h_); }
  Result<std::size_t> read(char* buffer, std::size_t size) override {
    DWORD done = 0;
    // The Windows call takes a 32-bit count, so one read is capped at 1 GiB. Getting less than was
    // asked for is normal for callers, who read on until 0.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    // The leading :: picks the Windows function, since pwedit has a ReadFile of its own.
    if (!::ReadFile(h_, buffer, chunk, &done, nullptr)) return LastError(path_, "cannot read");
    return static_cast<std::size_t>(done);
  }
  Status skip(std::uint64_t count) override {
    LARGE_INTEGER distance;
    distance.QuadPart = static_cast<LONGLONG>(count);
    // Moving past the end is allowed, and the next read then gives 0 bytes.
    if (!SetFilePointerEx(h_, distance, nullptr, FILE_CURRENT)) {
      return LastError(path_, "cannot read");
    }
    return Ok();
  }

 private:
  HANDLE h_;
  fs::path path_;
};

// Owns the handle until close(), which puts INVALID_HANDLE_VALUE in its place so that the
// destructor does not close it twice.
class WindowsFile final : public OutputFile {
 public:
  WindowsFile(HANDLE h, fs::path path) : h_(h), path_(std::move(path)) {}
  ~WindowsFile() override {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  Status write(std::string_view bytes) override {
    while (!bytes.empty()) {
      DWORD done = 0;
      // Larger texts go out in pieces of at most 1 GiB, and the loop moves on by what was really
      // written.
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      if (!WriteFile(h_, bytes.data(), chunk, &done, nullptr))
        return LastError(path_, "cannot write");
      bytes.remove_prefix(done);
    }
    return Ok();
  }
  Status sync() override {
    if (!FlushFileBuffers(h_)) return LastError(path_, "cannot flush to disk");
    return Ok();
  }
  Status close() override {
    HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    if (!CloseHandle(h)) return LastError(path_, "cannot close");
    return Ok();
  }

 private:
  HANDLE h_;
  fs::path path_;
};

class WindowsFileSystem final : public FileSystem {
 public:
  std::optional<FileVersion> versionOf(const fs::path& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return std::nullopt;
    }
    // Windows splits 64-bit values into two halves: high 1 and low 5 make 4294967301. The identity
    // numbers below stay 0, so a version here rests on size and write time alone.
    const auto wide = [](DWORD high, DWORD low) {
      return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    return FileVersion{wide(data.nFileSizeHigh, data.nFileSizeLow),
                       static_cast<std::int64_t>(wide(data.ftLastWriteTime.dwHighDateTime,
                                                      data.ftLastWriteTime.dwLowDateTime)),
                       0, 0};
  }

  Result<std::unique_ptr<InputFile>> openForReading(const fs::path& path) override {
    // Others may read and write the file while it is open here, but without FILE_SHARE_DELETE it
    // cannot be removed or replaced. A reader must therefore be destroyed before replace() is
    // called on the same path.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      // The message is built first, because the lookups that follow would replace the last error.
      Error error = LastError(path, "cannot be read");
      if (NothingUnder(path)) return std::unique_ptr<InputFile>();
      // Windows opens no folder as a file, and says only that access is denied.
      std::error_code ec;
      if (fs::is_directory(path, ec)) return Fail(PathBytes(path) + ": is a folder, not a file");
      return error;
    }
    auto file = std::make_unique<WindowsInputFile>(h, path);
    // The handle already belongs to `file`, so this return closes it.
    if (GetFileType(h) != FILE_TYPE_DISK) {
      return Fail(path.string() + ": is not a regular file (a device, a pipe or a socket)");
    }
    return std::unique_ptr<InputFile>(std::move(file));
  }
  Result<std::optional<FileMode>> modeOf(const fs::path& path) override {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before the error code, which may be set for a missing file too.
    if (status.type() == fs::file_type::not_found) return std::optional<FileMode>();
    if (ec) return Fail(path.string() + ": cannot be looked up: " + ec.message());
    if (status.type() == fs::file_type::directory) {
      return Fail(path.string() + ": is a folder, not a file");
    }
    if (status.type() != fs::file_type::regular) {
      return Fail(path.string() + ": is not a regular file (a device, a pipe or a socket)");
    }
    // Owner and group are left as FileMode sets them, since this lookup does not supply them.
    return std::optional<FileMode>(FileMode(status.permissions() & fs::perms::mask));
  }
  Result<bool> isReadOnly(const fs::path& path) override {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      Error error = LastError(path, "cannot be looked up");
      // A file that is not there has nothing to protect, as on the POSIX side.
      if (NothingUnder(path)) return false;
      return error;
    }
    return (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  }
  Result<std::unique_ptr<OutputFile>> createNew(const fs::path& path, const FileMode&) override {
    // CREATE_NEW fails on anything already there, a link included.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) return LastError(path, "cannot create");
    // The sharing mode of 0 above keeps others from opening the file until this object closes it.
    // The mode passed in is not used, so the file takes the folder's default rights.
    return std::unique_ptr<OutputFile>(new WindowsFile(h, path));
  }
  Status remove(const fs::path& path) override {
    if (DeleteFileW(path.c_str())) return Ok();
    const DWORD code = GetLastError();
    // Either the file or a folder on the way to it is missing; both count as removed.
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return Ok();
    return LastError(path, "cannot remove");
  }
  Status replace(const fs::path& from, const fs::path& to) override {
    // An existing target is replaced, and the call returns only when the move has reached the
    // disk. Copying is not allowed by these flags, so a move to another volume fails.
    if (!MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return LastError(to, "cannot replace");
    }
    return Ok();
  }
  // MOVEFILE_WRITE_THROUGH has made the rename durable already.
  Status syncFolder(const fs::path&) override { return Ok(); }
  Result<std::vector<fs::path>> listFolder(const fs::path& folder) override {
    return NamesIn(folder);
  }
  Status linkFile(const fs::path& existing, const fs::path& link) override {
    const DWORD attributes = GetFileAttributesW(existing.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return LastError(existing, "cannot be linked");
    // Symbolic links are reparse points, so they are refused here along with folders.
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
      return Fail(PathBytes(existing) + ": is not a regular file");
    }
    // NTFS has such links; FAT and most network shares refuse them.
    if (!CreateHardLinkW(link.c_str(), existing.c_str(), nullptr)) {
      return LastError(link, "cannot link to " + PathBytes(existing));
    }
    return Ok();
  }
};
#endif

}  // namespace

// Callers share one object, made on the first call and alive until the program ends. The system
// classes hold no fields, so there is no state for callers to disturb.
FileSystem& SystemFileSystem() {
#ifdef _WIN32
  static WindowsFileSystem system;
#else
  static PosixFileSystem system;
#endif
  return system;
}

Result<std::unique_ptr<InputFile>> ForwardingFileSystem::openForReading(const fs::path& path) {
  return inner_.openForReading(path);
}

Result<bool> ForwardingFileSystem::isReadOnly(const fs::path& path) {
  return inner_.isReadOnly(path);
}

Result<std::optional<FileMode>> ForwardingFileSystem::modeOf(const fs::path& path) {
  return inner_.modeOf(path);
}

Result<std::unique_ptr<OutputFile>> ForwardingFileSystem::createNew(const fs::path& path,
                                                                    const FileMode& mode) {
  return inner_.createNew(path, mode);
}

Status ForwardingFileSystem::remove(const fs::path& path) { return inner_.remove(path); }

Status ForwardingFileSystem::replace(const fs::path& from, const fs::path& to) {
  return inner_.replace(from, to);
}

Status ForwardingFileSystem::syncFolder(const fs::path& folder) {
  return inner_.syncFolder(folder);
}

Result<std::vector<fs::path>> ForwardingFileSystem::listFolder(const fs::path& folder) {
  return inner_.listFolder(folder);
}

// This call and the ones below it have defaults in FileSystem. Passing them on keeps the inner
// system's own answer instead of "not known" or a refusal.
std::optional<FileVersion> ForwardingFileSystem::versionOf(const fs::path& path) {
  return inner_.versionOf(path);
}

Status ForwardingFileSystem::linkFile(const fs::path& existing, const fs::path& link) {
  return inner_.linkFile(existing, link);
}

std::optional<std::uint64_t> ForwardingFileSystem::namesOf(const fs::path& path) {
  return inner_.namesOf(path);
}

Status ForwardingFileSystem::syncFile(const fs::path& path) { return inner_.syncFile(path); }

Result<FileKind> ForwardingFileSystem::kindOf(const fs::path& path) { return inner_.kindOf(path); }

// Goes to the inner openUnlinked and not through this object's openForReading, so code that
// replaces just openForReading does not see these opens.
Result<std::unique_ptr<InputFile>> ForwardingFileSystem::openUnlinked(const fs::path& path) {
  return inner_.openUnlinked(path);
}

Status ForwardingFileSystem::makeFolder(const fs::path& path) { return inner_.makeFolder(path); }

Status ForwardingFileSystem::removeFolder(const fs::path& path) {
  return inner_.removeFolder(path);
}

}  // namespace pwedit
