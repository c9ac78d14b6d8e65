#pragma once
// What the desktop program remembers of the files its windows show, so that
// it can tell a change made outside it (the game, a text editor) from none:
// each file's stamp as last seen. The stamp is the file's length and a hash
// of its bytes rather than its modification time: a rewrite of the same
// length within one tick of a coarse clock (two seconds on FAT, a network
// share's second) keeps the time, and the files are small and looked at only
// after the system said that something changed.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "gamedata/file_system.h"
#include "gamedata/game_folder.h"

namespace pwedit {

namespace fs = std::filesystem;

struct FileStamp {
  enum class State { Missing, Read, Unreadable };
  State state = State::Missing;
  std::uintmax_t size = 0;
  std::uint64_t hash = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of `path` now, read through `files`.
FileStamp StampOf(FileSystem& files, const fs::path& path);

class FileStamps {
 public:
  explicit FileStamps(FileSystem& files) : files_(&files) {}

  // Looks at exactly `paths` from now on: a file newly given has its stamp
  // now taken as seen, one given before keeps the stamp last seen, so that
  // a change not yet said stays to be said. A path is the same file in
  // another letter case, as every read finds it.
  void watch(const std::vector<fs::path>& paths);
  // Every watched file's stamp now taken as seen: after a change the
  // program made itself.
  void takeAsSeen();
  // The watched files whose stamp differs from the one last seen, in the
  // order given to watch; their new stamps are taken as seen.
  std::vector<fs::path> changed();

 private:
  struct Watched {
    fs::path path;
    FileStamp seen;
  };
  FileSystem* files_;
  std::vector<Watched> watched_;
};

// The files that windows on `slots` show: those a backup of each slot
// holds (BackedUpPaths), each once.
std::vector<fs::path> ShownFiles(const Workspace& ws, const std::vector<SlotId>& slots);

// The folders to watch for `files`: a rewrite replaces a file by a rename
// and a game may create one, which only its folder sees. A folder that is
// not there is stood for by the nearest one above it that is. Each once.
std::vector<fs::path> FoldersToWatch(const std::vector<fs::path>& files);

}  // namespace pwedit
