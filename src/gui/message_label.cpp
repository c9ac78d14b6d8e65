/*
 * Draws a message inside a limited space and cuts it when it does not fit. say() keeps the full
 * message, and fit() derives the drawn text from that copy, so a label that grows regains what was
 * cut. MessageRoom decides the height and stretches the label over its whole area; the label's
 * resize then runs fit() again.
 */
#include "gui/message_label.h"

#include <QFontMetrics>
#include <QStyle>

#include "gui/screen_text.h"

namespace pwedit::gui {

namespace {

bool Fits(const QFontMetrics& metrics, const QSize& room, const QString& text) {
  // The height given is practically unlimited, so the result shows the height the wrapped text
  // really needs. Its width can still exceed the room where one unbreakable word is too long.
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
  return needed.height() <= room.height() && needed.width() <= room.width();
}

// A path breaks after each separator, not only at blanks, so a long one
// wraps within the room instead of being cut.
QString Breakable(const QString& message) {
  QString text = message;
  const QChar zeroWidthSpace(0x200B);
  text.replace(u'/', QString(u'/') + zeroWidthSpace);
  text.replace(u'\\', QString(u'\\') + zeroWidthSpace);
  return text;
}

}  // namespace

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent) {
  setObjectName("message");
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  hide();
}

Tone ToneOf(const Outcome& outcome) {
  // A success that carries a warning still counts as Amiss.
  return outcome.ok() && outcome.warning().empty() ? Tone::Done : Tone::Amiss;
}

void MessageLabel::say(std::string_view message, Tone tone) { say(MessageText(message), tone); }

void MessageLabel::say(const QString& message, Tone tone) {
  message_ = message;
  tone_ = tone;
  setStyleSheet(tone == Tone::Amiss ? "color: #a00000;" : "");
  // The whole message, without the breaks and the cut of what is drawn.
  setToolTip(message);
  setAccessibleName(message);
  setAccessibleDescription(message);
  fit();
  setVisible(!message.isEmpty());
}

void MessageLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fit();
}

// The longest start of the message that fits with "…" after it.
void MessageLabel::fit() {
  const QFontMetrics metrics = fontMetrics();
  const QSize room = contentsRect().size();
  const QString text = Breakable(message_);
  // An empty room, such as a closed one, has nothing to measure against, so the text stays whole
  // until a resize.
  if (room.isEmpty() || Fits(metrics, room, text)) {
    setText(text);
    return;
  }
  const QChar ellipsis(0x2026);
  qsizetype shortest = 0;
  qsizetype longest = text.size();
  while (shortest < longest) {
    // Rounding up keeps the search moving: with 4 and 5 left it tries 5, whereas rounding down
    // would retry 4 forever.
    const qsizetype middle = (shortest + longest + 1) / 2;
    if (Fits(metrics, room, text.left(middle) + ellipsis)) {
      shortest = middle;
    } else {
      longest = middle - 1;
    }
  }
  setText(text.left(shortest) + ellipsis);
}

MessageRoom::MessageRoom(int lines, QWidget* parent, bool closedWhenQuiet)
    : QWidget(parent), open_(!closedWhenQuiet) {
  setObjectName("messageRoom");
  label_ = new MessageLabel(this);
  height_ = label_->fontMetrics().lineSpacing() * lines + 2 * label_->margin() + 2;
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize MessageRoom::sizeHint() const { return {0, open_ ? height_ : 0}; }

void MessageRoom::setOpen(bool open) {
  if (open == open_) return;
  open_ = open;
  // The layout asks for sizeHint() again only after this call.
  updateGeometry();
}

QSize MessageRoom::minimumSizeHint() const { return sizeHint(); }

void MessageRoom::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  label_->setGeometry(rect());
}

}  // namespace pwedit::gui
