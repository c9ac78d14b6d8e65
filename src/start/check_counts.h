#pragma once
// The main window's status line: how many errors and warnings the chosen
// slot has. Checked again only when the slot or the version of a file the
// check reads differs from the last time, so that a change to anything
// else (an export, the report's settings, another slot) costs a look at
// each file's version and no reading.

#include <optional>
#include <string>
#include <vector>

#include "gamedata/file_system.h"
#include "gamedata/game_folder.h"
#include "gamedata/paths.h"

namespace pwedit {

class CheckCounts {
 public:
  // "2 errors, 1 warning in this save"; "" when the slot cannot be checked.
  std::string line(const Workspace& ws, SlotId slot);
  // Files changed outside: checked again next time, whatever the versions
  // say (a file written in place within a coarse clock's tick keeps its).
  void forget() { seen_.reset(); }
  // How many times the slot was checked, for the tests.
  std::size_t checks() const { return checks_; }

 private:
  struct Seen {
    SlotId slot;
    std::vector<fs::path> files;
    std::vector<std::optional<FileVersion>> versions;
  };
  std::optional<Seen> seen_;
  std::string line_;
  std::size_t checks_ = 0;
};

}  // namespace pwedit
