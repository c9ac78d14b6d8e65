#pragma once
// Records of the game's line files as a test writes them: a record is its
// lines, and the bytes of a file are those lines with a chosen line end.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/roster_file.h"

namespace pwtest {

using Lines = std::vector<std::string>;

// Joins lines with `end` after each, so a test can pick CR LF, CR alone, or
// leave the last line open.
inline std::string JoinLines(const Lines& lines, std::string_view end = "\r\n",
                             bool endLast = true) {
  std::string bytes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bytes += lines[i];
    if (endLast || i + 1 < lines.size()) bytes += end;
  }
  return bytes;
}

// The bytes of records, every line followed by `end`. (Not an overload of
// JoinLines: a braced list of two strings would fit both.)
inline std::string JoinRecords(const std::vector<Lines>& records, std::string_view end = "\r\n") {
  std::string bytes;
  for (const Lines& record : records) {
    for (const std::string& line : record) bytes += line + std::string(end);
  }
  return bytes;
}

// The lines of records one after another.
inline Lines Concat(const std::vector<Lines>& records) {
  Lines all;
  for (const Lines& record : records) all.insert(all.end(), record.begin(), record.end());
  return all;
}

// The first lines of a record that the file ends inside.
inline Lines Cut(const Lines& record, std::size_t count) {
  return Lines(record.begin(), record.begin() + count);
}

// The header record of a roster: the field names, one a line.
inline Lines RosterHeader() {
  return Lines(pwedit::kRosterFieldNames.begin(), pwedit::kRosterFieldNames.end());
}

inline pwedit::RosterRecord ToRosterRecord(const Lines& lines) {
  pwedit::RosterRecord record;
  std::copy(lines.begin(), lines.end(), record.lines.begin());
  return record;
}

inline Lines ToLines(const pwedit::RosterRecord& record) {
  return Lines(record.lines.begin(), record.lines.end());
}

}  // namespace pwtest
