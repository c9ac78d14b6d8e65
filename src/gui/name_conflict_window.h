#pragma once
// The name-conflict dialog ("yesno"): the question, "Yes", "No", the new
// name in Text5 (grey until "No", white after) and "Apply" (enabled by
// "No"); the import's slot, name and file in three hidden boxes. It blocks
// no other window.

#include "exchange/name_conflict.h"
#include "gui/task_window.h"

class QLineEdit;
class QPushButton;

namespace pwedit::gui {

class NameConflictWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = NameConflict;
  explicit NameConflictWindow(NameConflict logic, QWidget* parent = nullptr);

  Outcome load() override;
  void showState() override;

 private:
  void onNo();
  void onTyped(const QString& text);

  NameConflict logic_;
  QLineEdit* newName_ = nullptr;
  QPushButton* apply_ = nullptr;
  QLineEdit* slot_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* path_ = nullptr;
};

}  // namespace pwedit::gui
