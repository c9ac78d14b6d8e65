#pragma once
// What a backup records of the live files it was made from: the version of
// each (FileVersion) as it was taken, and the moment, on the file system's
// own clock, before any was looked at. A later backup that finds a file of
// the very same version, written well before that moment, knows it
// unchanged without reading a byte of it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/file_system.h"

namespace pwedit {

// The record's name in the backup folder, beside the files it describes.
inline constexpr std::string_view kBackupRecord = ".pwedit-versions";

// A rewrite within one tick of a coarse clock (two seconds on FAT) may keep
// a file's time: only a file written this long before the record was taken
// is told by its version.
inline constexpr std::int64_t kTrustedAfter = 2 * kTicksPerSecond;

struct BackupRecord {
  std::int64_t taken = 0;                    // in the ticks of FileVersion::modified
  std::map<std::string, FileVersion> files;  // by their names below the backup folder

  // True when the file stored as `stored` was taken at `version`, written
  // well before the record was taken.
  bool unchanged(const std::string& stored, const std::optional<FileVersion>& version) const;
};

// The record as it is stored: a line of the moment, a line per file, and
// a last line that tells a whole record from a cut one.
std::string RecordText(const BackupRecord& record);

// The record stored in `folder`; nothing when there is none, or it is not
// whole, and then nothing in the folder is told by its version.
std::optional<BackupRecord> ReadBackupRecord(FileSystem& files, const fs::path& folder);

}  // namespace pwedit
