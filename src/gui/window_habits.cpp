#include "gui/window_habits.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace pwedit::gui {

namespace {

// The room a window manager's title bar and borders take, in the screen's
// own pixels: it is not known before the window is on screen, and does not
// grow with the program's scale.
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

void CloseOnCtrlW(QWidget* window) {
  auto* closing = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
  closing->setContext(Qt::WindowShortcut);
  QObject::connect(closing, &QShortcut::activated, window, &QWidget::close);
}

// The room the screen of `window` leaves for it and its frame.
QRect RoomFor(const QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// The room of the screen less the window's frame.
QSize Fitting(const QWidget* window, const QRect& room) {
  const qreal scale = window->screen() ? window->screen()->devicePixelRatio() : 1.0;
  return room.size() - (QSizeF(kFrameAllowance) / scale).toSize();
}

int ScrollBarWidth(const QWidget* window) {
  return window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
}

void Resize(QWidget* window, QSize wanted, const QRect& room) {
  const QSize fitting = Fitting(window, room);
  // Where one way must scroll, its scroll bar takes room across the other:
  // make that room where the screen has it, so that way need not scroll too.
  const int bar = ScrollBarWidth(window);
  if (wanted.height() > fitting.height()) wanted.rwidth() += bar;
  if (wanted.width() > fitting.width()) wanted.rheight() += bar;
  window->resize(wanted.boundedTo(fitting).expandedTo(window->minimumSize()));
}

void FitToScreen(QWidget* window) {
  const QRect room = RoomFor(window);
  if (room.isEmpty()) return;
  Resize(window, window->sizeHint().expandedTo(window->minimumSizeHint()), room);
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

int RoomAcross(QWidget* window) {
  const QRect room = RoomFor(window);
  if (room.isEmpty()) return QWIDGETSIZE_MAX;
  return Fitting(window, room).width() - ScrollBarWidth(window);
}

void GrowToFit(QWidget* window) {
  const QRect room = RoomFor(window);
  if (room.isEmpty() || !window->isVisible()) return;
  const QSize wanted = window->size().expandedTo(window->sizeHint());
  if (wanted != window->size()) Resize(window, wanted, room);
}

ContentScroller::ContentScroller(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setObjectName("content");
  setFrameShape(QFrame::NoFrame);
  // The controls inside take the focus; the area itself is no stop of Tab.
  setFocusPolicy(Qt::NoFocus);
  setWidgetResizable(true);
  setWidget(content);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { showFocused(now); });
}

// Alt and a label's letter, or a click on a label, takes the focus to a
// box that may stand out of view, where the keys would go unseen; Tab
// shows only the text cursor of the box it reaches. The whole box is
// shown, with a line above it for its label. Within a part that scrolls on
// its own (the roster editor's boxes) that part is shown, and it shows the
// box itself.
void ContentScroller::showFocused(QWidget* focused) {
  if (focused == nullptr || widget() == nullptr || !widget()->isAncestorOf(focused)) return;
  QWidget* shown = focused;
  for (QWidget* above = focused->parentWidget(); above && above != widget();
       above = above->parentWidget()) {
    if (qobject_cast<QScrollArea*>(above)) shown = above;
  }
  const QRect place(shown->mapTo(widget(), QPoint(0, 0)), shown->size());
  const int label = shown->fontMetrics().lineSpacing();
  ensureVisible(place.center().x(), place.center().y(), place.width() / 2,
                place.height() / 2 + label);
}

QSize ContentScroller::sizeHint() const {
  const int frame = 2 * frameWidth();
  return widget()->sizeHint() + QSize(frame, frame);
}

bool ContentScroller::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) showBarsAsNeeded();
  return QScrollArea::event(event);
}

void ContentScroller::resizeEvent(QResizeEvent* event) {
  showBarsAsNeeded();
  QScrollArea::resizeEvent(event);
}

void ContentScroller::showBarsAsNeeded() {
  if (!widget()) return;
  const QSize room = maximumViewportSize();
  const bool fits = room.expandedTo(widget()->minimumSizeHint()) == room;
  const Qt::ScrollBarPolicy policy = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  if (horizontalScrollBarPolicy() != policy) setHorizontalScrollBarPolicy(policy);
  if (verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
}

QSize ContentScroller::minimumSizeHint() const {
  const int bars = verticalScrollBar()->sizeHint().width() * 3;
  return {bars, bars};
}

}  // namespace pwedit::gui
