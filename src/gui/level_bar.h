#pragma once
// A level set by a sideways bar (a feud's level, the HTML page's border):
// Tab reaches it, the arrow keys move it a step, Home and End to its ends,
// and while it has the focus a frame in the style's focus colour shows it,
// since a scroll bar draws no focus of its own.

#include <QScrollBar>

namespace pwedit::gui {

class LevelBar : public QScrollBar {
 public:
  explicit LevelBar(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pwedit::gui
