#pragma once
// The line at the foot of a window that tells why the last action did not
// happen. It takes no room while there is nothing to say, and never blocks.

#include <QLabel>
#include <string_view>

namespace pwedit::gui {

class MessageLabel : public QLabel {
 public:
  explicit MessageLabel(QWidget* parent = nullptr);

  // Shows `message` (UTF-8), or hides the label when it is empty.
  void say(std::string_view message);
  void say(const QString& message);
};

}  // namespace pwedit::gui
