// The Check Save window driven through its widgets: Ctrl+K opens it, the
// keyboard chooses a finding, Fix mends it, and the main window's status
// line follows the slot's errors and warnings; Show opens the window that
// edits each finding's record, with that record selected and focused.

#include <QComboBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTreeWidget>

#include "gui/name_list.h"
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

// WriteSlot's roster, its one finding mended by hand.
void GiveBoARealManager(const GuiGame& game) {
  game.writeRoster({Header(), Wrestler("Ann Able", "Max Payne"), Wrestler("Bo Bold", "Max Payne")});
}

Lines Background(const std::string& name, const std::string& align) {
  return {name, "50",  "40",   "1000", "2000",  "d", " 2 ",      " 7 ",
          "no", align, "Drop", "no",   "chair", "s", "Hardcore", "5"};
}

// A slot with a finding for each window Show takes one to: the year of its
// header, the second title's holder, the third feud's level, a manager read
// out of step and one cut off, a wrestler's manager (far down a long
// roster), an ECW wrestler's alignment and an alter ego of no one.
void WriteSlotOfEveryWindow(const GuiGame& game, int slot = 1,
                            const std::string& holder = "Gone Guy") {
  Lines saved = pwtest::SavedGameLines("WWF");
  saved[5] = "19x9";
  for (std::size_t line = 7; line <= 11; ++line) saved[line] = "Vacant";
  saved[8] = holder;
  saved[13] = saved[14] = "Ann Able";
  for (std::size_t feud = 0; feud < 5; ++feud) saved[21 + 2 * feud] = " 15 ";
  saved[25] = " 99999 ";
  game.writeSavedGame(saved, slot);
  game.writeManagers("WWF", "Max Payne\r\nm\r\nBad, Name\r\nm\r\n", slot);
  std::vector<Lines> roster = {Header(), Wrestler("Ann Able", "Max Payne")};
  for (int i = 10; i < 70; ++i) roster.push_back(Wrestler("Filler " + std::to_string(i), "no"));
  roster.push_back(Wrestler("Bo Bold", "Ghost"));
  game.writeRoster(roster, slot);
  game.writeBackground("ecw.pw1",
                       {Background("Al Early", "Face"), Background("Cy Vale", "Neutral")}, slot);
  game.writeAlterEgos({{"Ann Able", "Annie"}, {"Nobody Here", "The Mask"}});
}

// A slot whose ECW roster holds Cy Vale too, soundly.
void WriteSoundSlot(const GuiGame& game, int slot) {
  game.writeFedKey("WWF", slot);
  game.writeRoster({Header(), Wrestler("Zed Zero", "no")}, slot);
  game.writeBackground("ecw.pw1", {Background("Cy Vale", "Face")}, slot);
}

// The finding of `file` at `place` chosen in the table, as a click does.
bool ChooseFinding(QTreeWidget* table, const QString& file, const QString& place) {
  for (int group = 0; group < table->topLevelItemCount(); ++group) {
    QTreeWidgetItem* files = table->topLevelItem(group);
    if (files->text(0) != file) continue;
    for (int row = 0; row < files->childCount(); ++row) {
      if (files->child(row)->text(1) != place) continue;
      table->setCurrentItem(files->child(row));
      return true;
    }
  }
  return false;
}

// Whether the focus of `window` is on `control` (or a box within it).
bool FocusedOn(QWidget* window, QWidget* control) {
  QWidget* focused = window ? window->focusWidget() : nullptr;
  return control && focused && (focused == control || control->isAncestorOf(focused));
}

QString Status(pwedit::gui::WindowManager& windows) {
  auto* main = static_cast<QMainWindow*>(OpenForm(windows, "main"));
  auto* counts = main->findChild<QLabel*>("checkCounts");
  return counts ? counts->text() : QString("(no status line)");
}

}  // namespace

class CheckSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void fixMendsTheChosenFindingAndTheStatusLineFollows();
  void showOpensTheWindowOnTheRecordWithItSelected_data();
  void showOpensTheWindowOnTheRecordWithItSelected();
  void showTakesAWindowOpenOnAnotherSlotToTheFindingsSlot();
  void tabGoesFromTheFilterToTheFindingsThenTheButtons();
  void aFixLeavesTheColumnsAsWideAsTheyWere();
  void fixPressedTwiceByKeysMendsOneFinding();
  void theCountsStayWhileAMenuShowsItsTips();
  void everyButtonAndFilterHasALetterOfItsOwn();
  void theCountsFollowAChangeMadeOutsideWithNoWindowOpen();
  void theFixStaysInViewBesideALongFinding();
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

  // Taking the focus chooses the first finding, drawn as chosen; the keys
  // pass over the file's heading, which is no finding.
  QVERIFY(QTest::qWaitForWindowActive(check));
  table->clearFocus();
  table->setFocus(Qt::TabFocusReason);
  QVERIFY(table->currentItem());
  QVERIFY(table->currentItem()->isSelected());
  QCOMPARE(table->currentItem()->text(1), QString("record 3, line 53, manager"));
  QVERIFY(Control<QPushButton>(check, "fix")->isEnabled());
  QTest::keyClick(table, Qt::Key_Up);
  QCOMPARE(table->currentItem()->text(1), QString("record 3, line 53, manager"));
  QVERIFY(Control<QLabel>(check, "detail")->text().contains("\"Ghost\""));
  QVERIFY(Click(check, "fix"));

  QVERIFY(game.rosterBytes().find("\r\nno\r\nchair\r\n") != std::string::npos);
  QVERIFY(game.rosterBytes().find("Ghost") == std::string::npos);
  QCOMPARE(table->topLevelItem(0)->text(0), QString("Nothing found"));
  QCOMPARE(Status(*windows), QString("0 errors, 0 warnings in this save"));
}

void CheckSaveTest::showOpensTheWindowOnTheRecordWithItSelected_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("place");
  QTest::addColumn<QString>("form");
  // The control that takes the focus, and, for a list, the row selected.
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("row");
  // What the window says as it opens on it, which selecting it leaves said.
  QTest::addColumn<QString>("said");
  QTest::newRow("roster") << "Controlled/yourfed.pw1"
                          << "record 63, line 1193, manager"
                          << "save"
                          << "List1" << 61 << QString();
  QTest::newRow("managers") << "Background/wwfmanagers.pw1"
                            << "entry 2, line 3, sexCode"
                            << "mansave"
                            << "List1" << 1 << QString();
  QTest::newRow("managers, cut off") << "Background/wwfmanagers.pw1"
                                     << "entry 3"
                                     << "mansave"
                                     << "List1" << 2 << QString();
  QTest::newRow("alter egos") << "alterego.dat"
                              << "entry 2, line 3, name"
                              << "alterego"
                              << "List1" << 1 << QString();
  QTest::newRow("background") << "Background/ecw.pw1"
                              << "record 2, line 26, align"
                              << "traderos"
                              << "List3" << 1 << QString();
  QTest::newRow("title holder") << "Saved Game/save1.pw1"
                                << "line 9, titleHolders 2"
                                << "titles"
                                << "Combo2" << -1 << QString();
  QTest::newRow("feud level") << "Saved Game/save1.pw1"
                              << "line 26, feudLevel 3"
                              << "fuededit"
                              << "HScroll3" << -1 << QString("outside 15 to 10600");
  QTest::newRow("header") << "Saved Game/save1.pw1"
                          << "line 6, year"
                          << "fededit"
                          << "Text3" << -1 << QString();
}

void CheckSaveTest::showOpensTheWindowOnTheRecordWithItSelected() {
  QFETCH(QString, file);
  QFETCH(QString, place);
  QFETCH(QString, form);
  QFETCH(QString, control);
  QFETCH(int, row);
  QFETCH(QString, said);
  GuiGame game;
  WriteSlotOfEveryWindow(game);
  auto windows = StartEditor(game);
  QWidget* check = OpenForm(*windows, "checksave");
  auto* table = Control<QTreeWidget>(check, "findings");
  QVERIFY(ChooseFinding(table, file, place));
  QVERIFY(Click(check, "show"));

  QWidget* shown = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == form && top->isVisible()) shown = top;
  }
  QVERIFY(shown);
  QVERIFY(QTest::qWaitForWindowActive(shown));
  auto* target = shown->findChild<QWidget*>(control);
  QVERIFY(target);
  QVERIFY2(FocusedOn(shown, target),
           qPrintable("focus on " + (shown->focusWidget() ? shown->focusWidget()->objectName()
                                                          : QString("nothing"))));
  QVERIFY2(said.isEmpty() ? MessageOf(shown).isEmpty() : MessageOf(shown).contains(said),
           qPrintable(MessageOf(shown)));
  if (row < 0) return;
  auto* list = qobject_cast<pwedit::gui::NameList*>(target);
  QVERIFY(list);
  QCOMPARE(list->selectedRow(), std::optional<int>(row));
  // In view, however far down the list.
  QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
}

// The trading screen stays on the slot it was opened on; Show takes it to
// the slot of the finding, where the wrestler is.
void CheckSaveTest::showTakesAWindowOpenOnAnotherSlotToTheFindingsSlot() {
  GuiGame game;
  WriteSlotOfEveryWindow(game);
  WriteSoundSlot(game, 2);
  auto windows = StartEditor(game);
  QWidget* main = OpenForm(*windows, "main");
  ClickOption(Control<QRadioButton>(main, "Option2"));
  QWidget* trading = OpenForm(*windows, "traderos");
  QCOMPARE(Control<QLineEdit>(trading, "hid")->text(), QString("save2"));
  ClickOption(Control<QRadioButton>(main, "Option1"));

  QWidget* check = OpenForm(*windows, "checksave");
  QVERIFY(ChooseFinding(Control<QTreeWidget>(check, "findings"), "Background/ecw.pw1",
                        "record 2, line 26, align"));
  QVERIFY(Click(check, "show"));
  trading = windows->window(pwedit::KindOf<pwedit::TradingScreen>());
  QVERIFY(trading);
  QCOMPARE(Control<QLineEdit>(trading, "hid")->text(), QString("save1"));
  QCOMPARE(Control<pwedit::gui::NameList>(trading, "List3")->selectedRow(), std::optional<int>(1));
}

void CheckSaveTest::tabGoesFromTheFilterToTheFindingsThenTheButtons() {
  GuiGame game;
  WriteSlot(game);
  auto windows = StartEditor(game);
  QWidget* check = OpenForm(*windows, "checksave");
  check->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(check));
  Control<QWidget>(check, "errors")->setFocus(Qt::TabFocusReason);
  QStringList order{QApplication::focusWidget()->objectName()};
  for (int step = 0; step < 8; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order << QApplication::focusWidget()->objectName();
  }
  // Round again from Close to the filter.
  QCOMPARE(order, (QStringList{"errors", "warnings", "notes", "findings", "show", "fix", "fixAll",
                               "close", "errors"}));
  // The findings took the focus with their first finding chosen.
  auto* table = Control<QTreeWidget>(check, "findings");
  QVERIFY(table->currentItem() && table->currentItem()->isSelected());
  QCOMPARE(table->currentItem()->text(1), QString("record 3, line 53, manager"));

  Control<QPushButton>(check, "close")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QVERIFY(!windows->window(pwedit::KindOf<pwedit::CheckSave>()));
}

void CheckSaveTest::aFixLeavesTheColumnsAsWideAsTheyWere() {
  GuiGame game;
  WriteSlotOfEveryWindow(game);
  auto windows = StartEditor(game);
  QWidget* check = OpenForm(*windows, "checksave");
  auto* table = Control<QTreeWidget>(check, "findings");
  QList<int> before;
  for (int column = 0; column < 3; ++column) before << table->columnWidth(column);
  // The longest place and what go with the fix: the manager and the holder.
  QVERIFY(Click(check, "fixAll"));
  QVERIFY(!ChooseFinding(table, "Controlled/yourfed.pw1", "record 63, line 1193, manager"));
  for (int column = 0; column < 3; ++column) {
    QVERIFY2(table->columnWidth(column) >= before[column], qPrintable(QString::number(column)));
  }
}

// Fix turns off once its finding is mended and the next has no safe fix;
// the focus then goes to the findings, not on to Fix all safe, so a second
// Space mends nothing more.
void CheckSaveTest::fixPressedTwiceByKeysMendsOneFinding() {
  GuiGame game;
  WriteSlotOfEveryWindow(game);
  auto windows = StartEditor(game);
  QWidget* check = OpenForm(*windows, "checksave");
  check->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(check));
  auto* table = Control<QTreeWidget>(check, "findings");
  QVERIFY(ChooseFinding(table, "Saved Game/save1.pw1", "line 9, titleHolders 2"));
  auto* fix = Control<QPushButton>(check, "fix");
  fix->setFocus();
  QTest::keyClick(fix, Qt::Key_Space);
  QVERIFY(ReadBytes(game.slotFile(1, "Saved Game/save1.pw1")).find("Gone Guy") ==
          std::string::npos);
  // The feud's level stands in its row now, with no safe fix.
  QCOMPARE(table->currentItem()->text(1), QString("line 26, feudLevel 3"));
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(table));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  QVERIFY(game.rosterBytes().find("Ghost") != std::string::npos);
}

// The line under the table says a long finding whole; its column stops
// short of pushing the fix out of view.
void CheckSaveTest::theFixStaysInViewBesideALongFinding() {
  GuiGame game;
  WriteSlotOfEveryWindow(game, 1, std::string(300, 'x'));
  auto windows = StartEditor(game);
  QWidget* check = OpenForm(*windows, "checksave");
  auto* table = Control<QTreeWidget>(check, "findings");
  QVERIFY(ChooseFinding(table, "Saved Game/save1.pw1", "line 9, titleHolders 2"));
  QTest::qWait(0);
  QVERIFY2(table->header()->sectionViewportPosition(3) < table->viewport()->width() / 2,
           qPrintable(QString::number(table->header()->sectionViewportPosition(3))));
  QVERIFY(Control<QLabel>(check, "detail")->text().contains(QString(300, 'x')));
}

// A menu passing over its entries sends the window their (empty) tips;
// the counts are no passing message and stay.
void CheckSaveTest::theCountsStayWhileAMenuShowsItsTips() {
  GuiGame game;
  WriteSlot(game);
  auto windows = StartEditor(game);
  QCOMPARE(Status(*windows), QString("0 errors, 1 warning in this save"));
  QWidget* main = OpenForm(*windows, "main");
  QStatusTipEvent tip{QString()};
  QApplication::sendEvent(main, &tip);
  QStatusTipEvent other{QString("Undo")};
  QApplication::sendEvent(main, &other);
  QApplication::sendEvent(main, &tip);
  QCOMPARE(Status(*windows), QString("0 errors, 1 warning in this save"));
}

// The game or a hand edit changes the roster while only the main window is
// open: the counts follow it, as they follow a change of the program's.
void CheckSaveTest::theCountsFollowAChangeMadeOutsideWithNoWindowOpen() {
  GuiGame game;
  WriteSlot(game);
  auto windows = StartEditor(game);
  QCOMPARE(Status(*windows), QString("0 errors, 1 warning in this save"));
  GiveBoARealManager(game);
  QTRY_COMPARE_WITH_TIMEOUT(Status(*windows), QString("0 errors, 0 warnings in this save"), 10000);
}

// Each button and each box of the filter is reached by Alt and its letter.
void CheckSaveTest::everyButtonAndFilterHasALetterOfItsOwn() {
  GuiGame game;
  WriteSlot(game);
  auto windows = StartEditor(game);
  QWidget* check = OpenForm(*windows, "checksave");
  QVERIFY(check);
  QStringList captions;
  for (const QAbstractButton* button : check->findChildren<QAbstractButton*>()) {
    if (!button->text().isEmpty()) captions << button->text();
  }
  QCOMPARE(captions.size(), 7);
  QVERIFY2(LettersAmiss(captions).isEmpty(), qPrintable(LettersAmiss(captions)));
}

PWEDIT_GUI_TEST_MAIN(CheckSaveTest)

#include "check_save_test.moc"
