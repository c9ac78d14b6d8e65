#pragma once
// The "History" window of the main window's menu bar: a table of the
// history's entries, newest first (when, slot, what), the differences a
// restore of the selected one would make beside it, and "Restore to here"
// and Close. What a restore asks and does goes to the window manager as
// the main window's outcome.

#include <QDialog>
#include <functional>

#include "start/history_list.h"

class QBoxLayout;
class QPlainTextEdit;
class QTableWidget;

namespace pwedit::gui {

class MessageRoom;

class HistoryDialog : public QDialog {
  Q_OBJECT

 public:
  using Settle = std::function<void(const Outcome&)>;
  HistoryDialog(HistoryList logic, Settle settle, QWidget* parent = nullptr);

 private:
  void showList(const Outcome& listed);
  // Says the message of `outcome`, its room open only while there is one.
  void say(const Outcome& outcome);
  void showDifferences();
  void onRestore();

  HistoryList logic_;
  Settle settle_;
  QBoxLayout* panes_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPlainTextEdit* differences_ = nullptr;
  MessageRoom* room_ = nullptr;
};

}  // namespace pwedit::gui
