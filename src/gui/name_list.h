#pragma once
// A list of names from the game's files (wrestlers, the injured), shown
// through a model over the names, so that a roster of any length is laid
// out at once and a change of a few names changes only their rows.

#include <QAbstractListModel>
#include <QListView>
#include <optional>
#include <string>
#include <vector>

namespace pwedit::gui {

class NameModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // Makes the model hold `names`: the rows where the names differ from
  // those held are replaced, inserted or removed; the others stay as they
  // are, with their selection and the scroll position.
  void show(const std::vector<std::string>& names);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<std::string> names_;
};

// List1 of a window: one column of names, single selection.
class NameList : public QListView {
  Q_OBJECT

 public:
  NameList(const QString& objectName, const QString& accessibleName, QWidget* parent = nullptr);

  // Shows `names` with the entry `selected` selected, or none; neither
  // reports a choice.
  void showNames(const std::vector<std::string>& names, std::optional<int> selected = {});
  std::optional<int> selectedRow() const;
  int count() const;

 signals:
  // The user selected the entry `row`, by mouse or key.
  void rowChosen(int row);
  // The list lost its selection.
  void selectionCleared();

 protected:
  // With nothing selected, the first arrow key selects the first entry,
  // even where taking the focus made it the current one.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void onSelectionChanged();

  NameModel* model_ = nullptr;
};

}  // namespace pwedit::gui
