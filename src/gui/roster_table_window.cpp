/*
 * Builds the roster table's window and turns what the player does there into calls on the logic.
 * Typed cells travel from the delegate's editor through the model into the logic; header clicks,
 * the filter, the sheet buttons, the bulk change and Apply call the logic directly. Their outcomes
 * end in settle, and showState copies the logic's rows, sort order and edit state back to the
 * widgets. The model and the delegate both hold references to the window's logic_, so there is one
 * state behind all of them.
 */
#include "gui/roster_table_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <set>

#include "gui/roster_table_model.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "roster/roster_choices.h"

namespace pwedit::gui {

namespace {

// A cell of a choice box's field is edited in an editable choice box with
// the roster editor's entries; every other cell in a one-line box.
class ChoiceDelegate : public QStyledItemDelegate {
 public:
  ChoiceDelegate(const RosterTable& logic, QObject* parent)
      : QStyledItemDelegate(parent), logic_(logic) {}

  // The field is looked up among the roster editor's boxes to decide on the editor. A field with
  // no box, or with a box of another kind, gets Qt's default editor, and in the second case also
  // the box's accessible name.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    const RosterField field = RosterTableModel::FieldOf(index.column());
    const RosterBox* box = nullptr;
    for (const RosterBox& each : RosterBoxes()) {
      if (each.field == field) box = &each;
    }
    if (box == nullptr || box->kind != BoxKind::Choice) {
      QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
      if (box != nullptr) editor->setAccessibleName(ScreenText(box->accessibleName()));
      return editor;
    }
    auto* choice = new QComboBox(parent);
    choice->setEditable(true);
    choice->setAccessibleName(ScreenText(box->accessibleName()));
    // The manager entries come from the logic, the other lists from the box itself.
    const std::vector<std::string>& entries =
        field == RosterField::manager ? logic_.managerChoices() : box->choices();
    for (const std::string& entry : entries) choice->addItem(ScreenText(entry));
    return choice;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* choice = qobject_cast<QComboBox*>(editor)) {
      // The choice box is editable, so a value that is not among its entries is still shown as it
      // stands.
      choice->setCurrentText(index.data(Qt::EditRole).toString());
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    if (auto* choice = qobject_cast<QComboBox*>(editor)) {
      // Takes the text rather than an entry's index, so a typed value outside the list reaches the
      // model too. The model drops it if it equals what the cell showed.
      model->setData(index, choice->currentText(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 private:
  const RosterTable& logic_;
};

// The window's buttons, each with a letter of its own for Alt.
QPushButton* Button(std::string_view caption, const char* name, QWidget* parent) {
  // The letters are given out over the whole set at once, because a button captioned alone could
  // not know which letters the others use. A new button's caption has to be added here; one that
  // is not found is shown without a letter.
  static const QStringList plain = {MessageText(kExportCsvCaption), MessageText(kImportCsvCaption),
                                    MessageText(kSetForSelectedCaption),
                                    MessageText(kSortByFieldCaption),
                                    MessageText(kRosterTableApply)};
  static const QStringList marked = WithShortcutLetters(plain);
  const qsizetype at = plain.indexOf(MessageText(caption));
  auto* button = new QPushButton(at < 0 ? MessageText(caption) : marked[at], parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

// The parameter logic is moved from at once, so everything below must use the member logic_, which
// the model and the delegate keep by reference.
RosterTableWindow::RosterTableWindow(RosterTable logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  auto* layout = new QVBoxLayout(content());
  filter_ = new QLineEdit(content());
  filter_->setObjectName("filter");
  filter_->setAccessibleName("Filter wrestlers");
  filter_->setPlaceholderText("Filter");
  filter_->setClearButtonEnabled(true);
  connect(filter_, &QLineEdit::textChanged, this, &RosterTableWindow::onFilterTyped);
  // The sheet's buttons beside the filter, so that a low screen leaves the
  // table its room.
  auto* topRow = new QHBoxLayout;
  topRow->addWidget(filter_, 1);
  auto* exportSheet = Button(kExportCsvCaption, "exportCsv", content());
  connect(exportSheet, &QPushButton::clicked, this, [this] { settle(logic_.ExportCsv()); });
  auto* importSheet = Button(kImportCsvCaption, "importCsv", content());
  connect(importSheet, &QPushButton::clicked, this, [this] { settle(logic_.ImportCsv()); });
  topRow->addWidget(exportSheet);
  topRow->addWidget(importSheet);
  layout->addLayout(topRow);

  table_ = new QTableView(content());
  table_->setObjectName("table");
  table_->setAccessibleName("Wrestlers");
  model_ = new RosterTableModel(
      logic_, [this](const Outcome& outcome) { settle(outcome); }, this);
  table_->setModel(model_);
  // A view does not take ownership of its delegate; the table as parent deletes it.
  table_->setItemDelegate(new ChoiceDelegate(logic_, table_));
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  // Tab leaves the table for the boxes below it, so that a player who
  // tabs on never types into a cell; the arrows move between cells.
  table_->setTabKeyNavigation(false);
  // Rows of one line and one height, so that no row is measured to lay out
  // the others.
  table_->setWordWrap(false);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // With a font 16 pixels high, each row is 24 pixels.
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
  table_->horizontalHeader()->setSectionsClickable(true);
  table_->horizontalHeader()->setSortIndicatorShown(false);
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &RosterTableWindow::onHeaderClicked);
  layout->addWidget(table_, 1);

  auto* setRow = new QHBoxLayout;
  field_ = new QComboBox(content());
  field_->setObjectName("field");
  field_->setAccessibleName("Field to set");
  for (const std::string_view name : kRosterFieldNames) {
    // The count before an item is added is that item's own index, so the first name takes the
    // caption of column 0. This needs kRosterFieldNames to be in the order of the model's columns.
    // The name itself is kept as item data, for RosterFieldByName to look up later.
    field_->addItem(
        model_->headerData(static_cast<int>(field_->count()), Qt::Horizontal, Qt::DisplayRole)
            .toString(),
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  value_ = new QLineEdit(content());
  value_->setObjectName("value");
  value_->setAccessibleName("Value to set");
  // The two escaped bytes are the multiplication sign in UTF-8.
  value_->setPlaceholderText("a value, +N, -N or \xC3\x97P%");
  auto* setSelected = Button(kSetForSelectedCaption, "setForSelected", content());
  connect(setSelected, &QPushButton::clicked, this, &RosterTableWindow::onSetForSelected);
  // The keyboard's way to what a header click does.
  auto* sortBy = Button(kSortByFieldCaption, "sortByField", content());
  connect(sortBy, &QPushButton::clicked, this, [this] {
    if (const auto field = RosterFieldByName(field_->currentData().toString().toStdString())) {
      onHeaderClicked(static_cast<int>(*field));
    }
  });
  setRow->addWidget(sortBy);
  setRow->addWidget(field_);
  setRow->addWidget(value_, 1);
  setRow->addWidget(setSelected);
  layout->addLayout(setRow);

  apply_ = Button(kRosterTableApply, "apply", content());
  // From the filter into the table, then the row below it, the sheet's
  // buttons and Apply.
  QWidget* order[] = {filter_,     table_,      sortBy,      field_, value_,
                      setSelected, exportSheet, importSheet, apply_};
  // Each call links one pair, so the calls must run from front to back for the chain to hold: nine
  // widgets make eight links.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  connect(apply_, &QPushButton::clicked, this, [this] { settle(logic_.ApplyTable()); });
  keepInView(apply_);
  setPreferredSize({900, 520});
}

Outcome RosterTableWindow::load() { return logic_.LoadRosterTable(); }

Outcome RosterTableWindow::refresh() { return logic_.RefreshRosterTable(); }

Outcome RosterTableWindow::leaving(const std::function<Outcome()>& then) {
  return logic_.BeforeLeaving(then);
}

void RosterTableWindow::showState() {
  // The rows come first, so that the header and the edit marks are set over a table that already
  // matches the logic. The arrow only displays the logic's order; the view does no sorting of its
  // own.
  model_->showRows();
  QHeaderView* header = table_->horizontalHeader();
  const TableOrder& order = logic_.order();
  header->setSortIndicatorShown(order.by.has_value());
  if (order.by) {
    header->setSortIndicator(static_cast<int>(*order.by),
                             order.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  }
  markEdits(logic_.edited(), apply_);
}

void RosterTableWindow::onHeaderClicked(int column) {
  // Sorting happens in the logic, so a header click and the sort button share this path and the
  // same rules.
  logic_.ClickHeader(RosterTableModel::FieldOf(column));
  settle({});
}

void RosterTableWindow::onFilterTyped(const QString& text) {
  if (const auto bytes = FileText(text)) {
    logic_.Filter(*bytes);
  } else {
    // Text with a character the files cannot hold has no bytes to filter by, so it gets a call of
    // its own instead of an error on each keystroke.
    logic_.FilterNothing();
  }
  settle({});
}

std::vector<std::size_t> RosterTableWindow::selectedRows() const {
  // The selection lists cells, so a row can occur several times and in any order. The set leaves
  // each row once, ascending: cells in rows 2, 2 and 0 give 0, 2.
  std::set<std::size_t> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
    rows.insert(static_cast<std::size_t>(index.row()));
  }
  return {rows.begin(), rows.end()};
}

// Checks the field, then the value, then the selection, and changes nothing unless all three hold.
// The value is passed on as typed, so "+5" reaches the logic as text. The rows are places in the
// table as now shown, not record numbers.
void RosterTableWindow::onSetForSelected() {
  const auto field = RosterFieldByName(field_->currentData().toString().toStdString());
  if (!field) return;
  const auto bytes = FileText(value_->text());
  if (!bytes) {
    settle(logic_.CannotHold(value_->accessibleName().toStdString() + ": " + bytes.error()));
    return;
  }
  const std::vector<std::size_t> rows = selectedRows();
  if (rows.empty()) {
    settle(Outcome().tell("Select the wrestlers to set first."));
    return;
  }
  settle(logic_.SetForSelected(rows, *field, *bytes));
}

}  // namespace pwedit::gui
