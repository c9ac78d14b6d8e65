#pragma once
// Shortcut letters for the captions of one window: Alt and the letter
// presses the button or opens the entry. The marker does not change the
// caption's letters, only which one is underlined.

#include <QStringList>

namespace pwedit::gui {

// Each caption with a marker before a letter no caption before it took,
// letter case aside: the first letter of a word where one is free, else any
// free letter; a caption without a free letter goes unmarked. An "&" of a
// caption itself stays a plain "&".
QStringList WithShortcutLetters(const QStringList& captions);

}  // namespace pwedit::gui
