#pragma once
// A window opened on a given record: what another window (Check Save's
// "Show") asks it to select, and where its controls then put the focus.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "gamedata/trade_feds.h"

namespace pwedit {

// The record a window is asked to show: the first record of a name in one
// of its lists, or, without a name, one of its numbered boxes (a title's
// holder, a feud, a settings box) or the entry at a place of its list.
struct RecordToShow {
  std::string name;
  std::optional<std::size_t> row;  // from 0
  std::optional<TradeFed> fed;     // the federation whose list holds the name
  bool operator==(const RecordToShow&) const = default;
};

// Where a window's controls put the focus, once, after its logic selected
// the record it was asked to show: the box or list of that number (a
// window of one list: 0). Asked only once the record is selected, so a
// question cancelled on the way moves no focus.
class FocusRequest {
 public:
  void ask(std::size_t box = 0) { box_ = box; }
  // The box asked for, forgotten as it is taken.
  std::optional<std::size_t> take() { return std::exchange(box_, std::nullopt); }

 private:
  std::optional<std::size_t> box_;
};

}  // namespace pwedit
