// The roster reordering driven through its widgets: the list and its first
// selection, "Up" and "Down" by mouse and by key, and the roster file after.

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui_probe.h"

using namespace pwguitest;
using pwedit::WindowKind;

namespace {

// The header record comes first, so the wrestler on list row n is record n + 1 of the file; with
// no names the roster is the header alone.
std::vector<Lines> Roster(const QStringList& names) {
  std::vector<Lines> records = {Header()};
  for (const QString& name : names) records.push_back(Wrestler(name.toStdString()));
  return records;
}

QWidget* OpenReorder(pwedit::gui::WindowManager& windows) {
  return OpenFromMain(windows, "Command8", pwedit::KindOf<pwedit::RosterReorder>());
}

// Checks two things in one comparison: a box that is missing or shown gives a marker instead of
// its text, and the comparison fails on it. A box also counts as not visible while its window is
// closed, so the window must be open first.
QString Hidden(QWidget* window, const char* name) {
  auto* box = Control<QLineEdit>(window, name);
  return box && !box->isVisible() ? box->text() : QString("<shown or missing>");
}

}  // namespace

class ReorderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void opensWithTheFirstWrestlerSelected();
  void upAndDownMoveTheSelectedWrestler();
  void theKeyboardAloneMovesAWrestler();
  void aNameGoneFromTheRosterIsSaid();
  void aRosterTooLongIsRefusedAndTheListStays();
  void anotherSlotIsShownAsTheWindowWouldOpenOnIt();
};

void ReorderTest::opensWithTheFirstWrestlerSelected() {
  GuiGame game;
  game.writeRoster(Roster({"Ace", "Bo", "Cy"}));
  auto windows = StartEditor(game);
  QWidget* reorder = OpenReorder(*windows);
  QVERIFY(reorder);
  QCOMPARE(reorder->objectName(), QString("reorder"));
  QCOMPARE(reorder->windowTitle(), QString("Re Order your Roster"));
  QCOMPARE(ListTexts(reorder), (QStringList{"Ace", "Bo", "Cy"}));
  QCOMPARE(SelectedRow(reorder), 0);
  // Text1 still holds its own name here although row 0 is selected; the next test finds a
  // wrestler's name in it after a row was picked and moved.
  QCOMPARE(Hidden(reorder, "Text1"), QString("Text1"));
  // One more than the wrestlers listed: three wrestlers and the header make 4. The slot test below
  // expects 3 for two wrestlers.
  QCOMPARE(Hidden(reorder, "Text2"), QString("4"));
  QCOMPARE(ShownText(Control<QPushButton>(reorder, "Command1")->text()), QString("Up"));
  QCOMPARE(ShownText(Control<QPushButton>(reorder, "Command2")->text()), QString("Down"));
}

void ReorderTest::upAndDownMoveTheSelectedWrestler() {
  GuiGame game;
  game.writeRoster(Roster({"Ace", "Bo", "Cy", "Di"}));
  auto windows = StartEditor(game);
  QWidget* reorder = OpenReorder(*windows);
  SelectRow(reorder, 2);
  QVERIFY(Click(reorder, "Command1"));
  QCOMPARE(ListTexts(reorder), (QStringList{"Ace", "Cy", "Bo", "Di"}));
  QCOMPARE(SelectedRow(reorder), 1);
  QCOMPARE(Hidden(reorder, "Text1"), QString("Cy"));
  // The move is in the file as soon as the click returns; there is no separate step to save it.
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(JoinRecords(Roster({"Ace", "Cy", "Bo", "Di"}))));
  // The top: a further Up changes nothing and says nothing.
  QVERIFY(Click(reorder, "Command1"));
  // The click before this one takes Cy from row 1 to row 0, so this is the one that meets the top.
  QVERIFY(Click(reorder, "Command1"));
  QCOMPARE(ListTexts(reorder), (QStringList{"Cy", "Ace", "Bo", "Di"}));
  QCOMPARE(SelectedRow(reorder), 0);
  QCOMPARE(MessageOf(reorder), QString());
  // Di stands on the last row, so Down has nowhere to take him: the file must keep the order the
  // earlier clicks left, and the selection stays on row 3.
  SelectRow(reorder, 3);
  QVERIFY(Click(reorder, "Command2"));
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(JoinRecords(Roster({"Cy", "Ace", "Bo", "Di"}))));
  QCOMPARE(SelectedRow(reorder), 3);
}

void ReorderTest::theKeyboardAloneMovesAWrestler() {
  GuiGame game;
  game.writeRoster(Roster({"Ace", "Bo", "Cy"}));
  auto windows = StartEditor(game);
  QWidget* reorder = OpenReorder(*windows);
  reorder->activateWindow();
  // Shortcut letters reach a window only while it is active, so Alt+D below would do nothing
  // without this wait.
  QVERIFY(QTest::qWaitForWindowActive(reorder));
  QAbstractItemView* list = List(reorder);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(SelectedRow(reorder), 1);
  // Alt and the letter of "Down" press it.
  QTest::keyClick(reorder, Qt::Key_D, Qt::AltModifier);
  // A button shows itself pressed for a moment before it clicks.
  QTRY_COMPARE(ListTexts(reorder), (QStringList{"Ace", "Cy", "Bo"}));
  // The selection goes with the wrestler: Bo was on row 1 and is now on row 2.
  QCOMPARE(SelectedRow(reorder), 2);
}

void ReorderTest::aNameGoneFromTheRosterIsSaid() {
  GuiGame game;
  game.writeRoster(Roster({"Ace", "Bo"}));
  auto windows = StartEditor(game);
  QWidget* reorder = OpenReorder(*windows);
  // Bo is replaced by Cy in the file while the window still lists Bo. Nothing waits between the
  // write and the click, because an open window takes up an outside change after a quiet time, and
  // then Bo would no longer be there to pick.
  const std::string changed = JoinRecords(Roster({"Ace", "Cy"}));
  WriteBytes(game.roster(), changed);
  SelectRow(reorder, 1);
  QVERIFY(Click(reorder, "Command1"));
  QVERIFY(MessageOf(reorder).contains("no wrestler named \"Bo\""));
  // A refused move writes nothing, so the file is still exactly what was written from outside.
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(changed));
  QCOMPARE(ListTexts(reorder), (QStringList{"Ace", "Bo"}));
}

// A roster longer than a move can take: Up is refused and said, the list
// and its selection stay, and a refresh after a change elsewhere still
// shows the names afresh.
void ReorderTest::aRosterTooLongIsRefusedAndTheListStays() {
  GuiGame game;
  QStringList names;
  for (int i = 0; i < static_cast<int>(pwedit::kReorderLimit) + 1; ++i) {
    names.push_back(QString("W%1").arg(i));
  }
  game.writeRoster(Roster(names));
  const std::string before = ReadBytes(game.roster());
  auto windows = StartEditor(game);
  QWidget* reorder = OpenReorder(*windows);
  const int last = static_cast<int>(names.size()) - 1;
  SelectRow(reorder, last);
  QVERIFY(Click(reorder, "Command1"));
  QVERIFY2(MessageOf(reorder).contains("holds more than the 1000 records a move can take"),
           qPrintable(MessageOf(reorder)));
  QCOMPARE(ListTexts(reorder), names);
  QCOMPARE(SelectedRow(reorder), last);
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(before));
  SelectRow(reorder, 3);
  QVERIFY(Click(reorder, "Command2"));
  QCOMPARE(SelectedRow(reorder), 3);

  // The roster editor deletes the first wrestler: the list follows.
  QWidget* editor = OpenFromMain(*windows, "Command1", pwedit::KindOf<pwedit::RosterEditor>());
  QVERIFY(editor);
  SelectRow(editor, 0);
  QVERIFY(Click(editor, "Command3"));
  names.removeFirst();
  QCOMPARE(ListTexts(reorder), names);
}

// The window stays open on a slot change and moves the wrestlers of the
// slot chosen now, so it shows that slot's roster at once; a reload of the
// main window brings it back to slot 1.
void ReorderTest::anotherSlotIsShownAsTheWindowWouldOpenOnIt() {
  GuiGame game;
  const std::vector<Lines> first = Roster({"Ace", "Bo", "Cy"});
  game.writeRoster(first);
  game.writeRoster(Roster({"Xan", "Yul"}), 3);
  auto windows = StartEditor(game);
  QWidget* reorder = OpenReorder(*windows);
  SelectRow(reorder, 2);

  ClickOption(Control<QRadioButton>(windows->mainWindow(), "Option3"));
  QCOMPARE(windows->window(pwedit::KindOf<pwedit::RosterReorder>()), reorder);
  QCOMPARE(ListTexts(reorder), (QStringList{"Xan", "Yul"}));
  QCOMPARE(SelectedRow(reorder), 0);
  QCOMPARE(Hidden(reorder, "Text2"), QString("3"));
  QVERIFY(Click(reorder, "Command2"));
  QCOMPARE(ListTexts(reorder), (QStringList{"Yul", "Xan"}));
  QCOMPARE(Bytes(ReadBytes(game.roster(3))), Bytes(JoinRecords(Roster({"Yul", "Xan"}))));
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(JoinRecords(first)));

  windows->reloadMainWindow();
  QCOMPARE(ListTexts(reorder), (QStringList{"Ace", "Bo", "Cy"}));
  QCOMPARE(Hidden(reorder, "Text2"), QString("4"));
}

PWEDIT_GUI_TEST_MAIN(ReorderTest)
#include "reorder_test.moc"
