#pragma once
// The rows of the Roster Table for a QTableView: every cell asked of the
// logic when the view paints it, so that no widget or item stands for a
// cell, whatever the roster's length.

#include <QAbstractTableModel>
#include <functional>

#include "roster/roster_table.h"

namespace pwedit::gui {

class RosterTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // `settle` takes the outcome of a cell typed into.
  RosterTableModel(RosterTable& logic, std::function<void(const Outcome&)> settle,
                   QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The logic's rows afresh: their values where the rows stand as they
  // stood, else every row anew.
  void showRows();

  static RosterField FieldOf(int column) { return static_cast<RosterField>(column); }

 private:
  RosterTable& logic_;
  std::function<void(const Outcome&)> settle_;
  std::vector<std::size_t> shown_;  // the records of the rows as last shown
};

}  // namespace pwedit::gui
