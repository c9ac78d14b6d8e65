// The History window of the main window's menu bar and its Edit menu: a
// change made in a window is recorded in the history first, the window
// shows it and puts it back after its question, and Undo and Redo step
// over it.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "gui_probe.h"

using namespace pwguitest;
using pwedit::WindowKind;

class HistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void aHealIsBackedUpAndTheMenuPutsItBack();
  void aRestoreAsksTheWindowsWithEditsFirstAndCancelWritesNothing();
  void theEditMenuUndoesAndRedoesByItsKeysNamingTheChange();
  void ctrlWClosesTheHistoryFromItsTable();
};

namespace {

// The texts of column `column` of the window's table, row by row.
QStringList Column(QWidget* window, int column) {
  QStringList texts;
  const QAbstractItemModel* model = List(window)->model();
  for (int i = 0; i < model->rowCount(); ++i) texts << model->index(i, column).data().toString();
  return texts;
}

}  // namespace

void HistoryTest::aHealIsBackedUpAndTheMenuPutsItBack() {
  GuiGame game;
  game.writeRoster({Header(), Hurt("Ann Ache", "2"), Hurt("Di Sprain", "4")});
  const std::string before = game.rosterBytes();
  auto windows = StartEditor(game);
  QVERIFY(Click(OpenFromMain(*windows, "Command3", pwedit::KindOf<pwedit::InjuryClinic>()),
                "Command1"));
  QVERIFY(game.rosterBytes() != before);
  QVERIFY(OpenFromMain(*windows, "Command1", pwedit::KindOf<pwedit::RosterEditor>()));

  QStringList what;
  QStringList slotNames;
  QString differences;
  QString question;
  bool fits = false;
  int band = -1;
  int bandWithMessage = -1;
  int line = 0;
  QString refused;
  WhenDialogOpens([&](QWidget* dialog) {
    what = Column(dialog, 2);
    slotNames = Column(dialog, 1);
    auto* table = qobject_cast<QTableWidget*>(List(dialog));
    fits = table && table->horizontalScrollBar()->maximum() == 0;
    // No message, so no room for one between the table and the buttons.
    if (table) {
      const QWidget* buttons = Control<QPushButton>(dialog, "restore")->parentWidget();
      band = buttons->mapTo(dialog, QPoint(0, 0)).y() - table->geometry().bottom();
      line = table->fontMetrics().lineSpacing();
      // A message opens the room, above the buttons: Restore with no entry
      // chosen.
      table->setCurrentIndex(QModelIndex());
      Click(dialog, "restore");
      refused = MessageOf(dialog);
      QApplication::processEvents();
      bandWithMessage = buttons->mapTo(dialog, QPoint(0, 0)).y() - table->geometry().bottom();
    }
    SelectRow(dialog, 0);
    differences = Control<QPlainTextEdit>(dialog, "differences")->toPlainText();
    WhenDialogOpens([&](QWidget* box) {
      auto* message = qobject_cast<QMessageBox*>(box);
      if (!message) return;
      question = message->text();
      QTest::mouseClick(message->button(QMessageBox::Yes), Qt::LeftButton);
    });
    Click(dialog, "restore");
    // The restore's own entry is listed first now.
    what << Column(dialog, 2);
    Click(dialog, "close");
  });
  QAction* entry = windows->mainWindow()->findChild<QAction*>("history");
  QVERIFY(entry);
  entry->trigger();

  QCOMPARE(what, QStringList({"Roster: 2 changes", "Restore of entry 1", "Roster: 2 changes"}));
  QCOMPARE(slotNames, QStringList({"save1"}));
  QVERIFY(fits);
  QVERIFY2(band >= 0 && band < line,
           qPrintable(QString("%1 between, a line %2").arg(band).arg(line)));
  QCOMPARE(refused, QString("Choose an entry to restore."));
  QVERIFY2(bandWithMessage > 2 * line, qPrintable(QString::number(bandWithMessage)));
  QCOMPARE(differences, QString("Restoring entry 1 would change:\n"
                                "yourfed.pw1: Ann Ache, Injury: \" 0 \" to \"2\"\n"
                                "yourfed.pw1: Di Sprain, Injury: \" 0 \" to \"4\"\n"));
  QVERIFY(question.startsWith("Put save1 back as it was before entry 1 ("));
  QCOMPARE(game.rosterBytes(), before);
  QVERIFY(!windows->window(pwedit::KindOf<pwedit::RosterEditor>()));
  QCOMPARE(VisibleWindowsNamed("history"), 0);
}

// Before, the restore wrote the files first and asked the windows only
// then: Cancel left the roster editor showing a wrestler who was gone.
void HistoryTest::aRestoreAsksTheWindowsWithEditsFirstAndCancelWritesNothing() {
  GuiGame game;
  game.writeRoster({Header(), Hurt("Ann Ache", "2"), Hurt("Di Sprain", "4")});
  auto windows = StartEditor(game);
  QVERIFY(Click(OpenFromMain(*windows, "Command3", pwedit::KindOf<pwedit::InjuryClinic>()),
                "Command1"));
  const std::string healed = game.rosterBytes();
  QWidget* editor = OpenFromMain(*windows, "Command1", pwedit::KindOf<pwedit::RosterEditor>());
  QVERIFY(editor);
  SelectRow(editor, 0);
  auto* box = Control<QLineEdit>(editor, "Text2");
  QVERIFY(box);
  Type(box, " Again");
  const QString typed = box->text();
  QVERIFY(editor->windowTitle().endsWith(" *"));

  QString asked;
  WhenDialogOpens([&](QWidget* dialog) {
    SelectRow(dialog, 0);
    WhenDialogOpens([&](QWidget* question) {
      auto* message = qobject_cast<QMessageBox*>(question);
      if (!message) return;
      AnswerChoice(3, &asked);  // Cancel, when the roster editor asks
      QTest::mouseClick(message->button(QMessageBox::Yes), Qt::LeftButton);
    });
    Click(dialog, "restore");
    Click(dialog, "close");
  });
  QAction* entry = windows->mainWindow()->findChild<QAction*>("history");
  QVERIFY(entry);
  entry->trigger();

  QVERIFY2(asked.contains("Apply, discard or cancel?"), qPrintable(asked));
  QCOMPARE(Bytes(game.rosterBytes()), Bytes(healed));
  QVERIFY(windows->window(pwedit::KindOf<pwedit::RosterEditor>()));
  QCOMPARE(box->text(), typed);
}

// The Edit menu opened and closed again, as a player looks at it: its
// captions name the changes as it opens.
static void LookAtEditMenu(QWidget* main) {
  auto* edit = main->findChild<QMenu*>("edit");
  QVERIFY(edit);
  edit->popup(main->mapToGlobal(QPoint(0, 0)));
  edit->hide();
}

void HistoryTest::theEditMenuUndoesAndRedoesByItsKeysNamingTheChange() {
  GuiGame game;
  game.writeRoster({Header(), Hurt("Ann Ache", "2"), Hurt("Di Sprain", "4")});
  const std::string hurt = game.rosterBytes();
  auto windows = StartEditor(game);
  QWidget* main = windows->mainWindow();
  auto* undo = main->findChild<QAction*>("undo");
  auto* redo = main->findChild<QAction*>("redo");
  QVERIFY(undo && redo);
  QVERIFY(!undo->isEnabled());
  QVERIFY(!redo->isEnabled());
  QCOMPARE(undo->text(), QString("Undo"));

  QWidget* clinic = OpenFromMain(*windows, "Command3", pwedit::KindOf<pwedit::InjuryClinic>());
  QVERIFY(Click(clinic, "Command1"));
  const std::string healed = game.rosterBytes();
  QVERIFY(healed != hurt);
  QVERIFY(undo->isEnabled());
  LookAtEditMenu(main);
  QCOMPARE(undo->text(), QString("Undo Roster: 2 changes"));
  QVERIFY(!redo->isEnabled());

  // The roster editor, open on the slot, shows the files afresh after each
  // step; the keys work from it as from every window of the program.
  QWidget* editor = OpenFromMain(*windows, "Command1", pwedit::KindOf<pwedit::RosterEditor>());
  QVERIFY(editor);
  editor->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(editor));
  SelectRow(editor, 0);
  auto* injury = Control<QLineEdit>(editor, "Text11");
  QVERIFY(injury);
  const QString healedInjury = injury->text();
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Bytes(game.rosterBytes()), Bytes(hurt));
  QCOMPARE(MessageOf(main), QString("Undo Roster: 2 changes"));
  QVERIFY(!undo->isEnabled());
  QVERIFY(redo->isEnabled());
  QCOMPARE(redo->text(), QString("Redo Roster: 2 changes"));
  QCOMPARE(injury->text(), QString("2"));

  QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(Bytes(game.rosterBytes()), Bytes(healed));
  QVERIFY(undo->isEnabled());
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Bytes(game.rosterBytes()), Bytes(healed));
  QCOMPARE(injury->text(), healedInjury);
}

PWEDIT_GUI_TEST_MAIN(HistoryTest)
// As every window of the program but the main one, from its table too.
void HistoryTest::ctrlWClosesTheHistoryFromItsTable() {
  GuiGame game;
  game.writeRoster({Header(), Hurt("Ann Ache", "2")});
  auto windows = StartEditor(game);
  QVERIFY(Click(OpenFromMain(*windows, "Command3", pwedit::KindOf<pwedit::InjuryClinic>()),
                "Command1"));
  bool opened = false;
  bool closedByKey = false;
  WhenDialogOpens([&](QWidget* dialog) {
    opened = true;
    List(dialog)->setFocus();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_W));
    QApplication::processEvents();
    closedByKey = !dialog->isVisible();
    // Closed here if the key did not, so that the test goes on to fail.
    if (!closedByKey) dialog->close();
  });
  windows->mainWindow()->findChild<QAction*>("history")->trigger();
  QVERIFY(opened);
  QVERIFY(closedByKey);
  QCOMPARE(VisibleWindowsNamed("history"), 0);
  QVERIFY(windows->mainWindow()->isVisible());
}

#include "history_test.moc"
