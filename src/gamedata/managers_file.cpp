#include "gamedata/managers_file.h"

#include <functional>

#include "gamedata/records.h"
#include "gamedata/saved_game_file.h"
#include "gamedata/text.h"

namespace pwedit {

namespace {

constexpr std::string_view kManagersFolder = "Background/";

// Two items make a manager. A name the file ends after keeps an empty code,
// which every rewrite writes, so that no rewrite loses it.
constexpr RecordFormat kManagersFormat{2, LastRecord::Complete, Fields::Items};
constexpr std::size_t kNameItem = 0;
constexpr std::size_t kCodeItem = 1;

Result<RecordFile> ManagersFile(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(fs::path path, ManagersFilePath(ws, slot));
  return RecordFile{ws.files, std::move(path), kManagersFormat};
}

ManagerEntry ToEntry(const Record& record) {
  return ManagerEntry{record[kNameItem], record.size() > kCodeItem ? record[kCodeItem] : ""};
}

// Hands the managers to `visit` one at a time, until it returns false. A
// missing file holds no managers.
Status VisitManagers(const Workspace& ws, SlotId slot,
                     const std::function<bool(const ManagerEntry& entry)>& visit) {
  PW_ASSIGN(const RecordFile file, ManagersFile(ws, slot));
  return VisitRecords(
      file, [&](const Record& record) { return visit(ToEntry(record)); }, WhenMissing::ReadAsEmpty);
}

// Every change copies the file entry by entry. A missing file is refused,
// since a slot without one is not what the caller thinks it is changing.
Status RewriteManagers(const Workspace& ws, SlotId slot, const RecordEdit& edit) {
  PW_ASSIGN(const RecordFile file, ManagersFile(ws, slot));
  return RewriteRecords(file, kManagersTemporary, edit, WhenMissing::Fail);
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
  PW_ASSIGN(const fs::path savedGame, SavedGameFilePath(ws, slot));
  PW_ASSIGN(const std::string fedKey, ReadFedKey(ws, slot));
  const auto name = ManagersFileName(fedKey);
  if (!name) {
    return Fail(PathBytes(savedGame) + ": the federation \"" + fedKey +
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
  PW_ASSIGN(const RecordFile file, ManagersFile(ws, slot));
  return AppendRecord(file, kManagersTemporary, {"manager", "m"}, WhenMissing::Fail);
}

Status UpdateManager(const Workspace& ws, SlotId slot, std::string_view oldName,
                     std::string_view newName, std::string_view sexWord) {
  return RewriteManagers(ws, slot, [&](Record& entry) {
    if (entry[kNameItem] == oldName) {
      entry[kNameItem] = OneLine(newName);
      entry[kCodeItem] = SexCode(sexWord, entry[kCodeItem]);
    }
    return RecordFate::Keep;
  });
}

Status DeleteManager(const Workspace& ws, SlotId slot, std::string_view name) {
  return RewriteManagers(ws, slot, [&](const Record& entry) {
    return entry[kNameItem] == name ? RecordFate::Drop : RecordFate::Keep;
  });
}

std::string SexWord(std::string_view sexCode) {
  if (sexCode == "m") return "male";
  if (sexCode == "f") return "female";
  return std::string(sexCode);
}

}  // namespace pwedit
