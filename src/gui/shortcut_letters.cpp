#include "gui/shortcut_letters.h"

#include <QSet>

#include "gui/screen_text.h"

namespace pwedit::gui {

namespace {

bool StartsWord(const QString& caption, qsizetype at) {
  return at == 0 || !caption[at - 1].isLetterOrNumber();
}

// Where the caption's marker goes: a free letter that starts a word, else
// any free letter; -1 when none is free.
qsizetype MarkerPlace(const QString& caption, const QSet<QChar>& taken) {
  qsizetype anyFree = -1;
  for (qsizetype at = 0; at < caption.size(); ++at) {
    const QChar letter = caption[at];
    if (!letter.isLetter() || taken.contains(letter.toLower())) continue;
    if (StartsWord(caption, at)) return at;
    if (anyFree < 0) anyFree = at;
  }
  return anyFree;
}

}  // namespace

QStringList WithShortcutLetters(const QStringList& captions) {
  QSet<QChar> taken;
  QStringList marked;
  for (const QString& caption : captions) {
    const qsizetype at = MarkerPlace(caption, taken);
    if (at < 0) {
      marked << LiteralCaption(caption);
      continue;
    }
    taken.insert(caption[at].toLower());
    marked << LiteralCaption(caption.left(at)) + u'&' + LiteralCaption(caption.mid(at));
  }
  return marked;
}

}  // namespace pwedit::gui
