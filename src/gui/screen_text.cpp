#include "gui/screen_text.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QFile>
#include <QGroupBox>
#include <QLabel>

#include "gamedata/codepage.h"
#include "gamedata/paths.h"

namespace pwedit::gui {

QString ScreenText(std::string_view bytes) {
  const std::string utf8 = BytesToUtf8(bytes);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Result<std::string> FileText(const QString& text) {
  // Held in a variable because the view below points into it.
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToBytes(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString MessageText(std::string_view message) {
  return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
}

QString PathText(const std::string& path) { return PathText(PathFromBytes(path)); }

// Windows names files in UTF-16, which a QString holds as it is; Qt's 8-bit
// file names there are in the system's code page, not the game's.
QString PathText(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

std::string PathBytes(const QString& path) {
#ifdef _WIN32
  return pwedit::PathBytes(std::filesystem::path(path.toStdWString()));
#else
  return QFile::encodeName(path).toStdString();
#endif
}

QString LiteralCaption(const QString& text) {
  QString literal = text;
  return literal.replace(u'&', QStringLiteral("&&"));
}

void ShowCaption(QAbstractButton* button, std::string_view bytes) {
  button->setText(LiteralCaption(ScreenText(bytes)));
}

void ShowCaption(QGroupBox* frame, std::string_view bytes) {
  frame->setTitle(LiteralCaption(ScreenText(bytes)));
}

// Without a buddy a label draws "&" as it is; with one it takes markers.
void ShowCaption(QLabel* label, std::string_view bytes) {
  // Set so that a name such as "<b>" shows as it stands; by default a label guesses whether its
  // text is markup.
  label->setTextFormat(Qt::PlainText);
  const QString text = ScreenText(bytes);
  label->setText(label->buddy() ? LiteralCaption(text) : text);
}

}  // namespace pwedit::gui
