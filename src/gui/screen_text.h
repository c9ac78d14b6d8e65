#pragma once
// Text between the game's file bytes and the screen. Every file text passes
// through the code page, so each byte shows as its character and a typed
// character the files cannot hold is caught before anything is written.

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "gamedata/result.h"

class QAbstractButton;
class QGroupBox;
class QLabel;

namespace pwedit::gui {

// File bytes as screen text.
QString ScreenText(std::string_view bytes);

// Screen text as file bytes; fails when a character has no byte.
Result<std::string> FileText(const QString& text);

// A message of the library (UTF-8) for the screen.
QString MessageText(std::string_view message);

// A path as the library gives it (PathBytes in paths.h), a path of the
// file system, and a path on the screen as the library takes it. On Linux
// a name is the file system's bytes; on Windows it is the game's code page,
// whatever the system's.
QString PathText(const std::string& path);
QString PathText(const std::filesystem::path& path);
std::string PathBytes(const QString& path);

// Qt reads "&" in the caption of a button, a frame or a label with a buddy
// as a shortcut marker ("Tom & Jerry" would show as "Tom _Jerry"). Captions
// made from the game's files go through these, so they show exactly as the
// files hold them.
QString LiteralCaption(const QString& text);
void ShowCaption(QAbstractButton* button, std::string_view bytes);
void ShowCaption(QGroupBox* frame, std::string_view bytes);
// A label shows plain text, never markup; give it its buddy first.
void ShowCaption(QLabel* label, std::string_view bytes);

}  // namespace pwedit::gui
