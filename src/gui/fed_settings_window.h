#pragma once
// The federation settings editor ("fededit", caption "Form1"): the slot's
// title, the commissioner, the calendar date and the bank account, and
// "Apply Changes" below them.

#include <array>

#include "federation/fed_settings_editor.h"
#include "gui/task_window.h"

class QLineEdit;
class QPushButton;

namespace pwedit::gui {

class FedSettingsWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = FedSettingsEditor;
  explicit FedSettingsWindow(FedSettingsEditor logic, QWidget* parent = nullptr);

  Outcome load() override;
  Outcome refresh() override;
  Outcome leaving(const std::function<Outcome()>& then) override;
  Outcome showRecord(const RecordToShow& record) override;
  void showState() override;

 private:
  QWidget* makeBox(FedBox box);
  void onTyped(FedBox box, const QString& text);
  void onApply();

  FedSettingsEditor logic_;
  std::array<QWidget*, kFedBoxCount> boxes_{};
  QLineEdit* slot_ = nullptr;  // hid
  QPushButton* apply_ = nullptr;
};

}  // namespace pwedit::gui
