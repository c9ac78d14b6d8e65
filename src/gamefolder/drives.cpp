#include "gamefolder/drives.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <system_error>

#include "gamedata/paths.h"
#include "gamedata/text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace pwedit {

namespace {

// Kernel and pseudo file systems: nothing a game is installed on.
constexpr std::array<std::string_view, 27> kPseudoFileSystems = {
    "proc",    "sysfs",           "cgroup",      "cgroup2",  "devpts",     "devtmpfs", "mqueue",
    "debugfs", "tracefs",         "securityfs",  "pstore",   "bpf",        "autofs",   "configfs",
    "fusectl", "hugetlbfs",       "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",     "selinuxfs",
    "ramfs",   "fuse.gvfsd-fuse", "fuse.portal", "overlay",  "squashfs",   "nfsd"};

// Mount points below these are the system's own, whatever their type; only
// the user media below /run/media are not (IsUserMedia).
constexpr std::array<std::string_view, 5> kSystemFolders = {"/proc", "/sys", "/dev", "/run",
                                                            "/snap"};

bool IsBelow(std::string_view point, std::string_view folder) {
  return point.size() > folder.size() && point.substr(0, folder.size()) == folder &&
         point[folder.size()] == '/';
}

// Fedora, Arch and openSUSE mount a user's USB disks below
// /run/media/<user>/; the user's folder itself is no disk.
bool IsUserMedia(std::string_view point) {
  constexpr std::string_view kMedia = "/run/media";
  if (!IsBelow(point, kMedia)) return false;
  const std::string_view rest = point.substr(kMedia.size() + 1);
  const std::size_t slash = rest.find('/');
  return slash != std::string_view::npos && slash > 0 && slash + 1 < rest.size();
}

bool IsSystemFolder(std::string_view point) {
  if (IsUserMedia(point)) return false;
  return std::any_of(kSystemFolders.begin(), kSystemFolders.end(), [&](std::string_view folder) {
    return point == folder || IsBelow(point, folder);
  });
}

// The kernel writes a blank, a tab, a line end and a backslash in a mount
// point as \040, \011, \012 and \134.
std::string DecodeOctal(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const bool escape = field[i] == '\\' && i + 3 < field.size() &&
                        std::all_of(field.begin() + i + 1, field.begin() + i + 4,
                                    [](char c) { return c >= '0' && c <= '7'; }) &&
                        field[i + 1] <= '3';
    if (escape) {
      out.push_back(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0')));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

#ifndef _WIN32
bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}
#endif

bool SamePart(const fs::path& a, const fs::path& b) {
#ifdef _WIN32
  return SameNameIgnoringCase(PathBytes(a), PathBytes(b));
#else
  return a == b;
#endif
}

// True when `folder` is `drive` or lies below it, part by part.
bool IsWithin(const fs::path& folder, const fs::path& drive) {
  auto f = folder.begin();
  for (const fs::path& part : drive) {
    if (part.empty()) continue;
    if (f == folder.end() || !SamePart(*f, part)) return false;
    ++f;
  }
  return true;
}

}  // namespace

std::vector<std::string> DrivesFromMounts(std::string_view mounts) {
  std::vector<std::string> drives{"/"};
  std::istringstream in{std::string(mounts)};
  LineReader lines(in, LineEnds::AlsoLoneLf);
  std::string line;
  while (lines.next(line)) {
    std::istringstream fields(line);
    std::string device, point, type;
    if (!(fields >> device >> point >> type)) continue;
    point = DecodeOctal(point);
    const bool pseudo = std::find(kPseudoFileSystems.begin(), kPseudoFileSystems.end(), type) !=
                        kPseudoFileSystems.end();
    if (pseudo || point.empty() || point.front() != '/' || IsSystemFolder(point)) continue;
    if (std::find(drives.begin(), drives.end(), point) == drives.end()) drives.push_back(point);
  }
  std::sort(drives.begin() + 1, drives.end());
  return drives;
}

std::vector<std::string> ListDrives() {
  std::vector<std::string> drives;
#if defined(_WIN32)
  const DWORD mask = GetLogicalDrives();
  for (int letter = 0; letter < 26; ++letter) {
    if (mask & (1u << letter))
      drives.push_back(std::string(1, static_cast<char>('A' + letter)) + ":\\");
  }
#elif defined(__APPLE__)
  drives.push_back("/");
  std::error_code ec;
  for (fs::directory_iterator it("/Volumes", ec), end; !ec && it != end; it.increment(ec)) {
    if (IsDirectory(it->path().string())) drives.push_back(it->path().string());
  }
  std::sort(drives.begin() + 1, drives.end());
#else
  std::ifstream in("/proc/self/mounts", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file can be mounted over a file (as containers do with /etc/hosts): no drive.
  for (std::string& point : DrivesFromMounts(text.str())) {
    if (point == "/" || IsDirectory(point)) drives.push_back(std::move(point));
  }
#endif
  return drives;
}

std::string DriveOf(const std::vector<std::string>& drives, const std::string& folder) {
  std::string best;
  for (const std::string& drive : drives) {
    if (drive.size() > best.size() && IsWithin(PathFromBytes(folder), PathFromBytes(drive)))
      best = drive;
  }
  // A network folder's drive is its \\server\share\, kept whole.
  return best.empty() ? SplitRoot(folder, kNativePathStyle).root : best;
}

}  // namespace pwedit
