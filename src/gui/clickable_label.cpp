/*
 * Turns a label into something that takes the focus and emits clicked() for a left click or an
 * unmodified key press, while other clicks and keys go on to QLabel.
 */
#include "gui/clickable_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace pwedit::gui {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {
  // Without focus, which a QLabel does not take by default, no key press arrives.
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  // Room for the focus frame around an empty caption too.
  setMinimumHeight(fontMetrics().height() + 6);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The release decides: dragging off the label before letting go cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (event->modifiers() == Qt::NoModifier &&
      (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
  // The label paints first so that the frame lies on top of it.
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = rect().adjusted(1, 1, -1, -1);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace pwedit::gui
