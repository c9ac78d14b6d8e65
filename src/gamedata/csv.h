#pragma once
// Comma-separated values as RFC 4180 has them, the form spreadsheets read
// and write: fields separated by commas, records ended by CR LF, a field in
// double quotes (a quote in it doubled) where it holds a comma, a quote or
// a line end, or blanks at either end that a spreadsheet might trim.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/result.h"

namespace pwedit {

// The byte-order mark of UTF-8, which tells a spreadsheet the encoding.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// One record's fields as a line of the file, without its line end.
std::string CsvLine(const std::vector<std::string>& fields);

// A record read back, and the line of the file it begins on (from 1).
struct CsvRecord {
  std::size_t line = 0;
  std::vector<std::string> fields;
};

// Reads the records of `text` one at a time, a byte-order mark before them
// or not. CR LF, LF or CR alone end a record; inside double quotes they are
// the field's own, as they stand. An empty last line ends nothing. Refuses
// a quote that is never closed and text after a closing quote, naming the
// line. A reader holds only its place, so a large text is read record by
// record, and a record passed over is read again from the place it began.
class CsvReader {
 public:
  struct Place {
    std::size_t at = 0;
    std::size_t line = 1;
  };
  explicit CsvReader(std::string_view text);
  bool done() const { return place_.at >= text_.size(); }
  Place place() const { return place_; }
  void seek(Place place) { place_ = place; }
  // The next record into `record` (its strings reused).
  Status next(CsvRecord& record);

 private:
  std::size_t lineEnd(std::size_t i) const;
  Status field(std::string& into);

  std::string_view text_;
  Place place_;
};

// Every record of `text`, as CsvReader reads them.
Result<std::vector<CsvRecord>> ReadCsv(std::string_view text);

}  // namespace pwedit
