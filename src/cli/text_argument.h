#pragma once
// The arguments whose text a command writes into the game's files: a field's
// value, a new name, an alter ego, a holder, a page's text. The files hold
// Windows-1252; a terminal in a UTF-8 locale gives its words in UTF-8.

#include <CLI/CLI.hpp>

#include "gamedata/result.h"

namespace pwedit::cli {

// Turns each such argument of `command` that is UTF-8 with characters
// beyond ASCII into the game's bytes for those characters. One that is not
// UTF-8 stays as given. Fails, naming the argument and the character, at a
// character the files have no byte for; then no argument is changed.
// Only for words a UTF-8 terminal gave: elsewhere (another locale, or
// Windows, whose words already come as the game's bytes) they stay as
// given.
Status TakeTextsAsBytes(CLI::App& command);

}  // namespace pwedit::cli
