#pragma once
// The roster editor ("save"): the list of the player's wrestlers on the
// left with the add and delete buttons under it, the boxes of the selected
// wrestler on the right.

#include "gui/task_window.h"
#include "roster/roster_editor.h"

namespace pwedit::gui {

class NameList;
class RosterBoxPanel;

class RosterEditorWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = RosterEditor;
  explicit RosterEditorWindow(RosterEditor logic, QWidget* parent = nullptr);

  Outcome load() override;
  Outcome refresh() override;
  // A wrestler's name handed on ("Show" of the Check Save window): he is
  // shown, once the edits not applied are applied or discarded.
  Outcome leaving(const std::function<Outcome()>& then) override;
  // The list, the boxes and the marks of edits not applied, as the logic has them.
  Outcome showRecord(const RecordToShow& record) override;
  void showState() override;

 private:
  QWidget* buildListSide();
  void onBoxEdited(RosterField field, const QString& text);
  void onChosen(int row);
  void onApply();
  void onAdd();
  void onDelete();

  RosterEditor logic_;
  NameList* list_ = nullptr;
  RosterBoxPanel* boxes_ = nullptr;
};

}  // namespace pwedit::gui
