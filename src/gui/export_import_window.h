#pragma once
// The export and import screen ("impsave"): the roster and "Export" on the
// left; "Choose File", the preview of the chosen file and "Import" on the
// right. An export file dropped onto the screen is chosen as the dialog
// chooses it.

#include "exchange/export_import.h"
#include "gui/task_window.h"

class QLineEdit;
class QPlainTextEdit;

namespace pwedit::gui {

class NameList;

class ExportImportWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = ExportImport;
  explicit ExportImportWindow(ExportImport logic, QWidget* parent = nullptr);

  Outcome load() override;
  Outcome refresh() override;
  // The name the name-conflict dialog imported under.
  Outcome receive(const HandBack& value) override;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showState() override;

 private:
  QWidget* listSide(const QString& exportCaption);
  QWidget* fileSide(const QString& chooseCaption, const QString& importCaption);
  void onExport();
  void onChooseFile();
  void onImport();

  ExportImport logic_;
  NameList* list_ = nullptr;
  QPlainTextEdit* preview_ = nullptr;
  QLineEdit* slot_ = nullptr;
};

}  // namespace pwedit::gui
