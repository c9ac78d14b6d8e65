// The managers editor driven through its widgets: a manager added, chosen
// from the list, renamed and given a sex by keys, then deleted.

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "gui_probe.h"

using namespace pwguitest;
using pwedit::WindowKind;

namespace {

QWidget* OpenManagers(pwedit::gui::WindowManager& windows) {
  return OpenFromMain(windows, "Command2", pwedit::KindOf<pwedit::ManagersEditor>());
}

// Reads the disk anew at each call, so a comparison sees what the editor has written and not what
// it shows. The path is that of slot 1 and the WCW key, so it suits tests that write that
// federation.
std::string ManagersBytes(const GuiGame& game) {
  return ReadBytes(game.slotFile(1, "Background/wcwmanagers.pw1"));
}

}  // namespace

// The tests drive the add, apply and delete buttons and compare the list on the screen with the
// bytes on disk after each step, since each of these buttons writes the file at once.
class ManagersEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void addRenameAndDelete();
  void aMissingManagersFileIsSaid();
  void editsAskBeforeAnotherManagerOrARenameOntoATakenName();
};

void ManagersEditorTest::addRenameAndDelete() {
  GuiGame game;
  // Name and sex share one line here, parted by a comma. The editor reads that, but writes each
  // value on a line of its own, as the comparison after the add shows.
  game.writeFederation("WCW", "Al,f\r\n");
  auto windows = StartEditor(game);
  QWidget* managers = OpenManagers(*windows);
  QVERIFY(managers);
  QCOMPARE(managers->objectName(), QString("mansave"));
  QCOMPARE(managers->windowTitle(), QString("Managers - pwedit"));
  QCOMPARE(ListTexts(managers), QStringList{"Al"});
  auto* name = Control<QLineEdit>(managers, "Text2");
  auto* sex = Control<QComboBox>(managers, "Combo1");
  QCOMPARE(name->accessibleName(), QString("Name"));
  QCOMPARE(sex->accessibleName(), QString("Sex"));
  QCOMPARE(sex->count(), 2);

  QVERIFY(Click(managers, "Command1"));
  QCOMPARE(ListTexts(managers), (QStringList{"Al", "manager"}));
  // The new manager is not selected by the add, so the test has to choose row 1 before it can edit
  // him.
  QCOMPARE(SelectedRow(managers), -1);
  QCOMPARE(Bytes(ManagersBytes(game)), Bytes(pwtest::JoinLines({"Al", "f", "manager", "m"})));

  SelectRow(managers, 1);
  QCOMPARE(name->text(), QString("manager"));
  // A hidden field keeps the name the manager was loaded with, while Text2 takes the new one. It
  // is empty again after the apply.
  auto* key = Control<QLineEdit>(managers, "Text1");
  QCOMPARE(key->text(), QString("manager"));
  QVERIFY(!key->isVisible());
  QCOMPARE(sex->currentText(), QString("male"));
  name->setFocus();
  name->selectAll();
  // The name tests two things at once: a letter outside ASCII and a comma, which also parts values
  // in this file.
  Type(name, QString::fromUtf8("Jos\u00e9, Jr"));
  sex->setFocus();
  QTest::keyClick(sex, Qt::Key_Down);  // male to female
  QCOMPARE(sex->currentText(), QString("female"));
  QVERIFY(Click(managers, "Command2"));
  QCOMPARE(ListTexts(managers), (QStringList{"Al", QString::fromUtf8("Jos\u00e9, Jr")}));
  // An apply leaves the fields empty, so the next edit has to begin with a selection.
  QCOMPARE(name->text(), QString());
  QCOMPARE(sex->currentText(), QString());
  QCOMPARE(key->text(), QString());
  // The comma puts the name in quotes, or it would be read back as two values. The accented letter
  // is the single byte E9 in the file, not the two bytes of UTF-8.
  QCOMPARE(Bytes(ManagersBytes(game)),
           Bytes(pwtest::JoinLines({"Al", "f", "\"Jos\xE9, Jr\"", "f"})));

  SelectRow(managers, 0);
  QVERIFY(Click(managers, "Command3"));
  QCOMPARE(ListTexts(managers), QStringList{QString::fromUtf8("Jos\u00e9, Jr")});
  QCOMPARE(name->text(), QString());
  QCOMPARE(Bytes(ManagersBytes(game)), Bytes(pwtest::JoinLines({"\"Jos\xE9, Jr\"", "f"})));
  QCOMPARE(MessageOf(managers), QString());

  // It follows the main window's slot, so a slot change closes it.
  ClickOption(Control<QRadioButton>(OpenForm(*windows, "main"), "Option3"));
  QVERIFY(!windows->window(pwedit::KindOf<pwedit::ManagersEditor>()));
}

void ManagersEditorTest::aMissingManagersFileIsSaid() {
  GuiGame game;
  // The key alone decides which file is looked for: WWF leads to wwfmanagers.pw1. No federation is
  // written, so that file does not exist.
  game.writeFedKey("WWF");
  auto windows = StartEditor(game);
  QWidget* managers = OpenManagers(*windows);
  QVERIFY(MessageOf(managers).contains("wwfmanagers.pw1: file not found"));
  QCOMPARE(ListTexts(managers), QStringList{});
  QVERIFY(Click(managers, "Command1"));
  QVERIFY(MessageOf(managers).contains("wwfmanagers.pw1"));
  // The failed add must leave nothing behind, not even the folder the file would be in.
  QVERIFY(!fs::exists(game.slotFile(1, "Background")));
}

// A typed name marks the window; selecting another manager asks, Cancel
// keeps the selection and the typed name, Discard shows the other; a rename
// to a name another manager has asks, and No writes nothing.
void ManagersEditorTest::editsAskBeforeAnotherManagerOrARenameOntoATakenName() {
  GuiGame game;
  game.writeFederation("WCW", "Al\r\nm\r\nBo\r\nf\r\n");
  auto windows = StartEditor(game);
  QPointer<QWidget> managers = OpenManagers(*windows);
  auto* name = Control<QLineEdit>(managers, "Text2");
  auto* apply = Control<QPushButton>(managers, "Command2");
  SelectRow(managers, 0);
  name->setFocus();
  name->selectAll();
  Type(name, "Alan");
  // Unapplied edits show in two places, the star in the title and the bold apply button.
  QCOMPARE(managers->windowTitle(), QString("Managers - pwedit *"));
  QVERIFY(apply->font().bold());

  QString question;
  // Set up before the selection, because the question comes up while SelectRow is still running
  // and has to be answered there.
  AnswerChoice(3, &question);  // Cancel
  SelectRow(managers, 1);
  QCOMPARE(question, QString("Apply, discard or cancel?"));
  // Cancel has to put the selection back on row 0, or the list would point to Bo while the fields
  // hold Al's edit.
  QCOMPARE(SelectedRow(managers), 0);
  QCOMPARE(name->text(), QString("Alan"));
  AnswerChoice(2);  // Discard
  SelectRow(managers, 1);
  QCOMPARE(SelectedRow(managers), 1);
  QCOMPARE(name->text(), QString("Bo"));
  QCOMPARE(managers->windowTitle(), QString("Managers - pwedit"));

  name->selectAll();
  Type(name, "Al");
  // A failed QVERIFY in here leaves only the lambda. The test would go on with the earlier
  // question still in the variable, and the check for the taken name would then fail.
  WhenDialogOpens([&question](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box);
    question = box->text();
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
  });
  QVERIFY(Click(managers, "Command2"));
  QVERIFY(question.contains("Another manager is named Al"));
  QCOMPARE(Bytes(ManagersBytes(game)), Bytes(pwtest::JoinLines({"Al", "m", "Bo", "f"})));
  // No is not a discard: the typed name stays in the field and the window stays marked, so the
  // user can choose another name.
  QCOMPARE(name->text(), QString("Al"));
  QCOMPARE(managers->windowTitle(), QString("Managers - pwedit *"));
}

PWEDIT_GUI_TEST_MAIN(ManagersEditorTest)
#include "managers_editor_test.moc"
