#include "gamedata/change.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "gamedata/game_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pwedit {

namespace {

Error InProgress(const fs::path& folder) {
  return Fail(folder.string() + ": another change to this game is in progress");
}

using Clock = std::chrono::steady_clock;

// Waits a little longer each time, up to a fiftieth of a second.
void Pause(std::chrono::milliseconds& pause) {
  std::this_thread::sleep_for(pause);
  pause = std::min(pause * 2, std::chrono::milliseconds(20));
}

}  // namespace

#ifndef _WIN32
// A folder opened and locked with flock, which every process on the machine
// sees; it ends when the descriptor is closed, also when the process dies.
using FolderKey = std::pair<dev_t, ino_t>;

class FolderLock {
 public:
  FolderLock(int fd, FolderKey key) : fd_(fd), key_(key) {}
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
  FolderKey key_;
};

namespace {

// The folders this process holds, so that a change inside a change shares
// them: a second flock of the same folder from this process would wait for
// itself.
std::mutex& HeldMutex() {
  static std::mutex mutex;
  return mutex;
}
std::map<FolderKey, std::weak_ptr<FolderLock>>& Held() {
  static std::map<FolderKey, std::weak_ptr<FolderLock>> held;
  return held;
}

Error CannotLock(const fs::path& folder, int errorNumber) {
  return FileError(folder, "cannot be locked for a change", errorNumber);
}

Result<std::shared_ptr<FolderLock>> Acquire(const fs::path& folder,
                                            std::chrono::milliseconds wait) {
  const fs::path opened = folder.empty() ? fs::path(".") : folder;
  const int fd = ::open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::shared_ptr<FolderLock>();
    return CannotLock(opened, errno);
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return CannotLock(opened, err);
  }
  const FolderKey key{st.st_dev, st.st_ino};
  {
    std::lock_guard<std::mutex> guard(HeldMutex());
    if (auto held = Held()[key].lock()) {
      ::close(fd);
      return held;
    }
  }
  const Clock::time_point deadline = Clock::now() + wait;
  std::chrono::milliseconds pause(1);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK || Clock::now() >= deadline) {
      ::close(fd);
      return err == EWOULDBLOCK ? InProgress(opened) : CannotLock(opened, err);
    }
    Pause(pause);
  }
  auto lock = std::make_shared<FolderLock>(fd, key);
  std::lock_guard<std::mutex> guard(HeldMutex());
  Held()[key] = lock;
  return lock;
}

}  // namespace

FolderLock::~FolderLock() {
  {
    std::lock_guard<std::mutex> guard(HeldMutex());
    Held().erase(key_);
  }
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
}
#else
// Windows cannot lock a folder: a hidden file in it, opened for this process
// alone and gone when closed, stands for the lock.
class FolderLock {
 public:
  FolderLock(HANDLE handle, std::wstring key) : handle_(handle), key_(std::move(key)) {}
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  HANDLE handle_;
  std::wstring key_;
};

namespace {

std::mutex& HeldMutex() {
  static std::mutex mutex;
  return mutex;
}
std::map<std::wstring, std::weak_ptr<FolderLock>>& Held() {
  static std::map<std::wstring, std::weak_ptr<FolderLock>> held;
  return held;
}

Result<std::shared_ptr<FolderLock>> Acquire(const fs::path& folder,
                                            std::chrono::milliseconds wait) {
  std::error_code ec;
  const fs::path opened = folder.empty() ? fs::path(".") : folder;
  if (!fs::is_directory(opened, ec)) return std::shared_ptr<FolderLock>();
  std::wstring key = fs::weakly_canonical(opened, ec).wstring();
  for (wchar_t& c : key) c = static_cast<wchar_t>(towlower(c));
  {
    std::lock_guard<std::mutex> guard(HeldMutex());
    if (auto held = Held()[key].lock()) return held;
  }
  const fs::path lockFile = opened / L"pwedit.lock";
  const Clock::time_point deadline = Clock::now() + wait;
  std::chrono::milliseconds pause(1);
  for (;;) {
    HANDLE handle =
        CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      auto lock = std::make_shared<FolderLock>(handle, key);
      std::lock_guard<std::mutex> guard(HeldMutex());
      Held()[key] = lock;
      return lock;
    }
    const DWORD code = GetLastError();
    if (code != ERROR_SHARING_VIOLATION && code != ERROR_ACCESS_DENIED) {
      return Fail(opened.string() + ": cannot be locked for a change: " +
                  std::system_category().message(static_cast<int>(code)));
    }
    if (Clock::now() >= deadline) return InProgress(opened);
    Pause(pause);
  }
}

}  // namespace

FolderLock::~FolderLock() {
  {
    std::lock_guard<std::mutex> guard(HeldMutex());
    Held().erase(key_);
  }
  CloseHandle(handle_);
}
#endif

Change::~Change() = default;

namespace {

std::mutex& NumberMutex() {
  static std::mutex mutex;
  return mutex;
}
std::weak_ptr<const std::uint64_t>& HeldNumber() {
  static std::weak_ptr<const std::uint64_t> held;
  return held;
}

}  // namespace

void Change::join() {
  std::lock_guard<std::mutex> guard(NumberMutex());
  if (auto held = HeldNumber().lock()) {
    number_ = std::move(held);
    return;
  }
  static std::uint64_t last = 0;
  number_ = std::make_shared<const std::uint64_t>(++last);
  HeldNumber() = number_;
}

std::uint64_t CurrentChangeNumber() {
  std::lock_guard<std::mutex> guard(NumberMutex());
  const auto held = HeldNumber().lock();
  return held ? *held : 0;
}

namespace {
// The change a meaning was said for, and the meaning: numbers are never
// given twice, so a meaning outlives its change harmlessly.
std::pair<std::uint64_t, std::string>& Meant() {
  static std::pair<std::uint64_t, std::string> meant;
  return meant;
}
}  // namespace

void SayWhatTheChangeMeans(std::string meant) {
  std::lock_guard<std::mutex> guard(NumberMutex());
  if (const auto held = HeldNumber().lock()) Meant() = {*held, std::move(meant)};
}

std::string WhatTheChangeMeans() {
  std::lock_guard<std::mutex> guard(NumberMutex());
  const auto held = HeldNumber().lock();
  return held && Meant().first == *held ? Meant().second : std::string();
}

Status Change::hold(const fs::path& folder, std::chrono::milliseconds wait) {
  PW_ASSIGN(std::shared_ptr<FolderLock> lock, Acquire(folder, wait));
  if (lock) locks_.push_back(std::move(lock));
  return Ok();
}

Result<Change> BeginChange(const Workspace& ws, std::chrono::milliseconds wait) {
  Change change;
  change.join();
  PW_TRY(change.hold(ws.folder, wait));
  // options.dat is read under the working folder's lock, so the game folder
  // it names cannot change before that one is locked too. Without a game
  // folder the change touches the working folder alone (or fails on its own).
  if (auto gameFolder = ReadGamePath(ws)) {
    PW_ASSIGN(const fs::path game, ResolvePath(*ws.files, *gameFolder, ws.folder));
    PW_TRY(change.hold(game, wait));
  }
  return change;
}

Result<Change> LockFolderForChange(const fs::path& folder, std::chrono::milliseconds wait) {
  Change change;
  change.join();
  PW_TRY(change.hold(folder, wait));
  return change;
}

}  // namespace pwedit
