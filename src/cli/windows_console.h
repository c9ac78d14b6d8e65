#pragma once
// pwedit-cli on Windows: its command line and its console in the game's text
// (wide_text.h), the same whatever the system's code page. Only Windows
// builds this: elsewhere a program gets its arguments as bytes and writes
// bytes.

#include <memory>
#include <string>
#include <vector>

#include "cli/wide_text.h"
#include "gamedata/result.h"

namespace pwedit::cli {

// The program's arguments, read from the wide command line (the narrow one
// is in the system's code page, which need not be the game's).
Result<std::vector<std::string>> WindowsArguments();

// While it lives, std::cout and std::cerr write the characters their bytes
// stand for (TerminalText) where they go to a console; to a pipe or a file
// they write the bytes as they are.
class ConsoleCharacters {
 public:
  ConsoleCharacters();

 private:
  std::unique_ptr<ShownOnTerminal> out_, err_;
};

}  // namespace pwedit::cli
