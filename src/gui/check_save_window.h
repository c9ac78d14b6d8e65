#pragma once
// The Check Save window: the slot's findings in a table grouped by file
// (severity with its icon, place, what, fix), a filter by severity above
// it, and "Show", "Fix", "Fix all safe" and "Close" below it, the keyboard
// going through them in that order.

#include <array>

#include "check/check_save.h"
#include "gui/task_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pwedit::gui {

class CheckSaveWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = CheckSave;
  explicit CheckSaveWindow(CheckSave logic, QWidget* parent = nullptr);

  Outcome load() override;
  // Checked again after every change, here or elsewhere.
  Outcome refresh() override;
  void showState() override;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void onSelection(QTreeWidgetItem* current, QTreeWidgetItem* previous);
  void onShow();
  // Show and Fix for the chosen finding, and the finding whole below.
  void showChosen();
  QWidget* buildFilter();
  // The chosen finding whole over the buttons.
  QWidget* buildFoot();
  QWidget* buildButtons(QWidget* parent);
  // The columns as wide as what they show, never narrower than they were:
  // a Fix that leaves shorter findings keeps the table as it stood.
  void widenColumns();

  CheckSave logic_;
  std::array<QCheckBox*, 3> filters_{};
  QTreeWidget* table_ = nullptr;
  QLabel* detail_ = nullptr;
  QPushButton* show_ = nullptr;
  QPushButton* fix_ = nullptr;
  QPushButton* fixAll_ = nullptr;
  QPushButton* close_ = nullptr;
  bool showing_ = false;
};

}  // namespace pwedit::gui
