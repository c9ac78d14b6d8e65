#pragma once
// The line at the foot of a window that tells why the last action did not
// happen, or what it did. Its room has a fixed height, so one message
// following another never moves another control (a task window's opens
// only while there is a message, the window growing by it); a message too
// long for the room is cut with "…" and given whole in the tooltip and to
// screen readers.

#include <QLabel>
#include <QWidget>
#include <string_view>

#include "framework/outcome.h"

namespace pwedit::gui {

// How a message reads: a refusal, a failure or something amiss in red; what
// an event did (the file an export went to) in the window's own text
// colour, since red would read as a failure.
enum class Tone { Amiss, Done };

// The tone of the message of `outcome`.
Tone ToneOf(const Outcome& outcome);

class MessageLabel : public QLabel {
 public:
  explicit MessageLabel(QWidget* parent = nullptr);

  // Shows `message` (UTF-8), or hides the label when it is empty.
  void say(std::string_view message, Tone tone = Tone::Amiss);
  void say(const QString& message, Tone tone = Tone::Amiss);
  // The message as said, before any cut.
  const QString& message() const { return message_; }
  Tone tone() const { return tone_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The message, cut to what the label's room holds.
  void fit();

  QString message_;
  Tone tone_ = Tone::Amiss;
};

// The room of the message line: as high as `lines` lines of text, as wide
// as the window, with the label inside it. A room that opens only while
// there is a message (`closedWhenQuiet`) takes no height otherwise.
class MessageRoom : public QWidget {
 public:
  explicit MessageRoom(int lines, QWidget* parent = nullptr, bool closedWhenQuiet = false);

  MessageLabel* label() const { return label_; }
  // Opens or closes a room that is closed when quiet.
  void setOpen(bool open);
  bool isOpen() const { return open_; }
  int openHeight() const { return height_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int height_ = 0;
  bool open_ = true;
  MessageLabel* label_ = nullptr;
};

}  // namespace pwedit::gui
