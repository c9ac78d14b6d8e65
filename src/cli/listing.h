#pragma once
// What a command shows, as text or as one JSON document (--json).
//
// A listing is printed as it is read, a row at a time: the rows gather in
// a buffer that goes to the output in large writes, where two insertions
// into the stream for every line would cost more than reading it. In text
// a row is its values, bytes unchanged, between the columns' separator; in
// JSON the listing is an array of objects, one per row, each value under
// its column's name (the field's name in the record layout), as a string
// turned from the file's Windows-1252 into UTF-8 (json_text.h).

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pwedit::cli {

enum class Format { Text, Json };

struct Column {
  std::string name;
  std::string textAfter = {};   // printed after the value in text (" bytes")
  std::string textBefore = {};  // printed before it ("damaged: ")
  bool textWhenEmpty = true;    // an empty value printed, separator and all
};

struct Columns {
  std::vector<Column> columns;
  std::string separator = "\t";  // between two values in text
};

class Listing {
 public:
  Listing(std::ostream& out, Format format, Columns columns)
      : out_(out), format_(format), columns_(std::move(columns)) {}
  ~Listing() { finish(); }
  Listing(const Listing&) = delete;
  Listing& operator=(const Listing&) = delete;

  // A row of one value: a wrestler's name, a line.
  void line(std::string_view text) { row({text}); }
  // A row of a value for each column.
  void row(std::initializer_list<std::string_view> values);
  // Hands what is gathered to the output: before anything else is printed.
  void flush();
  // Ends the listing (the JSON array), and flushes it.
  void finish();
  // Ends a listing that failed: one that listed nothing prints nothing,
  // not even an empty JSON array.
  void finishFailed() {
    if (!begun_) finished_ = true;
    finish();
  }

 private:
  static constexpr std::size_t kFlushSize = 64 * 1024;

  std::ostream& out_;
  Format format_;
  Columns columns_;
  std::string buffer_;
  bool begun_ = false;
  bool finished_ = false;
};

// One record shown whole: each value with its field's name. In text each
// value is a line of its own, or "NAME=VALUE" with `assignments`; in JSON
// an object.
struct RecordText {
  bool assignments = false;
};
void ShowRecord(std::ostream& out, Format format, const std::vector<std::string_view>& names,
                const std::vector<std::string_view>& values, RecordText text = {});

}  // namespace pwedit::cli
