#pragma once
// The words of a command line and the text of a terminal, between them and
// the game's bytes (Windows-1252). Windows hands a program its command line
// in UTF-16 and a console shows UTF-16; a Linux terminal in a UTF-8 locale
// shows UTF-8. Either way a name typed or shown is the name in the files.

#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/result.h"

namespace pwedit::cli {

// The words of a command line as the game's bytes; fails, naming the word
// and the character, at a character the files have no byte for.
Result<std::vector<std::string>> WordsAsBytes(const std::vector<std::u16string>& words);

// The game's bytes as the characters they stand for, in UTF-16.
std::u16string BytesAsWide(std::string_view bytes);

// What a terminal shows of the program's output. The output holds the
// game's bytes (names, values) and text already in UTF-8 (a JSON document,
// a path the system spells in UTF-8): each run of bytes that is UTF-8 is
// shown as the characters it spells, every other byte as the character of
// the game's code page it stands for. Only what is shown is turned; the
// bytes of a pipe or a file are never touched.
class TerminalText {
 public:
  // The characters of `bytes`, after those given before; a UTF-8 sequence
  // cut at the end waits for the bytes that follow, unless `last`.
  std::u32string take(std::string_view bytes, bool last);

 private:
  std::string pending_;
};

std::string Utf8Of(std::u32string_view characters);
std::u16string Utf16Of(std::u32string_view characters);

// While it lives, `stream` hands what it is given to `show` as characters
// (TerminalText), a block at a time; `show` says whether they were shown.
class ShownOnTerminal {
 public:
  using Show = std::function<bool(std::u32string_view characters)>;
  ShownOnTerminal(std::ostream& stream, Show show);
  ~ShownOnTerminal();
  ShownOnTerminal(const ShownOnTerminal&) = delete;
  ShownOnTerminal& operator=(const ShownOnTerminal&) = delete;
  // The buffer `stream` wrote to before: where `show` may write.
  std::streambuf* before() const { return before_; }

 private:
  std::ostream& stream_;
  std::streambuf* before_;
  std::unique_ptr<std::streambuf> buffer_;
};

}  // namespace pwedit::cli
