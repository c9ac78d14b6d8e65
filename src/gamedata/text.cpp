#include "gamedata/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <streambuf>

#include "gamedata/file_system.h"
#include "gamedata/paths.h"

namespace pwedit {

namespace {

constexpr std::size_t kFlushSize = 64 * 1024;
constexpr std::size_t kBlockSize = 64 * 1024;
// A line the block holds whole is never too long.
static_assert(kBlockSize <= kMaxLineLength);

// `value` with each line end by the rule of `ends` turned into one blank.
std::string BlanksForLineEnds(std::string_view value, LineEnds ends) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\r' || (c == '\n' && ends == LineEnds::AlsoLoneLf)) {
      if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Whether `value` holds a CR or an LF, in one pass without a branch per
// byte, which the compiler turns into a vector scan.
bool HoldsLineEnd(std::string_view value) {
  bool found = false;
  for (const char c : value) found |= (c == '\r') | (c == '\n');
  return found;
}

// The first CR in [from, to), or `to`.
const char* FindCr(const char* from, const char* to) {
  const void* cr = std::memchr(from, '\r', static_cast<std::size_t>(to - from));
  return cr == nullptr ? to : static_cast<const char*>(cr);
}

// How many CRs `bits` marks: a byte each, summed by one multiplication
// (a count of bits would be a call on machines without an instruction for it).
std::size_t CountCrs(std::uint64_t bits) {
  return static_cast<std::size_t>(((bits >> 7) * 0x0101010101010101ULL) >> 56);
}

// The place in its word (0 to 7) of the last CR that `bits` marks.
std::size_t LastCr(std::uint64_t bits) {
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<std::size_t>(63 - std::countl_zero(bits)) / 8;
  } else {
    return kWord - 1 - static_cast<std::size_t>(std::countr_zero(bits)) / 8;
  }
}

// Where the line after the one that `cr` ends begins: past an LF that
// makes the end a CR LF. The byte after `cr` must be in the block.
const char* AfterLineEnd(const char* cr) { return cr + (cr[1] == '\n' ? 2 : 1); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// A line read as a decimal number: its sign and its digits before and after
// the point, without the zeros that change nothing. Held as digits, so that
// any count of them compares exactly.
struct Decimal {
  bool negative = false;
  std::string_view whole;     // no leading zeros
  std::string_view fraction;  // no trailing zeros
  bool isZero() const { return whole.empty() && fraction.empty(); }
};

std::optional<Decimal> ReadDecimal(std::string_view line) {
  std::string_view text = TrimBlanks(line);
  Decimal number;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    number.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  number.whole = text.substr(0, point);
  if (point != std::string_view::npos) number.fraction = text.substr(point + 1);
  if (number.whole.empty() && number.fraction.empty()) return std::nullopt;
  if (!AllDigits(number.whole) || !AllDigits(number.fraction)) return std::nullopt;
  while (!number.whole.empty() && number.whole.front() == '0') number.whole.remove_prefix(1);
  while (!number.fraction.empty() && number.fraction.back() == '0') {
    number.fraction.remove_suffix(1);
  }
  return number;
}

int SignOf(int comparison) { return (comparison > 0) - (comparison < 0); }

// -1, 0 or 1 as `decimal` is below, equal to or above `number`.
int Compare(const Decimal& decimal, long long number) {
  const int decimalSign = decimal.isZero() ? 0 : (decimal.negative ? -1 : 1);
  const int numberSign = (number > 0) - (number < 0);
  if (decimalSign != numberSign) return decimalSign < numberSign ? -1 : 1;
  if (decimalSign == 0) return 0;
  // The same sign: compare the sizes, then turn the answer round for a
  // negative pair.
  const auto size = number < 0 ? 0ULL - static_cast<unsigned long long>(number)
                               : static_cast<unsigned long long>(number);
  const std::string digits = std::to_string(size);
  int bySize = 0;
  if (decimal.whole.size() != digits.size()) {
    bySize = decimal.whole.size() < digits.size() ? -1 : 1;
  } else if (const int byDigits = decimal.whole.compare(digits); byDigits != 0) {
    bySize = SignOf(byDigits);
  } else {
    bySize = decimal.fraction.empty() ? 0 : 1;
  }
  return decimalSign * bySize;
}

}  // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

Result<std::string> ItemLine(const std::filesystem::path& file, std::string_view value) {
  // The line as LineWriter::copy will write it.
  std::string text = BlanksForLineEnds(value, LineEnds::Game);
  const bool needsQuotes = text.find(',') != std::string::npos ||
                           (!text.empty() && (IsBlank(text.front()) || IsBlank(text.back())));
  if (!text.empty() && text.front() == '"') {
    return Fail(PathBytes(file) + ": cannot store \"" + text +
                "\": a value that begins with a double quote does not read back");
  }
  if (needsQuotes && text.find('"') != std::string::npos) {
    return Fail(PathBytes(file) + ": cannot store \"" + text +
                "\": a value with a comma or a blank at an end must be quoted, and then "
                "cannot hold a double quote");
  }
  if (needsQuotes) return "\"" + text + "\"";
  return text;
}

bool LineReader::fill() const {
  if (pos_ < size_) return true;
  if (ended_ || failed_) return false;
  // A capture that began at the very end of the block begins the next one.
  if (capturing_) {
    if (size_ > captureFrom_) spilled_.append(block_.data() + captureFrom_, size_ - captureFrom_);
    captureFrom_ = 0;
  }
  std::streambuf* buf = in_.rdbuf();
  if (block_.empty()) block_.resize(kBlockSize);
  passed_ += size_;
  pos_ = 0;
  std::streamsize got = 0;
  // The file buffer reports a failed read by throwing; it is kept as a flag
  // instead, so that no exception leaves the library and the reader simply
  // ends, with failed() telling why.
  try {
    got = buf == nullptr ? 0 : buf->sgetn(block_.data(), static_cast<std::streamsize>(kBlockSize));
  } catch (...) {
    failed_ = true;
  }
  size_ = static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
  if (size_ == 0) ended_ = true;
  return size_ != 0;
}

const char* LineReader::findLineEnd(const char* from, const char* to) const {
  if (ends_ == LineEnds::Game) return FindCr(from, to);
  return std::find_if(from, to, [](char c) { return c == '\r' || c == '\n'; });
}

bool LineReader::atEnd() const { return !fill(); }

void LineReader::capture() {
  capturing_ = true;
  captureFrom_ = pos_;
  spilled_.clear();
}

std::string_view LineReader::captured() {
  const char* from = block_.data() + captureFrom_;
  const std::size_t size = pos_ - captureFrom_;
  if (spilled_.empty()) return {from, size};
  spilled_.append(from, size);
  captureFrom_ = pos_;
  return spilled_;
}

std::string_view CutLine(std::string_view& bytes, bool& crLf) {
  const std::size_t end = std::min(bytes.find('\r'), bytes.size());
  const std::string_view line = bytes.substr(0, end);
  crLf = end + 1 < bytes.size() && bytes[end + 1] == '\n';
  bytes.remove_prefix(std::min(bytes.size(), end + (crLf ? 2 : 1)));
  return line;
}

std::size_t LineReader::skip(std::size_t count) {
  std::size_t passed = 0;
  while (passed < count) {
    if (ends_ == LineEnds::Game && pos_ < size_) {
      passed += passWords(count - passed);
      // The lines near the block's end go a line at a time.
      while (passed < count && takeInBlock(nullptr)) ++passed;
      if (passed == count) break;
    }
    // A line across the block's edge.
    if (!take(nullptr)) break;
    ++passed;
  }
  return passed;
}

std::size_t LineReader::passWords(std::size_t count) {
  const char* data = block_.data();
  const char* start = data + pos_;
  const char* stop = data + size_;
  // Each CR ends one line. A word of the block (its last byte never in
  // one: an LF may follow a CR there) that holds fewer CRs than the lines
  // left to pass goes whole; in the word that ends the last of them, the
  // CRs are taken one by one.
  const char* lastCr = nullptr;
  std::size_t passed = 0;
  for (const char* word = start; stop - word > static_cast<std::ptrdiff_t>(kWord); word += kWord) {
    std::uint64_t bits = CrBits(word);
    const std::size_t crs = CountCrs(bits);
    if (passed + crs < count) {
      if (crs != 0) lastCr = word + LastCr(bits);
      passed += crs;
      continue;
    }
    const char* previousCr = lastCr;
    for (; passed < count; ++passed) {
      previousCr = lastCr;
      lastCr = word + FirstCr(bits);
      bits &= bits - 1;
    }
    passedTo(lastCr, previousCr == nullptr ? start : AfterLineEnd(previousCr));
    count_ += passed;
    return passed;
  }
  if (lastCr != nullptr) {
    // The words ran out near the block's end: the line the last CR ends
    // begins after the CR before it, or where the passing began.
    const char* begin = lastCr;
    while (begin > start && begin[-1] != '\r') --begin;
    if (begin > start && *begin == '\n') ++begin;
    passedTo(lastCr, begin);
    count_ += passed;
  }
  return passed;
}

void LineReader::passedTo(const char* cr, const char* begin) {
  lastLength_ = static_cast<std::size_t>(cr - begin);
  lastCrLf_ = cr[1] == '\n';
  pos_ = static_cast<std::size_t>(cr - block_.data()) + (lastCrLf_ ? 2 : 1);
}

bool LineReader::take(std::string* line) {
  // The block is asked for more only when used up: most lines lie within it.
  if (pos_ >= size_ && !fill()) return false;
  // A line may run over several blocks: each block's part is added whole.
  std::size_t taken = 0;
  for (;;) {
    const char* begin = block_.data() + pos_;
    const char* stop = block_.data() + size_;
    const char* end = findLineEnd(begin, stop);
    if (line != nullptr) line->append(begin, end);
    pos_ = static_cast<std::size_t>(end - block_.data());
    taken += static_cast<std::size_t>(end - begin);
    if (taken > kMaxLineLength) {
      tooLong_ = failed_ = true;
      if (line != nullptr) line->clear();
      return false;
    }
    if (end == stop) {
      if (fill()) continue;
      lastCrLf_ = false;
      break;  // the last line, without an end
    }
    ++pos_;
    // CR LF is one line end, also when the LF opens the next block.
    lastCrLf_ = *end == '\r' && (pos_ < size_ || fill()) && block_[pos_] == '\n';
    if (lastCrLf_) ++pos_;
    break;
  }
  lastLength_ = taken;
  ++count_;
  return true;
}

void LineReader::pass(std::size_t bytes, std::size_t lines) {
  pos_ += bytes;
  count_ += lines;
  lastCrLf_ = true;
  capturing_ = false;
}

bool ItemReader::next(std::string& item) {
  item.clear();
  if (!inLine_) {
    if (!lines_.next(line_)) return false;
    pos_ = 0;
    inLine_ = true;
  }
  while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
  std::size_t end;
  if (pos_ < line_.size() && line_[pos_] == '"') {
    const std::size_t close = line_.find('"', pos_ + 1);
    const std::size_t stop = close == std::string::npos ? line_.size() : close;
    item = line_.substr(pos_ + 1, stop - pos_ - 1);
    end = line_.find(',', stop);
  } else {
    end = line_.find(',', pos_);
    const std::size_t stop = end == std::string::npos ? line_.size() : end;
    item = std::string(TrimBlanks(std::string_view(line_).substr(pos_, stop - pos_)));
  }
  if (end == std::string::npos) {
    inLine_ = false;
  } else {
    pos_ = end + 1;
  }
  return true;
}

void LineWriter::line(std::string_view value) {
  if (!HoldsLineEnd(value)) {
    append(value);
  } else {
    append(OneLine(value));
  }
}

void LineWriter::copy(std::string_view readLine) {
  if (readLine.find('\r') == std::string_view::npos) {
    append(readLine);
  } else {
    append(BlanksForLineEnds(readLine, LineEnds::Game));
  }
}

void LineWriter::append(std::string_view text) {
  if (!status_.ok()) return;
  buffer_.append(text);
  buffer_.append("\r\n");
  size_ += text.size() + 2;
  if (buffer_.size() >= kFlushSize) (void)flush();
}

void LineWriter::bytes(std::string_view raw) {
  if (!status_.ok()) return;
  size_ += raw.size();
  // A large run of bytes goes to the file as it is, without a copy.
  if (raw.size() >= kFlushSize) {
    if (flush().ok()) status_ = out_.write(raw);
    return;
  }
  buffer_.append(raw);
  if (buffer_.size() >= kFlushSize) (void)flush();
}

Status LineWriter::flush() {
  if (!status_.ok()) return status_;
  if (!buffer_.empty()) {
    status_ = out_.write(buffer_);
    buffer_.clear();
  }
  return status_;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string OneLine(std::string_view value) {
  return BlanksForLineEnds(value, LineEnds::AlsoLoneLf);
}

std::string NumberForm(long long number) {
  std::string digits = std::to_string(number);
  if (number >= 0) digits.insert(digits.begin(), ' ');
  digits.push_back(' ');
  return digits;
}

std::optional<long long> ParseNumber(std::string_view line) {
  std::string_view text = TrimBlanks(line);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // One sign only: "+-5" is no number.
    if (!text.empty() && !IsDigit(text.front())) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsNumber(std::string_view line) { return ReadDecimal(line).has_value(); }

bool NumberEquals(std::string_view line, long long number) {
  const auto decimal = ReadDecimal(line);
  return decimal.has_value() && Compare(*decimal, number) == 0;
}

bool NumberAtLeast(std::string_view line, long long number) {
  const auto decimal = ReadDecimal(line);
  return decimal.has_value() && Compare(*decimal, number) >= 0;
}

}  // namespace pwedit
