#pragma once
// A list of names from the game's files (wrestlers, the injured), shown
// through a model over the names, so that a roster of any length is laid
// out at once and a change of a few names changes only their rows. A
// filter box above the names shows only those holding the typed text;
// rows are always reported by their place in the whole list.

#include <QAbstractListModel>
#include <QLineEdit>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/name_filter.h"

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

// List1 of a window: one column of names, single selection, with its
// filter box ("<name>Filter") across its top.
class NameList : public QListView {
  Q_OBJECT

 public:
  NameList(const QString& objectName, const QString& accessibleName, QWidget* parent = nullptr);
  ~NameList() override;

  // Shows `names` with the entry `selected` (its place in `names`) selected,
  // or none; neither reports a choice. The filter stays as typed.
  void showNames(const std::vector<std::string>& names, std::optional<int> selected = {});
  // Gives the list the focus on its selected entry, scrolled into view; a
  // filter that hides that entry is emptied first, so it shows.
  void focusChosen();
  // The selected entry's place in the whole list.
  std::optional<int> selectedRow() const;
  // The rows shown: the whole list, or those the filter lets through.
  int count() const;
  QLineEdit* filterBox() const { return filterBox_; }
  // Names the list and its filter box for screen readers, where the name
  // comes from the files (a federation's heading).
  void setListName(const QString& name);
  // Whether `widget` is the filter box of a list: it holds no value.
  static bool IsFilterBox(const QWidget* widget);

 signals:
  // The user selected the entry `row` (its place in the whole list), by
  // mouse or key.
  void rowChosen(int row);
  // The user clicked the entry `row`, which was selected already: a window
  // whose boxes may no longer show it (edits, a change elsewhere) shows it
  // again.
  void rowChosenAgain(int row);
  // The list lost its selection.
  void selectionCleared();

 protected:
  // With nothing selected, the first arrow key or Home selects the first
  // entry, even where taking the focus made it the current one; End, Page
  // Down and the others move from the first entry.
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void followParent();
  void onSelectionChanged();
  void onFilterTyped(const QString& text);
  // Shows the entries the filter lets through, the chosen one selected
  // where it is among them; reports nothing.
  void showFiltered();
  void placeFilterBox();

  NameModel* model_ = nullptr;
  QPointer<QLineEdit> filterBox_;
  NameFilter filter_;
  std::vector<std::string> all_;
  // The places in all_ of the rows shown, in order.
  std::vector<std::size_t> shown_;
  // The entry selected, by its place in all_; it stays chosen while the
  // filter hides it, so filtering never changes what the window works on.
  std::optional<std::size_t> chosen_;
  // The entry a mouse button went down on while it was selected already.
  QPersistentModelIndex pressedSelected_;
};

}  // namespace pwedit::gui
