#pragma once
// Where the files are: the working folder, and the lookup of the game's
// paths, which the game writes in any letter case and with either separator.

#include <filesystem>
#include <string>
#include <string_view>

#include "gamedata/file_system.h"

namespace pwedit {

struct GameFolderMemo;

// The folder the program started in, with the file system that writes go
// through. Every operation takes it from its caller; nothing in the library
// looks at the process's current folder.
struct Workspace {
  fs::path folder;
  FileSystem* files = &SystemFileSystem();
  // Where one command keeps the game folder options.dat names, so that it
  // reads that file once however many files it finds (game_folder.h); with
  // none, every lookup reads it afresh, as a program that runs for hours
  // must.
  GameFolderMemo* gameFolder = nullptr;

  // A file of the editor's own (options.dat, alterego.dat, an export), by
  // MatchInFolder.
  Result<fs::path> file(std::string_view name) const;
};

// The rules of a platform's paths that the lookup must know.
enum class PathStyle { Posix, Windows };

#ifdef _WIN32
inline constexpr PathStyle kNativePathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kNativePathStyle = PathStyle::Posix;
#endif

// A path cut where its root ends.
struct PathRoot {
  // A leading separator (two or more count as one): "/", or "\" on Windows;
  // on Windows also "C:\" for a drive and "\\server\share\" for a network
  // folder, kept whole. Empty for a relative path.
  std::string root;
  // The rest, without the separators that follow the root.
  std::string_view rest;
};

PathRoot SplitRoot(std::string_view path, PathStyle style);

// Resolves a path whose parts may be separated by "/" or "\" (a doubled
// separator counts as one): each part is matched against the names that
// exist, without regard to letter case. A part that matches nothing is kept
// as written, and so are the parts after it. A relative path is taken below
// `base`. The root (SplitRoot) is kept as it stands. Fails when a folder on
// the way cannot be listed (`files.listFolder`).
Result<fs::path> ResolvePath(FileSystem& files, std::string_view path, const fs::path& base);

// Resolves `relative` below an existing folder by the same rule.
Result<fs::path> ResolveBelow(FileSystem& files, const fs::path& folder, std::string_view relative);

// The file `name` in `folder`: the existing one whose name matches without
// regard to case, else `name` itself. Fails when the folder cannot be
// listed: the file may be there in another case, and taking it for missing
// would put a second one beside it.
Result<fs::path> MatchInFolder(FileSystem& files, const fs::path& folder, std::string_view name);

// A path made from the game's bytes, and a path's text as those bytes. On
// Windows the standard library reads a narrow name in the system's code page
// but gives it back in UTF-8; both ways go through Windows-1252 there
// (codepage.h), so a name survives the trip and messages stay in one code.
fs::path PathFromBytes(std::string_view bytes);
std::string PathBytes(const fs::path& path);

// True when the two names are equal when ASCII letter case is ignored.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// True when `path` is `folder` or lies below it, letter case aside.
bool IsBelowIgnoringCase(const fs::path& path, const fs::path& folder);

}  // namespace pwedit
