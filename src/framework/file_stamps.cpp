/*
 * Tells which watched files changed between two looks, by comparing stamps of state, time, size
 * and sometimes a hash of the bytes. FileStamps keeps the last stamp of each path; changed() takes
 * new ones, reports the differences and stores them as the next starting point. The functions at
 * the end work out which files of the slots to watch and which existing folders hold them.
 */
#include "framework/file_stamps.h"

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>

#include "gamedata/history_store.h"

namespace pwedit {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// FNV-1a, 64 bits: enough to tell one version of a file from the next.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
constexpr std::uint64_t kHashPrime = 1099511628211ull;

// The hash carries over from call to call, so the result does not depend on how the reads split
// the file.
void AddToHash(std::uint64_t& hash, std::string_view bytes) {
  for (const char c : bytes) {
    // Without the cast a byte of 128 or more could be sign-extended and flip the upper bits too.
    hash ^= static_cast<unsigned char>(c);
    hash *= kHashPrime;
  }
}

void AddOnce(std::vector<fs::path>& paths, const fs::path& path) {
  if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
}

// The hash of the bytes of `path`, or nothing when they cannot be read.
std::optional<std::uint64_t> HashOf(FileSystem& files, const fs::path& path, std::uintmax_t& size) {
  auto opened = files.openForReading(path);
  if (!opened || !*opened) return std::nullopt;
  const std::unique_ptr<InputFile> in = std::move(*opened);
  std::uint64_t hash = kHashStart;
  std::string chunk(kChunk, '\0');
  size = 0;
  for (;;) {
    const auto n = in->read(chunk.data(), chunk.size());
    if (!n) return std::nullopt;
    // A read of no bytes is the end of the file; an empty file thus gives the start value, not
    // nothing.
    if (*n == 0) return hash;
    size += *n;
    AddToHash(hash, std::string_view(chunk.data(), *n));
  }
}

}  // namespace

// The time is looked at before the bytes are read: a write while they are
// read gives a later time, and so another look the next time.
FileStamp StampOf(FileSystem& files, const fs::path& path, const FileStamp* before) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return {};
  FileStamp stamp;
  // Holds until time, type and size have all been read, so each early return below reports a file
  // that is there but cannot be read.
  stamp.state = FileStamp::State::Unreadable;
  stamp.taken = fs::file_time_type::clock::now();
  stamp.written = fs::last_write_time(path, ec);
  if (ec || !fs::is_regular_file(status)) return stamp;
  stamp.size = fs::file_size(path, ec);
  if (ec) return stamp;
  stamp.state = FileStamp::State::Found;
  // A hash in the earlier stamp can only be compared with another hash, so one is taken now even
  // if the last write is no longer recent.
  const bool toldByHash = before && before->hash && before->soonAfterWrite();
  if (!stamp.soonAfterWrite() && !toldByHash) return stamp;
  // The size becomes the count of bytes hashed, so the two belong to the same read.
  stamp.hash = HashOf(files, path, stamp.size);
  if (!stamp.hash) stamp.state = FileStamp::State::Unreadable;
  return stamp;
}

void FileStamps::watch(const std::vector<fs::path>& paths) {
  std::vector<Watched> watched;
  for (const fs::path& path : paths) {
    const std::optional<std::size_t> known = placeOf(path);
    // A path already watched keeps its old stamp; a fresh one would swallow a change that
    // changed() has not reported yet.
    watched.push_back({path, known ? watched_[*known].seen : StampOf(*files_, path)});
  }
  watched_ = std::move(watched);
}

bool FileStamps::watches(const fs::path& path) const { return placeOf(path).has_value(); }

void FileStamps::wrote(const fs::path& path, const FileStamp& stamp) {
  // Storing the stamp of the window's own write keeps changed() from reporting it. A path not
  // watched is ignored.
  if (const std::optional<std::size_t> known = placeOf(path)) watched_[*known].seen = stamp;
}

std::optional<std::size_t> FileStamps::placeOf(const fs::path& path) const {
  for (std::size_t place = 0; place < watched_.size(); ++place) {
    if (SameNameIgnoringCase(watched_[place].path.generic_string(), path.generic_string())) {
      return place;
    }
  }
  return std::nullopt;
}

std::vector<fs::path> FileStamps::changed() {
  std::vector<fs::path> changed;
  for (Watched& file : watched_) {
    const FileStamp now = StampOf(*files_, file.path, &file.seen);
    if (!now.sameFile(file.seen)) changed.push_back(file.path);
    // Stored whether or not it differed, so each change is reported once.
    file.seen = now;
  }
  return changed;
}

std::vector<fs::path> ShownFiles(const Workspace& ws, const std::vector<SlotId>& slots) {
  std::vector<fs::path> files;
  for (const SlotId slot : slots) {
    for (const fs::path& path : KeptPaths(ws, slot)) AddOnce(files, path);
  }
  return files;
}

std::vector<fs::path> FoldersToWatch(const std::vector<fs::path>& files) {
  std::vector<fs::path> folders;
  for (const fs::path& file : files) {
    fs::path folder = file.parent_path();
    std::error_code ec;
    // Climbs to the nearest folder that exists: for /a/b/c.txt with only /a present, /a is
    // watched. The climb stops at the root, and a path with no existing folder adds nothing.
    while (!fs::is_directory(folder, ec) && folder.has_relative_path()) {
      folder = folder.parent_path();
    }
    if (fs::is_directory(folder, ec)) AddOnce(folders, folder);
  }
  return folders;
}

}  // namespace pwedit
