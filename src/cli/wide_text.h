#pragma once
// Windows hands a program its command line in UTF-16 and a console shows
// UTF-16: the game's bytes (Windows-1252) from and to that, so a name typed
// or shown is the name in the files whatever the system's code page.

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

}  // namespace pwedit::cli
