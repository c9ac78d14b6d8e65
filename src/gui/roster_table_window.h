#pragma once
// The Roster Table: the whole roster in a table over the logic's rows, a
// filter box above it, the field and value of "Set for selected…" and the
// buttons of the sheet and of Apply below it.

#include "gui/task_window.h"
#include "roster/roster_table.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace pwedit::gui {

class RosterTableModel;

class RosterTableWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = RosterTable;
  explicit RosterTableWindow(RosterTable logic, QWidget* parent = nullptr);

  Outcome load() override;
  Outcome refresh() override;
  Outcome leaving(const std::function<Outcome()>& then) override;
  void showState() override;

  QTableView* table() const { return table_; }

 private:
  void onHeaderClicked(int column);
  void onFilterTyped(const QString& text);
  void onSetForSelected();
  // The rows of the table that hold a selected cell, in order.
  std::vector<std::size_t> selectedRows() const;

  RosterTable logic_;
  RosterTableModel* model_ = nullptr;
  QTableView* table_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QComboBox* field_ = nullptr;
  QLineEdit* value_ = nullptr;
  QPushButton* apply_ = nullptr;
};

}  // namespace pwedit::gui
