#pragma once
// The file system of a run of the program: every change of a game file
// reaches it as the rename of a finished temporary onto the file, and
// before the first such rename of a change (a command, a window's
// operation) the history records every slot the rename belongs to
// (history_store.h). When the entry cannot be made the rename is refused,
// and the file stays as it was.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "gamedata/file_system.h"
#include "gamedata/game_folder.h"
#include "gamedata/history_store.h"

namespace pwedit {

class HistoryGuard final : public ForwardingFileSystem {
 public:
  // `workFolder` holds options.dat and history/; every call goes on to
  // `inner`. A change of the working folder's own files (alterego.dat,
  // options.dat) belongs to the slot `currentSlot` gives.
  HistoryGuard(fs::path workFolder, FileSystem& inner, std::function<SlotId()> currentSlot,
               HistoryClock clock = LocalTimeText);

  Status replace(const fs::path& from, const fs::path& to) override;

  // How many game files this run has changed: a window sees by it that
  // files changed under the others.
  std::size_t changes() const { return changes_; }
  // The workspace whose writes go through this guard; with `gameFolder`,
  // its lookups of the game folder and the guard's own share that memo.
  Workspace workspace(GameFolderMemo* gameFolder = nullptr) {
    gameFolder_ = gameFolder;
    return Workspace{work_, this, gameFolder};
  }

 private:
  // The slots the rename onto `target` from `from` changes: the slot whose
  // folder holds it; for the titles file, the slots whose line differs;
  // for the working folder's own files, the current slot.
  Result<std::vector<SlotId>> slotsOf(const fs::path& from, const fs::path& target);

  fs::path work_;
  std::function<SlotId()> currentSlot_;
  HistoryClock clock_;
  std::size_t changes_ = 0;
  GameFolderMemo* gameFolder_ = nullptr;
};

}  // namespace pwedit
