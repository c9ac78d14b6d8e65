/*
 * Writes a backup record as text, reads it back, and judges by it whether a file is still the one
 * recorded. The text is a "taken" line, one "file" line for each file and a closing "end". Reading
 * is all or nothing: a missing, unreadable or malformed record gives nothing instead of a partial
 * one.
 */
#include "gamedata/backup_record.h"

#include <memory>
#include <sstream>

namespace pwedit {

namespace {

constexpr std::string_view kEnd = "end";
// Bigger than any record of a slot's files.
constexpr std::size_t kMostBytes = 64 * 1024;

Result<std::string> SmallFileBytes(FileSystem& files, const fs::path& path) {
  PW_ASSIGN(std::unique_ptr<InputFile> in, files.openForReading(path));
  if (!in) return std::string();
  std::string bytes(kMostBytes, '\0');
  std::size_t got = 0;
  // A read may return fewer bytes than asked for, so the loop goes on until the end of the file or
  // a full buffer.
  while (got < bytes.size()) {
    PW_ASSIGN(const std::size_t n, in->read(bytes.data() + got, bytes.size() - got));
    if (n == 0) break;
    got += n;
  }
  bytes.resize(got);
  return bytes;
}

std::optional<BackupRecord> Parse(const std::string& text) {
  std::istringstream lines(text);
  BackupRecord record;
  std::string word;
  if (!(lines >> word >> record.taken) || word != "taken") return std::nullopt;
  while (lines >> word) {
    // Only an "end" line that closes the text completes the record, so a text cut off earlier is
    // refused.
    if (word == kEnd)
      return lines.get() == '\n' && lines.peek() == EOF ? std::optional<BackupRecord>(record)
                                                        : std::nullopt;
    FileVersion version;
    std::string stored;
    // Exactly one space is taken before the name and the rest of the line is the name, so spaces
    // within it survive.
    if (word != "file" ||
        !(lines >> version.size >> version.modified >> version.number >> version.device) ||
        lines.get() != ' ' || !std::getline(lines, stored) || stored.empty()) {
      return std::nullopt;
    }
    record.files[stored] = version;
  }
  return std::nullopt;
}

}  // namespace

bool BackupRecord::unchanged(const std::string& stored,
                             const std::optional<FileVersion>& version) const {
  const auto known = files.find(stored);
  if (!version || known == files.end() || known->second != *version) return false;
  // In unsigned ticks, so that no time read from a record overflows.
  return version->modified < taken &&
         static_cast<std::uint64_t>(taken) - static_cast<std::uint64_t>(version->modified) >=
             static_cast<std::uint64_t>(kTrustedAfter);
}

std::string RecordText(const BackupRecord& record) {
  std::ostringstream text;
  text << "taken " << record.taken << '\n';
  for (const auto& [stored, v] : record.files) {
    text << "file " << v.size << ' ' << v.modified << ' ' << v.number << ' ' << v.device << ' '
         << stored << '\n';
  }
  text << kEnd << '\n';
  return text.str();
}

std::optional<BackupRecord> ReadBackupRecord(FileSystem& files, const fs::path& folder) {
  const auto text = SmallFileBytes(files, folder / std::string(kBackupRecord));
  if (!text) return std::nullopt;
  return Parse(*text);
}

}  // namespace pwedit
