#include "framework/own_writes.h"

namespace pwedit {

Result<std::unique_ptr<InputFile>> OwnWrites::openForReading(const fs::path& path) {
  return inner_.openForReading(path);
}

Result<bool> OwnWrites::isReadOnly(const fs::path& path) { return inner_.isReadOnly(path); }

Result<std::optional<FileMode>> OwnWrites::modeOf(const fs::path& path) {
  return inner_.modeOf(path);
}

Result<std::unique_ptr<OutputFile>> OwnWrites::createNew(const fs::path& path,
                                                         const FileMode& mode) {
  return inner_.createNew(path, mode);
}

Status OwnWrites::remove(const fs::path& path) {
  PW_TRY(inner_.remove(path));
  if (stamps_ && stamps_->watches(path)) stamps_->wrote(path, FileStamp());
  return {};
}

// The finished temporary is stamped before the rename, which keeps its
// bytes and time: a stamp taken of the target after it could already hold
// another program's write. Only a watched target is stamped, so no other
// file is read for it.
Status OwnWrites::replace(const fs::path& from, const fs::path& to) {
  std::optional<FileStamp> stamp;
  if (stamps_ && stamps_->watches(to)) stamp = StampOf(inner_, from);
  PW_TRY(inner_.replace(from, to));
  if (stamp && stamps_) stamps_->wrote(to, *stamp);
  return {};
}

Status OwnWrites::syncFolder(const fs::path& folder) { return inner_.syncFolder(folder); }

Result<std::vector<fs::path>> OwnWrites::listFolder(const fs::path& folder) {
  return inner_.listFolder(folder);
}

std::optional<FileVersion> OwnWrites::versionOf(const fs::path& path) {
  return inner_.versionOf(path);
}

Status OwnWrites::linkFile(const fs::path& existing, const fs::path& link) {
  return inner_.linkFile(existing, link);
}

std::optional<std::uint64_t> OwnWrites::namesOf(const fs::path& path) {
  return inner_.namesOf(path);
}

Status OwnWrites::syncFile(const fs::path& path) { return inner_.syncFile(path); }

Result<FileKind> OwnWrites::kindOf(const fs::path& path) { return inner_.kindOf(path); }

Result<std::unique_ptr<InputFile>> OwnWrites::openUnlinked(const fs::path& path) {
  return inner_.openUnlinked(path);
}

Status OwnWrites::makeFolder(const fs::path& path) { return inner_.makeFolder(path); }

Status OwnWrites::removeFolder(const fs::path& path) { return inner_.removeFolder(path); }

}  // namespace pwedit
