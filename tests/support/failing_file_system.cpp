/*
 * Passes file operations on to the system's file system and turns the chosen one into a failure
 * whose message names the path. Faults tied to a step, a count or a folder are decided in the
 * FailingFileSystem methods. Those that strike once a file is open sit in wrappers handed out in
 * place of the real file: the output wrapper looks up the step in the file system that made it,
 * which must therefore outlive it, and the input wrapper counts down the bytes it may still give.
 */
#include "support/failing_file_system.h"

#include <algorithm>
#include <system_error>

namespace pwtest {

using pwedit::Fail;
using pwedit::Status;

namespace fs = pwedit::fs;

// A write, sync or close that fails names the file, as the system's do.
class FailingFile final : public pwedit::OutputFile {
 public:
  FailingFile(std::unique_ptr<pwedit::OutputFile> real, fs::path path, FailingFileSystem& owner)
      : real_(std::move(real)), path_(std::move(path)), owner_(owner) {}

  // When this step fails, half the bytes, rounded down, still go to the real file: 7 bytes leave 3
  // behind, a single byte leaves none.
  Status write(std::string_view bytes) override {
    if (owner_.step_ == FailAt::Write) {
      // A short write first, then the device gives up.
      (void)real_->write(bytes.substr(0, bytes.size() / 2));
      return injected("write");
    }
    return real_->write(bytes);
  }
  Status sync() override {
    if (owner_.step_ == FailAt::Sync) return injected("sync");
    return real_->sync();
  }
  Status close() override {
    // The real close runs first even when a failure is to be injected, so the file does not stay
    // open behind the reported error.
    Status closed = real_->close();
    if (owner_.step_ == FailAt::Close) return injected("close");
    return closed;
  }

 private:
  Status injected(std::string_view step) const {
    return Fail(path_.string() + ": injected " + std::string(step) + " failure");
  }

  std::unique_ptr<pwedit::OutputFile> real_;
  fs::path path_;
  FailingFileSystem& owner_;
};

namespace {

// Gives `goodBytes` bytes of the real file, then fails every read.
class FailingInput final : public pwedit::InputFile {
 public:
  FailingInput(std::unique_ptr<pwedit::InputFile> real, fs::path path, std::size_t goodBytes)
      : real_(std::move(real)), path_(std::move(path)), left_(goodBytes) {}

  pwedit::Result<std::size_t> read(char* buffer, std::size_t size) override {
    if (left_ == 0) return Fail(path_.string() + ": injected read failure");
    // With 10 good bytes and reads of 8, the first gives at most 8, the next at most 2 if the
    // first was full, and then reading fails. Only bytes really read are taken off. A file of
    // exactly 10 bytes fails too, where its end would have been reported.
    auto read = real_->read(buffer, std::min(size, left_));
    if (read) left_ -= *read;
    return read;
  }

 private:
  std::unique_ptr<pwedit::InputFile> real_;
  fs::path path_;
  std::size_t left_;
};

}  // namespace

bool FailingFileSystem::isFaulted(const fs::path& path) const {
  if (!readFault_) return false;
  std::error_code ec;
  // Another spelling of the path still matches. A comparison that fails, as for a missing file,
  // gives false, so the real opening decides the outcome.
  return fs::equivalent(path, readFault_->file, ec);
}

pwedit::Result<std::unique_ptr<pwedit::InputFile>> FailingFileSystem::openForReading(
    const fs::path& path) {
  // Noted before the fault is looked at, so opened() also holds attempts that fail.
  opened_.push_back(path);
  if (isFaulted(path) && !readFault_->goodBytes) {
    return Fail(path.string() + ": injected open failure");
  }
  return faultedOpen(path, pwedit::SystemFileSystem().openForReading(path));
}

pwedit::Result<std::unique_ptr<pwedit::InputFile>> FailingFileSystem::openUnlinked(
    const fs::path& path) {
  opened_.push_back(path);
  if (isFaulted(path) && !readFault_->goodBytes) {
    return Fail(path.string() + ": injected open failure");
  }
  return faultedOpen(path, pwedit::SystemFileSystem().openUnlinked(path));
}

pwedit::Result<std::unique_ptr<pwedit::InputFile>> FailingFileSystem::faultedOpen(
    const fs::path& path, pwedit::Result<std::unique_ptr<pwedit::InputFile>> real) {
  // A real failure is returned as it is. Both callers have already turned away a fault without
  // `goodBytes`, so the dereference below has a value.
  if (!real || !*real || !isFaulted(path)) return real;
  return std::unique_ptr<pwedit::InputFile>(
      new FailingInput(std::move(real).value(), path, *readFault_->goodBytes));
}

pwedit::Result<bool> FailingFileSystem::isReadOnly(const fs::path& path) {
  auto readOnly = pwedit::SystemFileSystem().isReadOnly(path);
  // A failed look-up keeps its own error; otherwise the answer becomes whether the file exists, so
  // a missing one is not called read-only.
  if (step_ != FailAt::ReadOnly || !readOnly) return readOnly;
  std::error_code ec;
  return fs::exists(path, ec);
}

pwedit::Result<std::optional<pwedit::FileMode>> FailingFileSystem::modeOf(const fs::path& path) {
  if (step_ == FailAt::ModeOf) return Fail(path.string() + ": injected look-up failure");
  return pwedit::SystemFileSystem().modeOf(path);
}

pwedit::Result<std::unique_ptr<pwedit::OutputFile>> FailingFileSystem::createNew(
    const fs::path& path, const pwedit::FileMode& perms) {
  // Counted before comparing, so numbers start at 1 and the default 0 of `failingCreate_` matches
  // no call. With 2, the first creation passes, the second fails and the third passes again.
  ++creates_;
  if (step_ == FailAt::Create || creates_ == failingCreate_) {
    return Fail(path.string() + ": injected create failure");
  }
  PW_ASSIGN(auto real, pwedit::SystemFileSystem().createNew(path, perms));
  // An injected failure has returned by now, so created() leaves its path out.
  created_.push_back(path);
  return std::unique_ptr<pwedit::OutputFile>(new FailingFile(std::move(real), path, *this));
}

Status FailingFileSystem::remove(const fs::path& path) {
  // No step fails this, so a caller can still clear away its temporary after an injected failure.
  return pwedit::SystemFileSystem().remove(path);
}

Status FailingFileSystem::replace(const fs::path& from, const fs::path& to) {
  ++replaces_;
  // Returns before the real rename, so both paths stay as they were.
  if (step_ == FailAt::Replace || replaces_ == failingReplace_) {
    return Fail(to.string() + ": injected rename failure");
  }
  return pwedit::SystemFileSystem().replace(from, to);
}

Status FailingFileSystem::syncFolder(const fs::path& folder) {
  if (step_ == FailAt::SyncFolder) return Fail(folder.string() + ": injected folder sync failure");
  return pwedit::SystemFileSystem().syncFolder(folder);
}

pwedit::Result<std::vector<fs::path>> FailingFileSystem::listFolder(const fs::path& folder) {
  std::error_code ec;
  if (listFault_ && fs::equivalent(folder, listFault_->folder, ec)) {
    return Fail(folder.string() + ": injected listing failure");
  }
  return pwedit::SystemFileSystem().listFolder(folder);
}

std::optional<pwedit::FileVersion> FailingFileSystem::versionOf(const fs::path& path) {
  if (!tellsVersions_) return std::nullopt;
  return pwedit::SystemFileSystem().versionOf(path);
}

Status FailingFileSystem::linkFile(const fs::path& existing, const fs::path& link) {
  if (step_ == FailAt::Link) return Fail(link.string() + ": injected link failure");
  return pwedit::SystemFileSystem().linkFile(existing, link);
}

std::optional<std::uint64_t> FailingFileSystem::namesOf(const fs::path& path) {
  return pwedit::SystemFileSystem().namesOf(path);
}

Status FailingFileSystem::syncFile(const fs::path& path) {
  if (step_ == FailAt::Sync) return Fail(path.string() + ": injected sync failure");
  return pwedit::SystemFileSystem().syncFile(path);
}

pwedit::Result<pwedit::FileKind> FailingFileSystem::kindOf(const fs::path& path) {
  return pwedit::SystemFileSystem().kindOf(path);
}

Status FailingFileSystem::makeFolder(const fs::path& path) {
  if (step_ == FailAt::Folder) return Fail(path.string() + ": injected folder failure");
  return pwedit::SystemFileSystem().makeFolder(path);
}

Status FailingFileSystem::removeFolder(const fs::path& path) {
  if (step_ == FailAt::Folder) return Fail(path.string() + ": injected folder failure");
  return pwedit::SystemFileSystem().removeFolder(path);
}

}  // namespace pwtest
