#pragma once
// The roster editor ("save"): the list of the player's wrestlers on the
// left with the add and delete buttons under it, the boxes of the selected
// wrestler on the right.

#include <QWidget>

#include "roster/roster_editor.h"

class QListWidget;
class QPushButton;

namespace pwedit::gui {

class MessageLabel;
class RosterBoxPanel;

class RosterEditorWindow : public QWidget {
  Q_OBJECT

 public:
  explicit RosterEditorWindow(RosterEditor logic, QWidget* parent = nullptr);

  void load();

 private:
  QWidget* buildListSide();
  void onSelectionChanged();
  void onApply();
  void onAdd();
  void onDelete();
  void showNames();
  void showMessage();

  RosterEditor logic_;
  QListWidget* list_ = nullptr;
  RosterBoxPanel* boxes_ = nullptr;
  MessageLabel* message_ = nullptr;
};

}  // namespace pwedit::gui
