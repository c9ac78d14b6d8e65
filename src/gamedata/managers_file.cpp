#include "gamedata/managers_file.h"

#include <functional>

#include "gamedata/read_file.h"
#include "gamedata/safe_rewrite.h"
#include "gamedata/saved_game_file.h"
#include "gamedata/text.h"

namespace pwedit {

namespace {

using ManagerVisit = std::function<bool(const ManagerEntry& entry)>;
// Changes an entry in place, or clears `keep` to leave it out.
using ManagerEdit = std::function<void(ManagerEntry& entry, bool& keep)>;

constexpr std::string_view kManagersFolder = "Background/";

// Two items make a manager. A name the file ends after keeps an empty code,
// so that no rewrite loses it.
bool NextEntry(ItemReader& items, ManagerEntry& entry) {
  if (!items.next(entry.managerName)) return false;
  items.next(entry.sexCode);  // clears the code when the file has ended
  return true;
}

// Hands the managers to `visit` one at a time, until it returns false. A
// missing file holds no managers.
Status VisitManagers(const Workspace& ws, SlotId slot, const ManagerVisit& visit) {
  auto file = ManagersFilePath(ws, slot);
  if (!file) return file.takeError();
  return ReadFile(
      *file,
      [&](LineReader& lines) {
        ItemReader items(lines);
        ManagerEntry entry;
        while (NextEntry(items, entry)) {
          if (!visit(entry)) break;
        }
        return Ok();
      },
      WhenMissing::ReadAsEmpty);
}

// Writes a manager as two lines, the name and then the code.
Status WriteEntry(const fs::path& file, const ManagerEntry& manager, LineWriter& out) {
  for (std::string_view value : {manager.managerName, manager.sexCode}) {
    auto line = ItemLine(file, value);
    if (!line) return line.takeError();
    out.line(*line);
  }
  return Ok();
}

// Every change copies the file entry by entry through `edit`, then writes
// `added` at the end. A missing file is refused, since a slot without one is
// not what the caller thinks it is changing.
Status RewriteManagers(const Workspace& ws, SlotId slot, const ManagerEdit& edit,
                       const std::optional<ManagerEntry>& added = std::nullopt) {
  auto file = ManagersFilePath(ws, slot);
  if (!file) return file.takeError();
  return SafeRewrite(*ws.files, *file, kManagersTemporary,
                     [&](LineReader& in, LineWriter& out) -> Status {
                       ItemReader items(in);
                       ManagerEntry entry;
                       while (NextEntry(items, entry)) {
                         bool keep = true;
                         edit(entry, keep);
                         if (keep) PW_TRY(WriteEntry(*file, entry, out));
                       }
                       if (added) PW_TRY(WriteEntry(*file, *added, out));
                       return Ok();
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
  std::vector<ManagerEntry> managers;
  PW_TRY(VisitManagers(ws, slot, [&](const ManagerEntry& entry) {
    managers.push_back(entry);
    return true;
  }));
  return managers;
}

Result<std::optional<ManagerEntry>> FindManager(const Workspace& ws, SlotId slot,
                                                std::string_view name) {
  std::optional<ManagerEntry> found;
  PW_TRY(VisitManagers(ws, slot, [&](const ManagerEntry& entry) {
    if (entry.managerName != name) return true;
    found = entry;
    return false;
  }));
  return found;
}

Status AddManager(const Workspace& ws, SlotId slot) {
  return RewriteManagers(ws, slot, [](ManagerEntry&, bool&) {}, ManagerEntry{"manager", "m"});
}

Status UpdateManager(const Workspace& ws, SlotId slot, std::string_view oldName,
                     std::string_view newName, std::string_view sexWord) {
  return RewriteManagers(ws, slot, [&](ManagerEntry& entry, bool&) {
    if (entry.managerName != oldName) return;
    entry.managerName = newName;
    entry.sexCode = SexCode(sexWord, entry.sexCode);
  });
}

Status DeleteManager(const Workspace& ws, SlotId slot, std::string_view name) {
  return RewriteManagers(ws, slot, [&](const ManagerEntry& entry, bool& keep) {
    keep = entry.managerName != name;
  });
}

std::string SexWord(std::string_view sexCode) {
  if (sexCode == "m") return "male";
  if (sexCode == "f") return "female";
  return std::string(sexCode);
}

}  // namespace pwedit
