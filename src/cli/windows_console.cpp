/*
 * Brings the command line from UTF-16 into the game's bytes, and shows the program's output on a
 * console as characters. Each standard stream is tested on its own, so one sent to a pipe keeps
 * its bytes while the other goes to the console.
 */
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

// The console's characters, a block at a time; nothing for a stream whose
// handle is no console.
std::unique_ptr<ShownOnTerminal> ConsoleFor(std::ostream& stream, DWORD which) {
  const HANDLE console = GetStdHandle(which);
  DWORD mode = 0;
  if (console == nullptr || console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode)) {
    return nullptr;
  }
  return std::make_unique<ShownOnTerminal>(stream, [console](std::u32string_view characters) {
    const std::u16string wide = Utf16Of(characters);
    const std::wstring text(wide.begin(), wide.end());
    for (std::size_t done = 0; done < text.size();) {
      // A call may write less than it is offered, so the loop advances by `written`: 20000 units
      // go as 8192, 8192 and 3616 when each call takes everything.
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
      DWORD written = 0;
      // Success with nothing written also ends the loop, which would otherwise never advance.
      if (!WriteConsoleW(console, text.data() + done, chunk, &written, nullptr) || written == 0) {
        return false;
      }
      done += written;
    }
    return true;
  });
}

}  // namespace

Result<std::vector<std::string>> WindowsArguments() {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return Fail("cannot read the command line");
  std::vector<std::u16string> wide;
  // Word 0 is the program's own name.
  for (int i = 1; i < count; ++i) {
    const std::wstring_view word(words[i]);
    wide.emplace_back(word.begin(), word.end());
  }
  // One block holds all the words, so it is freed only after they are copied.
  LocalFree(words);
  return WordsAsBytes(wide);
}

ConsoleCharacters::ConsoleCharacters()
    : out_(ConsoleFor(std::cout, STD_OUTPUT_HANDLE)),
      err_(ConsoleFor(std::cerr, STD_ERROR_HANDLE)) {}

}  // namespace pwedit::cli
