#include "gui/window_habits.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

namespace pwedit::gui {

namespace {

// The room a window manager's title bar and borders take, which is not
// known before the window is on screen.
constexpr QSize kFrameAllowance(16, 48);

// Set up on the first show, once the window's controls are all there.
class Habits : public QObject {
 public:
  explicit Habits(QWidget* window) : QObject(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !shown_) {
      shown_ = true;
      auto* window = static_cast<QWidget*>(watched);
      // Enter on a button with the focus presses it, as a dialog's do.
      for (QPushButton* button : window->findChildren<QPushButton*>()) button->setAutoDefault(true);
      FitToScreen(window);
    }
    return false;
  }

 private:
  bool shown_ = false;
};

}  // namespace

QIcon ProgramIcon() {
  static const QIcon icon = [] {
    QIcon drawn;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      drawn.addFile(QString(":/icons/pwedit-%1.png").arg(size), QSize(size, size));
    }
    return drawn;
  }();
  return icon;
}

void GiveWindowHabits(QWidget* window) {
  window->setWindowIcon(ProgramIcon());
  window->installEventFilter(new Habits(window));
}

void FitToScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const QSize fitting = room.size() - kFrameAllowance;
  const QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint());
  window->resize(wanted.boundedTo(fitting).expandedTo(window->minimumSize()));
  // A window placed already stays where it is, as far as the screen allows.
  if (window->testAttribute(Qt::WA_Moved)) {
    QRect frame = window->frameGeometry();
    frame.moveRight(std::min(frame.right(), room.right()));
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveTop(std::max(frame.top(), room.top()));
    window->move(frame.topLeft());
  }
}

ContentScroller::ContentScroller(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setObjectName("content");
  setFrameShape(QFrame::NoFrame);
  // The controls inside take the focus; the area itself is no stop of Tab.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  setWidget(content);
}

QSize ContentScroller::sizeHint() const {
  const int frame = 2 * frameWidth();
  return widget()->sizeHint() + QSize(frame, frame);
}

QSize ContentScroller::minimumSizeHint() const {
  const int bars = verticalScrollBar()->sizeHint().width() * 3;
  return {bars, bars};
}

}  // namespace pwedit::gui
