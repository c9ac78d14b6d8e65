// The federation settings editor driven through its widgets: the boxes it
// opens with, keys typed into them, and "Apply Changes" bringing the main
// window back on slot 1 with the new title while it stays on its own slot.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "gui_probe.h"

using namespace pwguitest;
using pwedit::WindowKind;
using pwtest::JoinLines;
using pwtest::SavedGameLines;

namespace {

QWidget* OpenSettings(pwedit::gui::WindowManager& windows) {
  return OpenFromMain(windows, "Command10", pwedit::KindOf<pwedit::FedSettingsEditor>());
}

QString TextOf(QWidget* window, const char* name) {
  if (auto* line = Control<QLineEdit>(window, name)) return line->text();
  if (auto* combo = Control<QComboBox>(window, name)) return combo->currentText();
  return "<none>";
}

void Retype(QWidget* box, const QString& text) {
  QLineEdit* line = qobject_cast<QLineEdit*>(box);
  if (!line) line = static_cast<QComboBox*>(box)->lineEdit();
  line->setFocus();
  line->selectAll();
  QTest::keyClick(line, Qt::Key_Delete);
  Type(line, text);
}

}  // namespace

class FedSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void showsTheSlotsTitleAndHeader();
  void applyReloadsTheMainWindowAndKeepsItsSlot();
  void aMissingSavedGameIsSaidAndNothingIsWritten();
  void editsAreKeptAndSaidWhenTheHeaderChangesElsewhere();
};

void FedSettingsTest::showsTheSlotsTitleAndHeader() {
  GuiGame game;
  game.writeFedKey("WWF");
  auto windows = StartEditor(game);
  QWidget* settings = OpenSettings(*windows);
  QVERIFY(settings);
  QCOMPARE(settings->objectName(), QString("fededit"));
  QCOMPARE(settings->windowTitle(), QString("Form1"));
  const struct {
    const char* control;
    const char* text;
    const char* label;
  } boxes[] = {{"Text1", "Spring", "Save file name"},
               {"Text2", "Commissioner Cole", "Commish's name"},
               {"Combo1", "Monday", "Day of week"},
               {"Combo2", "12", "Day of month"},
               {"Combo3", "March", "Month"},
               {"Text3", "1999", "Year"},
               {"Text4", "250000", "Fed's bank account $"}};
  for (const auto& box : boxes) {
    QCOMPARE(TextOf(settings, box.control), QString(box.text));
    QCOMPARE(Control<QWidget>(settings, box.control)->accessibleName(), QString(box.label));
  }
  QComboBox* month = Control<QComboBox>(settings, "Combo3");
  QCOMPARE(month->count(), 12);
  QCOMPARE(month->itemText(0), QString("January"));
  QCOMPARE(Control<QComboBox>(settings, "Combo2")->count(), 31);
  QCOMPARE(Control<QComboBox>(settings, "Combo1")->itemText(6), QString("Saturday"));
  QCOMPARE(MessageOf(settings), QString());
}

// Slot 2's settings: its title typed, a day picked by key, free text in a
// choice box. The main window comes back on slot 1 with the new title, the
// titles window it had open is closed, and the settings still edit slot 2.
void FedSettingsTest::applyReloadsTheMainWindowAndKeepsItsSlot() {
  GuiGame game;
  game.writeFedKey("WWF", 1).writeFedKey("WCW", 2);
  game.writeRoster({Header()}, 1);
  auto windows = StartEditor(game);
  QWidget* main = OpenForm(*windows, "main");
  ClickOption(Control<QRadioButton>(main, "Option2"));
  QPointer<QWidget> settings = OpenSettings(*windows);
  QCOMPARE(TextOf(settings, "Text1"), QString("Summer"));
  ClickOption(Control<QRadioButton>(main, "Option1"));
  QVERIFY(OpenFromMain(*windows, "Command4", pwedit::KindOf<pwedit::TitlesEditor>()));
  QVERIFY(settings && settings->isVisible());

  Retype(Control<QWidget>(settings, "Text1"), QString::fromUtf8("Caf\u00e9, \"late\""));
  QComboBox* day = Control<QComboBox>(settings, "Combo1");
  day->setFocus();
  QTest::keyClick(day, Qt::Key_Down);  // from Monday to Tuesday
  Retype(Control<QWidget>(settings, "Combo2"), "32");
  Retype(Control<QWidget>(settings, "Text3"), "soon");
  QVERIFY(Click(settings, "Command1"));

  QCOMPARE(Bytes(ReadBytes(game.game() / "saveslots.pw1")),
           Bytes(JoinLines({"Spring", "Caf\xE9, \"late\"", "Autumn", "Winter"})));
  pwtest::Lines expected = SavedGameLines("WCW");
  expected[2] = "Tuesday";
  expected[3] = "32";
  expected[5] = "soon";
  QCOMPARE(Bytes(ReadBytes(game.slotFile(2, "Saved Game/save1.pw1"))), Bytes(JoinLines(expected)));
  QCOMPARE(Bytes(ReadBytes(game.slotFile(1, "Saved Game/save1.pw1"))),
           Bytes(JoinLines(SavedGameLines("WWF"))));

  QVERIFY(Control<QRadioButton>(main, "Option1")->isChecked());
  QCOMPARE(ShownText(Control<QRadioButton>(main, "Option2")->text()),
           QString::fromUtf8("Save 2 : Caf\u00e9, \"late\""));
  QVERIFY(!windows->window(pwedit::KindOf<pwedit::TitlesEditor>()));
  QVERIFY(settings && settings->isVisible());
  QCOMPARE(TextOf(settings, "Text1"), QString::fromUtf8("Caf\u00e9, \"late\""));
  QCOMPARE(MessageOf(settings), QString());
  QCOMPARE(TextOf(settings, "hid"), QString("save2"));
  QVERIFY(!Control<QLineEdit>(settings, "hid")->isVisible());

  // Still slot 2: a second apply writes there.
  Retype(Control<QWidget>(settings, "Text4"), "7");
  QVERIFY(Click(settings, "Command1"));
  expected[6] = "7";
  QCOMPARE(Bytes(ReadBytes(game.slotFile(2, "Saved Game/save1.pw1"))), Bytes(JoinLines(expected)));
}

void FedSettingsTest::aMissingSavedGameIsSaidAndNothingIsWritten() {
  GuiGame game;
  auto windows = StartEditor(game);
  const std::string titles = ReadBytes(game.game() / "saveslots.pw1");
  QWidget* settings = OpenSettings(*windows);
  QVERIFY(MessageOf(settings).contains("save1.pw1"));
  QCOMPARE(TextOf(settings, "Text1"), QString());
  Retype(Control<QWidget>(settings, "Text1"), "New");
  QVERIFY(Click(settings, "Command1"));
  QVERIFY(MessageOf(settings).contains("Nothing was written"));
  QCOMPARE(Bytes(ReadBytes(game.game() / "saveslots.pw1")), Bytes(titles));
}

// A typed box marks the window. The header changed on disk, and then a
// change in the titles window: the settings keep the typed box and say the
// header changed; Apply asks, Cancel writes nothing; closing asks, and
// Discard closes without writing.
void FedSettingsTest::editsAreKeptAndSaidWhenTheHeaderChangesElsewhere() {
  GuiGame game;
  game.writeFedKey("WWF");
  game.writeRoster({Header()});
  auto windows = StartEditor(game);
  QPointer<QWidget> settings = OpenSettings(*windows);
  Retype(Control<QWidget>(settings, "Text2"), "Ours");
  QCOMPARE(settings->windowTitle(), QString("Form1 *"));
  QVERIFY(Control<QPushButton>(settings, "Command1")->font().bold());

  const fs::path saved = game.slotFile(1, "Saved Game/save1.pw1");
  pwtest::Lines theirs = SavedGameLines("WWF");
  theirs[6] = "999";  // the bank account, changed by the game
  WriteBytes(saved, JoinLines(theirs));
  QWidget* titles = OpenFromMain(*windows, "Command4", pwedit::KindOf<pwedit::TitlesEditor>());
  QVERIFY(Click(titles, "Command1"));
  QCOMPARE(MessageOf(settings), QString("The federation settings were changed elsewhere; "
                                        "Apply Changes asks before it writes over that."));
  QCOMPARE(TextOf(settings, "Text2"), QString("Ours"));
  QCOMPARE(TextOf(settings, "Text4"), QString("250000"));

  QString question;
  AnswerChoice(3, &question);  // Cancel
  QVERIFY(Click(settings, "Command1"));
  QVERIFY(question.contains("Overwrite, reload or cancel?"));
  QCOMPARE(Bytes(ReadBytes(saved)), Bytes(JoinLines(theirs)));
  QCOMPARE(settings->windowTitle(), QString("Form1 *"));

  AnswerChoice(2, &question);  // Discard
  settings->close();
  QCOMPARE(question, QString("Apply, discard or cancel?"));
  QTRY_VERIFY(!settings);
  QCOMPARE(Bytes(ReadBytes(saved)), Bytes(JoinLines(theirs)));
}

PWEDIT_GUI_TEST_MAIN(FedSettingsTest)
#include "fed_settings_test.moc"
