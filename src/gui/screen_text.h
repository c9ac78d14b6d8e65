#pragma once
// Text between the game's file bytes and the screen. Every file text passes
// through the code page, so each byte shows as its character and a typed
// character the files cannot hold is caught before anything is written.

#include <QString>
#include <string>
#include <string_view>

#include "gamedata/result.h"

namespace pwedit::gui {

// File bytes as screen text.
QString ScreenText(std::string_view bytes);

// Screen text as file bytes; fails when a character has no byte.
Result<std::string> FileText(const QString& text);

// A message of the library (UTF-8) for the screen.
QString MessageText(std::string_view message);

}  // namespace pwedit::gui
