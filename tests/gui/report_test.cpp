// The HTML Roster screen driven through its widgets: opened from "HTMLize",
// the bar and the border box, a check box, "^" on the list, "HTML IT!!!"
// and the page and options.dat after.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "gamedata/report_options.h"
#include "gui_probe.h"
#include "report/html_report.h"
#include "report/report_screen.h"

using namespace pwguitest;
using pwedit::WindowKind;

namespace {

// Tom & Jerry carries an ampersand, which HTML reserves for its own use, so every page written
// from this roster has to deal with one. The twin game below is given the same records.
const std::vector<Lines> kRoster = {Header(), Wrestler("Ace"), Wrestler("Tom & Jerry")};

// The length is passed along with the pointer because a string_view need not end in a NUL.
QString Screen(std::string_view text) { return QString::fromLatin1(text.data(), text.size()); }

// Clicks the main window's menu entry "HTMLize" where it stands.
QWidget* OpenReport(pwedit::gui::WindowManager& windows) {
  QMenuBar* bar = static_cast<QMainWindow*>(windows.mainWindow())->menuBar();
  for (QAction* entry : bar->actions()) {
    if (entry->objectName() != "html") continue;
    // actionGeometry is in the bar's own coordinates, so the click takes the path of a real mouse
    // press instead of triggering the action directly.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(entry).center());
  }
  return windows.window(pwedit::KindOf<pwedit::ReportScreen>());
}

// The boxes are of two kinds, so the combo box is tried first and the line edit second. A name
// that is neither gives a text that fails the comparison readably.
QString BoxText(QWidget* window, const char* name) {
  if (auto* combo = Control<QComboBox>(window, name)) return combo->currentText();
  auto* line = Control<QLineEdit>(window, name);
  return line ? line->text() : QString("<missing>");
}

// Replaces the text of a line box as the user does: everything selected,
// then the new text typed.
void Retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  Type(box, text);
}

// visualRect is in viewport coordinates, which is why the viewport gets the click. The row must be
// scrolled into view, or its centre lies outside the viewport.
void ClickRow(QWidget* window, int row) {
  QAbstractItemView* list = List(window);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualRect(list->model()->index(row, 0)).center());
}

// Gives the shortcut letter of a caption in lower case: "&Up" has its mark at 0 and gives "u".
// Without a mark, or with the mark as the last character, the result is a null QChar.
QChar MarkedLetter(const QString& caption) {
  const qsizetype at = caption.indexOf(u'&');
  return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

// The editor on a roster of two with the report screen opened from
// "HTMLize".
struct OpenedReport {
  // Declared before the windows so that it outlives them: members are destroyed in reverse order,
  // and the windows work on this game's files.
  GuiGame game;
  std::unique_ptr<pwedit::gui::WindowManager> windows;
  QWidget* report = nullptr;

  // The roster and the key are written before StartEditor, so the editor finds them when it
  // starts.
  explicit OpenedReport(const std::string& fedKey) {
    game.writeRoster(kRoster);
    game.writeFedKey(fedKey);
    windows = StartEditor(game);
    report = OpenReport(*windows);
  }
  // Key presses that rely on focus or on Alt shortcuts need an active window. Activation is only a
  // request to the window system, so this waits and gives false when it does not come in time.
  bool activate() const {
    report->activateWindow();
    return QTest::qWaitForWindowActive(report);
  }
};

}  // namespace

// Qt Test runs each private slot as a test of its own, after initTestCase. Every test builds its
// own game, so none depends on the files another one left.
class ReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void opensFromHtmlizeWithEveryControl();
  void theBarTypingAMoveAndHtmlItWriteThePage();
  void theKeyboardAloneMovesASectionAndWritesThePage();
  void aPageThatCannotBeWrittenIsSaid();
  void editsAreMarkedKeptThroughAChangeElsewhereAndAskedAbout();
};

void ReportTest::opensFromHtmlizeWithEveryControl() {
  GuiGame game;
  game.writeRoster(kRoster);
  game.writeFedKey("WWF");
  // An order left behind, in reverse. The checks below expect the list and the file to read
  // Roster, Titles, Fueds, so opening the screen must replace this order, not take it over.
  WriteBytes(game.work() / "arrange.tmp", "Fueds\r\nTitles\r\nRoster\r\n");
  auto windows = StartEditor(game);
  QWidget* report = OpenReport(*windows);
  QVERIFY(report && report->isVisible());
  QCOMPARE(report->objectName(), QString("html22"));
  QCOMPARE(report->windowTitle(), QString("HTML Roster"));
  // The expected texts stand in the order of kReportBoxes, as both are read with the same index. A
  // box added to that table needs an entry here.
  const QStringList kept = {"my, report.html", "Title", "Blue", "White", "2"};
  for (int box = 0; box < pwedit::kReportBoxCount; ++box) {
    const pwedit::ReportBox& entry = pwedit::kReportBoxes[static_cast<std::size_t>(box)];
    const QByteArray name(entry.control.data(), entry.control.size());
    QCOMPARE(BoxText(report, name.constData()), kept[box]);
    QWidget* widget = Control<QWidget>(report, name.constData());
    QVERIFY(!widget->accessibleName().isEmpty());
    // Stays false for a box that no label has as its buddy, so a missing label fails just as a
    // wrong caption does.
    bool labelled = false;
    for (QLabel* label : report->findChildren<QLabel*>()) {
      if (label->buddy() == widget) labelled = ShownText(label->text()) == Screen(entry.caption);
    }
    QVERIFY2(labelled, name.constData());
  }
  for (const char* combo : {"Combo1", "Combo2"}) {
    QComboBox* box = Control<QComboBox>(report, combo);
    QVERIFY(box->isEditable());
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    QCOMPARE(items, (QStringList{"Black", "White", "Blue", "Red", "Yellow"}));
  }
  for (const pwedit::ReportCheck& entry : pwedit::kReportChecks) {
    // No length is given here, so the copy reads up to a NUL and the control name must end in one.
    // The temporary lives until the end of the declaration, long enough for the lookup.
    auto* check = Control<QCheckBox>(report, QByteArray(entry.control.data()).constData());
    QVERIFY(check && check->isChecked());
    QCOMPARE(ShownText(check->text()), Screen(entry.caption));
    QVERIFY(!check->accessibleName().isEmpty());
  }
  auto* bar = Control<QScrollBar>(report, "HScroll1");
  QCOMPARE(bar->value(), 0);
  QCOMPARE(bar->minimum(), 0);
  QCOMPARE(bar->maximum(), 20);
  QVERIFY(!bar->accessibleName().isEmpty());
  QCOMPARE(ListTexts(report), (QStringList{"Roster", "Titles", "Fueds"}));
  QCOMPARE(SelectedRow(report), 0);
  QVERIFY(!List(report)->accessibleName().isEmpty());
  QCOMPARE(Bytes(ReadBytes(game.work() / "arrange.tmp")), Bytes("Roster\r\nTitles\r\nFueds\r\n"));
  const struct {
    const char* control;
    const char* caption;
  } buttons[] = {{"Command1", "HTML IT!!!"}, {"Command2", "^"}, {"Command3", "v"}};
  for (const auto& button : buttons) {
    QCOMPARE(ShownText(Control<QPushButton>(report, button.control)->text()),
             QString(button.caption));
  }
}

void ReportTest::theBarTypingAMoveAndHtmlItWriteThePage() {
  OpenedReport opened("WCW");
  QVERIFY(opened.activate());
  const GuiGame& game = opened.game;
  QWidget* report = opened.report;

  auto* bar = Control<QScrollBar>(report, "HScroll1");
  bar->setFocus();
  // Each press is one single step, so seven take the bar from 0 to 7, and the box follows.
  for (int step = 0; step < 7; ++step) QTest::keyClick(bar, Qt::Key_Right);
  QCOMPARE(bar->value(), 7);
  QCOMPARE(BoxText(report, "Text2"), QString("7"));
  // The link runs one way: typing 12 leaves the bar at 7. The page and options.dat must then show
  // 12, the text of the box.
  Retype(Control<QLineEdit>(report, "Text2"), "12");
  QCOMPARE(BoxText(report, "Text2"), QString("12"));
  QCOMPARE(bar->value(), 7);

  Retype(Control<QLineEdit>(report, "Text1"), "week.html");
  Retype(Control<QComboBox>(report, "Combo2")->lineEdit(), "Red");
  ClickOption(Control<QCheckBox>(report, "Check1"));
  QVERIFY(!Control<QCheckBox>(report, "Check1")->isChecked());

  // Row 2 is Fueds. "^" swaps it with Titles in row 1, writes the new order at once and drops the
  // selection.
  ClickRow(report, 2);
  QCOMPARE(SelectedRow(report), 2);
  QVERIFY(Click(report, "Command2"));
  QCOMPARE(ListTexts(report), (QStringList{"Roster", "Fueds", "Titles"}));
  QCOMPARE(SelectedRow(report), -1);
  QCOMPARE(Bytes(ReadBytes(game.work() / "arrange.tmp")), Bytes("Roster\r\nFueds\r\nTitles\r\n"));

  QVERIFY(Click(report, "Command1"));
  QCOMPARE(MessageOf(report), "The page was written to " +
                                  QString::fromStdString((game.work() / "week.html").string()) +
                                  ".");
  QVERIFY(!MessageDrawnInRed(report));
  // The page the writer gives for the same settings on a twin game.
  GuiGame twin;
  twin.writeRoster(kRoster);
  twin.writeFedKey("WCW");
  // The order is not among the arguments of WriteHtmlReport, so it has to be in the twin's
  // workspace before the page is written.
  QVERIFY(pwedit::WriteSectionOrder(twin.workspace(), {"Roster", "Fueds", "Titles"}));
  pwedit::ReportFlags flags;
  // Matches the click on Check1 above; the other flags keep their defaults, as the other check
  // boxes were not touched.
  flags.draw = false;
  QVERIFY(pwedit::WriteHtmlReport(twin.workspace(), pwedit::kFirstSlot,
                                  {"week.html", "Title", "Blue", "Red", "12"}, flags));
  const std::string page = ReadBytes(game.work() / "week.html");
  QCOMPARE(Bytes(page), Bytes(ReadBytes(twin.work() / "week.html")));
  QVERIFY(page.find("<TABLE BORDER=\"12\">") != std::string::npos);
  QVERIFY(page.find("TEXT=\"#FF0000\"") != std::string::npos);
  // The game folder comes first, then the five boxes in order, each on a line of its own. The
  // cleared check box leaves no trace here.
  QCOMPARE(Bytes(ReadBytes(game.work() / "options.dat")),
           Bytes(game.game().string() + "\r\nweek.html\r\nTitle\r\nBlue\r\nRed\r\n12\r\n"));
}

// The list by its shortcut letter and the arrow keys, "v" and "HTML IT!!!"
// by theirs.
void ReportTest::theKeyboardAloneMovesASectionAndWritesThePage() {
  OpenedReport opened("WWF");
  QVERIFY(opened.activate());
  const GuiGame& game = opened.game;
  QWidget* report = opened.report;
  // A label's shortcut moves the focus to its buddy, so the list's letter is found on the label
  // that names the list as buddy.
  QLabel* placement = nullptr;
  for (QLabel* label : report->findChildren<QLabel*>()) {
    if (label->buddy() == List(report)) placement = label;
  }
  QVERIFY(placement);
  const auto press = [&](const QString& caption) {
    const QChar letter = MarkedLetter(caption);
    QVERIFY2(!letter.isNull(), qPrintable(caption));
    QTest::keyClick(report, letter.toLatin1(), Qt::AltModifier);
  };
  press(placement->text());
  QCOMPARE(QApplication::focusWidget(), List(report));
  QTest::keyClick(List(report), Qt::Key_Down);
  QCOMPARE(SelectedRow(report), 1);
  press(Control<QPushButton>(report, "Command3")->text());
  // A button pressed by its shortcut clicks a moment later, so the list is polled instead of read
  // at once.
  QTRY_COMPARE(ListTexts(report), (QStringList{"Roster", "Fueds", "Titles"}));
  press(Control<QPushButton>(report, "Command1")->text());
  QTRY_VERIFY(std::filesystem::exists(game.work() / "my, report.html"));
  const std::string page = ReadBytes(game.work() / "my, report.html");
  // find gives npos, the largest value, for a missing text, so a page without FUEDS fails here.
  QVERIFY(page.find("FUEDS") < page.find("TITLES"));
}

void ReportTest::aPageThatCannotBeWrittenIsSaid() {
  OpenedReport opened("WWF");
  const GuiGame& game = opened.game;
  QWidget* report = opened.report;
  const std::string options = ReadBytes(game.work() / "options.dat");
  // The folder does not exist, so writing the page fails. options.dat must then keep its old
  // bytes, though Text1 has changed.
  Retype(Control<QLineEdit>(report, "Text1"), "no such folder/week.html");
  QVERIFY(Click(report, "Command1"));
  QVERIFY(MessageOf(report).contains("no such folder"));
  QVERIFY(MessageDrawnInRed(report));
  QCOMPARE(Bytes(ReadBytes(game.work() / "options.dat")), Bytes(options));
  // Text the files cannot hold is said, and nothing is written.
  Retype(Control<QLineEdit>(report, "Text1"), "week.html");
  // The three bytes are UTF-8 for U+2603, a snowman, which Windows-1252 has no byte for. Text1 is
  // valid again by now, so the title alone causes the refusal.
  Retype(Control<QLineEdit>(report, "Text3"), QString::fromUtf8("Snow \xE2\x98\x83"));
  QVERIFY(Click(report, "Command1"));
  QVERIFY(MessageOf(report).startsWith("Title: "));
  QVERIFY(!std::filesystem::exists(game.work() / "week.html"));
  QCOMPARE(Bytes(ReadBytes(game.work() / "options.dat")), Bytes(options));
}

// The five boxes typed and not applied mark the window; options.dat
// changed outside the program leaves them and is said; HTML IT!!! then
// asks, and Reload shows the file; closing with an edit asks, and Apply
// writes the page before the window goes.
void ReportTest::editsAreMarkedKeptThroughAChangeElsewhereAndAskedAbout() {
  OpenedReport opened("WWF");
  const GuiGame& game = opened.game;
  // Becomes null if closing deletes the window, which the last wait below relies on.
  QPointer<QWidget> report = opened.report;
  const QString title = report->windowTitle();
  auto* htmlIt = Control<QPushButton>(report, "Command1");
  auto* pageTitle = Control<QLineEdit>(report, "Text3");
  Retype(pageTitle, "Mine");
  QCOMPARE(report->windowTitle(), title + " *");
  QVERIFY(htmlIt->font().bold());

  const fs::path options = game.work() / "options.dat";
  std::string theirs = ReadBytes(options);
  // The 9 characters are "Title" and the two line breaks around it, 2 + 5 + 2, so only a whole
  // line matches.
  theirs.replace(theirs.find("\r\nTitle\r\n"), 9, "\r\nTheirs\r\n");
  WriteBytes(options, theirs);
  // The change is noticed through the event loop, so the message is waited for.
  QTRY_VERIFY(MessageOf(report).contains("changed elsewhere"));
  QCOMPARE(pageTitle->text(), QString("Mine"));

  QString question;
  // The answer is set up before the click, because the question opens during the click and has to
  // be answered there.
  AnswerChoice(2, &question);  // Reload
  QVERIFY(Click(report, "Command1"));
  QVERIFY(question.contains("Overwrite, reload or cancel?"));
  QCOMPARE(pageTitle->text(), QString("Theirs"));
  QCOMPARE(report->windowTitle(), title);
  // Reload ends the click: no page is written, and the file keeps the text from outside.
  QVERIFY(!std::filesystem::exists(game.work() / "my, report.html"));
  QCOMPARE(Bytes(ReadBytes(options)), Bytes(theirs));

  Retype(pageTitle, "Again");
  AnswerChoice(3, &question);  // Cancel
  report->close();
  QCOMPARE(question, QString("Apply, discard or cancel?"));
  QVERIFY(report->isVisible());
  AnswerChoice(1);  // Apply
  report->close();
  // Closing may delete the window or only hide it. Either will do, and the null check comes first
  // so that a deleted window is not touched.
  QTRY_VERIFY(!report || !report->isVisible());
  QVERIFY(ReadBytes(game.work() / "my, report.html").find("<TITLE>Again</TITLE>") !=
          std::string::npos);
  QVERIFY(ReadBytes(options).find("\r\nAgain\r\n") != std::string::npos);
}

PWEDIT_GUI_TEST_MAIN(ReportTest)
#include "report_test.moc"
