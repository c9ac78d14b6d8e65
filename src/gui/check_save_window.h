#pragma once
// The Check Save window: the slot's findings in a table grouped by file
// (severity with its icon, place, what, fix), a filter by severity, and
// "Show", "Fix" and "Fix all safe".

#include <array>

#include "check/check_save.h"
#include "gui/task_window.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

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
  void onSelection();
  void onShow();
  // Show and Fix for the chosen finding, and the finding whole below.
  void showChosen();

  CheckSave logic_;
  std::array<QCheckBox*, 3> filters_{};
  QTreeWidget* table_ = nullptr;
  QLabel* detail_ = nullptr;
  QPushButton* show_ = nullptr;
  QPushButton* fix_ = nullptr;
  QPushButton* fixAll_ = nullptr;
  bool showing_ = false;
};

}  // namespace pwedit::gui
