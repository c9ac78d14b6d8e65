// Every window opens within the screen it opens on, whatever its size and
// scale, and what does not fit scrolls: "Apply Changes" stays in view and
// can be reached from the keyboard. The screen comes from
// PWEDIT_TEST_SCREEN ("1366x768@2": the size in pixels and the scale
// factor), one run of the test per screen.

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "gui_probe.h"
#include "roster/roster_choices.h"
#include "start/window_table.h"

using namespace pwguitest;
using pwedit::RosterField;
using pwedit::WindowKind;

namespace {

struct Screen {
  int width = 1366;
  int height = 768;
  double scale = 2;
};

Screen ScreenOfTheRun() {
  Screen screen;
  const QString given = qEnvironmentVariable("PWEDIT_TEST_SCREEN", "1366x768@2");
  const QStringList parts = given.split(QRegularExpression("[x@]"));
  if (parts.size() == 3) screen = {parts[0].toInt(), parts[1].toInt(), parts[2].toDouble()};
  return screen;
}

// A resize posts layout requests, which post others in turn: once they
// are done, the window stands as the player sees it.
void LaidOut() {
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
}

// Where `box` stands in `editor`.
QRect PlaceOf(QWidget* editor, const char* name) {
  auto* box = Control<QWidget>(editor, name);
  return box ? QRect(box->mapTo(editor, QPoint(0, 0)), box->size()) : QRect();
}

// Two boxes of one row, as a grid's row centres them: a choice box stands
// a little higher or lower than a text box beside it.
bool SameRow(const QRect& a, const QRect& b) {
  return std::abs(a.center().y() - b.center().y()) < std::min(a.height(), b.height()) / 2;
}

// How many of the roster editor's boxes stand side by side: those of the
// row of Draw (Draw, Entertainment, Wages).
int BoxesAcross(QWidget* editor) {
  const QRect draw = PlaceOf(editor, "Text3");
  int across = 0;
  for (const char* name : {"Text3", "Text4", "Text5"}) {
    across += SameRow(PlaceOf(editor, name), draw) ? 1 : 0;
  }
  return across;
}

// The boxes in the order of the screen, each to the right of the one
// before in its row or below it; empty when so, else the two out of order.
QString BoxesOutOfOrder(QWidget* editor) {
  const char* before = nullptr;
  for (const pwedit::RosterBox& entry : pwedit::RosterBoxes()) {
    const char* name = entry.control.data();
    if (PlaceOf(editor, name).isNull()) continue;
    if (before) {
      const QRect was = PlaceOf(editor, before);
      const QRect is = PlaceOf(editor, name);
      const bool right = SameRow(was, is) && is.left() > was.right();
      const bool below = is.top() > was.bottom();
      if (!right && !below) return QString("%1 %2").arg(before, name);
    }
    before = name;
  }
  return {};
}

}  // namespace

class WindowFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void opensWithinTheScreen_data();
  void opensWithinTheScreen();
  void applyChangesIsReachedFromTheKeyboard();
  void theApplyButtonIsInViewAsTheWindowOpens_data();
  void theApplyButtonIsInViewAsTheWindowOpens();
  void theExportFileDialogOpensWithinTheScreen();
  void theFeudEditorWidensForALongerName();
  void theRosterBoxesFlowIntoTheWidthTheyHave();
  void aLabelsLetterBringsItsBoxIntoView();
  void theMainWindowShowsEveryMenu();
  void theStatusLineLeavesTheMainWindowUnscrolled();
};

void WindowFitTest::initTestCase() {
  pwedit::gui::SilenceOffscreenNotices();
  const Screen screen = ScreenOfTheRun();
  const QSize logical = QGuiApplication::primaryScreen()->geometry().size();
  QCOMPARE(logical,
           QSize(qRound(screen.width / screen.scale), qRound(screen.height / screen.scale)));
}

// The main window and every window of the window table, so that a window
// added is held to it too.
void WindowFitTest::opensWithinTheScreen_data() {
  QTest::addColumn<QString>("form");
  QTest::newRow("main") << "main";
  for (const pwedit::WindowKind kind : pwedit::AllWindows()) {
    const std::string_view form = kind.info().formName;
    const QString name = QString::fromLatin1(form.data(), static_cast<qsizetype>(form.size()));
    QTest::newRow(qPrintable(name)) << name;
  }
}

void WindowFitTest::opensWithinTheScreen() {
  QFETCH(QString, form);
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Rex Granite"), Hurt("Vic Tempest", "2")});
  auto windows = StartEditor(game);
  QWidget* window = OpenForm(*windows, form);
  QVERIFY(window && window->isVisible());
  const QRect room = window->screen()->availableGeometry();

  QVERIFY2(room.contains(window->frameGeometry()),
           qPrintable(QString("%1x%2 at %3,%4 on %5x%6")
                          .arg(window->frameGeometry().width())
                          .arg(window->frameGeometry().height())
                          .arg(window->x())
                          .arg(window->y())
                          .arg(room.width())
                          .arg(room.height())));
  // The player can make it smaller still, down to far less than the screen.
  QVERIFY(window->minimumSizeHint().width() < room.width() / 2);
  QVERIFY(window->minimumSizeHint().height() < room.height() / 2);
  // Where the screen has room for all of it, nothing scrolls.
  auto* content = Control<QScrollArea>(window, "content");
  QVERIFY(content);
  const QSize whole = window->sizeHint();
  if (room.width() >= whole.width() + 64 && room.height() >= whole.height() + 64) {
    QVERIFY(!content->verticalScrollBar()->isVisible());
    QVERIFY(!content->horizontalScrollBar()->isVisible());
  }
  // Too low for the screen, or wider than it: it scrolls up and down only,
  // its width making room for the scroll bar, what stands side by side
  // stacked where the screen is too narrow for it.
  QTRY_VERIFY2(!content->horizontalScrollBar()->isVisible(),
               qPrintable(QString("%1 wide, its content at least %2")
                              .arg(content->viewport()->width())
                              .arg(content->widget()->minimumSizeHint().width())));
  // Nor does any part of it that scrolls on its own (the roster editor's
  // boxes).
  for (QScrollArea* part : window->findChildren<QScrollArea*>()) {
    QTRY_VERIFY2(!part->horizontalScrollBar()->isVisible(),
                 qPrintable(QString("%1: %2 wide, its content at least %3")
                                .arg(part->objectName())
                                .arg(part->viewport()->width())
                                .arg(part->widget()->minimumSizeHint().width())));
  }
}

// The player narrows the roster editor: its boxes stand fewer a row, in the
// order of the screen, and scroll sideways only once they stand one a row;
// widened again, they stand as they stood.
void WindowFitTest::theRosterBoxesFlowIntoTheWidthTheyHave() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Rex Granite")});
  auto windows = StartEditor(game);
  QWidget* editor = OpenForm(*windows, "save");
  QVERIFY(editor && editor->isVisible());
  auto* boxes = Control<QScrollArea>(editor, "boxes");
  QVERIFY(boxes);
  QApplication::processEvents();
  const QSize opened = editor->size();
  const int first = BoxesAcross(editor);
  int across = first;
  for (int width = opened.width(); width > 120; width -= 12) {
    editor->resize(width, opened.height());
    LaidOut();
    const int now = BoxesAcross(editor);
    QVERIFY2(now <= across, qPrintable(QString("%1 a row at %2 wide").arg(now).arg(width)));
    across = now;
    QVERIFY2(across == 1 || !boxes->horizontalScrollBar()->isVisible(),
             qPrintable(QString("%1 a row scroll sideways at %2 wide").arg(across).arg(width)));
    QCOMPARE(BoxesOutOfOrder(editor), QString());
  }
  QCOMPARE(across, 1);
  editor->resize(opened);
  LaidOut();
  QCOMPARE(BoxesAcross(editor), first);
  QVERIFY(!boxes->horizontalScrollBar()->isVisible());
}

// Down the boxes with Tab to the button at the foot of the form, which is
// in view and applies with Enter.
void WindowFitTest::applyChangesIsReachedFromTheKeyboard() {
  GuiGame game;
  const std::vector<Lines> records = {Header(), Wrestler("Rex Granite"), Wrestler("Vic Tempest")};
  game.writeRoster(records);
  auto windows = StartEditor(game);
  QWidget* editor = OpenForm(*windows, "save");
  editor->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(editor));
  List(editor)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(List(editor), Qt::Key_Down);
  auto* years = Control<QLineEdit>(editor, "Text14");
  years->setFocus(Qt::TabFocusReason);
  years->selectAll();
  QTest::keyClicks(years, "7");
  QTest::keyClick(years, Qt::Key_Tab);
  auto* apply = Control<QPushButton>(editor, "Command1");
  QCOMPARE(QApplication::focusWidget(), apply);
  QCOMPARE(apply->visibleRegion().boundingRect(), apply->rect());

  QTest::keyClick(apply, Qt::Key_Return);
  std::vector<Lines> expected = records;
  expected[1] = With(expected[1], RosterField::yearsLeft, "7");
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(JoinRecords(expected)));
}

// The button that applies a window's edits is in view, all of it, as the
// window opens: what does not fit scrolls above it.
void WindowFitTest::theApplyButtonIsInViewAsTheWindowOpens_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("button");
  QTest::newRow("roster editor") << "save"
                                 << "Command1";
  QTest::newRow("titles") << "titles"
                          << "Command1";
  QTest::newRow("federation settings") << "fededit"
                                       << "Command1";
  QTest::newRow("managers") << "mansave"
                            << "Command2";
  QTest::newRow("feuds") << "fuededit"
                         << "Command1";
  QTest::newRow("alter egos") << "alterego"
                              << "Command2";
  QTest::newRow("html report") << "html22"
                               << "Command1";
  QTest::newRow("name conflict") << "yesno"
                                 << "Command3";
  // Its buttons under the findings, with a finding chosen and said whole.
  QTest::newRow("check save, show") << "checksave"
                                    << "show";
  QTest::newRow("check save, close") << "checksave"
                                     << "close";
}

void WindowFitTest::theApplyButtonIsInViewAsTheWindowOpens() {
  QFETCH(QString, form);
  QFETCH(QString, button);
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Rex Granite")});
  // A finding whose words run over two lines however wide the screen.
  Lines saved = pwtest::SavedGameLines("WWF");
  saved[8] = "A title holder whose name is long enough to wrap the line that says it";
  game.writeSavedGame(saved);
  auto windows = StartEditor(game);
  QWidget* window = OpenForm(*windows, form);
  QVERIFY(window && window->isVisible());
  // Active, as the player finds it: Check Save then shows its first
  // finding chosen.
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  auto* apply = window->findChild<QPushButton*>(button);
  QVERIFY(apply);
  // As it stands once laid out for what it shows, not before.
  LaidOut();
  QTRY_COMPARE(apply->visibleRegion().boundingRect(), apply->rect());
}

// "Choose File" opens the file dialog where its "Open" and "Cancel" can be
// clicked.
void WindowFitTest::theExportFileDialogOpensWithinTheScreen() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Rex Granite")});
  auto windows = StartEditor(game);
  QWidget* screen = OpenForm(*windows, "impsave");
  QVERIFY(screen);
  QRect frame;
  QRect room;
  WhenDialogOpens([&](QWidget* dialog) {
    frame = dialog->frameGeometry();
    room = dialog->screen()->availableGeometry();
    dialog->close();
  });
  QVERIFY(Click(screen, "Command3"));
  QVERIFY(!frame.isEmpty());
  QVERIFY2(room.contains(frame), qPrintable(QString("%1x%2 at %3,%4 on %5x%6")
                                                .arg(frame.width())
                                                .arg(frame.height())
                                                .arg(frame.x())
                                                .arg(frame.y())
                                                .arg(room.width())
                                                .arg(room.height())));
}

// A feud's name far longer than the one the editor opened with, written
// by another program: the window widens, or on a narrow screen the name
// takes two lines; nothing scrolls sideways and every bar stands whole in
// view.
void WindowFitTest::theFeudEditorWidensForALongerName() {
  GuiGame game;
  pwtest::Lines lines = pwtest::SavedGameLines();
  game.writeSavedGame(lines);
  auto windows = StartEditor(game);
  QWidget* feuds = OpenForm(*windows, "fuededit");
  QVERIFY(feuds && feuds->isVisible());
  lines[15] = "Rex Granite and the Dock Boys against Vic Tempest and the Night Crew";
  game.writeSavedGame(lines);
  auto* name = Control<QLabel>(feuds, "Label1");
  QVERIFY(name);
  QTRY_COMPARE(name->text(), QString::fromStdString(lines[15]));
  QApplication::processEvents();

  auto* content = Control<QScrollArea>(feuds, "content");
  QVERIFY(content);
  QTRY_VERIFY(!content->horizontalScrollBar()->isVisible());
  const QRect room = feuds->screen()->availableGeometry();
  QVERIFY(room.contains(feuds->frameGeometry()));
  // Where the screen has the room, the name stands in one line.
  if (room.width() >= name->fontMetrics().horizontalAdvance(name->text()) + 100) {
    QVERIFY2(
        name->height() < 2 * name->fontMetrics().lineSpacing(),
        qPrintable(QString("%1 high in a window %2 wide").arg(name->height()).arg(feuds->width())));
  }
  const QRect view(QPoint(0, 0), content->viewport()->size());
  for (int row = 1; row <= 5; ++row) {
    auto* bar = Control<QScrollBar>(feuds, qPrintable("HScroll" + QString::number(row)));
    QVERIFY(bar);
    const QRect place(bar->mapTo(content->viewport(), QPoint(0, 0)), bar->size());
    QVERIFY2(place.left() >= view.left() && place.right() <= view.right(),
             qPrintable(QString("bar %1 from %2 to %3 in a view %4 wide")
                            .arg(row)
                            .arg(place.left())
                            .arg(place.right())
                            .arg(view.width())));
  }
}

// Alt and the letter of the label under the boxes' last row takes the
// focus to its box and scrolls it into view, whole, as Tab does: where the
// boxes scroll, it stood out of sight, and the keys typed went there
// unseen.
void WindowFitTest::aLabelsLetterBringsItsBoxIntoView() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Rex Granite")});
  auto windows = StartEditor(game);
  QWidget* editor = OpenForm(*windows, "save");
  editor->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(editor));
  List(editor)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(List(editor), Qt::Key_Down);
  for (const char* name : {"Combo5", "Text14", "Text2"}) {
    auto* box = Control<QWidget>(editor, name);
    QLabel* label = nullptr;
    for (QLabel* each : editor->findChildren<QLabel*>()) {
      if (each->buddy() == box) label = each;
    }
    QVERIFY2(label, name);
    const QChar letter = ShortcutLetter(label->text());
    QVERIFY2(letter.isLetter(), qPrintable(label->text()));
    QTest::keyClick(QApplication::focusWidget(), letter.toLatin1(), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QTRY_VERIFY2(box->visibleRegion().boundingRect() == box->rect(), name);
  }
}

// The main window opens as wide as its menu bar's entries where the screen
// has the room: none of them hides behind the bar's "»", where a player
// would not find it.
void WindowFitTest::theMainWindowShowsEveryMenu() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Rex Granite")});
  auto windows = StartEditor(game);
  auto* main = qobject_cast<QMainWindow*>(OpenForm(*windows, "main"));
  QVERIFY(main && main->isVisible());
  QMenuBar* bar = main->menuBar();
  const QRect room = main->screen()->availableGeometry();
  if (room.width() < bar->sizeHint().width() + 64) QSKIP("a screen narrower than the menu bar");
  QApplication::processEvents();
  for (QAction* menu : bar->actions()) {
    const QRect place = bar->actionGeometry(menu);
    QVERIFY2(!place.isEmpty() && bar->rect().contains(place), qPrintable(menu->text()));
  }
  auto* more = bar->findChild<QWidget*>("qt_menubar_ext_button");
  QVERIFY(!more || !more->isVisible());
}

// The counts of the check come into the status line once the window is
// up; they must not take their room from the buttons, which would then be
// squeezed or scroll by a few pixels on a screen with room to spare.
void WindowFitTest::theStatusLineLeavesTheMainWindowUnscrolled() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Rex Granite")}).writeFedKey("WWF");
  auto windows = StartEditor(game);
  auto* main = qobject_cast<QMainWindow*>(OpenForm(*windows, "main"));
  QVERIFY(main && main->isVisible());
  const QRect room = main->screen()->availableGeometry();
  if (room.height() < main->sizeHint().height() + 64) QSKIP("a screen lower than the window");
  auto* counts = main->findChild<QLabel*>("checkCounts");
  QVERIFY(counts);
  QTRY_VERIFY(!counts->text().isEmpty());
  QApplication::processEvents();
  auto* content = Control<QScrollArea>(main, "content");
  QVERIFY(content);
  QVERIFY2(content->viewport()->height() >= content->widget()->sizeHint().height(),
           qPrintable(QString("%1 high for content of %2")
                          .arg(content->viewport()->height())
                          .arg(content->widget()->sizeHint().height())));
}

// The screen of the run, made before the application: a configuration of
// the offscreen platform with one screen of that size, and the scale.
int main(int argc, char** argv) {
  const Screen screen = ScreenOfTheRun();
  QTemporaryDir folder;
  const QString config = QDir(folder.path()).filePath("screens.json");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(
      QString(R"({"windowFrameMargins": true, "screens": [{"name": "screen", "x": 0, "y": 0,)"
              R"( "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96}]})")
          .arg(screen.width)
          .arg(screen.height)
          .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  qputenv("QT_SCALE_FACTOR", QByteArray::number(screen.scale));
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  WindowFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_fit_test.moc"
