#pragma once
// Files made of fixed-size records (19 lines in the roster, 16 in the
// background rosters). A file may end inside a record: those last lines are
// the tail, which no listing shows and every rewrite keeps.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/read_file.h"
#include "gamedata/result.h"
#include "gamedata/text.h"

namespace pwedit {

using Record = std::vector<std::string>;

class RecordReader {
 public:
  RecordReader(LineReader& lines, std::size_t recordSize) : lines_(lines), size_(recordSize) {}

  // Reads the next whole record; false at the end of the file, with any
  // lines of an incomplete last record left in tail().
  bool next(Record& record);
  const std::vector<std::string>& tail() const { return tail_; }

 private:
  LineReader& lines_;
  std::size_t size_;
  std::vector<std::string> tail_;
};

// Hands the whole records of `file` to `visit` in order, until it returns
// false. The lines of an incomplete last record are no record and are not
// visited.
using RecordVisit = std::function<bool(const Record& record)>;
Status ReadRecordFile(const std::filesystem::path& file, std::size_t recordSize,
                      const RecordVisit& visit, WhenMissing missing);

// Copies every further record and the tail unchanged.
void CopyRest(RecordReader& records, LineWriter& out);

// Copies every further record before something is added at the end. A file
// that ends inside a record is refused: what is added would be read out of
// step with the records, and so would everything after it.
Status CopyBeforeAppend(RecordReader& records, LineWriter& out, const std::filesystem::path& file);

}  // namespace pwedit
