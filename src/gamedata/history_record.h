#pragma once
// The record an entry of the history keeps beside its files (`entry`): its
// slot, time and label, the versions of the live files as they were kept,
// which stored files it holds, and a last line that tells a whole record
// from a cut one. `after` holds the versions once the change was made.

#include <optional>
#include <string>
#include <string_view>

#include "gamedata/history_store.h"

namespace pwedit {

inline constexpr std::string_view kEntryRecord = "entry";
inline constexpr std::string_view kAfterRecord = "after";

// A rewrite within one tick of a coarse clock (two seconds on FAT) may keep
// a file's time: only a file written this long before an entry was taken is
// told unchanged by its version.
inline constexpr std::int64_t kTrustedAfter = 2 * kTicksPerSecond;

std::string EntryText(const HistoryEntry& entry);
// The entry the text describes; nothing when it is not a whole record.
std::optional<HistoryEntry> ParseEntry(std::string_view text);

std::string AfterText(const std::map<std::string, FileVersion>& versions);
std::optional<std::map<std::string, FileVersion>> ParseAfter(std::string_view text);

// True when the live file at `version` is the very file `entry` kept as
// `stored`: of the same version, written well before the entry was taken.
bool KeptUnchanged(const HistoryEntry& entry, const std::string& stored,
                   const std::optional<FileVersion>& version);

// The bytes of a small file of the history (at most 64 KiB), read without
// following links; nothing when it is not there.
Result<std::optional<std::string>> SmallFile(FileSystem& files, const fs::path& path);

}  // namespace pwedit
