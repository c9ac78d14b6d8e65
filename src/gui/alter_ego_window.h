#pragma once
// The alter-ego editor ("alterego", caption "Form1"): the names of the
// entries with the alter ego of the clicked one, "Change Alter Ego" and
// "Delete Alter Ego" on the left; every wrestler of the slot, the new alter
// ego and "Add Alter Ego" on the right.

#include "gui/task_window.h"
#include "trading/alter_ego_editor.h"

class QLineEdit;
class QPushButton;

namespace pwedit::gui {

class NameList;

class AlterEgoWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = AlterEgoEditor;
  explicit AlterEgoWindow(AlterEgoEditor logic, QWidget* parent = nullptr);

  Outcome load() override;
  Outcome refresh() override;
  Outcome leaving(const std::function<Outcome()>& then) override;
  Outcome showRecord(const RecordToShow& record) override;
  void showState() override;

 private:
  QWidget* entriesSide(const QString& changeCaption, const QString& deleteCaption);
  // A visible label above `box`, which Alt and its letter reach.
  void boxLabel(QLineEdit* box, const QString& caption);
  QWidget* wrestlersSide(const QString& addCaption);
  QLineEdit* textBox(const char* name, const QString& accessibleName, AlterEgoEditor::Box box,
                     QWidget* parent);
  // " *" in the title while a box holds an edit not applied, and the button
  // that applies it emphasised: Change for Text2, else Add for Text1.
  void showMarks();

  AlterEgoEditor logic_;
  NameList* entries_ = nullptr;
  NameList* wrestlers_ = nullptr;
  QLineEdit* alterEgo_ = nullptr;     // Text2
  QLineEdit* newAlterEgo_ = nullptr;  // Text1
  QPushButton* change_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* marked_ = nullptr;  // the button emphasised, while one is
};

}  // namespace pwedit::gui
