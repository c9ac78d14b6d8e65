#pragma once
// The game folder chooser ("pathfind"): the drives, the folder tree down to
// the folder shown with the folders inside it, and the hint to close the
// window when done. There is no OK: every folder opened is stored at once
// and the main window reloaded.

#include <vector>

#include "gamefolder/folder_chooser.h"
#include "gui/task_window.h"

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace pwedit::gui {

class FolderChooserWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = FolderChooser;
  explicit FolderChooserWindow(FolderChooser logic, QWidget* parent = nullptr);

  Outcome load() override;
  void showState() override;

 private:
  void onDriveChosen(int index);
  void onFolderOpened(QTreeWidgetItem* item);
  void showDrives();
  void showFolders();

  FolderChooser logic_;
  std::vector<FolderEntry> entries_;
  QComboBox* drives_ = nullptr;
  QTreeWidget* folders_ = nullptr;
};

}  // namespace pwedit::gui
