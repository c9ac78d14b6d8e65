#pragma once
// The HTML report's settings screen ("html22", "HTML Roster"): the five
// boxes with the border bar, the ten check boxes, the section order
// "Placement" with "^" and "v" beside it, and "HTML IT!!!".

#include <array>

#include "gui/task_window.h"
#include "report/report_screen.h"

class QCheckBox;
class QPushButton;
class QScrollBar;
class QLayout;

namespace pwedit::gui {

class NameList;

class ReportWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = ReportScreen;
  explicit ReportWindow(ReportScreen logic, QWidget* parent = nullptr);

  Outcome load() override;
  Outcome refresh() override;
  Outcome leaving(const std::function<Outcome()>& then) override;
  void showState() override;

 private:
  QLayout* makeBoxes(const QStringList& captions);
  QLayout* makeChecks(const QStringList& captions);
  QLayout* makePlacement(const QStringList& captions);
  QWidget* makeBox(int box);
  void onTyped(int box, const QString& text);
  void onMove(bool up);
  void onHtmlIt();

  ReportScreen logic_;
  std::array<QWidget*, kReportBoxCount> boxes_{};
  std::array<QCheckBox*, kReportCheckCount> checks_{};
  QScrollBar* borderBar_ = nullptr;
  NameList* list_ = nullptr;
  QPushButton* htmlIt_ = nullptr;
};

}  // namespace pwedit::gui
