#pragma once
// The "Backups" dialog of the main window's menu bar: the backups kept,
// newest first, with Restore and Close. What a restore asks and does goes
// to the window manager as the main window's outcome.

#include <QDialog>
#include <functional>

#include "mainwindow/backup_list.h"

namespace pwedit::gui {

class MessageLabel;
class NameList;

class BackupsDialog : public QDialog {
  Q_OBJECT

 public:
  using Settle = std::function<void(const Outcome&)>;
  BackupsDialog(BackupList logic, Settle settle, QWidget* parent = nullptr);

 private:
  void showList(const Outcome& listed);
  void onRestore();

  BackupList logic_;
  Settle settle_;
  NameList* list_ = nullptr;
  MessageLabel* message_ = nullptr;
};

}  // namespace pwedit::gui
