#include "gui/message_label.h"

#include "gui/screen_text.h"

namespace pwedit::gui {

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent) {
  setObjectName("message");
  setWordWrap(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setStyleSheet("color: #a00000;");
  hide();
}

void MessageLabel::say(std::string_view message) { say(MessageText(message)); }

void MessageLabel::say(const QString& message) {
  setText(message);
  setVisible(!message.isEmpty());
}

}  // namespace pwedit::gui
