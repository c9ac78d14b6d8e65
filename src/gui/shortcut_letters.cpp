#include "gui/shortcut_letters.h"

#include <QHash>
#include <QSet>
#include <vector>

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

// The places of a caption's letters, those that start a word first.
std::vector<qsizetype> LetterPlaces(const QString& caption) {
  std::vector<qsizetype> starts;
  std::vector<qsizetype> others;
  for (qsizetype at = 0; at < caption.size(); ++at) {
    if (!caption[at].isLetter()) continue;
    (StartsWord(caption, at) ? starts : others).push_back(at);
  }
  starts.insert(starts.end(), others.begin(), others.end());
  return starts;
}

// The captions' markers, each letter to one caption at most. Each caption
// in turn takes its best free letter; one left without then takes a letter
// from a caption before it that can move to another free one, so that as
// many captions as can be have a letter.
class Markers {
 public:
  explicit Markers(const QStringList& captions) : captions_(captions), at_(captions.size(), -1) {}

  std::vector<qsizetype> place() {
    for (qsizetype i = 0; i < captions_.size(); ++i) {
      at_[i] = MarkerPlace(captions_[i], taken());
      if (at_[i] >= 0) owner_[letter(i, at_[i])] = i;
    }
    for (qsizetype i = 0; i < captions_.size(); ++i) {
      QSet<QChar> tried;
      if (at_[i] < 0) moveOver(i, tried);
    }
    return at_;
  }

 private:
  QChar letter(qsizetype caption, qsizetype at) const { return captions_[caption][at].toLower(); }
  QSet<QChar> taken() const {
    QSet<QChar> letters;
    for (auto it = owner_.begin(); it != owner_.end(); ++it) letters.insert(it.key());
    return letters;
  }
  // Gives caption `i` a letter, moving the holder of one to another of its
  // own where that can be done; false when it cannot.
  bool moveOver(qsizetype i, QSet<QChar>& tried) {
    for (qsizetype at : LetterPlaces(captions_[i])) {
      const QChar wanted = letter(i, at);
      if (tried.contains(wanted)) continue;
      tried.insert(wanted);
      const auto held = owner_.find(wanted);
      if (held != owner_.end() && (held.value() == i || !moveOver(held.value(), tried))) continue;
      if (at_[i] >= 0) owner_.remove(letter(i, at_[i]));
      at_[i] = at;
      owner_[wanted] = i;
      return true;
    }
    return false;
  }

  const QStringList& captions_;
  std::vector<qsizetype> at_;
  QHash<QChar, qsizetype> owner_;
};

}  // namespace

QStringList WithShortcutLetters(const QStringList& captions) {
  const std::vector<qsizetype> places = Markers(captions).place();
  QStringList marked;
  for (qsizetype i = 0; i < captions.size(); ++i) {
    const QString& caption = captions[i];
    const qsizetype at = places[static_cast<std::size_t>(i)];
    if (at < 0) {
      marked << LiteralCaption(caption);
      continue;
    }
    marked << LiteralCaption(caption.left(at)) + u'&' + LiteralCaption(caption.mid(at));
  }
  return marked;
}

}  // namespace pwedit::gui
