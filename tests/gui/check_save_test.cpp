// The Check Save window driven through its widgets: Ctrl+K opens it, the
// keyboard chooses a finding, Fix mends it, and the main window's status
// line follows the slot's errors and warnings.

#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "gui_probe.h"

using namespace pwguitest;

namespace {

Lines Wrestler(const std::string& name, const std::string& manager) {
  return {name, "50", "40", "1000", "2000",  "d",     " 2 ", "Face",    "Jan 2001", "Drop",
          "no", "0",  "80", "no",   manager, "chair", "p",   "Big Man", "5"};
}

// A slot whose one finding is a manager the managers file does not hold.
void WriteSlot(const GuiGame& game) {
  Lines saved = pwtest::SavedGameLines("WWF");
  for (std::size_t line = 7; line <= 11; ++line) saved[line] = "Vacant";
  saved[13] = saved[14] = "Ann Able";
  for (std::size_t feud = 0; feud < 5; ++feud) saved[21 + 2 * feud] = " 15 ";
  game.writeSavedGame(saved);
  game.writeManagers("WWF", "Max Payne\r\nm\r\n");
  game.writeRoster({Header(), Wrestler("Ann Able", "Max Payne"), Wrestler("Bo Bold", "Ghost")});
  game.writeOtherBackgrounds();
}

QString Status(pwedit::gui::WindowManager& windows) {
  auto* main = static_cast<QMainWindow*>(OpenForm(windows, "main"));
  return main->statusBar()->currentMessage();
}

}  // namespace

class CheckSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void fixMendsTheChosenFindingAndTheStatusLineFollows();
};

void CheckSaveTest::fixMendsTheChosenFindingAndTheStatusLineFollows() {
  GuiGame game;
  WriteSlot(game);
  auto windows = StartEditor(game);
  QCOMPARE(Status(*windows), QString("0 errors, 1 warning in this save"));

  QWidget* main = OpenForm(*windows, "main");
  main->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(main));
  QTest::keySequence(main, QKeySequence(Qt::CTRL | Qt::Key_K));
  QWidget* check = windows->window(pwedit::KindOf<pwedit::CheckSave>());
  QVERIFY(check);
  auto* table = Control<QTreeWidget>(check, "findings");
  QCOMPARE(table->topLevelItemCount(), 1);
  QCOMPARE(table->topLevelItem(0)->text(0), QString("Controlled/yourfed.pw1"));
  QVERIFY(!Control<QPushButton>(check, "fix")->isEnabled());

  // The group, then its finding.
  table->setFocus();
  QTest::keyClick(table, Qt::Key_Down);
  QVERIFY(!Control<QPushButton>(check, "fix")->isEnabled());
  QTest::keyClick(table, Qt::Key_Down);
  QCOMPARE(table->currentItem()->text(1), QString("record 3, line 53, manager"));
  QVERIFY(Control<QLabel>(check, "detail")->text().contains("\"Ghost\""));
  QVERIFY(Click(check, "fix"));

  QVERIFY(game.rosterBytes().find("\r\nno\r\nchair\r\n") != std::string::npos);
  QVERIFY(game.rosterBytes().find("Ghost") == std::string::npos);
  QCOMPARE(table->topLevelItem(0)->text(0), QString("Nothing found"));
  QCOMPARE(Status(*windows), QString("0 errors, 0 warnings in this save"));
}

PWEDIT_GUI_TEST_MAIN(CheckSaveTest)
#include "check_save_test.moc"
