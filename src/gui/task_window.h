#pragma once
// The base of every task window (all windows but the main one): its form
// name from the window table, the program's icon, a content that scrolls
// on a small screen above an apply that does not, the message line at its
// foot, Esc and Ctrl+W to close it, Enter in a one-line or choice box to
// apply, and the one way its events' outcomes reach the window manager.

#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "framework/outcome.h"
#include "framework/window_kind.h"
#include "gui/message_label.h"

class QBoxLayout;
class QVBoxLayout;

namespace pwedit::gui {

class MessageRoom;

// Whoever acts on the outcomes of the windows' events: the window manager.
class OutcomeSink {
 public:
  // Shows the outcome's message on the window of `from` and takes its steps.
  virtual void apply(WindowKind from, const Outcome& outcome) = 0;

 protected:
  ~OutcomeSink() = default;
};

class TaskWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TaskWindow(WindowKind kind, QWidget* parent = nullptr);

  WindowKind kind() const { return kind_; }
  // Runs the window's load operation and shows what it found; the caller
  // applies the outcome.
  virtual Outcome load() = 0;
  // A value another window hands this one; nothing to do unless the window
  // says otherwise.
  virtual Outcome receive(const HandBack& value);
  // Another window's "Show": the window selects `record` (its logic's
  // ShowRecord) and, as it next shows its state, puts the focus on it. A
  // window declares it exactly where its logic has ShowRecord.
  virtual Outcome showRecord(const RecordToShow& record);
  // The files changed, by another window or outside the program: the
  // window shows them afresh where it holds no edits not applied. Nothing
  // to do unless the window says otherwise.
  virtual Outcome refresh();
  // Runs `then` once the window's edits not applied are applied or
  // discarded (AskBeforeLeaving); at once for a window without any.
  virtual Outcome leaving(const std::function<Outcome()>& then);
  // Shows the logic's state in the window's controls. The window manager
  // calls it whenever an outcome of this window reaches it: after a load,
  // an event, a refresh, a value handed back, and each answer to a
  // question or a file choice, however deep the questions go. A window
  // never calls it after handing an outcome on.
  virtual void showState() = 0;
  // Asks about edits not applied, as closing the window or changing the
  // slot does; true when the window may go on (nothing to ask, applied or
  // discarded), false after Cancel.
  bool mayLeave();

  // Shows `message` (UTF-8) on the message line, or clears it.
  void say(const std::string& message, Tone tone = Tone::Amiss);
  MessageLabel* messageLine() const { return message_; }
  void setOutcomeSink(OutcomeSink* sink) { sink_ = sink; }

  // What the controls ask for, and at least the window's preferred size;
  // the first show bounds it by the screen.
  QSize sizeHint() const override;

 signals:
  // The window is closing: nothing held it open.
  void closed();

 protected:
  // The size the window opens at where the screen has room for it.
  void setPreferredSize(QSize size) { preferred_ = size; }
  // The widget the window lays its controls out in.
  QWidget* content() const { return content_; }
  // Stands `button` (the window's apply) under the content, where it stays
  // in view however low the window: the content scrolls above it. Called
  // once the content's layout is built; a content that can use more height
  // than it asks for takes what the window has to spare, any other leaves
  // it below the button, which so stands right under the content.
  void keepInView(QPushButton* button);
  // `row`, items of the content side by side, stands them one under the
  // other where the screen the window opens on is too narrow for them
  // side by side, so that the window scrolls up and down only; the lines
  // between them turn with it.
  void stackWhereNarrow(QBoxLayout* row);
  // Hands an event's outcome on: to the manager, which shows the logic's
  // state and takes the outcome's steps, or, for a window on its own,
  // shows the state and says the outcome's message.
  void settle(const Outcome& outcome);

  // Esc closes the window; Enter in a one-line box or a choice box presses
  // the apply of the edits marked, else the button set by setEnterButton,
  // as a dialog's default button.
  void keyPressEvent(QKeyEvent* event) override;
  // Before the first show: the rows too wide for the screen are stacked.
  bool event(QEvent* event) override;
  // Closing asks about edits not applied, and Cancel keeps the window open.
  void closeEvent(QCloseEvent* event) override;
  // Marks edits not applied: " *" after the title, `apply` in bold and the
  // default button.
  void markEdits(bool edited, QPushButton* apply);
  // The button Enter in a one-line box or a choice box presses while no
  // edits are marked.
  void setEnterButton(QPushButton* button) { enterButton_ = button; }

 private:
  // Presses the button Enter presses, when it is enabled and shown and
  // `focus` is a one-line box or a choice box; false when it pressed none.
  bool pressForEnterIn(QWidget* focus);
  bool holdsAValue(QWidget* focus) const;
  void stackRowsTooWide();

  WindowKind kind_;
  QVBoxLayout* layout_ = nullptr;
  QWidget* content_ = nullptr;
  MessageLabel* message_ = nullptr;
  MessageRoom* room_ = nullptr;
  // The height the window grew by to open the message room.
  int grownForMessage_ = 0;
  OutcomeSink* sink_ = nullptr;
  QSize preferred_;
  QString title_;
  bool marked_ = false;
  // A focused button of a window that is no dialog takes and drops the
  // default mark as the focus comes and goes, so Enter's buttons are kept
  // here.
  QPointer<QPushButton> markedApply_;
  QPointer<QPushButton> enterButton_;
  std::vector<QPointer<QBoxLayout>> stackable_;
};

}  // namespace pwedit::gui
