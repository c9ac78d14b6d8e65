#include "gamedata/managers_file.h"

#include <algorithm>
#include <functional>
#include <system_error>

#include "gamedata/read_file.h"
#include "gamedata/safe_rewrite.h"
#include "gamedata/saved_game_file.h"
#include "gamedata/text.h"

namespace pwedit {

namespace {

using Managers = std::vector<ManagerEntry>;
using ManagersEdit = std::function<void(Managers& managers)>;

constexpr std::string_view kManagersFolder = "Background/";

// Two items make a manager. A name the file ends after keeps an empty code,
// so that no rewrite loses it.
Managers ReadEntries(LineReader& lines) {
  ItemReader items(lines);
  Managers managers;
  ManagerEntry entry;
  while (items.next(entry.managerName)) {
    items.next(entry.sexCode);  // clears the code when the file has ended
    managers.push_back(entry);
  }
  return managers;
}

// Writes two lines per manager, the name and then the code.
Status WriteEntries(const fs::path& file, const Managers& managers, LineWriter& out) {
  for (const ManagerEntry& manager : managers) {
    for (std::string_view value : {manager.managerName, manager.sexCode}) {
      auto line = ItemLine(file, value);
      if (!line) return line.takeError();
      out.line(*line);
    }
  }
  return Ok();
}

// Every change rewrites the whole file; a missing file is refused, since a
// slot without one is not what the caller thinks it is changing.
Status RewriteManagers(const Workspace& ws, SlotId slot, const ManagersEdit& edit) {
  auto file = ManagersFilePath(ws, slot);
  if (!file) return file.takeError();
  return SafeRewrite(*ws.files, *file, kManagersTemporary,
                     [&](LineReader& in, LineWriter& out) -> Status {
                       Managers managers = ReadEntries(in);
                       edit(managers);
                       return WriteEntries(*file, managers, out);
                     });
}

std::string SexCode(std::string_view sexWord, const std::string& oldCode) {
  if (sexWord == "male") return "m";
  if (sexWord == "female") return "f";
  return oldCode;
}

}  // namespace

std::optional<std::string_view> ManagersFileName(std::string_view fedKey) {
  if (fedKey == "WWF") return "wwfmanagers.pw1";
  if (fedKey == "WCW") return "wcwmanagers.pw1";
  return std::nullopt;
}

Result<fs::path> ManagersFilePath(const Workspace& ws, SlotId slot) {
  auto savedGame = SavedGameFilePath(ws, slot);
  if (!savedGame) return savedGame.takeError();
  auto fedKey = ReadFedKey(ws, slot);
  if (!fedKey) return fedKey.takeError();
  const auto name = ManagersFileName(*fedKey);
  if (!name) {
    return Fail(savedGame->string() + ": the federation \"" + *fedKey +
                "\" has no managers file (only WWF and WCW have one)");
  }
  return LocateSlotFile(ws, slot, std::string(kManagersFolder) + std::string(*name));
}

Result<std::vector<ManagerEntry>> ReadManagers(const Workspace& ws, SlotId slot) {
  auto file = ManagersFilePath(ws, slot);
  if (!file) return file.takeError();
  Managers managers;
  PW_TRY(ReadFile(
      *file,
      [&](LineReader& lines) {
        managers = ReadEntries(lines);
        return Ok();
      },
      WhenMissing::ReadAsEmpty));
  return managers;
}

Result<std::optional<ManagerEntry>> FindManager(const Workspace& ws, SlotId slot,
                                                std::string_view name) {
  auto managers = ReadManagers(ws, slot);
  if (!managers) return managers.takeError();
  const auto found = std::find_if(managers->begin(), managers->end(),
                                  [&](const ManagerEntry& m) { return m.managerName == name; });
  if (found == managers->end()) return std::optional<ManagerEntry>();
  return std::optional<ManagerEntry>(*found);
}

Status AddManager(const Workspace& ws, SlotId slot) {
  return RewriteManagers(ws, slot, [](Managers& managers) {
    managers.push_back(ManagerEntry{"manager", "m"});
  });
}

Status UpdateManager(const Workspace& ws, SlotId slot, std::string_view oldName,
                     std::string_view newName, std::string_view sexWord) {
  return RewriteManagers(ws, slot, [&](Managers& managers) {
    for (ManagerEntry& manager : managers) {
      if (manager.managerName != oldName) continue;
      manager.managerName = newName;
      manager.sexCode = SexCode(sexWord, manager.sexCode);
    }
  });
}

Status DeleteManager(const Workspace& ws, SlotId slot, std::string_view name) {
  return RewriteManagers(ws, slot, [&](Managers& managers) {
    std::erase_if(managers, [&](const ManagerEntry& m) { return m.managerName == name; });
  });
}

std::string SexWord(std::string_view sexCode) {
  if (sexCode == "m") return "male";
  if (sexCode == "f") return "female";
  return std::string(sexCode);
}

}  // namespace pwedit
