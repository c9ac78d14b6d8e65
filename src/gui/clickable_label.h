#pragma once
// A label with a click event, as the feud editor's name labels have: a
// mouse click on it, or Space or Enter while it has the keyboard focus.

#include <QLabel>

namespace pwedit::gui {

class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickableLabel(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A frame shows where the keyboard focus is.
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pwedit::gui
