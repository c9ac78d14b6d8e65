/*
 * Turns path text with either separator and in any letter case into paths spelt as on disk. The
 * text is cut into a root and its parts, and each part is looked up in the folder reached so far,
 * so one lookup's result is the folder of the next. A name that is not found is no failure and
 * stays as written, while a folder that cannot be listed ends the whole resolution. Nothing is
 * remembered between calls, so each one sees the disk as it then is.
 */
#include "gamedata/paths.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

#include "gamedata/codepage.h"

namespace pwedit {

namespace {

// Only A to Z are folded, whatever the locale; an accented letter matches only its own byte.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The parts are views into `path`, whose bytes must outlive them.
std::vector<std::string_view> SplitParts(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one step past the end so that the last part is taken too. Empty parts are dropped:
  // "a//b\" gives "a" and "b".
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || IsSeparator(path[i])) {
      if (i > start) parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  // Looks at a link itself, so one whose target is gone still counts as there. An error counts as
  // not there, which sends the caller on to the listing.
  return fs::exists(fs::symlink_status(path, ec));
}

// The name under which `name` stands in `folder`, letter case aside, or
// nothing when no such name is there.
Result<std::optional<fs::path>> FindInFolder(FileSystem& files, const fs::path& folder,
                                             std::string_view name) {
  const fs::path exact = folder / PathFromBytes(name);
  // A Windows file system finds any letter case, so that the name exists
  // says nothing of how it is spelt on disk: only the listing does.
  if (kNativePathStyle == PathStyle::Posix && Exists(exact)) return std::optional(exact);
  PW_ASSIGN(std::vector<fs::path> names, files.listFolder(folder));
  std::vector<fs::path> matches;
  for (fs::path& candidate : names) {
    const std::string candidateName = PathBytes(candidate);
    // An exact spelling wins at once, even when names differing in case came before it.
    if (candidateName == name) return std::optional(folder / candidate);
    if (SameNameIgnoringCase(candidateName, name)) matches.push_back(std::move(candidate));
  }
  if (matches.empty()) return std::optional<fs::path>();
  // Two names that differ only in case: take the same one every time.
  std::sort(matches.begin(), matches.end());
  return std::optional(folder / matches.front());
}

Result<fs::path> Walk(FileSystem& files, fs::path current,
                      const std::vector<std::string_view>& parts) {
  // Turns false at the first part not found; the later parts are then joined without a lookup.
  // With only "Background" on disk, "background/New/x" gives "Background/New/x".
  bool matching = true;
  for (std::string_view part : parts) {
    if (matching && part != "." && part != "..") {
      PW_ASSIGN(const std::optional<fs::path> found, FindInFolder(files, current, part));
      matching = found.has_value();
      current = found ? *found : current / PathFromBytes(part);
    } else {
      // "." and ".." also come here, joined as they stand, and matching goes on after them.
      current /= PathFromBytes(part);
    }
  }
  return current;
}

}  // namespace

Result<fs::path> Workspace::file(std::string_view name) const {
  return MatchInFolder(*files, folder, name);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of `b` as `a` has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldCase(x) == FoldCase(y);
         });
}

bool IsBelowIgnoringCase(const fs::path& path, const fs::path& folder) {
  auto part = path.begin();
  for (const fs::path& name : folder) {
    // A folder written with a trailing separator ends in an empty name, which must not count as a
    // part.
    if (name.empty()) continue;
    // Whole names are compared, so "/games/saves2" is not below "/games/saves".
    if (part == path.end() || !SameNameIgnoringCase(part->string(), name.string())) return false;
    ++part;
  }
  return true;
}

Result<fs::path> MatchInFolder(FileSystem& files, const fs::path& folder, std::string_view name) {
  PW_ASSIGN(const std::optional<fs::path> found, FindInFolder(files, folder, name));
  return found ? *found : folder / PathFromBytes(name);
}

fs::path PathFromBytes(std::string_view bytes) {
#ifdef _WIN32
  const std::string utf8 = BytesToUtf8(bytes);
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
#else
  return fs::path(std::string(bytes));
#endif
}

std::string PathBytes(const fs::path& path) {
#ifdef _WIN32
  const std::u8string utf8 = path.u8string();
  return Utf8ToBytesOrQuestionMarks(std::string(utf8.begin(), utf8.end()));
#else
  return path.string();
#endif
}

// `rest` is a view into `path`, which must outlive the result.
PathRoot SplitRoot(std::string_view path, PathStyle style) {
  const auto afterSeparators = [&](std::size_t from) {
    while (from < path.size() && IsSeparator(path[from])) ++from;
    return path.substr(from);
  };
  const auto partEnd = [&](std::size_t from) {
    while (from < path.size() && !IsSeparator(path[from])) ++from;
    return from;
  };
  const bool windows = style == PathStyle::Windows;
  // \\server\share on Windows: exactly two separators, then the server's name.
  if (windows && path.size() > 2 && IsSeparator(path[0]) && IsSeparator(path[1]) &&
      !IsSeparator(path[2])) {
    const std::size_t serverEnd = partEnd(2);
    std::string root = "\\\\" + std::string(path.substr(2, serverEnd - 2)) + "\\";
    const std::string_view afterServer = afterSeparators(serverEnd);
    // The share's offset, from the length left: in "\\srv\share\a", 13 characters less the 7 of
    // "share\a" is 6.
    const std::size_t shareStart = path.size() - afterServer.size();
    if (afterServer.empty()) return {root, afterServer};
    const std::size_t shareEnd = partEnd(shareStart);
    root += std::string(path.substr(shareStart, shareEnd - shareStart)) + "\\";
    return {root, afterSeparators(shareEnd)};
  }
  const std::string separator = windows ? "\\" : "/";
  if (!path.empty() && IsSeparator(path.front())) return {separator, afterSeparators(0)};
  // A drive such as C: stands as it is.
  const std::size_t firstEnd = partEnd(0);
  // The first part must be just the two characters, so "C:" and "C:/x" both get the root "C:\",
  // while "C:x" gets none.
  if (windows && firstEnd == 2 && path[1] == ':') {
    return {std::string(path.substr(0, 2)) + separator, afterSeparators(2)};
  }
  return {"", path};
}

Result<fs::path> ResolvePath(FileSystem& files, std::string_view path, const fs::path& base) {
  const PathRoot split = SplitRoot(path, kNativePathStyle);
  // `base` plays no part when there is a root. An empty path gives `base` itself.
  return Walk(files, split.root.empty() ? base : PathFromBytes(split.root), SplitParts(split.rest));
}

Result<fs::path> ResolveBelow(FileSystem& files, const fs::path& folder,
                              std::string_view relative) {
  // No root is split off here, so leading separators are dropped and "/a" means "a" below
  // `folder`.
  return Walk(files, folder, SplitParts(relative));
}

}  // namespace pwedit
