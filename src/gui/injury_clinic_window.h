#pragma once
// The injury clinic ("doctor"): a small window without caption listing the
// injured wrestlers, the weeks the selected one is out, and "Fix Them all".

#include "gui/task_window.h"
#include "roster/injury_clinic.h"

class QLabel;

namespace pwedit::gui {

class NameList;

class InjuryClinicWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = InjuryClinic;
  explicit InjuryClinicWindow(InjuryClinic logic, QWidget* parent = nullptr);

  Outcome load() override;
  // The list and the label afresh; the clinic holds nothing typed.
  Outcome refresh() override;
  void showState() override;

 private:
  void onChosen(int row);
  void onHealAll();
  void showWeeks();

  InjuryClinic logic_;
  NameList* list_ = nullptr;
  QLabel* weeks_ = nullptr;
};

}  // namespace pwedit::gui
