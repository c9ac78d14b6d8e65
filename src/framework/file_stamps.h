#pragma once
// What the desktop program remembers of the files its windows show, so that
// it can tell a change made outside it (the game, a text editor) from none:
// each file's stamp as last seen, its length and the time of its last
// write. A rewrite of the same length within one tick of a coarse clock
// (two seconds on FAT, a network share's second) keeps that time, so a file
// stamped that soon after its write has its bytes hashed too, and is told
// by them until it is stamped again after the tick. Only the files just
// written are read, whatever their length.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "gamedata/file_system.h"
#include "gamedata/game_folder.h"

namespace pwedit {

namespace fs = std::filesystem;

// The clock tick within which a rewrite may keep a file's time.
inline constexpr std::chrono::seconds kCoarseTick{2};

struct FileStamp {
  enum class State { Missing, Found, Unreadable };
  State state = State::Missing;
  std::uintmax_t size = 0;
  fs::file_time_type written{};  // the file's last write
  fs::file_time_type taken{};    // when the stamp was taken
  // The hash of the bytes, for a stamp taken within kCoarseTick of the write.
  std::optional<std::uint64_t> hash;

  bool soonAfterWrite() const { return taken - written < kCoarseTick; }
  // The same bytes (by the hash where both stamps have one, else by the
  // time), or the same absence.
  bool sameFile(const FileStamp& other) const {
    if (state != other.state || size != other.size) return false;
    return hash && other.hash ? *hash == *other.hash : written == other.written;
  }
};

// The stamp of `path` now. The bytes are read, through `files`, only when
// the file was written within kCoarseTick, or when `before` (the stamp last
// taken) was taken that soon, since the two are then told apart by the
// hash.
FileStamp StampOf(FileSystem& files, const fs::path& path, const FileStamp* before = nullptr);

class FileStamps {
 public:
  explicit FileStamps(FileSystem& files) : files_(&files) {}

  // Looks at exactly `paths` from now on: a file newly given has its stamp
  // now taken as seen, one given before keeps the stamp last seen, so that
  // a change not yet said stays to be said. A path is the same file in
  // another letter case, as every read finds it.
  void watch(const std::vector<fs::path>& paths);
  // True when `path` is one of the files looked at.
  bool watches(const fs::path& path) const;
  // The program put `stamp`'s file in place under `path`, a file looked at
  // (OwnWrites): that is the version seen, so a write made after it,
  // however soon, is a change.
  void wrote(const fs::path& path, const FileStamp& stamp);
  // The watched files whose stamp differs from the one last seen, in the
  // order given to watch; their new stamps are taken as seen.
  std::vector<fs::path> changed();

 private:
  struct Watched {
    fs::path path;
    FileStamp seen;
  };
  // The place of `path` among the files watched, if it is one of them.
  std::optional<std::size_t> placeOf(const fs::path& path) const;

  FileSystem* files_;
  std::vector<Watched> watched_;
};

// The files that windows on `slots` show: those a backup of each slot
// holds (KeptPaths), each once.
std::vector<fs::path> ShownFiles(const Workspace& ws, const std::vector<SlotId>& slots);

// The folders to watch for `files`: a rewrite replaces a file by a rename
// and a game may create one, which only its folder sees. A folder that is
// not there is stood for by the nearest one above it that is. Each once.
std::vector<fs::path> FoldersToWatch(const std::vector<fs::path>& files);

}  // namespace pwedit
