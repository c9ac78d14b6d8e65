#include "gui/history_dialog.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/message_label.h"
#include "gui/screen_text.h"
#include "gui/window_habits.h"

namespace pwedit::gui {

namespace {

QTableWidgetItem* Cell(const std::string& bytes) {
  auto* item = new QTableWidgetItem(ScreenText(bytes));
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

// The differences ask for room for lines of some 56 characters; a small
// screen gives them less, never the table.
class DifferencesBox final : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  QSize sizeHint() const override {
    return {fontMetrics().averageCharWidth() * 56, QPlainTextEdit::sizeHint().height()};
  }
};

}  // namespace

HistoryDialog::HistoryDialog(HistoryList logic, Settle settle, QWidget* parent)
    : QDialog(parent), logic_(std::move(logic)), settle_(std::move(settle)) {
  setObjectName("history");
  setWindowTitle(ScreenText(kHistoryCaption));
  auto* layout = new QVBoxLayout(this);
  panes_ = new QBoxLayout(QBoxLayout::LeftToRight);
  auto* panes = panes_;
  table_ = new QTableWidget(0, 3, this);
  table_->setObjectName("List1");
  table_->setAccessibleName("History");
  table_->setHorizontalHeaderLabels({"When", "Slot", "What"});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setWordWrap(false);
  connect(
      table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
      [this](const QModelIndex& current) {
        logic_.ChooseBackup(current.isValid() ? std::optional<int>(current.row()) : std::nullopt);
        showDifferences();
      });
  panes->addWidget(table_, 0);
  differences_ = new DifferencesBox(this);
  differences_->setObjectName("differences");
  differences_->setAccessibleName("Differences of the selected entry");
  differences_->setReadOnly(true);
  differences_->setLineWrapMode(QPlainTextEdit::NoWrap);
  panes->addWidget(differences_, 1);
  layout->addLayout(panes, 1);
  // Open only while there is a message: no band of nothing over the
  // buttons.
  room_ = new MessageRoom(2, this, /*closedWhenQuiet=*/true);
  layout->addWidget(room_);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* restore =
      buttons->addButton(ScreenText(kRestoreCaption), QDialogButtonBox::ActionRole);
  restore->setObjectName("restore");
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName("close");
  connect(restore, &QPushButton::clicked, this, &HistoryDialog::onRestore);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  CloseOnCtrlW(this);
  showList(logic_.ListBackups());
}

// The table is as wide as its rows need, at every scale; the differences
// take the rest.
void HistoryDialog::showList(const Outcome& listed) {
  const QSignalBlocker quiet(table_->selectionModel());
  table_->clearContents();
  table_->setRowCount(static_cast<int>(logic_.rows().size()));
  for (std::size_t i = 0; i < logic_.rows().size(); ++i) {
    const HistoryRow& row = logic_.rows()[i];
    const int at = static_cast<int>(i);
    table_->setItem(at, 0, Cell(row.when));
    table_->setItem(at, 1, Cell(row.slot));
    table_->setItem(at, 2, Cell(row.what));
  }
  table_->resizeColumnsToContents();
  int width = table_->frameWidth() * 2 + table_->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < table_->columnCount(); ++column) {
    width += table_->columnWidth(column);
  }
  // A screen too narrow for both side by side has the differences under
  // the table; one too narrow for the table's rows scrolls them sideways.
  const int room =
      screen() ? screen()->availableGeometry().width() - 4 * layout()->spacing() : width;
  const int beside = width + differences_->fontMetrics().averageCharWidth() * 24;
  panes_->setDirection(beside <= room ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  table_->setMinimumWidth(std::min(width, room));
  showDifferences();
  say(listed);
}

void HistoryDialog::say(const Outcome& outcome) {
  const std::string message = outcome.message();
  room_->label()->say(message, ToneOf(outcome));
  room_->setOpen(!message.empty());
}

void HistoryDialog::showDifferences() {
  QString text;
  for (const std::string& line : logic_.ChosenDifferences()) text += ScreenText(line) + "\n";
  differences_->setPlainText(text);
}

void HistoryDialog::onRestore() {
  const Outcome asked = logic_.RestoreChosen();
  say(asked);
  if (!asked.ok()) return;
  settle_(asked);
  // The answer is taken by now; the table shows a restore's new entry.
  showList(logic_.ListBackups());
}

}  // namespace pwedit::gui
