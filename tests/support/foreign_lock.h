#pragma once
// A lock on a folder held as another process holds it, for tests of what a
// change does while someone else's change runs.

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <filesystem>

namespace pwtest {

namespace fs = std::filesystem;

#ifdef _WIN32
// The lock file of `folder` opened for no one else, as another process
// holding the folder has it.
class ForeignLock {
 public:
  explicit ForeignLock(const fs::path& folder) : file_(folder / L"pwedit.lock") {}
  ~ForeignLock() { release(); }
  bool take() {
    handle_ = CreateFileW(file_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    return handle_ != INVALID_HANDLE_VALUE;
  }
  void release() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  fs::path file_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};
#else
// A lock on `folder` taken through a descriptor of its own, which flock
// treats as another holder, exactly as another process.
class ForeignLock {
 public:
  explicit ForeignLock(const fs::path& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {}
  ~ForeignLock() { ::close(fd_); }
  bool take() { return ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }
  void release() { ::flock(fd_, LOCK_UN); }

 private:
  int fd_;
};
#endif

}  // namespace pwtest
