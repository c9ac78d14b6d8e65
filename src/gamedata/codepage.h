#pragma once
// The game's files are 8-bit text. Windows show them as Windows-1252, with
// its five unassigned bytes mapped to the C1 code points of the same value,
// so every byte has a character and comes back unchanged.

#include <optional>
#include <string>
#include <string_view>

#include "gamedata/result.h"

namespace pwedit {

// The character a file byte stands for, and the byte of a character;
// nothing for a character the files cannot hold.
char32_t CharacterOfByte(char byte);
std::optional<char> ByteOfCharacter(char32_t c);

// The bytes of a file line as UTF-8 text for the screen.
std::string BytesToUtf8(std::string_view bytes);

// Text typed on the screen (UTF-8) as file bytes; fails, naming the first
// character, when a character has no byte in the mapping.
Result<std::string> Utf8ToBytes(std::string_view text);

// True when `text` is UTF-8 throughout (overlong forms and surrogates are not).
bool IsUtf8(std::string_view text);

// The same, with a '?' for each character that has no byte (a file name
// the game's files could never hold, said in a message).
std::string Utf8ToBytesOrQuestionMarks(std::string_view text);

}  // namespace pwedit
