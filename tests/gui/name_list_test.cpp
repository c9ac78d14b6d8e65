// The lists of names change in place: an add or a delete touches only the
// rows it changes, so the selection model, the scroll position and a
// screen reader's place in the list survive it.

#include "gui/name_list.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "gui_probe.h"

using namespace pwguitest;
using pwedit::gui::NameModel;
using Names = std::vector<std::string>;

Q_DECLARE_METATYPE(Names)

namespace {

QStringList Rows(const NameModel& model) {
  QStringList rows;
  for (int row = 0; row < model.rowCount(); ++row) rows << model.index(row).data().toString();
  return rows;
}

QStringList Texts(const Names& names) {
  QStringList texts;
  for (const std::string& name : names) texts << QString::fromStdString(name);
  return texts;
}

QStringList Shown(const pwedit::gui::NameList& list) {
  QStringList rows;
  for (int row = 0; row < list.count(); ++row)
    rows << list.model()->index(row, 0).data().toString();
  return rows;
}

// The first and last row each signal names, as "first-last": dataChanged
// names them by two indexes, rowsInserted and rowsRemoved by two numbers
// after the parent.
QStringList ChangedSpans(const QSignalSpy& spy) {
  QStringList spans;
  for (const QList<QVariant>& call : spy) {
    spans << QString("%1-%2")
                 .arg(call[0].value<QModelIndex>().row())
                 .arg(call[1].value<QModelIndex>().row());
  }
  return spans;
}

QStringList RowSpans(const QSignalSpy& spy) {
  QStringList spans;
  for (const QList<QVariant>& call : spy)
    spans << QString("%1-%2").arg(call[1].toInt()).arg(call[2].toInt());
  return spans;
}

}  // namespace

class NameListTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void changesOnlyTheRowsThatDiffer_data();
  void changesOnlyTheRowsThatDiffer();
  void theWholeListTakesTheNewNamesBehindAFilter_data() { changesOnlyTheRowsThatDiffer_data(); }
  void theWholeListTakesTheNewNamesBehindAFilter();
  void aLongRosterKeepsItsPlaceAfterAnAdd();
  void theFilterShowsMatchesAndReportsPlacesInTheWholeList();
  void aClickOnTheSelectedEntryChoosesItAgain();
  void keysMoveFromTheTopOnceTheSelectionIsGone_data();
  void keysMoveFromTheTopOnceTheSelectionIsGone();
  void theRowsWhoseSelectionChangesAreDrawnAgain();
  void screenReadersFindTheFilterBox();
};

void NameListTest::changesOnlyTheRowsThatDiffer_data() {
  QTest::addColumn<Names>("before");
  QTest::addColumn<Names>("after");
  QTest::addColumn<QStringList>("changed");
  QTest::addColumn<QStringList>("inserted");
  QTest::addColumn<QStringList>("removed");
  const Names abc = {"Abe", "Bo", "Cy"};
  QTest::newRow("an add at the end") << abc << Names{"Abe", "Bo", "Cy", "Your Wrestler"}
                                     << QStringList{} << QStringList{"3-3"} << QStringList{};
  QTest::newRow("a delete in the middle")
      << abc << Names{"Abe", "Cy"} << QStringList{} << QStringList{} << QStringList{"1-1"};
  QTest::newRow("a rename") << abc << Names{"Abe", "Bob", "Cy"} << QStringList{"1-1"}
                            << QStringList{} << QStringList{};
  QTest::newRow("a delete of a name twice")
      << Names{"Abe", "Ox", "Bo", "Ox", "Cy"} << Names{"Abe", "Bo", "Cy"} << QStringList{"1-1"}
      << QStringList{} << QStringList{"2-3"};
  QTest::newRow("a first fill") << Names{} << abc << QStringList{} << QStringList{"0-2"}
                                << QStringList{};
  QTest::newRow("the same names") << abc << abc << QStringList{} << QStringList{} << QStringList{};
}

void NameListTest::changesOnlyTheRowsThatDiffer() {
  QFETCH(Names, before);
  QFETCH(Names, after);
  QFETCH(QStringList, changed);
  QFETCH(QStringList, inserted);
  QFETCH(QStringList, removed);
  NameModel model;
  model.show(before);
  QCOMPARE(Rows(model), Texts(before));
  QSignalSpy changes(&model, &NameModel::dataChanged);
  QSignalSpy inserts(&model, &NameModel::rowsInserted);
  QSignalSpy removals(&model, &NameModel::rowsRemoved);
  QSignalSpy resets(&model, &NameModel::modelReset);

  model.show(after);
  QCOMPARE(Rows(model), Texts(after));
  QCOMPARE(ChangedSpans(changes), changed);
  QCOMPARE(RowSpans(inserts), inserted);
  QCOMPARE(RowSpans(removals), removed);
  QCOMPARE(resets.count(), 0);
}

// Names shown while a filter hides some of them are the whole list once
// the filter is cleared.
void NameListTest::theWholeListTakesTheNewNamesBehindAFilter() {
  QFETCH(Names, before);
  QFETCH(Names, after);
  pwedit::gui::NameList list("List1", "Wrestlers");
  list.showNames(before);
  list.filterBox()->setText("b");
  list.showNames(after);
  QStringList matching;
  for (const QString& name : Texts(after)) {
    if (name.contains(u'b', Qt::CaseInsensitive)) matching << name;
  }
  QCOMPARE(Shown(list), matching);
  list.filterBox()->clear();
  QCOMPARE(Shown(list), Texts(after));
}

// A roster too long for its list, scrolled to its middle: "Add Blank
// Wrestler" adds a row at the end and leaves the view where it was.
void NameListTest::aLongRosterKeepsItsPlaceAfterAnAdd() {
  GuiGame game;
  std::vector<Lines> records = {Header()};
  for (int i = 0; i < 400; ++i) records.push_back(Wrestler("Wrestler " + std::to_string(i)));
  game.writeRoster(records);
  auto windows = StartEditor(game);
  QWidget* editor = OpenFromMain(*windows, "Command1", pwedit::KindOf<pwedit::RosterEditor>());
  QAbstractItemView* list = List(editor);
  QScrollBar* bar = list->verticalScrollBar();
  QVERIFY(bar->maximum() > 0);
  bar->setValue(bar->maximum() / 2);
  QApplication::processEvents();
  const int place = bar->value();
  const QModelIndex top = list->indexAt(QPoint(1, 1));
  QSignalSpy resets(list->model(), &QAbstractItemModel::modelReset);
  QSignalSpy inserts(list->model(), &QAbstractItemModel::rowsInserted);

  QVERIFY(Click(editor, "Command2"));
  // The view lays out what changed once the event is over.
  QApplication::processEvents();
  QCOMPARE(ListTexts(editor).size(), 401);
  QCOMPARE(ListTexts(editor).last(), QString("Your Wrestler"));
  QCOMPARE(inserts.count(), 1);
  QCOMPARE(resets.count(), 0);
  QCOMPARE(bar->value(), place);
  QCOMPARE(list->indexAt(QPoint(1, 1)), top);
}

void NameListTest::theFilterShowsMatchesAndReportsPlacesInTheWholeList() {
  pwedit::gui::NameList list("List1", "Wrestlers");
  list.show();
  // Two entries of one name; 0xE9 is "é".
  const Names names = {"Rex Granite", "Ren\xE9 Frost", "Ann", "Rex Granite", "rene"};
  list.showNames(names, 4);
  QSignalSpy chosen(&list, &pwedit::gui::NameList::rowChosen);
  QSignalSpy cleared(&list, &pwedit::gui::NameList::selectionCleared);
  QLineEdit* filter = list.findChild<QLineEdit*>("List1Filter");
  QVERIFY(filter);
  QCOMPARE(filter->accessibleName(), QString("Filter Wrestlers"));

  Type(filter, "REX");
  QCOMPARE(list.count(), 2);
  // The chosen entry is hidden, not unchosen: nothing was reported.
  QCOMPARE(chosen.count(), 0);
  QCOMPARE(cleared.count(), 0);
  // The second "Rex Granite" shown is the fourth entry of the list.
  list.setCurrentIndex(list.model()->index(1, 0));
  QCOMPARE(chosen.count(), 1);
  QCOMPARE(chosen.takeFirst().at(0).toInt(), 3);
  QCOMPARE(list.selectedRow(), std::optional<int>(3));

  // Accents and case aside; the names shown again keep the entry selected.
  filter->setText(QString::fromUtf8("ren\u00e9"));
  QCOMPARE(list.count(), 2);
  QCOMPARE(list.selectedRow(), std::nullopt);
  filter->clear();
  QCOMPARE(list.count(), 5);
  QCOMPARE(list.selectedRow(), std::optional<int>(3));
  QCOMPARE(list.currentIndex().row(), 3);
  QCOMPARE(chosen.count(), 0);

  // New names from the window keep the filter as typed; a character no
  // file can hold matches nothing.
  filter->setText("ann");
  list.showNames({"Ann", "Bob", "Anna"}, 2);
  QCOMPARE(list.count(), 2);
  QCOMPARE(list.selectedRow(), std::optional<int>(2));
  filter->setText(QString::fromUtf8("\u0142"));
  QCOMPARE(list.count(), 0);
}

// A click on the entry already selected changes no selection and is said
// as a choice again, by its place in the whole list; a click on another is
// one choice; a Ctrl click on the selected one clears the selection.
void NameListTest::aClickOnTheSelectedEntryChoosesItAgain() {
  using pwedit::gui::NameList;
  NameList list("List1", "Wrestlers");
  list.resize(240, 320);
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  list.showNames({"Ann", "Bob", "Cy"}, 1);
  QSignalSpy chosen(&list, &NameList::rowChosen);
  QSignalSpy again(&list, &NameList::rowChosenAgain);
  QSignalSpy cleared(&list, &NameList::selectionCleared);
  const auto click = [&](int row, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, keys,
                      list.visualRect(list.model()->index(row, 0)).center());
  };
  click(1);
  QCOMPARE(again.count(), 1);
  QCOMPARE(again.takeFirst().at(0).toInt(), 1);
  QCOMPARE(chosen.count(), 0);
  click(2);
  QCOMPARE(chosen.count(), 1);
  QCOMPARE(chosen.takeFirst().at(0).toInt(), 2);
  QCOMPARE(again.count(), 0);
  Type(list.filterBox(), "c");
  QCOMPARE(list.count(), 1);
  click(0);
  QCOMPARE(again.count(), 1);
  QCOMPARE(again.takeFirst().at(0).toInt(), 2);
  click(0, Qt::ControlModifier);
  QCOMPARE(cleared.count(), 1);
  QCOMPARE(again.count(), 0);
  QCOMPARE(chosen.count(), 0);
}

void NameListTest::keysMoveFromTheTopOnceTheSelectionIsGone_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("row");
  QTest::newRow("End") << int(Qt::Key_End) << 39;
  QTest::newRow("Home") << int(Qt::Key_Home) << 0;
  QTest::newRow("Down") << int(Qt::Key_Down) << 0;
}

// After an add, a delete or an apply the window shows the names with none
// selected, which leaves the list without a current entry: a key then
// moves as from the first entry (End to the last), where the view took
// every key to the first.
void NameListTest::keysMoveFromTheTopOnceTheSelectionIsGone() {
  QFETCH(int, key);
  QFETCH(int, row);
  pwedit::gui::NameList list("List1", "Wrestlers");
  list.resize(240, 320);
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  Names names;
  for (int i = 0; i < 40; ++i) names.push_back("Wrestler " + std::to_string(i));
  list.showNames(names);
  list.setFocus();
  list.setCurrentIndex(list.model()->index(5, 0));
  list.showNames(names);
  QCOMPARE(list.selectedRow(), std::nullopt);

  QTest::keyClick(&list, static_cast<Qt::Key>(key));
  QCOMPARE(list.selectedRow(), std::optional<int>(row));
}

namespace {

// The part of a widget drawn again since the last take.
class PaintedRegion : public QObject {
 public:
  explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
  QRegion take() { return std::exchange(painted_, {}); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
    return false;
  }

 private:
  QRegion painted_;
};

}  // namespace

// The window moves the selection without reporting a choice: the row no
// longer selected and the one now selected are drawn again, or the screen
// would go on showing the old selection.
void NameListTest::theRowsWhoseSelectionChangesAreDrawnAgain() {
  pwedit::gui::NameList list("List1", "Wrestlers");
  list.resize(240, 320);
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  const Names names = {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay"};
  list.showNames(names);
  PaintedRegion painted(list.viewport());
  const auto drawn = [&](const QList<int>& rows) {
    QApplication::processEvents();
    const QRegion region = painted.take();
    for (int row : rows) {
      if (!region.contains(list.visualRect(list.model()->index(row, 0)))) return false;
    }
    return true;
  };
  list.showNames(names, 1);
  QVERIFY(drawn({1}));
  list.showNames(names, 4);
  QVERIFY(drawn({1, 4}));
  list.showNames(names);
  QVERIFY(drawn({4}));
}

namespace {

// The names of the accessible objects below `node`, depth first.
void AccessibleNames(QAccessibleInterface* node, QStringList& names) {
  if (!node) return;
  names << node->text(QAccessible::Name);
  for (int i = 0; i < node->childCount(); ++i) AccessibleNames(node->child(i), names);
}

}  // namespace

// A list shows screen readers only its rows: the filter box stands beside
// it, where they find it by its name, over the top of the list as drawn
// and first in the Tab order.
void NameListTest::screenReadersFindTheFilterBox() {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* before = new QLineEdit(&window);
  layout->addWidget(before);
  auto* list = new pwedit::gui::NameList("List1", "Wrestlers", &window);
  layout->addWidget(list);
  list->showNames({"Rex Granite", "Ann"});
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QStringList names;
  AccessibleNames(QAccessible::queryAccessibleInterface(&window), names);
  QVERIFY2(names.contains("Filter Wrestlers"), qPrintable(names.join(", ")));
  QLineEdit* filter = list->filterBox();
  QVERIFY(filter->isVisible());
  QCOMPARE(filter->mapTo(&window, QPoint()),
           list->mapTo(&window, QPoint(list->frameWidth(), list->frameWidth())));
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  before->setFocus();
  QTest::keyClick(before, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), filter);
  QTest::keyClick(filter, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));

  list->hide();
  QVERIFY(!filter->isVisible());
  list->show();
  QVERIFY(filter->isVisible());
  // The button that clears it, shown once something is typed, has a name.
  QTest::keyClicks(filter, "Re");
  auto* clear = filter->findChild<QToolButton*>();
  QVERIFY(clear && clear->isVisible());
  QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(clear);
  QVERIFY(heard);
  QCOMPARE(heard->text(QAccessible::Name), QString("Clear the filter"));
  QTest::mouseClick(clear, Qt::LeftButton);
  QCOMPARE(filter->text(), QString());

  list->setEnabled(false);
  QVERIFY(!filter->isEnabled());
}

PWEDIT_GUI_TEST_MAIN(NameListTest)
#include "name_list_test.moc"
