#pragma once
// The boxes of a window that hold text the files cannot hold (a character
// without a byte of the game's code page), and why: the window's apply
// refuses while any box does, and writes nothing.

#include <map>
#include <string>
#include <utility>

#include "gamedata/result.h"

namespace pwedit {

class UnwritableBoxes {
 public:
  // Box `box` was typed again with text the files can hold.
  void typed(int box) { why_.erase(box); }
  void unwritable(int box, std::string why) { why_[box] = std::move(why); }
  void clear() { why_.clear(); }
  // Whether box `box` holds such text, which its window then leaves shown.
  bool holds(int box) const { return why_.count(box) != 0; }
  bool any() const { return !why_.empty(); }
  Status check() const {
    if (why_.empty()) return Ok();
    return Fail(why_.begin()->second + ". Nothing was written.");
  }

 private:
  std::map<int, std::string> why_;
};

}  // namespace pwedit
