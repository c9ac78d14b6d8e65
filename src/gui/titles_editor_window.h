#pragma once
// The titles editor ("titles"): five title captions, each centred over the
// choice box of its holder, and "Apply Changes" below them.

#include <array>
#include <string>
#include <vector>

#include "federation/titles_editor.h"
#include "gui/task_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStringListModel;

namespace pwedit::gui {

class TitlesEditorWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = TitlesEditor;
  explicit TitlesEditorWindow(TitlesEditor logic, QWidget* parent = nullptr);

  Outcome load() override;
  Outcome refresh() override;
  Outcome leaving(const std::function<Outcome()>& then) override;
  Outcome showRecord(const RecordToShow& record) override;
  void showState() override;

 private:
  void onTyped(int title, const QString& text);
  void onApply();

  TitlesEditor logic_;
  std::array<QLabel*, kTitleCount> captions_{};
  std::array<QComboBox*, kTitleCount> holders_{};
  QLineEdit* slot_ = nullptr;  // hid
  QPushButton* apply_ = nullptr;
  std::vector<std::string> choicesShown_;
  QStringListModel* choices_ = nullptr;  // the holders' choices, shared
};

}  // namespace pwedit::gui
