#include "gamedata/records.h"

namespace pwedit {

bool RecordReader::next(Record& record) {
  record.resize(size_);
  for (std::size_t i = 0; i < size_; ++i) {
    if (!lines_.next(record[i])) {
      tail_.assign(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(i));
      return false;
    }
  }
  return true;
}

Status ReadRecordFile(const std::filesystem::path& file, std::size_t recordSize,
                      const RecordVisit& visit, WhenMissing missing) {
  return ReadFile(
      file,
      [&](LineReader& lines) {
        RecordReader records(lines, recordSize);
        Record record;
        while (records.next(record)) {
          if (!visit(record)) break;
        }
        return Ok();
      },
      missing);
}

void CopyRest(RecordReader& records, LineWriter& out) {
  Record record;
  while (records.next(record)) out.lines(record);
  out.lines(records.tail());
}

Status CopyBeforeAppend(RecordReader& records, LineWriter& out, const std::filesystem::path& file) {
  CopyRest(records, out);
  if (records.tail().empty()) return Ok();
  return Fail(file.string() + ": ends inside a record (" + std::to_string(records.tail().size()) +
              " lines left over); nothing can be added until it is repaired");
}

}  // namespace pwedit
