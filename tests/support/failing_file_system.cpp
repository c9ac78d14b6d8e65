#include "support/failing_file_system.h"

namespace pwtest {

using pwedit::Fail;
using pwedit::Status;

class FailingFile final : public pwedit::OutputFile {
 public:
  FailingFile(std::unique_ptr<pwedit::OutputFile> real, FailingFileSystem& owner)
      : real_(std::move(real)), owner_(owner) {}

  Status write(std::string_view bytes) override {
    if (owner_.step_ == FailAt::Write) {
      // A short write first, then the device gives up.
      (void)real_->write(bytes.substr(0, bytes.size() / 2));
      return Fail("injected write failure");
    }
    return real_->write(bytes);
  }
  Status sync() override {
    if (owner_.step_ == FailAt::Sync) return Fail("injected sync failure");
    return real_->sync();
  }
  Status close() override {
    Status closed = real_->close();
    if (owner_.step_ == FailAt::Close) return Fail("injected close failure");
    return closed;
  }

 private:
  std::unique_ptr<pwedit::OutputFile> real_;
  FailingFileSystem& owner_;
};

pwedit::Result<std::unique_ptr<pwedit::OutputFile>> FailingFileSystem::createNew(
    const pwedit::fs::path& path, pwedit::fs::perms perms) {
  ++creates_;
  if (step_ == FailAt::Create || creates_ == failingCreate_) {
    return Fail(path.string() + ": injected create failure");
  }
  auto real = pwedit::SystemFileSystem().createNew(path, perms);
  if (!real) return real.takeError();
  created_.push_back(path);
  return std::unique_ptr<pwedit::OutputFile>(new FailingFile(std::move(real).value(), *this));
}

Status FailingFileSystem::remove(const pwedit::fs::path& path) {
  return pwedit::SystemFileSystem().remove(path);
}

Status FailingFileSystem::replace(const pwedit::fs::path& from, const pwedit::fs::path& to) {
  if (step_ == FailAt::Replace) return Fail(to.string() + ": injected rename failure");
  return pwedit::SystemFileSystem().replace(from, to);
}

Status FailingFileSystem::syncFolder(const pwedit::fs::path& folder) {
  if (step_ == FailAt::SyncFolder) return Fail(folder.string() + ": injected folder sync failure");
  return pwedit::SystemFileSystem().syncFolder(folder);
}

}  // namespace pwtest
