/*
 * Presents the roster table logic to a Qt view. Cell texts and edit marks are read from the logic
 * at each call, while the row count comes from shown_, the record numbers copied by showRows. The
 * logic may change its rows in between, but the view learns of it only when showRows runs. Typed
 * text goes back through setData, whose outcome is handed to settle_.
 */
#include "gui/roster_table_model.h"

#include <QFont>

#include "gui/screen_text.h"
#include "roster/roster_choices.h"

namespace pwedit::gui {

namespace {

// The roster editor's caption of each field, by its line.
const std::vector<QString>& Captions() {
  static const std::vector<QString> captions = [] {
    // A field without a box keeps an empty caption.
    std::vector<QString> all(kRosterRecordLines);
    for (const RosterBox& box : RosterBoxes()) {
      all[static_cast<std::size_t>(box.field)] = ScreenText(box.accessibleName());
    }
    return all;
  }();
  return captions;
}

}  // namespace

RosterTableModel::RosterTableModel(RosterTable& logic, std::function<void(const Outcome&)> settle,
                                   QObject* parent)
    : QAbstractTableModel(parent), logic_(logic), settle_(std::move(settle)) {}

int RosterTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int RosterTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kRosterRecordLines);
}

QVariant RosterTableModel::data(const QModelIndex& index, int role) const {
  const auto row = static_cast<std::size_t>(index.row());
  // Checked against the logic rather than shown_, because the logic may already hold fewer rows
  // than the view still counts.
  if (!index.isValid() || row >= logic_.rowCount()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    return ScreenText(logic_.cell(row, FieldOf(index.column())));
  }
  if (role == Qt::FontRole && logic_.marked(row)) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  return {};
}

// Rows are numbered by their place in the roster, marked while edited.
QVariant RosterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  if (orientation == Qt::Horizontal) {
    return section >= 0 && section < static_cast<int>(kRosterRecordLines)
               ? Captions()[static_cast<std::size_t>(section)]
               : QVariant();
  }
  const auto row = static_cast<std::size_t>(section);
  if (section < 0 || row >= logic_.rowCount()) return {};
  // Record 0 reads "1", or "1 *" while it is marked.
  return QString::number(logic_.recordOf(row) + 1) + (logic_.marked(row) ? " *" : "");
}

Qt::ItemFlags RosterTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool RosterTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const auto row = static_cast<std::size_t>(index.row());
  const RosterField field = FieldOf(index.column());
  const QString typed = value.toString();
  // Left as it showed: no edit.
  if (typed == ScreenText(logic_.cell(row, field))) return false;
  const auto bytes = FileText(typed);
  // A refused character goes to settle_ too, named by its column's caption. No change signal is
  // emitted here; showRows does that.
  settle_(bytes
              ? logic_.EditCell(row, field, *bytes)
              : logic_.CannotHold(Captions()[index.column()].toStdString() + ": " + bytes.error()));
  return bytes.ok();
}

void RosterTableModel::showRows() {
  std::vector<std::size_t> rows(logic_.rowCount());
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = logic_.recordOf(i);
  // The same records in the same order need only a repaint, which keeps the selection. Going from
  // records 0 and 2 to 2 alone resets the model instead. An empty list also resets, as it has no
  // last row to name in dataChanged.
  if (rows == shown_ && !rows.empty()) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    return;
  }
  beginResetModel();
  shown_ = std::move(rows);
  endResetModel();
}

}  // namespace pwedit::gui
