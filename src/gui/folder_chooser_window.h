#pragma once
// The game folder chooser ("pathfind"): the drives, the folder tree down to
// the folder shown with the folders inside it, and the hint to close the
// window when done. There is no OK: every folder opened is stored at once
// and the main window reloaded.

#include <QWidget>
#include <vector>

#include "mainwindow/folder_chooser.h"

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace pwedit::gui {

class MessageLabel;

class FolderChooserWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FolderChooserWindow(FolderChooser logic, QWidget* parent = nullptr);

  void load();

 signals:
  // The folder changed: the main window should load again.
  void reloadRequested();

 private:
  void onDriveChosen(int index);
  void onFolderOpened(QTreeWidgetItem* item);
  void after(ChooserOutcome outcome);
  void showDrives();
  void showFolders();

  FolderChooser logic_;
  std::vector<FolderEntry> entries_;
  QComboBox* drives_ = nullptr;
  QTreeWidget* folders_ = nullptr;
  MessageLabel* message_ = nullptr;
};

}  // namespace pwedit::gui
