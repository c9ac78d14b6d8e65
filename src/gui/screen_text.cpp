#include "gui/screen_text.h"

#include <QByteArray>

#include "gamedata/codepage.h"

namespace pwedit::gui {

QString ScreenText(std::string_view bytes) {
  const std::string utf8 = BytesToUtf8(bytes);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Result<std::string> FileText(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToBytes(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString MessageText(std::string_view message) {
  return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
}

}  // namespace pwedit::gui
