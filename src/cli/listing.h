#pragma once
// A listing printed as it is read, a name or a line of a file at a time:
// the lines gather in a buffer that goes to the output in large writes,
// where two insertions into the stream for every line would cost more than
// reading it.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace pwedit::cli {

class Listing {
 public:
  explicit Listing(std::ostream& out) : out_(out) {}
  ~Listing() { flush(); }
  Listing(const Listing&) = delete;
  Listing& operator=(const Listing&) = delete;

  // `text` and a line end, bytes unchanged.
  void line(std::string_view text) {
    buffer_.append(text);
    buffer_.push_back('\n');
    if (buffer_.size() >= kFlushSize) flush();
  }
  // Hands what is gathered to the output: before anything else is printed.
  void flush() {
    if (buffer_.empty()) return;
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

 private:
  static constexpr std::size_t kFlushSize = 64 * 1024;

  std::ostream& out_;
  std::string buffer_;
};

// Runs `list` with a listing of `out` and gives its outcome, with every
// line it listed printed first, so that an error said after the outcome
// follows them.
template <class List>
auto Listed(std::ostream& out, const List& list) {
  Listing listing(out);
  auto outcome = list(listing);
  listing.flush();
  return outcome;
}

}  // namespace pwedit::cli
