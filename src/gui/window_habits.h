#pragma once
// What every window of the program has, the main window and the task
// windows alike: the program's icon, Enter pressing the focused button, a
// first size that fits the screen it opens on, and a content that scrolls
// where the screen is too small for it.

#include <QIcon>
#include <QScrollArea>

class QWidget;

namespace pwedit::gui {

// The icon drawn for the program, at each size it ships in.
QIcon ProgramIcon();

// Gives `window` the program's icon now and, when it is first shown, Enter
// for its buttons and a size that fits its screen.
void GiveWindowHabits(QWidget* window);

// Ctrl+W closes `window` as Esc does, wherever the focus is in it: a
// shortcut comes before the focused control, so a table that takes the
// keys for its cells does not keep it. Every window but the main one.
void CloseOnCtrlW(QWidget* window);

// Resizes `window` to what it asks for, bounded by the room its screen
// leaves for a window and its frame, and keeps it on that screen.
void FitToScreen(QWidget* window);

// The width `window` can take on its screen with its frame, leaving room
// for a scroll bar up the side of its content.
int RoomAcross(QWidget* window);

// Makes `window` larger where what it shows now needs more room than it
// has, as far as its screen allows; never smaller.
void GrowToFit(QWidget* window);

// A scroll area that asks for the whole size of its content, and lets its
// window shrink to any size: what the window cannot show scrolls.
class ContentScroller : public QScrollArea {
 public:
  explicit ContentScroller(QWidget* content, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // No scroll bars where the content fits: once shown, they would take the
  // room that made them needed and stay.
  void showBarsAsNeeded();
  // Scrolls the control that took the focus into view, however it took it.
  void showFocused(QWidget* focused);
};

}  // namespace pwedit::gui
