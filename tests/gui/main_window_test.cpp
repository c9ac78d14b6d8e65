// The main window: its slots, buttons and menus, the windows it opens, and
// what a change of slot or closing it does to them.

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "gui/main_window_view.h"
#include "gui_probe.h"

using namespace pwguitest;
using pwedit::WindowKind;

namespace {

// Numbers run from 1, as in the object names, while loops over the titles run from 0 and pass i +
// 1. The result is null when there is no such button.
QRadioButton* Option(QWidget* main, int number) {
  return main->findChild<QRadioButton*>(QString("Option%1").arg(number));
}

QPushButton* Button(QWidget* main, const char* name) { return Control<QPushButton>(main, name); }

// Slot 1 with two injured wrestlers, slot 3 with a roster of its own.
void WriteTwoSlots(const GuiGame& game) {
  // Vic Tempest, unhurt, stands between the two injured: the roster editor must list three names
  // and the clinic two, so a window filled with the wrong list is noticed. Slot 3 shares no name
  // with slot 1, which shows whose roster a window has read.
  game.writeRoster(
      {Header(), Hurt("Rex Granite", "3"), Wrestler("Vic Tempest"), Hurt("Dora Blaze", "1")});
  game.writeRoster({Header(), Wrestler("Otto Third")}, 3);
}

}  // namespace

// The tests work on the main window through its buttons and menu bar, and ask the window manager
// which windows are open: window() gives null for a kind that is not. Each test starts an editor
// of its own on a new GuiGame, so none depends on the order they run in.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void showsTheSlotsOfTheGame_data();
  void showsTheSlotsOfTheGame();
  void laysOutButtonsAndMenus();
  void reportsAnIncorrectPath();
  void opensEachWindowFromItsControl();
  void slotChangeClosesTheSlotWindows();
  void rosterStatsRaisesTheOpenEditor();
  void closingTheMainWindowClosesEveryWindow();
};

// Qt Test pairs this with showsTheSlotsOfTheGame by the _data suffix and runs that test once for
// each row. Both columns need four values, one for each slot.
void MainWindowTest::showsTheSlotsOfTheGame_data() {
  QTest::addColumn<QStringList>("titles");
  QTest::addColumn<QList<bool>>("enabled");
  QTest::newRow("empty middle slots")
      << QStringList{"Spring Brawl", "No Saved Game", "No Saved Game", "Finale"}
      << QList<bool>{true, false, false, true};
  // The third title differs from the text of an empty slot only in its capitals and its slot is
  // enabled, so the comparison must respect case. The first slot is empty here, which tests that
  // Option1 is checked even while disabled.
  QTest::newRow("empty first slot")
      << QStringList{"No Saved Game", "Second", "no saved game", "Fourth"}
      << QList<bool>{false, true, true, true};
}

void MainWindowTest::showsTheSlotsOfTheGame() {
  QFETCH(QStringList, titles);
  QFETCH(QList<bool>, enabled);
  std::array<std::string, 4> slotTitles;
  // The titles must be in the game before StartEditor, as the captions are compared straight after
  // it with no reload.
  for (int i = 0; i < 4; ++i) slotTitles[static_cast<std::size_t>(i)] = titles[i].toStdString();
  GuiGame game(slotTitles);
  auto windows = StartEditor(game);
  QWidget* main = windows->mainWindow();

  QCOMPARE(main->objectName(), QString("main"));
  QCOMPARE(main->windowTitle(), QString("Promotion Wars Save Editor"));
  QCOMPARE(Control<QGroupBox>(main, "Frame1")->title(), QString("Select Save File to edit"));
  for (int i = 0; i < 4; ++i) {
    QRadioButton* option = Option(main, i + 1);
    QVERIFY(option);
    QCOMPARE(option->text(), QString("Save %1 : %2").arg(i + 1).arg(titles[i]));
    QCOMPARE(option->isEnabled(), enabled[i]);
    // Slot 1 is chosen after every load, even when it cannot be chosen.
    QCOMPARE(option->isChecked(), i == 0);
  }
  // Holds for both rows: the logic stays on save1 even where slot 1 has no saved game.
  QCOMPARE(windows->mainLogic().currentSlot().get().name(), std::string("save1"));
}

void MainWindowTest::laysOutButtonsAndMenus() {
  GuiGame game;
  auto windows = StartEditor(game);
  QWidget* main = windows->mainWindow();
  for (int i = 1; i < 4; ++i) QVERIFY(Option(main, i + 1)->y() > Option(main, i)->y());

  // Listed in the order of the layout, not by number, since the loop over pairs below relies on
  // it: entries 0 and 1 share the first row, 2 and 3 the second. Command10 has no partner and must
  // stay last. The captions are compared letter for letter.
  const std::vector<std::pair<const char*, const char*>> captions = {
      {"Command1", "Roster Stats"},
      {"Command2", "Managers"},
      {"Command5", "Import/Export Wrestlers"},
      {"Command3", "The Doctor (injuries)"},
      {"Command4", "Titles"},
      {"Command6", "Fued Editor"},
      {"Command7", "Trading Rosters"},
      {"Command8", "Re Order Roster"},
      {"Command10", "Fed Edit"}};
  for (const auto& [name, caption] : captions) {
    // Stops at a missing button, naming it, before the next line uses the pointer.
    QVERIFY2(Button(main, name), name);
    QCOMPARE(ShownText(Button(main, name)->text()), QString(caption));
  }
  // Pairs side by side, each row below the one before.
  for (std::size_t pair = 0; pair + 1 < captions.size(); pair += 2) {
    // With nine captions, pair takes the values 0, 2, 4 and 6. At 8, pair + 1 is 9 and the loop
    // ends, so Command10 is left for the checks that follow.
    QPushButton* left = Button(main, captions[pair].first);
    QPushButton* right = Button(main, captions[pair + 1].first);
    QCOMPARE(left->y(), right->y());
    QVERIFY(left->x() + left->width() <= right->x());
    // The first row has none above it, and pair - 2 would wrap round to a huge index there, as
    // std::size_t has no negative values.
    if (pair > 0) QVERIFY(left->y() > Button(main, captions[pair - 2].first)->y());
  }
  // The button without a partner fills a row of its own, from the left edge of Command7 to the
  // right edge of Command8.
  QPushButton* fedEdit = Button(main, "Command10");
  QVERIFY(fedEdit->y() > Button(main, "Command7")->y());
  QCOMPARE(fedEdit->x(), Button(main, "Command7")->x());
  QCOMPARE(fedEdit->x() + fedEdit->width(),
           Button(main, "Command8")->x() + Button(main, "Command8")->width());

  // The manager hands out a plain QWidget, and static_cast does not check the type: this relies on
  // the main window being a QMainWindow.
  auto* menuBar = static_cast<QMainWindow*>(main)->menuBar();
  const QList<QAction*> entries = menuBar->actions();
  // The places are fixed as well as the number: opensEachWindowFromItsControl triggers entry 0 to
  // get the folder chooser, so a new entry in front of it would break that test too.
  QCOMPARE(entries.size(), 6);
  QCOMPARE(entries[0]->objectName(), QString("ppw"));
  QCOMPARE(ShownText(entries[0]->text()), QString("Set Path of PW"));
  QCOMPARE(entries[1]->objectName(), QString("html"));
  QCOMPARE(ShownText(entries[1]->text()), QString("HTMLize"));
  QCOMPARE(entries[2]->objectName(), QString("history"));
  QCOMPARE(ShownText(entries[2]->text()), QString("History"));
  for (QAction* entry : entries.first(3)) QVERIFY(!entry->menu());
  // Edit holds Undo and Redo.
  QVERIFY(entries[3]->menu());
  QCOMPARE(ShownText(entries[3]->text()), QString("Edit"));
  QCOMPARE(entries[3]->menu()->actions().size(), 2);
  // View holds the Roster Table, on Ctrl+T.
  QVERIFY(entries[4]->menu());
  QCOMPARE(ShownText(entries[4]->text()), QString("View"));
  const QList<QAction*> views = entries[4]->menu()->actions();
  QCOMPARE(views.size(), 1);
  QCOMPARE(views[0]->objectName(), QString("rosterTable"));
  QCOMPARE(ShownText(views[0]->text()), QString("Roster Table"));
  QCOMPARE(views[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  // Tools holds Check Save, on Ctrl+K.
  QVERIFY(entries[5]->menu());
  QCOMPARE(ShownText(entries[5]->text()), QString("Tools"));
  QCOMPARE(entries[5]->menu()->actions().size(), 1);
  QCOMPARE(entries[5]->menu()->actions()[0]->objectName(), QString("checkSave"));
  QCOMPARE(entries[5]->menu()->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
}

void MainWindowTest::reportsAnIncorrectPath() {
  GuiGame game;
  // Removed before the start, so that the first load already finds no path. The end of the test
  // writes the file again and reloads the same window.
  std::filesystem::remove(game.work() / "options.dat");
  auto windows = StartEditor(game);
  QWidget* main = windows->mainWindow();

  QCOMPARE(Control<QGroupBox>(main, "Frame1")->title(), QString("Path is incorrect."));
  for (int i = 1; i <= 4; ++i) {
    // Without a game there are no titles to show, so the caption shrinks from the form "Save 1 :
    // Spring Brawl" to "Save1".
    QCOMPARE(Option(main, i)->text(), QString("Save%1").arg(i));
    QVERIFY(!Option(main, i)->isEnabled());
  }
  QVERIFY(Option(main, 1)->isChecked());
  // Nothing was clicked: the chooser has come up by itself with the start.
  QWidget* chooser = windows->window(pwedit::KindOf<pwedit::FolderChooser>());
  QVERIFY(chooser && chooser->isVisible());
  // Nothing is stored until the user opens a folder.
  QVERIFY(!std::filesystem::exists(game.work() / "options.dat"));
  // Only the way to another folder opens: every other window reads files
  // that are not there.
  const auto openers = [main] {
    // Gathers the names of the enabled push buttons and of the enabled menu bar entries without a
    // submenu. They are sorted so that the comparison does not hang on the order in which the
    // widgets were created.
    QStringList enabled;
    for (QPushButton* button : main->findChildren<QPushButton*>()) {
      if (button->isEnabled()) enabled << button->objectName();
    }
    // The menus' entries that open something; the Edit menu opens nothing.
    for (QAction* entry : static_cast<QMainWindow*>(main)->menuBar()->actions()) {
      if (entry->isEnabled() && !entry->menu()) enabled << entry->objectName();
    }
    enabled.sort();
    return enabled;
  };
  // No push button is in the list and html is missing, so these are disabled. Besides ppw, which
  // leads to the chooser, history stays enabled.
  QCOMPARE(openers(), (QStringList{"history", "ppw"}));

  game.writeOptions();
  // The window is reloaded in place: main still points to it, and the title and the buttons change
  // on the same widgets.
  windows->reloadMainWindow();
  QCOMPARE(Control<QGroupBox>(main, "Frame1")->title(), QString("Select Save File to edit"));
  // The 3 are ppw, html and history, the menu bar entries without a submenu. With nine push
  // buttons that makes 12 names, so a single button left disabled fails the test.
  QCOMPARE(openers().size(), main->findChildren<QPushButton*>().size() + 3);
}

void MainWindowTest::opensEachWindowFromItsControl() {
  GuiGame game;
  WriteTwoSlots(game);
  auto windows = StartEditor(game);
  QWidget* main = windows->mainWindow();

  // The chooser first: on a remembered folder it reloads the main window,
  // which closes the slot windows.
  static_cast<QMainWindow*>(main)->menuBar()->actions()[0]->trigger();
  QWidget* chooser = windows->window(pwedit::KindOf<pwedit::FolderChooser>());
  QVERIFY(chooser && chooser->isVisible());
  QCOMPARE(chooser->objectName(), QString("pathfind"));
  QCOMPARE(chooser->windowTitle(), QString("Set Path of Promotion Wars"));
  QCOMPARE(Control<QLabel>(chooser, "Label1")->text(),
           QString("Simply close the window when done."));
  QVERIFY(Control<QLabel>(chooser, "Label1")->alignment() & Qt::AlignHCenter);
  // The chooser starts on the folder in use: the current item of the tree carries just the
  // folder's own name, not its path.
  QCOMPARE(Control<QTreeWidget>(chooser, "Dir1")->currentItem()->text(0), QString("game"));
  QVERIFY(Control<QComboBox>(chooser, "Drive1")->count() > 0);

  QVERIFY(Click(main, "Command1"));
  QWidget* editor = windows->window(pwedit::KindOf<pwedit::RosterEditor>());
  QVERIFY(editor && editor->isVisible());
  QCOMPARE(editor->objectName(), QString("save"));
  QCOMPARE(editor->windowTitle(), QString("Editing Roster"));
  QCOMPARE(ListTexts(editor), (QStringList{"Rex Granite", "Vic Tempest", "Dora Blaze"}));

  QVERIFY(Click(main, "Command3"));
  QWidget* clinic = windows->window(pwedit::KindOf<pwedit::InjuryClinic>());
  QVERIFY(clinic && clinic->isVisible());
  QCOMPARE(clinic->objectName(), QString("doctor"));
  QCOMPARE(clinic->windowTitle(), QString("Injury Clinic - pwedit"));
  // Vic Tempest, whom the editor lists, is left out, and the other two keep their order in the
  // roster.
  QCOMPARE(ListTexts(clinic), (QStringList{"Rex Granite", "Dora Blaze"}));
  QCOMPARE(Control<QLabel>(clinic, "Label1")->text(), QString("Out for ???"));
  QCOMPARE(Control<QPushButton>(clinic, "Command1")->text(), QString("Fix Them all"));

  QVERIFY(Click(main, "Command7"));
  QWidget* trading = windows->window(pwedit::KindOf<pwedit::TradingScreen>());
  QVERIFY(trading && trading->isVisible());
  QCOMPARE(trading->objectName(), QString("traderos"));
  QCOMPARE(trading->windowTitle(), QString("Trading Rosters"));
}

void MainWindowTest::slotChangeClosesTheSlotWindows() {
  GuiGame game;
  WriteTwoSlots(game);
  auto windows = StartEditor(game);
  QWidget* main = windows->mainWindow();
  // Opened as the counterexample: the chooser does not belong to a slot and must still be visible
  // after the change, while the editor and the clinic go.
  windows->open(pwedit::KindOf<pwedit::FolderChooser>());
  QVERIFY(Click(main, "Command1"));
  QVERIFY(Click(main, "Command3"));
  // QPointers, because the slot change may delete both windows; a plain pointer could then not be
  // tested afterwards.
  QPointer<QWidget> editor = windows->window(pwedit::KindOf<pwedit::RosterEditor>());
  QPointer<QWidget> clinic = windows->window(pwedit::KindOf<pwedit::InjuryClinic>());
  QVERIFY(editor && clinic);

  ClickOption(Option(main, 3));
  QCOMPARE(windows->mainLogic().currentSlot().get().name(), std::string("save3"));
  // Two things are checked for each slot window: the manager no longer knows it, and the widget
  // itself is gone or hidden.
  QVERIFY(!windows->window(pwedit::KindOf<pwedit::RosterEditor>()));
  QVERIFY(!windows->window(pwedit::KindOf<pwedit::InjuryClinic>()));
  QVERIFY(!editor || !editor->isVisible());
  QVERIFY(!clinic || !clinic->isVisible());
  QVERIFY(windows->window(pwedit::KindOf<pwedit::FolderChooser>())->isVisible());

  QVERIFY(Click(main, "Command1"));
  // Otto Third is in slot 3 alone, so the editor opened now has read the new slot and is not the
  // old one shown again.
  QCOMPARE(ListTexts(windows->window(pwedit::KindOf<pwedit::RosterEditor>())),
           QStringList{"Otto Third"});
  // A count of 1 also rules out that the editor of slot 1 is still on the screen.
  QCOMPARE(VisibleWindowsNamed("save"), 1);
}

void MainWindowTest::rosterStatsRaisesTheOpenEditor() {
  GuiGame game;
  WriteTwoSlots(game);
  auto windows = StartEditor(game);
  QWidget* main = windows->mainWindow();
  QVERIFY(Click(main, "Command1"));
  // Kept to compare after the second click, which must bring back this very window and not a new
  // one.
  QWidget* editor = windows->window(pwedit::KindOf<pwedit::RosterEditor>());
  SelectRow(editor, 1);
  auto* morale = Control<QLineEdit>(editor, "Text12");
  // The text is left unapplied on purpose: a reload of the editor, or a new editor, would lose it.
  morale->clear();
  QTest::keyClicks(morale, "typed, not applied");
  // A wrestler added behind the editor's back shows only when it reloads.
  game.writeRoster(
      {Header(), Wrestler("Rex Granite"), Wrestler("Vic Tempest"), Wrestler("Newcomer")});

  QVERIFY(Click(main, "Command1"));
  QCOMPARE(windows->window(pwedit::KindOf<pwedit::RosterEditor>()), editor);
  QCOMPARE(VisibleWindowsNamed("save"), 1);
  QCOMPARE(SelectedRow(editor), 1);
  QCOMPARE(morale->text(), QString("typed, not applied"));
  // The file now has Newcomer where Dora Blaze was. The old third name shows that the click raised
  // the window without reading the roster again.
  QCOMPARE(ListTexts(editor), (QStringList{"Rex Granite", "Vic Tempest", "Dora Blaze"}));
}

void MainWindowTest::closingTheMainWindowClosesEveryWindow() {
  GuiGame game;
  WriteTwoSlots(game);
  auto windows = StartEditor(game);
  // One window that outlives a slot change and one that does not, so that closing is tested for
  // both kinds.
  windows->open(pwedit::KindOf<pwedit::FolderChooser>());
  windows->open(pwedit::KindOf<pwedit::RosterEditor>());
  QVERIFY(VisibleWindowsNamed("pathfind") == 1 && VisibleWindowsNamed("save") == 1);

  windows->mainWindow()->close();
  QCOMPARE(VisibleWindowsNamed("pathfind"), 0);
  QCOMPARE(VisibleWindowsNamed("save"), 0);
  // Hidden is not enough: the manager must have let go of both windows as well.
  QVERIFY(!windows->window(pwedit::KindOf<pwedit::FolderChooser>()));
  QVERIFY(!windows->window(pwedit::KindOf<pwedit::RosterEditor>()));
}

PWEDIT_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
