#include "gui/name_list.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "gui/screen_text.h"

namespace pwedit::gui {

namespace {

constexpr const char* kFilterBoxProperty = "pweditFilterBox";

using Names = std::vector<std::string>;

// Where `names` differs from the names held: from `first` on, `replaced`
// names stand in place of others, then `removed` are gone or `inserted`
// are new (never both). The names alike at both ends stay.
struct Difference {
  std::size_t first = 0;
  std::size_t replaced = 0;
  std::size_t removed = 0;
  std::size_t inserted = 0;
};

Difference Differ(const Names& held, const Names& names) {
  const std::size_t oldSize = held.size();
  const std::size_t newSize = names.size();
  std::size_t head = 0;
  while (head < oldSize && head < newSize && held[head] == names[head]) ++head;
  std::size_t tail = 0;
  while (tail < oldSize - head && tail < newSize - head &&
         held[oldSize - 1 - tail] == names[newSize - 1 - tail]) {
    ++tail;
  }
  const std::size_t oldMiddle = oldSize - head - tail;
  const std::size_t newMiddle = newSize - head - tail;
  const std::size_t replaced = std::min(oldMiddle, newMiddle);
  return {head, replaced, oldMiddle - replaced, newMiddle - replaced};
}

Names::const_iterator At(const Names& names, std::size_t place) {
  return names.begin() + static_cast<std::ptrdiff_t>(place);
}

Names::iterator At(Names& names, std::size_t place) {
  return names.begin() + static_cast<std::ptrdiff_t>(place);
}

void Replace(Names& held, const Names& names, const Difference& change) {
  const auto from = At(names, change.first);
  std::copy(from, from + static_cast<std::ptrdiff_t>(change.replaced), At(held, change.first));
}

void Remove(Names& held, const Difference& change) {
  const std::size_t at = change.first + change.replaced;
  held.erase(At(held, at), At(held, at + change.removed));
}

void Insert(Names& held, const Names& names, const Difference& change) {
  const std::size_t at = change.first + change.replaced;
  held.insert(At(held, at), At(names, at), At(names, at + change.inserted));
}

// Makes `held` hold `names`, copying only the names that differ.
void Keep(Names& held, const Names& names) {
  const Difference change = Differ(held, names);
  Replace(held, names, change);
  Remove(held, change);
  Insert(held, names, change);
}

int Row(std::size_t place) { return static_cast<int>(place); }

}  // namespace

void NameModel::show(const std::vector<std::string>& names) {
  const Difference change = Differ(names_, names);
  Replace(names_, names, change);
  const int at = Row(change.first + change.replaced);
  if (change.replaced > 0) {
    emit dataChanged(index(Row(change.first)), index(at - 1), {Qt::DisplayRole});
  }
  if (change.removed > 0) {
    beginRemoveRows({}, at, at + Row(change.removed) - 1);
    Remove(names_, change);
    endRemoveRows();
  }
  if (change.inserted > 0) {
    beginInsertRows({}, at, at + Row(change.inserted) - 1);
    Insert(names_, names, change);
    endInsertRows();
  }
}

int NameModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

// A name becomes screen text only when its row is drawn.
QVariant NameModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  return ScreenText(names_[static_cast<std::size_t>(index.row())]);
}

NameList::NameList(const QString& objectName, const QString& accessibleName, QWidget* parent)
    : QListView(parent), model_(new NameModel(this)) {
  setObjectName(objectName);
  setAccessibleName(accessibleName);
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every row is one line of text: the view measures one, not all.
  setUniformItemSizes(true);
  // Selection, not clicks: arrow keys choose an entry as the mouse does.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &NameList::onSelectionChanged);
  // Beside the list, not inside it: a list shows only its rows to screen
  // readers, so a box within it would not be found.
  filterBox_ = new QLineEdit(parent ? parent : this);
  filterBox_->setObjectName(objectName + "Filter");
  filterBox_->setProperty(kFilterBoxProperty, true);
  filterBox_->setAccessibleName("Filter " + accessibleName);
  filterBox_->setPlaceholderText("Filter");
  filterBox_->setClearButtonEnabled(true);
  // The button that clears the box, shown once something is typed, is heard
  // by what it does, not as a button without a name.
  for (QAction* clear : filterBox_->actions()) clear->setText("Clear the filter");
  for (QToolButton* clear : filterBox_->findChildren<QToolButton*>()) {
    clear->setAccessibleName("Clear the filter");
  }
  connect(filterBox_, &QLineEdit::textChanged, this, &NameList::onFilterTyped);
  followParent();
}

NameList::~NameList() { delete filterBox_.data(); }

void NameList::setListName(const QString& name) {
  setAccessibleName(name);
  if (filterBox_) filterBox_->setAccessibleName("Filter " + name);
}

bool NameList::IsFilterBox(const QWidget* widget) {
  return widget != nullptr && widget->property(kFilterBoxProperty).toBool();
}

// The filter box lives beside the list in the list's parent, in front of
// the top of the list's frame; without a parent, inside the list.
void NameList::followParent() {
  QWidget* home = parentWidget() ? parentWidget() : this;
  if (filterBox_->parentWidget() != home) {
    filterBox_->setParent(home);
    filterBox_->setVisible(home == this || !isHidden());
  }
  filterBox_->setEnabled(isEnabled());
  // Tab reaches the filter box first, then the names it filters.
  if (home != this) setTabOrder(filterBox_, this);
  placeFilterBox();
}

bool NameList::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::EnabledChange:
      followParent();
      break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      if (filterBox_->parentWidget() != this) filterBox_->setVisible(!isHidden());
      break;
    case QEvent::Move:
      placeFilterBox();
      break;
    default:
      break;
  }
  return QListView::event(event);
}

void NameList::showNames(const std::vector<std::string>& names, std::optional<int> selected) {
  // A roster of many thousands changes by a name or two: only those are copied.
  Keep(all_, names);
  chosen_.reset();
  if (selected && *selected >= 0 && static_cast<std::size_t>(*selected) < all_.size()) {
    chosen_ = static_cast<std::size_t>(*selected);
  }
  showFiltered();
}

void NameList::showFiltered() {
  shown_ = filter_.shown(all_);
  std::vector<std::string> rows;
  if (!filter_.empty()) {
    rows.reserve(shown_.size());
    for (const std::size_t place : shown_) rows.push_back(all_[place]);
  }
  QItemSelectionModel* selection = selectionModel();
  // The rows drawn as selected or current before; the model's own signals
  // redraw the rows it changes.
  QList<QPersistentModelIndex> before{selection->currentIndex()};
  for (const QModelIndex& row : selection->selectedIndexes()) before.push_back(row);
  {
    const QSignalBlocker quiet(selection);
    model_->show(filter_.empty() ? all_ : rows);
    selection->clear();
    const auto row =
        chosen_ ? std::lower_bound(shown_.begin(), shown_.end(), *chosen_) : shown_.end();
    if (row != shown_.end() && *row == *chosen_) {
      selection->setCurrentIndex(model_->index(static_cast<int>(row - shown_.begin())),
                                 QItemSelectionModel::ClearAndSelect);
    }
  }
  // The signals held back would have redrawn the rows that are no longer
  // selected and the one that is now; only those rows are drawn again.
  before.push_back(selection->currentIndex());
  for (const QPersistentModelIndex& row : before) {
    if (row.isValid()) update(row);
  }
}

// A name typed that no file byte can hold matches no name.
void NameList::onFilterTyped(const QString& text) {
  const Result<std::string> bytes = FileText(text);
  if (bytes) {
    filter_.setText(*bytes);
  } else {
    filter_.matchNothing();
  }
  showFiltered();
}

void NameList::focusChosen() {
  if (chosen_ && !std::binary_search(shown_.begin(), shown_.end(), *chosen_) && filterBox_) {
    // The box's own signal shows the whole list again.
    filterBox_->clear();
  }
  setFocus(Qt::OtherFocusReason);
  if (currentIndex().isValid()) scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
}

std::optional<int> NameList::selectedRow() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  const auto row = static_cast<std::size_t>(rows.front().row());
  if (row >= shown_.size()) return std::nullopt;
  return static_cast<int>(shown_[row]);
}

int NameList::count() const { return model_->rowCount(); }

void NameList::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool toFirst = key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Home;
  if (toFirst && !selectionModel()->hasSelection() && count() > 0) {
    setCurrentIndex(model_->index(0));
    event->accept();
    return;
  }
  // Without a current entry the view takes every key to the first one;
  // the others move from it instead, so End reaches the last.
  if (!currentIndex().isValid() && count() > 0) {
    selectionModel()->setCurrentIndex(model_->index(0), QItemSelectionModel::NoUpdate);
  }
  QListView::keyPressEvent(event);
}

// A click on the entry already selected changes no selection, so
// selectionChanged says nothing of it.
void NameList::mousePressEvent(QMouseEvent* event) {
  const QModelIndex pressed = indexAt(event->position().toPoint());
  const bool selected = pressed.isValid() && selectionModel()->isSelected(pressed);
  pressedSelected_ = selected ? QPersistentModelIndex(pressed) : QPersistentModelIndex();
  QListView::mousePressEvent(event);
}

void NameList::mouseReleaseEvent(QMouseEvent* event) {
  QListView::mouseReleaseEvent(event);
  const QPersistentModelIndex pressed = std::exchange(pressedSelected_, {});
  if (event->button() != Qt::LeftButton || !pressed.isValid()) return;
  if (indexAt(event->position().toPoint()) != pressed) return;
  if (!selectionModel()->isSelected(pressed)) return;
  if (const auto row = selectedRow()) emit rowChosenAgain(*row);
}

void NameList::onSelectionChanged() {
  if (const auto row = selectedRow()) {
    chosen_ = static_cast<std::size_t>(*row);
    emit rowChosen(*row);
  } else {
    chosen_.reset();
    emit selectionCleared();
  }
}

void NameList::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  placeFilterBox();
}

// The filter box takes the top of the list's frame; the names scroll below it.
void NameList::placeFilterBox() {
  const int height = filterBox_->sizeHint().height();
  const int frame = frameWidth();
  setViewportMargins(0, height, 0, 0);
  const QPoint origin = filterBox_->parentWidget() == this ? QPoint() : pos();
  filterBox_->setGeometry(origin.x() + frame, origin.y() + frame, width() - 2 * frame, height);
  filterBox_->raise();
}

}  // namespace pwedit::gui
