// Captions made from the game's files are drawn, and told to screen
// readers, exactly as the files hold them: an "&" is no shortcut marker and
// markup is no markup.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>

#include "gui/screen_text.h"
#include "gui_probe.h"

using namespace pwguitest;

namespace {

// A style that keeps every text it draws, as it shows on the screen.
class DrawnTexts : public QProxyStyle {
 public:
  DrawnTexts() : QProxyStyle(QStyleFactory::create("Fusion")) {}

  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text, QPalette::ColorRole role) const override {
    const bool markers = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    drawn << (markers ? ShownText(text) : text);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
  }

  mutable QStringList drawn;
};

// The texts `widget` draws when it paints.
QStringList Drawn(QWidget* widget) {
  DrawnTexts style;
  QStyle* before = widget->style();
  widget->setStyle(&style);
  QImage canvas(widget->size(), QImage::Format_ARGB32_Premultiplied);
  widget->render(&canvas);
  widget->setStyle(before);
  return style.drawn;
}

QString AccessibleName(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

}  // namespace

class FileCaptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void slotTitlesShowEveryAmpersand_data();
  void slotTitlesShowEveryAmpersand();
  void labelsShowTheFilesText_data();
  void labelsShowTheFilesText();
};

void FileCaptionsTest::slotTitlesShowEveryAmpersand_data() {
  QTest::addColumn<QString>("title");
  QTest::newRow("between words") << "Tom & Jerry";
  QTest::newRow("before a letter") << "R&D Wars";
  QTest::newRow("doubled") << "A && B";
  QTest::newRow("at the end") << "Finale &";
}

void FileCaptionsTest::slotTitlesShowEveryAmpersand() {
  QFETCH(QString, title);
  GuiGame game({title.toStdString(), "No Saved Game", "No Saved Game", "Fourth"});
  auto windows = StartEditor(game);
  auto* option = windows->mainWindow()->findChild<QRadioButton*>("Option1");
  const QString caption = "Save 1 : " + title;

  QVERIFY2(Drawn(option).contains(caption), qPrintable(Drawn(option).join(" | ")));
  QCOMPARE(AccessibleName(option), caption);
  // No letter of the title becomes a shortcut to the slot.
  QCOMPARE(QKeySequence::mnemonic(option->text()), QKeySequence());
}

void FileCaptionsTest::labelsShowTheFilesText_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("withBuddy");
  QTest::addColumn<QString>("shown");
  for (bool buddy : {false, true}) {
    const char* how = buddy ? ", with a buddy" : "";
    QTest::newRow(qPrintable(QString("ampersand") + how))
        << QByteArray("Rex & Vic") << buddy << "Rex & Vic";
    QTest::newRow(qPrintable(QString("markup") + how))
        << QByteArray("<b>Rex</b>") << buddy << "<b>Rex</b>";
    QTest::newRow(qPrintable(QString("code page") + how))
        << QByteArray(
               "Ren\xE9"
               "e & Co")
        << buddy << QString::fromUtf8("Ren\u00e9e & Co");
  }
}

// The feud editor's labels are made from the saved game; ShowCaption is
// their way onto the screen.
void FileCaptionsTest::labelsShowTheFilesText() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, withBuddy);
  QFETCH(QString, shown);
  QWidget window;
  auto* label = new QLabel(&window);
  auto* box = new QLineEdit(&window);
  if (withBuddy) label->setBuddy(box);
  pwedit::gui::ShowCaption(
      label, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  label->adjustSize();

  QCOMPARE(Drawn(label), QStringList{shown});
  QCOMPARE(AccessibleName(label), shown);
}

PWEDIT_GUI_TEST_MAIN(FileCaptionsTest)
#include "file_captions_test.moc"
