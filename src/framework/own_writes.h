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

class OwnWrites final : public ForwardingFileSystem {
 public:
  explicit OwnWrites(FileSystem& inner) : ForwardingFileSystem(inner) {}

  // The stamps told of the program's writes from now on; none with nullptr.
  void noteTo(FileStamps* stamps) { stamps_ = stamps; }

  Status remove(const fs::path& path) override;
  Status replace(const fs::path& from, const fs::path& to) override;

 private:
  FileStamps* stamps_ = nullptr;
};

}  // namespace pwedit
