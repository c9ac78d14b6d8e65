// What every window has, driven from the keyboard as a player would: the
// program's icon, Enter on a focused button, Esc on a task window, the main
// window's shortcut letters, a message line that moves nothing, and lists
// whose first arrow key selects their first entry.

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include "gui/message_label.h"
#include "gui/shortcut_letters.h"
#include "gui_probe.h"
#include "start/edit_steps.h"
#include "start/history_list.h"

using namespace pwguitest;
using pwedit::RosterField;
using pwedit::WindowKind;

namespace {

// The window of `form` ("main" or a task window's form name), open and
// active, so that keys reach it as they reach the window a player uses.
QWidget* ActiveWindow(pwedit::gui::WindowManager& windows, const QString& form) {
  // Either step can fail: the form may not open, or the platform may never make it active. Both
  // come back as nullptr, so a caller's check stops the test here and not at a later key press
  // that reached no window.
  QWidget* window = OpenForm(windows, form);
  if (window) {
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return nullptr;
  }
  return window;
}

// The editor on a roster of two hurt wrestlers and a healthy one. The members are destroyed in
// reverse order, so the windows go before the game whose files they work on; keep `windows`
// declared after `game`.
struct HabitsGame {
  GuiGame game;
  // The header is record 0, so row n of the roster editor's list is records[n + 1]: row 1 is Vic
  // Tempest, records[2]. The list is kept after writing so that tests can rebuild the exact bytes
  // they expect and write the roster again.
  std::vector<Lines> records = {Header(), Hurt("Rex Granite", "3"), Wrestler("Vic Tempest"),
                                Hurt("Dora Blaze", "1")};
  std::unique_ptr<pwedit::gui::WindowManager> windows;

  // The roster is on disk before the editor starts, so the editor finds it on its first look at
  // the game.
  HabitsGame() {
    game.writeRoster(records);
    windows = StartEditor(game);
  }
  QWidget* activeWindow(const QString& form) const { return ActiveWindow(*windows, form); }
  // The control `name` of that window, with the keyboard's focus, or nullptr.
  QWidget* focusOn(const QString& form, const QString& name) const {
    QWidget* control = Control<QWidget>(activeWindow(form), qPrintable(name));
    if (!control) return nullptr;
    control->setFocus();
    // The focus may rest on a child of the control, as in a composite widget, and that counts as
    // the control having it. With no focus widget at all, isAncestorOf(nullptr) is false and the
    // result is nullptr.
    return QApplication::focusWidget() == control ||
                   control->isAncestorOf(QApplication::focusWidget())
               ? control
               : nullptr;
  }
};

// The positions of every control of `window`, by name.
QMap<QString, QRect> Places(QWidget* window) {
  QMap<QString, QRect> places;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    const QString name = control->objectName();
    if (name.isEmpty() || name == "message" || name == "messageRoom") continue;
    places[control->objectName()] = QRect(control->mapTo(window, QPoint(0, 0)), control->size());
  }
  return places;
}

// Every file of the game folder and the working folder, by path: what an
// apply wrote shows as a change.
QMap<QString, QByteArray> FolderBytes(const GuiGame& game) {
  // The path is the key, so a file created or deleted makes two of these maps differ just as a
  // changed byte does. Tests need not know which file a window writes.
  QMap<QString, QByteArray> files;
  for (const auto& entry : fs::recursive_directory_iterator(game.root())) {
    if (!entry.is_regular_file()) continue;
    files[QString::fromStdString(entry.path().generic_string())] = Bytes(ReadBytes(entry.path()));
  }
  return files;
}

// A game with a federation whose titles, settings and managers can be edited.
struct ChoiceGame {
  // As in HabitsGame, the declaration order matters: the windows are destroyed before the game's
  // folder object.
  GuiGame game;
  std::unique_ptr<pwedit::gui::WindowManager> windows;

  ChoiceGame() {
    game.writeRoster({Header(), Wrestler("Rex Granite"), Wrestler("Vic Tempest")});
    game.writeFederation("WWF", "Al,f\r\n");
    windows = StartEditor(game);
  }
  QWidget* activeWindow(const QString& form) const { return ActiveWindow(*windows, form); }
};

}  // namespace

class WindowHabitsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void everyWindowShowsTheProgramsIcon_data();
  void everyWindowShowsTheProgramsIcon();
  void enterPressesTheFocusedButton_data();
  void enterPressesTheFocusedButton();
  void enterInAOneLineBoxPressesTheApplyOfEditsMarked();
  void enterInAChoiceBoxPressesTheApplyOfEditsMarked_data();
  void enterInAChoiceBoxPressesTheApplyOfEditsMarked();
  void enterInAnOpenChoiceListPicksAndAppliesNothing();
  void aChoiceBoxStepsFromTheEntryItShows_data();
  void aChoiceBoxStepsFromTheEntryItShows();
  void aLevelBarShowsTheFocus_data();
  void aLevelBarShowsTheFocus();
  void escapeClosesATaskWindow_data();
  void escapeClosesATaskWindow();
  void escapeLeavesTheMainWindowOpen();
  void ctrlWClosesATaskWindow_data();
  void ctrlWClosesATaskWindow();
  void shortcutLettersAreOnePerCaption_data();
  void shortcutLettersAreOnePerCaption();
  void theMainWindowTakesItsShortcutLetters();
  void theMessageLineMovesNothing();
  void aLongMessageKeepsToItsRoom();
  void theFirstArrowKeySelectsTheFirstEntry_data();
  void theFirstArrowKeySelectsTheFirstEntry();
  void theFolderChooserOpensOnTheFolderList();
};

void WindowHabitsTest::everyWindowShowsTheProgramsIcon_data() {
  QTest::addColumn<QString>("form");
  for (const char* form : {"main", "save", "doctor", "pathfind"})
    QTest::newRow(form) << QString(form);
}

// The icon is the one drawn for the program, at the sizes it ships.
void WindowHabitsTest::everyWindowShowsTheProgramsIcon() {
  QFETCH(QString, form);
  HabitsGame fixture;
  QWidget* window = fixture.activeWindow(form);
  QVERIFY(window);
  QCOMPARE(window->objectName(), form);
  const QIcon icon = window->windowIcon();
  // The size is checked before the picture because QIcon::pixmap() can answer a size the icon
  // lacks with a scaled down one; a missing size would then show up as a puzzling difference of
  // pixels.
  for (int size : {16, 32, 48, 256}) {
    QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    const QImage drawn(QString(":/icons/pwedit-%1.png").arg(size));
    QVERIFY(!drawn.isNull());
    const auto format = QImage::Format_ARGB32_Premultiplied;
    // QImage's comparison also takes the pixel format into account, so both sides are brought to
    // one format first. Otherwise equal pictures loaded by different routes could compare as
    // different.
    QCOMPARE(icon.pixmap(size).toImage().convertToFormat(format), drawn.convertToFormat(format));
  }
}

// Return and the keypad's Enter are separate key codes in Qt, so a row for each shows that both
// press a button.
void WindowHabitsTest::enterPressesTheFocusedButton_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  QTest::newRow("main: Roster Stats") << "main"
                                      << "Command1" << int(Qt::Key_Return);
  QTest::newRow("main: keypad Enter") << "main"
                                      << "Command3" << int(Qt::Key_Enter);
  QTest::newRow("roster editor: Add Blank Wrestler") << "save"
                                                     << "Command2" << int(Qt::Key_Return);
  QTest::newRow("clinic: Fix Them all") << "doctor"
                                        << "Command1" << int(Qt::Key_Return);
}

void WindowHabitsTest::enterPressesTheFocusedButton() {
  QFETCH(QString, form);
  QFETCH(QString, button);
  QFETCH(int, key);
  HabitsGame fixture;
  QWidget* pressed = fixture.focusOn(form, button);
  QVERIFY(qobject_cast<QPushButton*>(pressed));
  QPointer<QWidget> window = pressed->window();
  QTest::keyClick(pressed, Qt::Key(key));

  if (form == "main") {
    const WindowKind opened = button == "Command1" ? pwedit::KindOf<pwedit::RosterEditor>()
                                                   : pwedit::KindOf<pwedit::InjuryClinic>();
    QVERIFY(fixture.windows->window(opened) && fixture.windows->window(opened)->isVisible());
  } else if (form == "save") {
    QCOMPARE(ListTexts(window).size(), 4);
  } else {
    // Healed, and the clinic closed.
    QVERIFY(!fixture.windows->window(pwedit::KindOf<pwedit::InjuryClinic>()));
    QVERIFY(ReadBytes(fixture.game.roster()).find("\r\n 0 \r\n") != std::string::npos);
  }
}

// Enter in a one-line box presses the apply that edits not applied made
// bold: nothing without edits, nothing from the list's filter box, and a
// multi-line box keeps its Enter for a new line.
void WindowHabitsTest::enterInAOneLineBoxPressesTheApplyOfEditsMarked() {
  HabitsGame fixture;
  QWidget* editor = fixture.activeWindow("save");
  QVERIFY(editor);
  // Row 1 is Vic Tempest. Selecting a wrestler comes first so that the boxes hold a record that an
  // apply could write.
  SelectRow(editor, 1);
  const std::string before = ReadBytes(fixture.game.roster());
  auto* morale = Control<QLineEdit>(editor, "Text12");
  morale->setFocus();
  QTest::keyClick(morale, Qt::Key_Return);
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(before));

  // Selecting the old value lets the typed digits replace it; otherwise they would be put next to
  // it and the value written would not be 42.
  morale->selectAll();
  QTest::keyClicks(morale, "42");
  auto* filter = Control<QLineEdit>(editor, "List1Filter");
  filter->setFocus();
  QTest::keyClick(filter, Qt::Key_Return);
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(before));
  // Shows that an edit was in fact waiting when Enter was pressed in the filter box. Without this
  // check an unchanged roster could just mean that the typing had not been noticed.
  QVERIFY(editor->windowTitle().endsWith(" *"));

  morale->setFocus();
  QTest::keyClick(morale, Qt::Key_Enter, Qt::KeypadModifier);
  std::vector<Lines> expected = fixture.records;
  // Row 1 of the list is records[2], after the header and Rex Granite. The whole file is compared,
  // so a change to another record or another field of this one fails too.
  expected[2] = With(expected[2], RosterField::morale, "42");
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(JoinRecords(expected)));
  QVERIFY(!editor->windowTitle().endsWith(" *"));
}

// Enter in a choice box, typed into or moved with the arrow keys, presses
// the apply its edit made bold, as in a one-line box: the window writes
// and its title loses the mark of edits not applied.
void WindowHabitsTest::enterInAChoiceBoxPressesTheApplyOfEditsMarked_data() {
  // Two values have a special meaning: row -1 stands for a window where no list row is selected
  // first, and an empty `typed` means that the box is changed with the Down key. A row that gives
  // text must name an editable box, since the test types into its line edit.
  QTest::addColumn<QString>("form");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("key");
  QTest::newRow("titles: a holder typed") << "titles" << -1 << "Combo1"
                                          << "Vic Tempest" << int(Qt::Key_Return);
  QTest::newRow("titles: a holder picked")
      << "titles" << -1 << "Combo3" << QString() << int(Qt::Key_Return);
  QTest::newRow("federation settings: day of week")
      << "fededit" << -1 << "Combo1" << QString() << int(Qt::Key_Return);
  QTest::newRow("federation settings: month, keypad") << "fededit" << -1 << "Combo3"
                                                      << "June" << int(Qt::Key_Enter);
  QTest::newRow("federation settings: day of month") << "fededit" << -1 << "Combo2"
                                                     << "21" << int(Qt::Key_Return);
  QTest::newRow("managers: sex") << "mansave" << 0 << "Combo1"
                                 << "male" << int(Qt::Key_Return);
  QTest::newRow("roster editor: card position")
      << "save" << 0 << "Combo1" << QString() << int(Qt::Key_Return);
}

void WindowHabitsTest::enterInAChoiceBoxPressesTheApplyOfEditsMarked() {
  QFETCH(QString, form);
  QFETCH(int, row);
  QFETCH(QString, box);
  QFETCH(QString, typed);
  QFETCH(int, key);
  ChoiceGame fixture;
  QWidget* window = fixture.activeWindow(form);
  QVERIFY(window);
  if (row >= 0) SelectRow(window, row);
  auto* choice = Control<QComboBox>(window, qPrintable(box));
  QVERIFY(choice);
  choice->setFocus();
  QCOMPARE(QApplication::focusWidget(), choice);
  // The whole folder is compared because the windows tested here write different files. It is read
  // after the window has opened and its row is selected, so anything those steps wrote is not put
  // down to Enter.
  const auto before = FolderBytes(fixture.game);
  // Without edits Enter presses nothing.
  QTest::keyClick(choice, Qt::Key_Return);
  QCOMPARE(FolderBytes(fixture.game), before);
  if (typed.isEmpty()) {
    QTest::keyClick(choice, Qt::Key_Down);
  } else {
    // Replaces the entry shown. An editable combo box hands keys sent to it on to its line edit,
    // so the typing goes to the box that has the focus.
    choice->lineEdit()->selectAll();
    QTest::keyClicks(choice, typed);
  }
  // The edit must be marked before Enter is pressed; otherwise the check for a title without the
  // mark would pass with nothing applied.
  QVERIFY(window->windowTitle().endsWith(" *"));

  // A real keypad Enter arrives with the keypad modifier, so it is sent the same way here.
  const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
  QTest::keyClick(choice, Qt::Key(key), keypad);
  QVERIFY2(!window->windowTitle().endsWith(" *"), qPrintable(MessageOf(window)));
  // The title losing its mark is not enough: an edit dropped without being written would do that
  // too. A change on disk tells applying from discarding.
  QVERIFY(FolderBytes(fixture.game) != before);
}

void WindowHabitsTest::aChoiceBoxStepsFromTheEntryItShows_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("name");
  QTest::newRow("card position") << "Combo1"
                                 << "Card position";
  QTest::newRow("alignment") << "Combo2"
                             << "Alignment";
  QTest::newRow("type of finisher") << "Combo3"
                                    << "Type of Finsher";
  QTest::newRow("manager") << "Combo4"
                           << "Manager";
  QTest::newRow("wrestling style") << "Combo5"
                                   << "Wrestling Style";
}

// A choice box of the roster editor, showing a wrestler's entry: an arrow
// key and the open list go on from that entry, a wheel notch over the box
// changes it only once it has the focus, and a screen reader hears its
// name, not the entry it shows.
void WindowHabitsTest::aChoiceBoxStepsFromTheEntryItShows() {
  QFETCH(QString, box);
  QFETCH(QString, name);
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Ann Ace"),
                    With(With(With(With(With(Wrestler("Rex Granite"), RosterField::carder, " 3 "),
                                        RosterField::finisherType, "s"),
                                   RosterField::manager, "Miss Vera"),
                              RosterField::style, "Basic Wrestler"),
                         RosterField::align, "Heel")});
  game.writeFederation("WWF", "Sly Sam,m\r\nMiss Vera,f\r\nBo Bell,m\r\n");
  auto windows = StartEditor(game);
  QWidget* editor = ActiveWindow(*windows, "save");
  QVERIFY(editor);
  auto* choice = Control<QComboBox>(editor, qPrintable(box));
  QVERIFY(choice);
  SelectRow(editor, 0);
  SelectRow(editor, 1);
  const QString shown = choice->currentText();
  const int entry = choice->findText(shown);
  QVERIFY2(entry >= 0 && choice->count() > 1, qPrintable(shown));
  QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(choice);
  QVERIFY(heard);
  QCOMPARE(heard->text(QAccessible::Name), name);
  QCOMPARE(heard->text(QAccessible::Value), shown);

  // A notch over the box while the focus is elsewhere leaves it as it is.
  Control<QWidget>(editor, "Text2")->setFocus();
  const QPointF over(choice->width() / 2.0, choice->height() / 2.0);
  QWheelEvent notch(over, choice->mapToGlobal(over), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(choice, &notch);
  QCOMPARE(choice->currentText(), shown);

  choice->showPopup();
  QTRY_VERIFY(choice->view()->isVisible());
  QCOMPARE(choice->view()->currentIndex().row(), entry);
  choice->hidePopup();
  choice->setFocus();
  const bool last = entry + 1 == choice->count();
  QTest::keyClick(choice, last ? Qt::Key_Up : Qt::Key_Down);
  QCOMPARE(choice->currentText(), choice->itemText(last ? entry - 1 : entry + 1));
  QCOMPARE(heard->text(QAccessible::Name), name);
}

void WindowHabitsTest::aLevelBarShowsTheFocus_data() {
  QTest::addColumn<QString>("form");
  QTest::newRow("feud editor") << "fuededit";
  QTest::newRow("html roster") << "html22";
}

// Reached by Tab, a level bar is drawn with a frame in the focus colour,
// which goes with the focus.
void WindowHabitsTest::aLevelBarShowsTheFocus() {
  QFETCH(QString, form);
  GuiGame game;
  game.writeSavedGame(pwtest::SavedGameLines());
  auto windows = StartEditor(game);
  QWidget* window = ActiveWindow(*windows, form);
  QVERIFY(window);
  auto* bar = Control<QScrollBar>(window, "HScroll1");
  QVERIFY(bar && bar->isEnabled());
  QVERIFY(bar);
  const QColor mark = bar->palette().color(QPalette::Highlight);
  const auto edgeColour = [bar] {
    const QImage drawn = bar->grab().toImage();
    return drawn.pixelColor(1, drawn.height() / 2);
  };
  QVERIFY(!bar->hasFocus());
  QVERIFY(edgeColour() != mark);
  for (int tab = 0; tab < 40 && QApplication::focusWidget() != bar; ++tab) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  QCOMPARE(QApplication::focusWidget(), bar);
  QCOMPARE(edgeColour(), mark);
  QTest::keyClick(bar, Qt::Key_Tab);
  QVERIFY(!bar->hasFocus());
  QVERIFY(edgeColour() != mark);
}

// With its list open, a choice box's Enter picks the entry under the
// cursor and closes the list: the edit stays to be applied.
void WindowHabitsTest::enterInAnOpenChoiceListPicksAndAppliesNothing() {
  ChoiceGame fixture;
  QWidget* titles = fixture.activeWindow("titles");
  QVERIFY(titles);
  auto* holder = Control<QComboBox>(titles, "Combo2");
  holder->setFocus();
  const auto before = FolderBytes(fixture.game);
  holder->showPopup();
  QWidget* list = holder->view();
  // A popup may take a moment to appear or go, so both are waited for. The keys then go to the
  // list itself, which is where the keyboard is while the popup is open.
  QTRY_VERIFY(list->isVisible());
  // Moves off the entry the list opened on, so that picking changes the value and leaves an edit
  // to apply. Enter alone would pick what the box already shows.
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  QTRY_VERIFY(!list->isVisible());
  // The mark shows that the pick was taken as an edit, and the unchanged folder that the same
  // Enter did not go on to the apply.
  QVERIFY(titles->windowTitle().endsWith(" *"));
  QCOMPARE(FolderBytes(fixture.game), before);

  // With the list closed, the same key on the box itself applies. This second half shows that the
  // first Enter held back because of the open list and not because the box ignores Enter.
  QTest::keyClick(holder, Qt::Key_Return);
  QVERIFY(!titles->windowTitle().endsWith(" *"));
  QVERIFY(FolderBytes(fixture.game) != before);
}

void WindowHabitsTest::escapeClosesATaskWindow_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("control");
  // A widget with the focus sees a key first and may use it up, so Esc is tried from several
  // controls and not just once for each window.
  for (const char* control :
       {"List1", "Text2", "Combo1", "Combo4", "Text7", "Command2", "Command1"}) {
    QTest::newRow(qPrintable(QString("roster editor, ") + control)) << "save" << control;
  }
  QTest::newRow("clinic, List1") << "doctor"
                                 << "List1";
  QTest::newRow("clinic, Command1") << "doctor"
                                    << "Command1";
  QTest::newRow("folder chooser, Dir1") << "pathfind"
                                        << "Dir1";
  QTest::newRow("folder chooser, Drive1") << "pathfind"
                                          << "Drive1";
}

void WindowHabitsTest::escapeClosesATaskWindow() {
  QFETCH(QString, form);
  QFETCH(QString, control);
  HabitsGame fixture;
  QWidget* focused = fixture.focusOn(form, control);
  QVERIFY(focused);
  QPointer<QWidget> window = focused->window();
  const std::string before = ReadBytes(fixture.game.work() / "options.dat");
  // The key goes to the widget that really has the focus, which can be a child of the named
  // control, so it takes the path a typed key would.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

  // Closing may destroy the window or only hide it; the QPointer is null in the first case and
  // both count as closed.
  QVERIFY(!window || !window->isVisible());
  QVERIFY(fixture.windows->mainWindow()->isVisible());
  // Leaving by Esc must not count as a choice: the stored options and the roster both keep their
  // bytes, so the clinic has healed nobody and the folder chooser has stored nothing.
  QCOMPARE(Bytes(ReadBytes(fixture.game.work() / "options.dat")), Bytes(before));
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(JoinRecords(fixture.records)));
}

void WindowHabitsTest::escapeLeavesTheMainWindowOpen() {
  HabitsGame fixture;
  QWidget* main = fixture.activeWindow("main");
  // One radio button and one push button, so that the outcome does not hang on a single kind of
  // widget with the focus.
  for (const char* control : {"Option1", "Command1"}) {
    Control<QWidget>(main, control)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY2(main->isVisible(), control);
  }
}

// Ctrl+W closes a task window as Esc does, from a table's cells too,
// which take most keys for themselves; the main window stays, for closing
// it ends the program.
void WindowHabitsTest::ctrlWClosesATaskWindow_data() {
  escapeClosesATaskWindow_data();
  QTest::newRow("roster table, table") << "rostertable"
                                       << "table";
  QTest::newRow("roster table, filter") << "rostertable"
                                        << "filter";
  QTest::newRow("check save, findings") << "checksave"
                                        << "findings";
  QTest::newRow("trading, List2") << "traderos"
                                  << "List2";
}

void WindowHabitsTest::ctrlWClosesATaskWindow() {
  QFETCH(QString, form);
  QFETCH(QString, control);
  HabitsGame fixture;
  QWidget* focused = fixture.focusOn(form, control);
  QVERIFY(focused);
  QPointer<QWidget> window = focused->window();
  QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_W));

  QVERIFY(!window || !window->isVisible());
  QVERIFY(fixture.windows->mainWindow()->isVisible());
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(JoinRecords(fixture.records)));
  QWidget* main = fixture.activeWindow("main");
  QTest::keySequence(main, QKeySequence(Qt::CTRL | Qt::Key_W));
  QVERIFY(main->isVisible());
}

void WindowHabitsTest::shortcutLettersAreOnePerCaption_data() {
  QTest::addColumn<QStringList>("captions");
  QTest::addColumn<QStringList>("marked");
  QTest::newRow("first letters of words")
      << QStringList{"Roster Stats", "Re Order Roster", "Fed Edit"}
      << QStringList{"&Roster Stats", "Re &Order Roster", "&Fed Edit"};
  QTest::newRow("a letter within a word, letter case aside")
      << QStringList{"Titles", "The Doctor", "tit"}
      << QStringList{"&Titles", "The &Doctor", "t&it"};
  QTest::newRow("no free letter") << QStringList{"ab", "BA", "a b"}
                                  << QStringList{"&ab", "&BA", "a b"};
  QTest::newRow("a caption before moves to free its letter")
      << QStringList{"Apply", "Add", "A"} << QStringList{"A&pply", "A&dd", "&A"};
  QTest::newRow("an & of the caption itself")
      << QStringList{"Tom & Jerry", "&"} << QStringList{"&Tom && Jerry", "&&"};
}

void WindowHabitsTest::shortcutLettersAreOnePerCaption() {
  QFETCH(QStringList, captions);
  QFETCH(QStringList, marked);
  const QStringList got = pwedit::gui::WithShortcutLetters(captions);
  QCOMPARE(got, marked);
  // Marking must not change what is read: taking the marks out again gives back the caption,
  // including its own & signs.
  for (qsizetype i = 0; i < got.size(); ++i) QCOMPARE(ShownText(got[i]), captions[i]);
}

// Every button and menu entry has a letter of its own, shown as the form
// gives it; Alt and the letter opens what a click opens.
void WindowHabitsTest::theMainWindowTakesItsShortcutLetters() {
  HabitsGame fixture;
  auto* main = static_cast<QMainWindow*>(fixture.activeWindow("main"));
  QVERIFY(main);
  QMap<QChar, QString> letters;
  QStringList shown;
  QStringList expected;
  const auto take = [&](const QString& caption) {
    const QChar letter = ShortcutLetter(caption);
    QVERIFY2(!letter.isNull(), qPrintable(caption));
    QVERIFY2(!letters.contains(letter), qPrintable(caption + " and " + letters.value(letter)));
    letters[letter] = caption;
    shown << ShownText(caption);
  };
  for (const pwedit::Opener& opener : pwedit::MainMenus())
    expected << QString::fromLatin1(opener.caption.data(), opener.caption.size());
  expected << QString::fromLatin1(pwedit::kHistoryCaption.data(), pwedit::kHistoryCaption.size());
  expected << QString::fromLatin1(pwedit::kEditMenuCaption.data(), pwedit::kEditMenuCaption.size());
  expected << QString::fromLatin1(pwedit::kViewMenuCaption.data(), pwedit::kViewMenuCaption.size());
  expected << QString::fromLatin1(pwedit::kToolsMenuCaption.data(),
                                  pwedit::kToolsMenuCaption.size());
  for (const pwedit::Opener& opener : pwedit::MainButtons())
    expected << QString::fromLatin1(opener.caption.data(), opener.caption.size());
  for (QAction* entry : main->menuBar()->actions()) take(entry->text());
  for (const pwedit::Opener& opener : pwedit::MainButtons()) {
    take(Control<QPushButton>(
             main, QString::fromLatin1(opener.control.data(), opener.control.size()).toLatin1())
             ->text());
  }
  QCOMPARE(shown, expected);

  const QChar roster = ShortcutLetter(Control<QPushButton>(main, "Command1")->text());
  QTest::keyClick(main, roster.toLatin1(), Qt::AltModifier);
  // A button shows itself pressed for a moment before it clicks.
  QTRY_VERIFY(fixture.windows->window(pwedit::KindOf<pwedit::RosterEditor>()));
  main->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(main));
  QTest::keyClick(main, ShortcutLetter(main->menuBar()->actions()[0]->text()).toLatin1(),
                  Qt::AltModifier);
  QTRY_VERIFY(fixture.windows->window(pwedit::KindOf<pwedit::FolderChooser>()));
}

// A message that comes and goes leaves every control where it was: a click
// aimed at "Delete Selected Wrestler" lands there.
void WindowHabitsTest::theMessageLineMovesNothing() {
  HabitsGame fixture;
  QWidget* editor = fixture.activeWindow("save");
  auto* message = Control<QLabel>(editor, "message");
  const QMap<QString, QRect> quiet = Places(editor);
  // Makes sure the map really holds the two buttons in question; two maps without them would
  // compare equal and show nothing.
  QVERIFY(quiet.contains("Command3") && quiet.contains("Command2"));

  // With the roster gone, adding a blank wrestler cannot succeed, which brings up the message
  // without a special hook in the editor.
  std::filesystem::remove(fixture.game.roster());
  QVERIFY(Click(editor, "Command2"));
  QVERIFY(message->isVisible());
  QCOMPARE(Places(editor), quiet);

  // Once the file is back the same click succeeds, and success clears the message. The places are
  // compared again because a layout could also shift when the line is hidden.
  fixture.game.writeRoster(fixture.records);
  QVERIFY(Click(editor, "Command2"));
  QVERIFY(!message->isVisible());
  QCOMPARE(Places(editor), quiet);
}

void WindowHabitsTest::aLongMessageKeepsToItsRoom() {
  HabitsGame fixture;
  auto* editor = static_cast<pwedit::gui::TaskWindow*>(fixture.activeWindow("save"));
  auto* line = Control<pwedit::gui::MessageLabel>(editor, "message");
  QWidget* room = line->parentWidget();
  // Quiet, the room takes no height; a message opens it, the window
  // growing by it.
  QCOMPARE(room->height(), 0);
  const int quietHeight = editor->height();
  editor->say("yourfed.pw1: cannot be read");
  const int height = room->height();
  QVERIFY(height > 0);
  QCOMPARE(editor->height(), quietHeight + height);
  const QMap<QString, QRect> before = Places(editor);
  QString longest;
  for (int i = 0; i < 40; ++i)
    longest += QString("/game/save1/Controlled/yourfed.pw1 cannot be read (%1); ").arg(i);
  editor->say(longest.toStdString());

  QCOMPARE(room->height(), height);
  QCOMPARE(Places(editor), before);
  QVERIFY(line->text().endsWith(QChar(0x2026)));
  QVERIFY(line->text().size() < longest.size());
  QCOMPARE(line->toolTip(), longest);
  QCOMPARE(line->accessibleDescription(), longest);
  QCOMPARE(line->accessibleName(), longest);
  // What is shown fits the room.
  const QRect needed = line->fontMetrics().boundingRect(
      QRect(0, 0, line->contentsRect().width(), 1 << 20), Qt::TextWordWrap, line->text());
  QVERIFY(needed.height() <= line->contentsRect().height());

  // A short one is shown whole; none closes the room again.
  editor->say("yourfed.pw1: cannot be read");
  QCOMPARE(line->text(), QString("yourfed.pw1: cannot be read"));
  editor->say("");
  QCOMPARE(room->height(), 0);
  QCOMPARE(editor->height(), quietHeight);
}

void WindowHabitsTest::theFirstArrowKeySelectsTheFirstEntry_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("shows");
  // Up has a row of its own because from a list with nothing selected it must also choose the
  // first entry, and neither stay without a selection nor jump to the end.
  QTest::newRow("roster editor, Down") << "save" << int(Qt::Key_Down) << "Text2"
                                       << "Rex Granite";
  QTest::newRow("roster editor, Up") << "save" << int(Qt::Key_Up) << "Text2"
                                     << "Rex Granite";
  QTest::newRow("clinic, Down") << "doctor" << int(Qt::Key_Down) << "Label1"
                                << "Out for 3 week(s)";
}

// The list takes the focus as a player gives it, which makes its first
// entry the current one without selecting it.
void WindowHabitsTest::theFirstArrowKeySelectsTheFirstEntry() {
  QFETCH(QString, form);
  QFETCH(int, key);
  QFETCH(QString, control);
  QFETCH(QString, shows);
  HabitsGame fixture;
  QWidget* window = fixture.activeWindow(form);
  QVERIFY(window);
  QAbstractItemView* list = List(window);
  list->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), list);
  // The current entry and the selected one are separate in Qt. If the list simply moved on from
  // its current entry, the first Down would go to row 1 and skip row 0.
  QCOMPARE(SelectedRow(window), -1);
  QTest::keyClick(list, Qt::Key(key));
  QCOMPARE(SelectedRow(window), 0);
  auto* box = Control<QWidget>(window, qPrintable(control));
  if (auto* label = qobject_cast<QLabel*>(box)) {
    QCOMPARE(label->text(), shows);
  } else {
    // A control that is not a label is taken to be a one-line box without a check, so a new row of
    // the table must name one of these two kinds.
    QCOMPARE(static_cast<QLineEdit*>(box)->text(), shows);
  }
  // Only the first key is special; the next one moves on as usual. The clinic has a row 1 to move
  // to because the roster holds a second hurt wrestler, Dora Blaze.
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(SelectedRow(window), 1);
}

// On the drive list one arrow key would store another drive as the game
// folder.
void WindowHabitsTest::theFolderChooserOpensOnTheFolderList() {
  HabitsGame fixture;
  QWidget* chooser = fixture.activeWindow("pathfind");
  QVERIFY(chooser);
  QCOMPARE(QApplication::focusWidget(), Control<QWidget>(chooser, "Dir1"));
  const std::string before = ReadBytes(fixture.game.work() / "options.dat");
  // Down and back up moves within the folder list. Moving about there stores nothing and does not
  // let the focus slip to another control.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QCOMPARE(Bytes(ReadBytes(fixture.game.work() / "options.dat")), Bytes(before));
  QCOMPARE(QApplication::focusWidget(), Control<QWidget>(chooser, "Dir1"));
}

// The moc include that follows is needed because a class with Q_OBJECT is declared in this source
// file and not in a header; its generated code must be compiled where the class is visible.
PWEDIT_GUI_TEST_MAIN(WindowHabitsTest)
#include "window_habits_test.moc"
