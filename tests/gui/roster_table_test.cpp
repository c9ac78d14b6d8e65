// The Roster Table driven through its widgets: a header click sorts, a cell
// typed into is marked until Apply, and "Set for selected…" previews the
// change of five wrestlers before it marks them.

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "gui_probe.h"

using namespace pwguitest;
using pwedit::RosterField;

namespace {

// Index 0 is the header, so the wrestler in table row r is record r + 1 when no sort is on. The
// second argument is the draw. The values are picked so that numeric and text order differ ("100"
// sorts before "30" as text), Bo's is padded with spaces, and Ace and Cy tie at 30.
std::vector<Lines> Roster() {
  return {Header(),
          Wrestler("Ace", "30"),
          Wrestler("Bo", " 9 "),
          Wrestler("Cy", "30"),
          Wrestler("Di", "100"),
          Wrestler("Ed", "50"),
          Wrestler("Fay", "7")};
}

QTableView* Table(QWidget* window) { return Control<QTableView>(window, "table"); }

// Reads the view's own model, row by row as it stands, so the result follows the current sort and
// filter. The enumerator's value doubles as the column number.
QStringList Column(QWidget* window, RosterField field) {
  QStringList texts;
  const QAbstractItemModel* model = Table(window)->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    texts << model->index(row, static_cast<int>(field)).data().toString();
  }
  return texts;
}

void ClickHeader(QWidget* window, RosterField field) {
  QHeaderView* header = Table(window)->horizontalHeader();
  const int section = static_cast<int>(field);
  // A section scrolled out of sight has its middle outside the viewport, where the click would
  // miss it. The scroll must come before the position is read, since sectionViewportPosition
  // depends on the scroll offset.
  Table(window)->scrollTo(Table(window)->model()->index(0, section));
  const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                  header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class RosterTableTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void aHeaderClickSortsAndTheThirdGoesBackToFileOrder();
  void aCellTypedIntoIsMarkedUntilApplied();
  void setForSelectedPreviewsFiveWrestlers();
  void everyButtonHasALetterOfItsOwn();
};

void RosterTableTest::aHeaderClickSortsAndTheThirdGoesBackToFileOrder() {
  GuiGame game;
  game.writeRoster(Roster());
  auto windows = StartEditor(game);
  QWidget* table = OpenForm(*windows, "rostertable");
  QVERIFY(table);
  QVERIFY(table->windowTitle().startsWith("Roster Table"));
  QCOMPARE(Table(table)->model()->headerData(2, Qt::Horizontal).toString(),
           QString("Entertainment"));
  QCOMPARE(Column(table, RosterField::name), (QStringList{"Ace", "Bo", "Cy", "Di", "Ed", "Fay"}));
  ClickHeader(table, RosterField::draw);
  // Ascending by number: 7, 9, 30, 30, 50, 100. Compared as text, Di's "100" would come ahead of
  // Ace's "30".
  QCOMPARE(Column(table, RosterField::name), (QStringList{"Fay", "Bo", "Ace", "Cy", "Ed", "Di"}));
  ClickHeader(table, RosterField::draw);
  // Descending, yet Ace still precedes Cy: rows with equal draws keep their file order in both
  // directions.
  QCOMPARE(Column(table, RosterField::name), (QStringList{"Di", "Ed", "Ace", "Cy", "Bo", "Fay"}));
  ClickHeader(table, RosterField::draw);
  QCOMPARE(Column(table, RosterField::name), (QStringList{"Ace", "Bo", "Cy", "Di", "Ed", "Fay"}));
  // The filter box, as above every list.
  Type(Control<QLineEdit>(table, "filter"), "y");
  QCOMPARE(Column(table, RosterField::name), (QStringList{"Cy", "Fay"}));
}

void RosterTableTest::aCellTypedIntoIsMarkedUntilApplied() {
  GuiGame game;
  game.writeRoster(Roster());
  auto windows = StartEditor(game);
  QWidget* table = OpenForm(*windows, "rostertable");
  QTableView* view = Table(table);
  view->setFocus();
  // Row 1 is Bo, since nothing has been sorted yet.
  view->setCurrentIndex(view->model()->index(1, static_cast<int>(RosterField::morale)));
  QTest::keyClick(view, Qt::Key_F2);
  // The cell's editor exists only while the cell is being edited, as a child of the view's
  // viewport, so it can be looked up only after F2.
  auto* editor = view->viewport()->findChild<QLineEdit*>();
  QVERIFY(editor);
  QCOMPARE(editor->accessibleName(), QString("Morale"));
  editor->selectAll();
  QTest::keyClicks(editor, "61");
  QTest::keyClick(editor, Qt::Key_Return);
  // The view takes what the box holds once its event is done.
  QCoreApplication::processEvents();
  // The row header counts from 1, so row 1 reads "2", and the star marks an edit not yet applied.
  QCOMPARE(view->model()->headerData(1, Qt::Vertical).toString(), QString("2 *"));
  QVERIFY(table->windowTitle().endsWith(" *"));
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(JoinRecords(Roster())));
  QVERIFY(Click(table, "apply"));
  std::vector<Lines> expected = Roster();
  // Table row 1 is record 2, because the header takes record 0.
  expected[2] = With(expected[2], RosterField::morale, "61");
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(JoinRecords(expected)));
  QCOMPARE(view->model()->headerData(1, Qt::Vertical).toString(), QString("2"));
}

void RosterTableTest::setForSelectedPreviewsFiveWrestlers() {
  GuiGame game;
  game.writeRoster(Roster());
  auto windows = StartEditor(game);
  QWidget* table = OpenForm(*windows, "rostertable");
  QTableView* view = Table(table);
  view->selectRow(0);
  // Rows 0, 1, 2, 4 and 5 end up selected. Row 3, Di, is left out to show that unselected
  // wrestlers stay as they are. The Select flag adds to the selection without clearing the earlier
  // rows.
  for (int row : {1, 2, 4, 5}) {
    view->selectionModel()->select(view->model()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  auto* field = Control<QComboBox>(table, "field");
  field->setCurrentIndex(field->findText("Morale"));
  Type(Control<QLineEdit>(table, "value"), "70");
  QStringList questions;
  // The answer is arranged before the click, because the question comes up while the click is
  // being handled.
  AnswerInTurn({"yes"}, &questions);
  QVERIFY(Click(table, "setForSelected"));
  QCOMPARE(questions.size(), 1);
  QVERIFY2(questions[0].startsWith("Set morale for 5 wrestlers?\nAce: morale \" 80 \" to \"70\""),
           qPrintable(questions[0]));
  // The table shows the new values before Apply, while Di keeps the padded " 80 " exactly as
  // stored.
  QCOMPARE(Column(table, RosterField::morale), (QStringList{"70", "70", "70", " 80 ", "70", "70"}));
  QVERIFY(Click(table, "apply"));
  std::vector<Lines> expected = Roster();
  // Table rows 0, 1, 2, 4 and 5 shifted by one for the header; record 4 is Di.
  for (std::size_t row : {1u, 2u, 3u, 5u, 6u}) {
    expected[row] = With(expected[row], RosterField::morale, "70");
  }
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(JoinRecords(expected)));
}

// Each button is reached by Alt and its letter, as in every window.
void RosterTableTest::everyButtonHasALetterOfItsOwn() {
  GuiGame game;
  game.writeRoster(Roster());
  auto windows = StartEditor(game);
  QWidget* table = OpenForm(*windows, "rostertable");
  QVERIFY(table);
  QStringList captions;
  for (const QPushButton* button : table->findChildren<QPushButton*>()) {
    captions << button->text();
  }
  // A button added to or removed from the window needs this count changed too.
  QCOMPARE(captions.size(), 5);
  QVERIFY2(LettersAmiss(captions).isEmpty(), qPrintable(LettersAmiss(captions)));
}

QTEST_MAIN(RosterTableTest)
#include "roster_table_test.moc"
