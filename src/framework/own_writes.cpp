#include "framework/own_writes.h"

namespace pwedit {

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

}  // namespace pwedit
