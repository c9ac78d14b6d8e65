#pragma once
// The roster reordering ("reorder", "Re Order your Roster"): the wrestlers
// in file order and "Up" and "Down" for the selected one; the name of the
// last move and the records counted on load sit in two hidden boxes.

#include <cstddef>
#include <optional>
#include <utility>

#include "gui/task_window.h"
#include "reorder/roster_reorder.h"

class QLineEdit;

namespace pwedit::gui {

class NameList;

class ReorderWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = RosterReorder;
  explicit ReorderWindow(RosterReorder logic, QWidget* parent = nullptr);

  Outcome load() override;
  // The list afresh; the window holds nothing typed.
  Outcome refresh() override;
  void showState() override;

 private:
  void onMove(bool up);

  RosterReorder logic_;
  NameList* list_ = nullptr;
  QLineEdit* movedName_ = nullptr;
  QLineEdit* loadedCount_ = nullptr;
  // What the list shows: the names of which listing, and the selected row.
  using Shown = std::pair<std::size_t, std::optional<std::size_t>>;
  std::optional<Shown> shownFor_;
};

}  // namespace pwedit::gui
