#pragma once
// The game's bytes as JSON text. The files are Windows-1252, its five
// unassigned bytes taken as the C1 code points of the same value, so every
// byte is one character and a script gets each byte back by encoding the
// text again in that mapping.

#include <string>
#include <string_view>

namespace pwedit::cli {

// Appends `bytes` to `out` as a JSON string, quotes included: UTF-8, with
// the quote, the backslash and the control characters escaped.
void AppendJsonString(std::string& out, std::string_view bytes);

}  // namespace pwedit::cli
