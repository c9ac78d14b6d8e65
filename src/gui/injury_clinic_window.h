#pragma once
// The injury clinic ("doctor"): a small window without caption listing the
// injured wrestlers, the weeks the selected one is out, and "Fix Them all".

#include <QWidget>

#include "roster/injury_clinic.h"

class QLabel;
class QListWidget;

namespace pwedit::gui {

class MessageLabel;

class InjuryClinicWindow : public QWidget {
  Q_OBJECT

 public:
  explicit InjuryClinicWindow(InjuryClinic logic, QWidget* parent = nullptr);

  void load();

 private:
  void onSelectionChanged();
  void onHealAll();
  void showState();

  InjuryClinic logic_;
  QListWidget* list_ = nullptr;
  QLabel* weeks_ = nullptr;
  MessageLabel* message_ = nullptr;
};

}  // namespace pwedit::gui
