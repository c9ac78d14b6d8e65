#pragma once
// What the user typed into a box, on its way to a window's logic: the
// file's bytes, or why the files cannot hold it (a character without a
// byte in the game's code page), said with the box's accessible name.

#include <QString>
#include <QWidget>
#include <string>
#include <utility>

#include "gui/screen_text.h"

namespace pwedit::gui {

// Calls `typed(bytes)` or `unwritable(why)`.
template <class Typed, class Unwritable>
void PassTyped(const QWidget* box, const QString& text, Typed typed, Unwritable unwritable) {
  Result<std::string> bytes = FileText(text);
  if (bytes) {
    typed(std::move(bytes).value());
  } else {
    unwritable(box->accessibleName().toStdString() + ": " + bytes.error());
  }
}

}  // namespace pwedit::gui
