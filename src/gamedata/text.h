#pragma once
// How the game's 8-bit text files are read and written: lines, items and
// the number form. Every module reads through LineReader and writes through
// LineWriter, so these rules live in one place.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/result.h"

namespace pwedit {

class OutputFile;

// Which bytes end a line.
enum class LineEnds {
  // The game's rule, for every file of the game and of the editor: CR LF or
  // a CR alone. A lone LF is a byte of its line like any other.
  Game,
  // CR LF, a CR alone or a lone LF: for the system's own text (the mount
  // table), never for a file the editor rewrites.
  AlsoLoneLf,
};

// No line of any file of the game comes near this length; a longer one (a
// file without line ends, a link to an endless device) stops the reading
// as failed, so memory never grows with the input.
inline constexpr std::size_t kMaxLineLength = 16 * 1024 * 1024;

// Reads lines by the rule of `ends`; a last line without an end is still a
// line. Bytes other than line ends come back unchanged. Every file of the
// game is read by ReadFile, which asks for LineEnds::Game.
class LineReader {
 public:
  explicit LineReader(std::istream& in, LineEnds ends = LineEnds::Game) : in_(in), ends_(ends) {}

  bool atEnd() const;
  // Reads the next line into `line`; false at the end of the file.
  bool next(std::string& line) {
    line.clear();
    return takeInBlock(&line) || take(&line);
  }
  // Passes over the next line without keeping its bytes, for a line nobody
  // looks at; false at the end of the file.
  bool skip() { return takeInBlock(nullptr) || take(nullptr); }
  // Passes over the next `count` lines the same way; how many there were
  // before the file ended (or the reading failed).
  std::size_t skip(std::size_t count);
  // Number of lines read so far.
  std::size_t lineCount() const { return count_; }
  // Bytes passed so far: where the next line begins, from where reading
  // started.
  std::uint64_t position() const { return passed_ + pos_; }
  // True when reading failed for a reason other than the end of the file
  // (a device error, a line too long).
  bool failed() const { return failed_ || in_.bad(); }
  // True when reading stopped at a line longer than kMaxLineLength.
  bool tooLong() const { return tooLong_; }
  // Keeps, from here on, the bytes of the lines read, line ends included,
  // until the next call: a rewrite copies an unchanged record as it stands.
  void capture();
  // The bytes of the lines read since capture(), exactly as in the file.
  std::string_view captured();
  // The length of the line read last, and whether a CR LF ended it (as
  // LineWriter ends every line), rather than a CR alone or the file's end.
  std::size_t lastLength() const { return lastLength_; }
  bool lastEndedByCrLf() const { return lastCrLf_; }
  // The bytes of the block not handed out yet, without reading more: a
  // rewrite finds whole records there and copies them as they stand.
  std::string_view buffered() const { return {block_.data() + pos_, size_ - pos_}; }
  // Passes over the first `bytes` of buffered(), which hold `lines` whole
  // lines, each ended by CR LF. Ends a capture.
  void pass(std::size_t bytes, std::size_t lines);

 private:
  // Makes sure a byte is waiting in the block, reading the next block when
  // the last is used up; false at the end of the file or on a failure.
  bool fill() const;
  // Where the next line end by the rule stands in [from, to), or `to`.
  const char* findLineEnd(const char* from, const char* to) const;
  // Moves past the next line, adding its bytes to `line` when there is one.
  bool take(std::string* line);
  // The same for a line the block holds whole, the byte after its CR too,
  // which is nearly every line, without a call per byte or per block: false,
  // having moved nowhere, for any other.
  bool takeInBlock(std::string* line) {
    if (ends_ != LineEnds::Game || pos_ >= size_) return false;
    const char* begin = block_.data() + pos_;
    const std::size_t left = size_ - pos_;
    const void* found = std::memchr(begin, '\r', left);
    if (found == nullptr) return false;
    const char* end = static_cast<const char*>(found);
    const auto length = static_cast<std::size_t>(end - begin);
    if (length + 1 >= left) return false;
    if (line != nullptr) line->append(begin, length);
    lastLength_ = length;
    lastCrLf_ = end[1] == '\n';
    pos_ += length + (lastCrLf_ ? 2 : 1);
    ++count_;
    return true;
  }
  // Passes over up to `count` lines (at least one) eight bytes at a time,
  // as many as end within whole words of the block; how many it passed.
  std::size_t passWords(std::size_t count);
  // Moves past the line from `begin` that the CR at `cr` ends.
  void passedTo(const char* cr, const char* begin);

  std::istream& in_;
  LineEnds ends_;
  std::size_t count_ = 0;
  // The file is read a block at a time; lines are cut out of the block.
  mutable std::vector<char> block_;
  mutable std::size_t size_ = 0;      // bytes of the block that hold the file
  mutable std::uint64_t passed_ = 0;  // bytes of the blocks before it
  mutable std::size_t pos_ = 0;
  mutable bool ended_ = false;
  mutable bool failed_ = false;
  bool tooLong_ = false;
  std::size_t lastLength_ = 0;
  bool lastCrLf_ = false;
  // Where the captured bytes begin in the block, and those of the blocks
  // before it.
  bool capturing_ = false;
  mutable std::size_t captureFrom_ = 0;
  mutable std::string spilled_;
};

// Eight bytes at a time, for the line ends of many short lines: the high
// bit of each byte of the word at `at` that is a CR, and no other bit; and
// the place in its word (0 to 7) of the first CR that such `bits` mark.
inline constexpr std::size_t kWord = sizeof(std::uint64_t);

inline std::uint64_t CrBits(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, kWord);
  constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL;
  const std::uint64_t x = word ^ 0x0d0d0d0d0d0d0d0dULL;  // a zero byte for each CR
  // A byte's high bit comes out set only when none of its bits is.
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

inline std::size_t FirstCr(std::uint64_t bits) {
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<std::size_t>(std::countr_zero(bits)) / 8;
  } else {
    return static_cast<std::size_t>(std::countl_zero(bits)) / 8;
  }
}

// Cuts the next line off `bytes` by the game's rule, as LineReader reads
// it; `crLf` tells whether a CR LF ended it, as LineWriter ends every line.
std::string_view CutLine(std::string_view& bytes, bool& crLf);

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

  // A value typed by the user (or made by the editor): each line end in it
  // (CR LF, CR or LF) is turned into one blank, so it can never split a line
  // of the file.
  void line(std::string_view value);
  void lines(const auto& values) {
    for (const auto& value : values) line(value);
  }
  // A line as it was read from a file, copied through: every byte stays, a
  // lone LF included. A CR, which no line read holds, is turned into a blank
  // (with an LF after it, both together), so that nothing ends a line early.
  void copy(std::string_view readLine);
  void copyLines(const auto& readLines) {
    for (const auto& readLine : readLines) copy(readLine);
  }
  // Bytes that are already a file's content (a file put back from a
  // backup), written exactly as they are.
  void bytes(std::string_view raw);
  // Hands everything buffered to the file.
  Status flush();
  // Bytes written so far, the buffered ones included: where the next line
  // will begin in the file.
  std::uint64_t size() const { return size_; }
  const Status& status() const { return status_; }

 private:
  void append(std::string_view text);

  OutputFile& out_;
  std::string buffer_;
  std::uint64_t size_ = 0;
  Status status_;
};

// A blank: a space or a tab.
bool IsBlank(char c);

// The line from which item reading gives `value` back whole: in double
// quotes when it holds a comma or a blank at either end, which the reading
// would otherwise split or trim. Fails, naming `file`, for a value no line
// can give back (it begins with a double quote, or it needs the quotes and
// holds one). A lone LF stays, as LineWriter::copy keeps it; a typed value
// is made OneLine first.
Result<std::string> ItemLine(const std::filesystem::path& file, std::string_view value);

// A whole line with blanks (spaces and tabs) at both ends removed.
std::string_view TrimBlanks(std::string_view text);

// Makes a typed value one line: each CR LF, CR or LF in it becomes one
// blank, as LineWriter::line writes it.
std::string OneLine(std::string_view value);

// The number form: a blank (or a minus sign) before the digits, a blank after.
std::string NumberForm(long long number);

// Reads a line as a decimal whole number, blanks around it ignored. Anything
// else (an empty line, letters, a fraction) is not a number. For the values
// that must be whole (a feud level, a year); a comparison reads decimals.
std::optional<long long> ParseNumber(std::string_view line);

// Numeric comparison: the line is read as a decimal number, blanks around it
// ignored, with an optional sign and fraction and any count of digits
// (" 3.0 " is 3, "2.5" is at least 1, "99999999999999999999" is a number).
// A line that is no number (letters, an empty line) matches nothing.
// Whether the numeric comparison reads `line` as a number at all.
bool IsNumber(std::string_view line);
bool NumberEquals(std::string_view line, long long number);
bool NumberAtLeast(std::string_view line, long long number);

}  // namespace pwedit
