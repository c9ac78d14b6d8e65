#include "cli/windows_console.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <algorithm>
#include <iostream>
#include <string_view>

#include "cli/wide_text.h"

namespace pwedit::cli {

namespace {

// Gathers bytes and hands them to the console as characters. Each byte is
// one character, so no character is ever cut between two writes.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) { setp(buffer_, buffer_ + kSize); }
  ~ConsoleBuffer() override { flush(); }

 protected:
  int_type overflow(int_type c) override {
    if (!flush()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  int sync() override { return flush() ? 0 : -1; }

 private:
  bool flush() {
    const std::u16string wide = BytesAsWide(std::string_view(pbase(), pptr() - pbase()));
    setp(buffer_, buffer_ + kSize);
    const std::wstring text(wide.begin(), wide.end());
    for (std::size_t done = 0; done < text.size();) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
      DWORD written = 0;
      if (!WriteConsoleW(console_, text.data() + done, chunk, &written, nullptr) || written == 0) {
        return false;
      }
      done += written;
    }
    return true;
  }

  static constexpr std::ptrdiff_t kSize = 4096;
  HANDLE console_;
  char buffer_[kSize];
};

// A buffer for the stream when its handle is a console; nothing otherwise.
std::unique_ptr<std::streambuf> ConsoleFor(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
    return nullptr;
  }
  return std::make_unique<ConsoleBuffer>(handle);
}

}  // namespace

Result<std::vector<std::string>> WindowsArguments() {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return Fail("cannot read the command line");
  std::vector<std::u16string> wide;
  for (int i = 1; i < count; ++i) {
    const std::wstring_view word(words[i]);
    wide.emplace_back(word.begin(), word.end());
  }
  LocalFree(words);
  return WordsAsBytes(wide);
}

ConsoleCharacters::ConsoleCharacters()
    : out_(ConsoleFor(STD_OUTPUT_HANDLE)), err_(ConsoleFor(STD_ERROR_HANDLE)) {
  if (out_) outBefore_ = std::cout.rdbuf(out_.get());
  if (err_) errBefore_ = std::cerr.rdbuf(err_.get());
}

ConsoleCharacters::~ConsoleCharacters() {
  if (out_) {
    std::cout.flush();
    std::cout.rdbuf(outBefore_);
  }
  if (err_) {
    std::cerr.flush();
    std::cerr.rdbuf(errBefore_);
  }
}

}  // namespace pwedit::cli
