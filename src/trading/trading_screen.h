#pragma once
// The trading screen ("traderos", "Trading Rosters"): the four federations
// of the slot it was opened on, side by side, and twelve buttons that move
// the selected wrestler of a column to another federation. A wrestler who
// joins the player's federation arrives under the name of his column's
// name box, for the years of its years box.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/outcome.h"
#include "framework/record_to_show.h"
#include "framework/unwritable_boxes.h"
#include "framework/window_context.h"
#include "gamedata/trade_feds.h"
#include "trading/transfer_engine.h"

namespace pwedit {

inline constexpr std::string_view kTradingCaption = "Trading Rosters";
inline constexpr std::string_view kAlterEgoButtonCaption = "Alter Ego Editor";
inline constexpr std::string_view kYearsCaption = "How many years?";
inline constexpr std::string_view kYearsAtStart = "5";
inline constexpr std::size_t kTradeColumns = 4;

// A transfer button: its form name and the move it makes.
struct TransferButton {
  std::string_view name;
  TradeFed from;
  TradeFed to;
};

// The twelve buttons, column by column, top to bottom.
inline constexpr std::array<TransferButton, 12> kTransferButtons = {{
    {"ecwtran1", TradeFed::YourFed, TradeFed::Ecw},
    {"wwtran1", TradeFed::YourFed, TradeFed::OtherBig},
    {"indytran1", TradeFed::YourFed, TradeFed::OtherIndy},
    {"yftran1", TradeFed::OtherBig, TradeFed::YourFed},
    {"ecwtran2", TradeFed::OtherBig, TradeFed::Ecw},
    {"indytran2", TradeFed::OtherBig, TradeFed::OtherIndy},
    {"yftran2", TradeFed::Ecw, TradeFed::YourFed},
    {"wwtran2", TradeFed::Ecw, TradeFed::OtherBig},
    {"indytran3", TradeFed::Ecw, TradeFed::OtherIndy},
    {"yftran3", TradeFed::OtherIndy, TradeFed::YourFed},
    {"wwtran3", TradeFed::OtherIndy, TradeFed::OtherBig},
    {"ecwtran3", TradeFed::OtherIndy, TradeFed::Ecw},
}};

// The button that moves a wrestler from `from` to `to`; nothing when the
// two are the same federation.
std::optional<TransferButton> ButtonFor(TradeFed from, TradeFed to);

// The column of a federation, from 0 (YourFed) to 3 (OtherIndy).
constexpr std::size_t ColumnOf(TradeFed fed) { return static_cast<std::size_t>(fed); }

// What one column shows. The player's column has no name box and no years.
struct TradeColumn {
  std::vector<std::string> names;  // in list order
  std::optional<std::size_t> selected;
  std::vector<std::string> nameChoices;  // the name box's choices
  std::string nameToUse;                 // the name box's text
  std::string years{kYearsAtStart};
};

class TradingScreen {
 public:
  static constexpr WindowInfo kWindow{"traderos", SlotBinding::CopyOnLoad, false, "Trading",
                                      kShowsOnlyNames};
  explicit TradingScreen(WindowContext context);

  // Copies the main window's slot, then refreshes.
  Outcome LoadTradingScreen();
  // Reads the FedKey, sets the captions, fills the four lists (nothing
  // selected) and empties the name boxes; the years stay. A file that
  // cannot be read leaves its column empty and is said; the other columns
  // are filled all the same.
  Outcome RefreshTradingScreen();
  // The files changed elsewhere: the captions and the four lists are read
  // again, each keeping its selected wrestler where he is still there (his
  // name choices read afresh, the name and years boxes as they are). The
  // boxes are no edits of a record, only what the next move takes, so
  // nothing is asked. A wrestler who is gone is no longer selected, and his
  // column's name box goes empty.
  Outcome ShowFilesAfresh();

  // The user selected the entry `row` of a column's list, or none. In a
  // computer federation's column this shows his name choices.
  Outcome SelectWrestler(TradeFed column, std::optional<std::size_t> row);
  // Another window's "Show": the first wrestler of the name selected in the
  // column of his federation (the player's without one), as selecting him
  // there does, and the focus asked for that column's list (its number).
  Outcome ShowRecord(const RecordToShow& record);
  std::optional<std::size_t> TakeFocus() { return focus_.take(); }
  // The name box of a computer federation's column offers the wrestler's
  // name and his alter ego (when it is not "no"), and shows the name. A
  // name his file no longer holds leaves the box empty.
  Outcome ShowNameChoices(TradeFed column, std::string_view name);
  // The user typed into a column's name box or years box: file bytes.
  void TypeName(TradeFed column, std::string text);
  void TypeYears(TradeFed column, std::string text);
  // The user typed into one of them text the files cannot hold; a move into
  // the player's federation from that column refuses until it is typed
  // again. `why` names the box and the problem.
  enum class Box { Name, Years };
  void TypeUnwritable(TradeFed column, Box box, std::string why);
  // Whether the box holds such text: the window keeps it shown as typed,
  // for the user to mend, instead of the last text the files can hold.
  bool HoldsUnwritable(TradeFed column, Box box) const {
    return unwritable_[ColumnOf(column)].holds(static_cast<int>(box));
  }

  // The button's transfer, of the selected wrestler of its column; the
  // screen refreshes when he moved. Nothing moved is said and is a failure;
  // a move after which a file cannot be listed is done, with a warning.
  Outcome Transfer(const TransferButton& button);
  // The command line's move of the first wrestler named `name` from `from`
  // to `to`, as selecting him and pressing the button of the move do, the
  // name and years boxes typed where given: the saved game's key and his
  // federation's file read to find him, and only the two files he moves
  // between rewritten; the lists are neither filled nor filled again. A
  // name his federation's list would not show is said as the screen says
  // it, from the screen's own load.
  Outcome TransferNamed(TradeFed from, TradeFed to, const std::string& name,
                        const std::optional<std::string>& nameToUse,
                        const std::optional<std::string>& years);
  // "Alter Ego Editor".
  Outcome OpenAlterEgoEditor() const;

  const TradeColumn& column(TradeFed fed) const { return columns_[ColumnOf(fed)]; }
  // The heading of a column and the caption of a button as the last refresh
  // set them (the design texts before the first).
  std::string heading(TradeFed fed) const;
  std::string caption(const TransferButton& button) const;
  const std::optional<std::string>& fedKey() const { return fedKey_; }
  SlotId slot() const { return context_.slot.slot(); }

 private:
  TradeColumn& columnOf(TradeFed fed) { return columns_[ColumnOf(fed)]; }
  // The names of a column's federation, or why they could not be read; a
  // damaged file adds its warning to `warnings`.
  Result<std::vector<std::string>> ReadNames(TradeFed fed,
                                             std::vector<std::string>& warnings) const;
  // Fills the name box's choices from the first record of `name` in the
  // column's file; false when there is none.
  Result<bool> readNameChoices(TradeFed fed, std::string_view name);
  // TransferNamed the screen's way: the four lists loaded, NAME selected.
  Outcome transferListed(TradeFed from, TradeFed to, const std::string& name,
                         const std::optional<std::string>& nameToUse,
                         const std::optional<std::string>& years);

  WindowContext context_;
  std::array<TradeColumn, kTradeColumns> columns_;
  std::array<UnwritableBoxes, kTradeColumns> unwritable_;
  std::optional<std::string> fedKey_;  // nothing until a refresh read it
  FocusRequest focus_;
};

}  // namespace pwedit
