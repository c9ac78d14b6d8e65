#include "gui/level_bar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

namespace pwedit::gui {

LevelBar::LevelBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  setFocusPolicy(Qt::StrongFocus);
}

// Qt's own bar takes Left and Right the other way round from a level, and
// only Page Up and Page Down.
void LevelBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
      triggerAction(SliderSingleStepSub);
      return;
    case Qt::Key_Right:
    case Qt::Key_Up:
      triggerAction(SliderSingleStepAdd);
      return;
    case Qt::Key_Home:
      triggerAction(SliderToMinimum);
      return;
    case Qt::Key_End:
      triggerAction(SliderToMaximum);
      return;
    default:
      QScrollBar::keyPressEvent(event);
  }
}

void LevelBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QPen pen(palette().color(QPalette::Highlight));
  pen.setWidth(2);
  painter.setPen(pen);
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace pwedit::gui
