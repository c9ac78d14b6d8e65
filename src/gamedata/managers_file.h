#pragma once
// Background/wwfmanagers.pw1 and wcwmanagers.pw1: the managers of the
// player's federation, read as items (a name and a sex code per manager).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/game_folder.h"
#include "gamedata/result.h"

namespace pwedit {

inline constexpr std::string_view kManagersTemporary = "temp";

struct ManagerEntry {
  std::string managerName;
  std::string sexCode;  // "m" or "f"
  bool operator==(const ManagerEntry&) const = default;
};

// "wwfmanagers.pw1" for "WWF", "wcwmanagers.pw1" for "WCW".
std::optional<std::string_view> ManagersFileName(std::string_view fedKey);

// The managers file of the slot's federation; fails for a key other than
// "WWF" and "WCW".
Result<fs::path> ManagersFilePath(const Workspace& ws, SlotId slot);

// A missing managers file holds no managers.
Result<std::vector<ManagerEntry>> ReadManagers(const Workspace& ws, SlotId slot);
Result<std::optional<ManagerEntry>> FindManager(const Workspace& ws, SlotId slot,
                                                std::string_view name);
Status AddManager(const Workspace& ws, SlotId slot);
// `sexWord` "male" gives "m", "female" gives "f", anything else keeps the code.
Status UpdateManager(const Workspace& ws, SlotId slot, std::string_view oldName,
                     std::string_view newName, std::string_view sexWord);
Status DeleteManager(const Workspace& ws, SlotId slot, std::string_view name);

// The screen's word for a sex code: "male" for "m", "female" for "f".
std::string SexWord(std::string_view sexCode);

}  // namespace pwedit
