#pragma once
// How the game's 8-bit text files are read and written: lines, items and
// the number form. Every module reads through LineReader and writes through
// LineWriter, so these rules live in one place.

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/result.h"

namespace pwedit {

class OutputFile;

// Reads lines ended by CR LF, a lone CR or a lone LF; a last line without an
// end is still a line. Bytes other than line ends come back unchanged.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in) {}

  bool atEnd() const;
  // Reads the next line into `line`; false at the end of the file.
  bool next(std::string& line);
  // Number of lines read so far.
  std::size_t lineCount() const { return count_; }
  // True when reading failed for a reason other than the end of the file
  // (a folder in a file's place, a device error).
  bool failed() const { return failed_ || in_.bad(); }

 private:
  int readByte();
  int peekByte() const;

  std::istream& in_;
  std::size_t count_ = 0;
  mutable bool failed_ = false;
};

// Reads comma-separated items over the lines of a LineReader.
class ItemReader {
 public:
  explicit ItemReader(LineReader& lines) : lines_(lines) {}

  // Reads the next item; false when the file is at its end.
  bool next(std::string& item);

 private:
  LineReader& lines_;
  std::string line_;
  std::size_t pos_ = 0;
  bool inLine_ = false;
};

// Writes each value as one line ended by CR LF. A write error is kept and
// later writes are skipped; status() reports the first error.
class LineWriter {
 public:
  explicit LineWriter(OutputFile& out) : out_(out) {}
  ~LineWriter() = default;
  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

  // A value holding a line end is written with each line end (CR LF, CR or
  // LF) turned into one blank, so it can never split a line of the file.
  void line(std::string_view value);
  void lines(const auto& values) {
    for (const auto& value : values) line(value);
  }
  // Hands everything buffered to the file.
  Status flush();
  const Status& status() const { return status_; }

 private:
  OutputFile& out_;
  std::string buffer_;
  Status status_;
};

// A blank: a space or a tab.
bool IsBlank(char c);

// The line from which item reading gives `value` back whole: in double
// quotes when it holds a comma or a blank at either end, which the reading
// would otherwise split or trim. Fails, naming `file`, for a value no line
// can give back (it begins with a double quote, or it needs the quotes and
// holds one).
Result<std::string> ItemLine(const std::filesystem::path& file, std::string_view value);

// A whole line with blanks (spaces and tabs) at both ends removed.
std::string_view TrimBlanks(std::string_view text);

// Turns each line end inside `value` into one blank.
std::string OneLine(std::string_view value);

// The number form: a blank (or a minus sign) before the digits, a blank after.
std::string NumberForm(long long number);

// Reads a line as a decimal whole number, blanks around it ignored. Anything
// else (an empty line, letters, a fraction) is not a number.
std::optional<long long> ParseNumber(std::string_view line);

// Numeric comparison: true only when the line is a number equal to `number`.
bool NumberEquals(std::string_view line, long long number);

}  // namespace pwedit
