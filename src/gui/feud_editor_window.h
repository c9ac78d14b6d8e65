#pragma once
// The feud editor ("fuededit"): five rows of a feud's name, centred, over
// its level bar, and "Apply Change" below them. A click on a name asks
// whether to delete the feud.

#include <array>

#include "federation/feud_editor.h"
#include "gui/task_window.h"

class QPushButton;
class QScrollBar;

namespace pwedit::gui {

class ClickableLabel;

class FeudEditorWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = FeudEditor;
  explicit FeudEditorWindow(FeudEditor logic, QWidget* parent = nullptr);

  Outcome load() override;
  Outcome refresh() override;
  Outcome leaving(const std::function<Outcome()>& then) override;
  Outcome showRecord(const RecordToShow& record) override;
  void showState() override;

 private:
  void onClicked(int row);
  void onApply();

  FeudEditor logic_;
  std::array<ClickableLabel*, kFeudCount> names_{};
  std::array<QScrollBar*, kFeudCount> bars_{};
  QPushButton* apply_ = nullptr;
};

}  // namespace pwedit::gui
