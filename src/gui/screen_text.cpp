/*
 * Converts text between file bytes, UTF-8 and QString, and sets captions from file bytes. Game
 * text goes through the code page in both directions, while messages are taken as UTF-8 and paths
 * use the system's file name encoding, so the three kinds must not be mixed.
 */
#include "gui/screen_text.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QFile>
#include <QGroupBox>
#include <QLabel>

#include "gamedata/codepage.h"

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

QString PathText(const std::string& path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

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
