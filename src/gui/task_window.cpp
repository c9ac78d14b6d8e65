#include "gui/task_window.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/message_label.h"
#include "gui/name_list.h"
#include "gui/screen_text.h"
#include "gui/window_habits.h"

namespace pwedit::gui {

namespace {

// Room for a message of two lines; a longer one is cut.
constexpr int kMessageLines = 2;

}  // namespace

TaskWindow::TaskWindow(WindowKind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
  setObjectName(ScreenText(kind.info().formName));
  // A window whose form gives a caption sets it in place of this.
  setWindowTitle(ScreenText(kind.info().title) + " - " + ScreenText(kProgramName));
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  content_ = new QWidget;
  layout_->addWidget(new ContentScroller(content_, this), 1);
  room_ = new MessageRoom(kMessageLines, this, /*closedWhenQuiet=*/true);
  message_ = room_->label();
  auto* foot = new QVBoxLayout;
  const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
  foot->setContentsMargins(margin, 0, margin, margin / 2);
  foot->addWidget(room_);
  layout_->addLayout(foot);
  GiveWindowHabits(this);
  CloseOnCtrlW(this);
}

// Two pixels beyond what the controls ask for: on a scaled screen their
// sizes round, and a content one pixel short of its room would scroll.
QSize TaskWindow::sizeHint() const {
  return (QWidget::sizeHint() + QSize(0, 2)).expandedTo(preferred_);
}

// The button stands where it stood as the content's last row: the spacing
// of a row above it, the content's margins beside and below it.
void TaskWindow::keepInView(QPushButton* button) {
  QLayout* column = content_->layout();
  const QMargins margins = column->contentsMargins();
  column->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
  auto* row = new QVBoxLayout;
  row->setContentsMargins(margins.left(), style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing),
                          margins.right(), margins.bottom());
  row->addWidget(button);
  layout_->insertLayout(1, row);
  if (column->expandingDirections() & Qt::Vertical) return;
  layout_->setStretch(0, 0);
  layout_->insertStretch(2, 1);
}

void TaskWindow::stackWhereNarrow(QBoxLayout* row) { stackable_.emplace_back(row); }

// Polished before it is first shown and sized for its screen: at normal
// sizes every row stays as it was laid out.
bool TaskWindow::event(QEvent* event) {
  if (event->type() == QEvent::Polish) stackRowsTooWide();
  return QWidget::event(event);
}

void TaskWindow::stackRowsTooWide() {
  if (stackable_.empty() || content_->minimumSizeHint().width() <= RoomAcross(this)) return;
  for (QBoxLayout* row : stackable_) {
    if (row == nullptr) continue;
    row->setDirection(QBoxLayout::TopToBottom);
    for (int item = 0; item < row->count(); ++item) {
      auto* line = qobject_cast<QFrame*>(row->itemAt(item)->widget());
      if (line && line->frameShape() == QFrame::VLine) line->setFrameShape(QFrame::HLine);
    }
  }
}

Outcome TaskWindow::receive(const HandBack&) { return {}; }

Outcome TaskWindow::showRecord(const RecordToShow&) { return {}; }

Outcome TaskWindow::refresh() { return {}; }

Outcome TaskWindow::leaving(const std::function<Outcome()>& then) { return then(); }

// The question is answered before settle returns; a window on its own has
// no one to ask and goes on.
bool TaskWindow::mayLeave() {
  if (!sink_) return true;
  bool goOn = false;
  settle(leaving([&goOn] {
    goOn = true;
    return Outcome();
  }));
  return goOn;
}

void TaskWindow::closeEvent(QCloseEvent* event) {
  if (!mayLeave()) {
    event->ignore();
    return;
  }
  emit closed();
  QWidget::closeEvent(event);
}

void TaskWindow::markEdits(bool edited, QPushButton* apply) {
  if (edited == marked_) return;
  if (edited) title_ = windowTitle();
  marked_ = edited;
  setWindowTitle(edited ? title_ + " *" : title_);
  markedApply_ = edited ? apply : nullptr;
  if (!apply) return;
  QFont font = apply->font();
  font.setBold(edited);
  apply->setFont(font);
  apply->setDefault(edited);
}

// The message room opens only while there is a message; the window grows
// by it and gives it back, so nothing above it moves, unless the screen
// has no room below the window.
void TaskWindow::say(const std::string& message, Tone tone) {
  message_->say(message, tone);
  const bool open = !message.empty();
  if (open == room_->isOpen()) return;
  room_->setOpen(open);
  if (!isVisible() || isMaximized() || isFullScreen()) {
    grownForMessage_ = 0;
    layout_->activate();
    return;
  }
  if (open) {
    const int below = screen()->availableGeometry().bottom() - frameGeometry().bottom();
    grownForMessage_ = std::clamp(below, 0, room_->openHeight());
    resize(width(), height() + grownForMessage_);
  } else {
    resize(width(), height() - grownForMessage_);
    grownForMessage_ = 0;
  }
  // Laid out at once, so the message is cut to the room it has now.
  layout_->activate();
}

void TaskWindow::settle(const Outcome& outcome) {
  if (sink_) {
    sink_->apply(kind_, outcome);
  } else {
    showState();
    say(outcome.message(), ToneOf(outcome));
  }
}

// Esc closes a task window, wherever in it the focus is; a control that
// uses Esc itself (an open drop-down) takes it first. Enter reaches the
// window from a box that does not use it itself: a multi-line box makes a
// new line, a button presses itself.
void TaskWindow::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers keys = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && keys == Qt::NoModifier && pressForEnterIn(focusWidget())) return;
  QWidget::keyPressEvent(event);
}

// A box that holds one line of the window's values: a one-line box that
// can be typed into, or a choice box, editable or not (its list, while
// open, takes Enter itself to pick an entry, and Enter never gets here).
// The filter box of a list holds no value.
bool TaskWindow::holdsAValue(QWidget* focus) const {
  if (focus == nullptr || !isAncestorOf(focus)) return false;
  if (auto* choice = qobject_cast<QComboBox*>(focus)) {
    return !choice->isEditable() || !choice->lineEdit()->isReadOnly();
  }
  auto* box = qobject_cast<QLineEdit*>(focus);
  return box != nullptr && !box->isReadOnly() && !NameList::IsFilterBox(box);
}

bool TaskWindow::pressForEnterIn(QWidget* focus) {
  if (!holdsAValue(focus)) return false;
  QPushButton* button = markedApply_ ? markedApply_.data() : enterButton_.data();
  if (button == nullptr || !button->isEnabled() || !button->isVisible()) return false;
  button->click();
  return true;
}

}  // namespace pwedit::gui
