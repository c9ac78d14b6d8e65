#pragma once
// The managers editor ("mansave"): the list of managers with "Add Manager"
// and "Delete Manager" under it; beyond a line, the name and sex boxes and
// "Apply Changes".

#include "federation/managers_editor.h"
#include "gui/task_window.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace pwedit::gui {

class NameList;

class ManagersEditorWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = ManagersEditor;
  explicit ManagersEditorWindow(ManagersEditor logic, QWidget* parent = nullptr);

  Outcome load() override;
  Outcome refresh() override;
  Outcome leaving(const std::function<Outcome()>& then) override;
  // The list, the boxes and the marks of edits not applied, as the logic has them.
  Outcome showRecord(const RecordToShow& record) override;
  void showState() override;

 private:
  QWidget* makeListSide();
  QWidget* makeEditSide();
  void onChosen(int row);
  // Runs a button's operation and hands its outcome on.
  void run(Outcome (ManagersEditor::*operation)());

  ManagersEditor logic_;
  NameList* list_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* sex_ = nullptr;
  QLineEdit* key_ = nullptr;   // Text1
  QLineEdit* slot_ = nullptr;  // hid
  QPushButton* apply_ = nullptr;
};

}  // namespace pwedit::gui
