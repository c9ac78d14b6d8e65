#pragma once
// The trading screen ("traderos"): a column for each federation of the
// slot, its heading, its list, and for a computer federation the name box
// and the years box of a wrestler who joins the player's federation; the
// column's buttons move its selected wrestler to the federation they name.

#include <array>

#include "gui/task_window.h"
#include "trading/trading_screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pwedit::gui {

class NameList;

class TradingScreenWindow : public TaskWindow {
  Q_OBJECT

 public:
  using Logic = TradingScreen;
  explicit TradingScreenWindow(TradingScreen logic, QWidget* parent = nullptr);

  Outcome load() override;
  Outcome refresh() override;
  Outcome showRecord(const RecordToShow& record) override;
  void showState() override;

 private:
  // The widgets of one column; the player's has no name or years box.
  struct Column {
    QLabel* heading = nullptr;
    NameList* list = nullptr;
    QComboBox* name = nullptr;
    QLineEdit* years = nullptr;
    QLabel* yearsLabel = nullptr;
  };
  // Every caption with a shortcut letter of its own where one is free: the
  // headings (Alt and a letter goes to the list), the years' labels and the
  // alter-ego editor's button first, then the moves, whose few letters are
  // soon taken. The headings and moves come from the files.
  void showCaptions();

  QWidget* makeColumn(TradeFed fed);
  void onChosen(TradeFed fed, std::optional<std::size_t> row);
  void onTransfer(std::size_t button);

  TradingScreen logic_;
  std::array<Column, kTradeColumns> columns_;
  std::array<QPushButton*, kTransferButtons.size()> buttons_{};
  QLineEdit* slot_ = nullptr;
  QPushButton* editor_ = nullptr;
};

}  // namespace pwedit::gui
