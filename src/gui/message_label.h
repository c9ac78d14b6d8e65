#pragma once
// The line at the foot of a window that tells why the last action did not
// happen. Its room is kept whether or not there is something to say, so
// showing or clearing a message never moves another control; a message too
// long for the room is cut with "…" and given whole in the tooltip and to
// screen readers.

#include <QLabel>
#include <QWidget>
#include <string_view>

namespace pwedit::gui {

class MessageLabel : public QLabel {
 public:
  explicit MessageLabel(QWidget* parent = nullptr);

  // Shows `message` (UTF-8), or hides the label when it is empty.
  void say(std::string_view message);
  void say(const QString& message);
  // The message as said, before any cut.
  const QString& message() const { return message_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The message, cut to what the label's room holds.
  void fit();

  QString message_;
};

// The room of the message line: as high as `lines` lines of text, as wide
// as the window, with the label inside it.
class MessageRoom : public QWidget {
 public:
  explicit MessageRoom(int lines, QWidget* parent = nullptr);

  MessageLabel* label() const { return label_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int height_ = 0;
  MessageLabel* label_ = nullptr;
};

}  // namespace pwedit::gui
