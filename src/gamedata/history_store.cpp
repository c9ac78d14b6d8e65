#include "gamedata/history_store.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <tuple>

#include "gamedata/alterego_file.h"
#include "gamedata/change.h"
#include "gamedata/history_record.h"
#include "gamedata/history_steps.h"

namespace pwedit {

namespace {

constexpr std::size_t kChunk = 64 * 1024;
const FileMode kKeptMode(fs::perms::owner_read | fs::perms::owner_write);
constexpr std::string_view kMaking = ".making";
constexpr std::string_view kPending = ".pending";

Result<fs::path> GameFolderOf(const Workspace& ws) {
  PW_ASSIGN(const std::string gamePath, ReadGamePath(ws));
  return ResolvePath(*ws.files, gamePath, ws.folder);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 18 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// An entry's folder name: "41-save1"; hidden while made (".41-save1.making")
// or pending (".41-save1.pending").
struct EntryName {
  std::uint64_t id = 0;
  SlotId slot = kFirstSlot;
  std::string_view state;  // "", kMaking or kPending
};

std::string FolderName(std::uint64_t id, SlotId slot, std::string_view state = {}) {
  const std::string name = std::to_string(id) + "-" + slot.name();
  return state.empty() ? name : "." + name + std::string(state);
}

std::optional<EntryName> ParseFolderName(std::string_view name) {
  EntryName parsed;
  for (std::string_view state : {kMaking, kPending}) {
    if (name.size() > state.size() + 1 && name.front() == '.' && name.ends_with(state)) {
      parsed.state = state;
      name = name.substr(1, name.size() - 1 - state.size());
      break;
    }
  }
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || !AllDigits(name.substr(0, dash))) return std::nullopt;
  const auto slot = SlotId::FromName(name.substr(dash + 1));
  if (!slot) return std::nullopt;
  parsed.id = std::stoull(std::string(name.substr(0, dash)));
  parsed.slot = *slot;
  return parsed;
}

struct Listed {
  EntryName name;
  fs::path folder;
};

bool SharesLive(const Workspace& ws, const Listed& entry);

// What the history folder holds, by entry number.
Result<std::vector<Listed>> ListEntries(const Workspace& ws) {
  PW_ASSIGN(const std::vector<fs::path> names, ws.files->listFolder(HistoryFolder(ws)));
  std::vector<Listed> listed;
  for (const fs::path& name : names) {
    if (const auto parsed = ParseFolderName(name.string())) {
      listed.push_back({*parsed, HistoryFolder(ws) / name});
    }
  }
  std::sort(listed.begin(), listed.end(),
            [](const Listed& a, const Listed& b) { return a.name.id < b.name.id; });
  return listed;
}

// True when both names stand for one file; never where the system gives no
// file numbers.
bool SameFile(FileSystem& files, const fs::path& a, const fs::path& b) {
  const std::optional<FileVersion> x = files.versionOf(a);
  const std::optional<FileVersion> y = files.versionOf(b);
  return x && y && x->number != 0 && x->number == y->number && x->device == y->device;
}

// How much of an entry a reading needs.
enum class EntryDetail {
  Whole,   // its record, what was noted after it, its stored files checked
  Record,  // its record alone: what pruning needs to tell the steps
};

// Reads the entry in `folder` (its record and what was noted after it) and
// checks its stored files: each must be a regular file of its own, of the
// length it was kept at.
HistoryEntry LoadEntry(FileSystem& files, const Listed& listed,
                       EntryDetail detail = EntryDetail::Whole) {
  HistoryEntry entry;
  const auto text = SmallFile(files, listed.folder / std::string(kEntryRecord));
  const auto parsed = text && *text ? ParseEntry(**text) : std::optional<HistoryEntry>();
  if (parsed) entry = *parsed;
  entry.id = listed.name.id;
  entry.slot = listed.name.slot;
  entry.folder = listed.folder;
  entry.name = std::to_string(entry.id);
  if (!parsed) {
    entry.damage = text ? "its record is missing or cut" : text.error();
    return entry;
  }
  if (detail == EntryDetail::Record) return entry;
  if (const auto after = SmallFile(files, listed.folder / std::string(kAfterRecord));
      after && *after) {
    entry.after = ParseAfter(**after);
  }
  for (const std::string& stored : entry.held) {
    const fs::path path = entry.storedPath(stored);
    const auto kind = files.kindOf(path);
    if (!kind) {
      entry.damage = kind.error();
    } else if (*kind == FileKind::None) {
      entry.damage = stored + " is missing";
    } else if (*kind != FileKind::File) {
      entry.damage = stored + " is no regular file of its own";
    } else if (const auto version = files.versionOf(path); version) {
      const auto kept = entry.versions.find(stored);
      if (kept != entry.versions.end() && kept->second.size != version->size) {
        entry.damage = stored + " is cut";
      }
    }
    if (entry.damaged()) break;
  }
  return entry;
}

// The entries of one slot a change must know: the newest, for what it
// shares, and the next free number.
struct Neighbours {
  std::optional<HistoryEntry> newest;
  std::uint64_t next = 1;
  std::size_t ofSlot = 0;
};

Result<Neighbours> NeighboursOf(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const std::vector<Listed> listed, ListEntries(ws));
  Neighbours found;
  for (const Listed& entry : listed) found.next = std::max(found.next, entry.name.id + 1);
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    if (!it->name.state.empty() || !(it->name.slot == slot)) continue;
    ++found.ofSlot;
    if (found.newest) continue;
    HistoryEntry entry = LoadEntry(*ws.files, *it);
    if (!entry.damaged()) found.newest = std::move(entry);
  }
  return found;
}

Error NotRecorded(SlotId slot, std::string_view why) {
  return Fail("the history entry of " + slot.name() +
              " could not be made, so nothing was changed: " + std::string(why));
}

// The entry of each slot of each change this process made, so that a
// change makes one entry of a slot however many files it writes.
using ChangeKey = std::tuple<std::string, int, std::uint64_t>;
std::map<ChangeKey, std::uint64_t>& MadeForChanges() {
  static std::map<ChangeKey, std::uint64_t> made;
  return made;
}

ChangeKey KeyOf(const Workspace& ws, SlotId slot) {
  return {ws.folder.lexically_normal().string(), slot.number(), CurrentChangeNumber()};
}

// Takes the live file by a link for the rename about to replace it: only a
// file with this one name, on a system that numbers its files (so that a
// pending entry still sharing it is found again).
bool TakeByLink(FileSystem& files, const fs::path& live, const std::optional<FileVersion>& version,
                const fs::path& to) {
  if (!version || version->number == 0 || files.namesOf(live) != 1u) return false;
  return static_cast<bool>(files.linkFile(live, to));
}

// Whether the newest entry holds the live file's very bytes: told by the
// versions it recorded, by the bytes only where they cannot tell.
Result<bool> AsNewest(FileSystem& files, const std::optional<HistoryEntry>& newest,
                      const LiveFile& file, const std::optional<FileVersion>& version) {
  if (!newest || !newest->held.contains(file.stored)) return false;
  const fs::path kept = newest->storedPath(file.stored);
  if (KeptUnchanged(*newest, file.stored, version)) return true;
  const auto known = newest->versions.find(file.stored);
  const bool versionsTell = version && known != newest->versions.end() && known->second != *version;
  if (versionsTell) return false;
  return SameBytes(files, file.live, kept);
}

struct Making {
  fs::path folder;
  HistoryEntry entry;
  std::vector<fs::path> linkedLive;
  bool pending = false;
};

// Keeps one live file in the entry being made: a link to the newest
// entry's copy of the same bytes, a link to the file the rename is about
// to replace, or a copy.
Status KeepOne(FileSystem& files, const LiveFile& file, const std::optional<HistoryEntry>& newest,
               const fs::path& replacing, Making& made) {
  const std::optional<FileVersion> version = files.versionOf(file.live);
  const fs::path to = made.folder / file.stored;
  PW_ASSIGN(const bool same, AsNewest(files, newest, file, version));
  bool kept = same && files.linkFile(newest->storedPath(file.stored), to);
  if (!kept && !replacing.empty() && file.live == replacing &&
      TakeByLink(files, file.live, version, to)) {
    made.linkedLive.push_back(to);
    made.pending = true;
    kept = true;
  }
  if (!kept) {
    PW_ASSIGN(const bool copied, CopyKept(files, file.live, to, kKeptMode));
    if (!copied) {  // the slot has no such file
      made.entry.absent.insert(file.stored);
      return Ok();
    }
  }
  made.entry.held.insert(file.stored);
  if (version) made.entry.versions[file.stored] = *version;
  return Ok();
}

Status MakeEntry(const Workspace& ws, Making& made, const std::vector<LiveFile>& live,
                 const std::optional<HistoryEntry>& newest, const fs::path& replacing) {
  FileSystem& files = *ws.files;
  PW_TRY(files.makeFolder(HistoryFolder(ws)));
  PW_TRY(files.makeFolder(made.folder));
  // Opened first, for the moment on the file system's own clock before any
  // live file is looked at.
  PW_ASSIGN(std::unique_ptr<OutputFile> record,
            files.createNew(made.folder / std::string(kEntryRecord), kKeptMode));
  if (const auto moment = files.versionOf(made.folder / std::string(kEntryRecord))) {
    made.entry.taken = moment->modified;
  }
  for (const LiveFile& file : live) PW_TRY(KeepOne(files, file, newest, replacing, made));
  PW_TRY(record->write(EntryText(made.entry)));
  PW_TRY(record->sync());
  PW_TRY(record->close());
  // A file taken by a link was written by the game or a rewrite that may
  // not have flushed it; a copy was flushed as it was made.
  for (const fs::path& linked : made.linkedLive) PW_TRY(files.syncFile(linked));
  return files.syncFolder(made.folder);
}

}  // namespace

fs::path HistoryFolder(const Workspace& ws) { return ws.folder / std::string(kHistoryFolder); }

fs::path HistoryEntry::storedPath(std::string_view stored) const {
  if (!legacy) return folder / std::string(stored);
  for (const KeptFile& file : kKeptFiles) {
    if (file.stored == stored) return folder / fs::path(std::string(file.path));
  }
  return folder / std::string(stored);
}

std::string LocalTimeText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

Result<std::vector<LiveFile>> LiveFilesOf(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const fs::path game, GameFolderOf(ws));
  std::vector<LiveFile> files;
  for (const KeptFile& file : kKeptFiles) {
    Result<fs::path> live = fs::path();
    switch (file.where) {
      case LiveIn::Slot:
        live = ResolveBelow(*ws.files, game, slot.name() + "/" + std::string(file.path));
        break;
      case LiveIn::Game:
        live = MatchInFolder(*ws.files, game, file.path);
        break;
      case LiveIn::Work:
        live = ws.file(file.path);
        break;
    }
    if (!live) return live.takeError();
    files.push_back({std::string(file.stored), std::move(live).value()});
  }
  return files;
}

std::vector<fs::path> KeptPaths(const Workspace& ws, SlotId slot) {
  std::vector<fs::path> paths;
  if (const auto files = LiveFilesOf(ws, slot)) {
    for (const LiveFile& file : *files) paths.push_back(file.live);
    return paths;
  }
  // A file in a folder that cannot be listed is not watched: every read of
  // it says why it cannot be found.
  for (std::string_view own : {kOptionsFile, kAlterEgoFile}) {
    if (const auto path = ws.file(own)) paths.push_back(*path);
  }
  return paths;
}

namespace {

Result<std::vector<HistoryEntry>> ReadEntries(const Workspace& ws, EntryDetail detail) {
  PW_ASSIGN(const std::vector<Listed> listed, ListEntries(ws));
  std::vector<HistoryEntry> entries;
  for (const Listed& entry : listed) {
    if (entry.name.state.empty()) entries.push_back(LoadEntry(*ws.files, entry, detail));
    // A pending entry whose rename came, but not its own, is whole: it
    // takes its number at the next change.
    if (entry.name.state == kPending && !SharesLive(ws, entry)) {
      entries.push_back(LoadEntry(*ws.files, entry, detail));
    }
  }
  return entries;
}

}  // namespace

Result<std::vector<HistoryEntry>> ReadHistory(const Workspace& ws) {
  return ReadEntries(ws, EntryDetail::Whole);
}

Result<std::vector<HistoryEntry>> ReadLegacyBackups(const Workspace& ws) {
  const fs::path folder = ws.folder / "backups";
  PW_ASSIGN(const std::vector<fs::path> names, ws.files->listFolder(folder));
  std::vector<HistoryEntry> backups;
  for (const fs::path& name : names) {
    const std::string text = name.string();
    // "save1-20261222-101500", "-2" on for a second backup of that second.
    if (text.size() < 21 || text[5] != '-' || text[14] != '-') continue;
    const auto slot = SlotId::FromName(text.substr(0, 5));
    if (!slot || !AllDigits(text.substr(6, 8)) || !AllDigits(text.substr(15, 6))) continue;
    PW_ASSIGN(const FileKind kind, ws.files->kindOf(folder / name));
    if (kind != FileKind::Folder) continue;
    HistoryEntry backup;
    backup.legacy = true;
    backup.name = text;
    backup.slot = *slot;
    backup.folder = folder / name;
    backup.time = text.substr(6, 4) + "-" + text.substr(10, 2) + "-" + text.substr(12, 2) + " " +
                  text.substr(15, 2) + ":" + text.substr(17, 2) + ":" + text.substr(19, 2);
    for (const KeptFile& file : kKeptFiles) {
      const fs::path stored = backup.storedPath(file.stored);
      PW_ASSIGN(const FileKind storedKind, ws.files->kindOf(stored));
      if (storedKind == FileKind::None) continue;
      backup.held.insert(std::string(file.stored));
      if (storedKind != FileKind::File && backup.damage.empty()) {
        backup.damage = std::string(file.stored) + " is no regular file of its own";
      }
      if (const auto version = ws.files->versionOf(stored)) {
        backup.versions[std::string(file.stored)] = *version;
      }
    }
    backups.push_back(std::move(backup));
  }
  std::sort(backups.begin(), backups.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
    return a.name.substr(6) != b.name.substr(6) ? a.name.substr(6) > b.name.substr(6)
                                                : a.name < b.name;
  });
  return backups;
}

Result<HistoryEntry> FindEntry(const Workspace& ws, std::string_view name) {
  if (AllDigits(name)) {
    PW_ASSIGN(const std::vector<HistoryEntry> entries, ReadHistory(ws));
    for (const HistoryEntry& entry : entries) {
      if (entry.name == name) return entry;
    }
  } else {
    PW_ASSIGN(const std::vector<HistoryEntry> backups, ReadLegacyBackups(ws));
    for (const HistoryEntry& backup : backups) {
      if (backup.name == name) return backup;
    }
  }
  return Fail("no history entry or backup named \"" + std::string(name) + "\" in " +
              PathBytes(ws.folder));
}

Result<MadeEntry> RecordBefore(const Workspace& ws, SlotId slot, const EntryLabel& label,
                               const fs::path& replacing, const HistoryClock& clock,
                               std::optional<std::uint64_t> protect) {
  const ChangeKey key = KeyOf(ws, slot);
  if (std::get<2>(key) != 0) {
    if (const auto made = MadeForChanges().find(key); made != MadeForChanges().end()) {
      return MadeEntry{made->second, slot, false, false};
    }
  }
  const auto recorded = [&]() -> Result<MadeEntry> {
    PW_TRY(TidyHistory(ws));
    PW_ASSIGN(const std::vector<LiveFile> live, LiveFilesOf(ws, slot));
    PW_ASSIGN(const Neighbours neighbours, NeighboursOf(ws, slot));
    Making made;
    made.entry.id = neighbours.next;
    made.entry.slot = slot;
    made.entry.time = clock();
    made.entry.label = label;
    made.folder = HistoryFolder(ws) / FolderName(made.entry.id, slot, kMaking);
    if (Status done = MakeEntry(ws, made, live, neighbours.newest, replacing); !done) {
      (void)RemoveTree(*ws.files, made.folder);
      return done.takeError();
    }
    const fs::path named =
        HistoryFolder(ws) / FolderName(made.entry.id, slot, made.pending ? kPending : "");
    if (Status renamed = ws.files->replace(made.folder, named); !renamed) {
      (void)RemoveTree(*ws.files, made.folder);
      return renamed.takeError();
    }
    if (Status synced = ws.files->syncFolder(HistoryFolder(ws)); !synced) {
      (void)RemoveTree(*ws.files, named);
      return synced.takeError();
    }
    const bool pruneDue = neighbours.ofSlot + 1 > kHistoryKeptPerSlot;
    if (!made.pending && pruneDue) PruneHistory(ws, slot, protect);
    return MadeEntry{made.entry.id, slot, made.pending, true, made.pending && pruneDue};
  }();
  if (!recorded) return NotRecorded(slot, recorded.error());
  if (std::get<2>(key) != 0) MadeForChanges()[key] = recorded->id;
  return recorded;
}

// The join is not synced: a crash that loses it leaves a pending entry
// that no longer shares the replaced file, which the next run takes in
// (TidyHistory), and the history folder was synced with the pending entry
// in it before the rename it waited for.
void FinishPending(const Workspace& ws, const MadeEntry& made) {
  const fs::path pending = HistoryFolder(ws) / FolderName(made.id, made.slot, kPending);
  if (ws.files->replace(pending, HistoryFolder(ws) / FolderName(made.id, made.slot))) {
    if (made.pruneDue) PruneHistory(ws, made.slot, std::nullopt);
  }
}

void DropPending(const Workspace& ws, const MadeEntry& made) {
  (void)RemoveTree(*ws.files, HistoryFolder(ws) / FolderName(made.id, made.slot, kPending));
  std::erase_if(MadeForChanges(), [&](const auto& entry) { return entry.second == made.id; });
}

void AdoptEntry(const Workspace& ws, SlotId slot, std::uint64_t id) {
  const ChangeKey key = KeyOf(ws, slot);
  if (std::get<2>(key) != 0) MadeForChanges()[key] = id;
}

Result<std::uint64_t> NextEntryNumber(const Workspace& ws) {
  PW_TRY(TidyHistory(ws));
  PW_ASSIGN(const std::vector<Listed> listed, ListEntries(ws));
  std::uint64_t next = 1;
  for (const Listed& entry : listed) next = std::max(next, entry.name.id + 1);
  return next;
}

Status DropEntry(const Workspace& ws, std::uint64_t id, SlotId slot) {
  std::erase_if(MadeForChanges(), [&](const auto& entry) { return entry.second == id; });
  for (std::string_view state : {std::string_view(), kMaking, kPending}) {
    PW_TRY(RemoveTree(*ws.files, HistoryFolder(ws) / FolderName(id, slot, state)));
  }
  return ws.files->syncFolder(HistoryFolder(ws));
}

void NoteAfter(const Workspace& ws, SlotId slot) {
  const auto made = MadeForChanges().find(KeyOf(ws, slot));
  if (made == MadeForChanges().end()) return;
  const auto live = LiveFilesOf(ws, slot);
  const auto listed = ListEntries(ws);
  if (!live || !listed) return;
  std::map<std::string, FileVersion> versions;
  for (const LiveFile& file : *live) {
    if (const auto version = ws.files->versionOf(file.live)) versions[file.stored] = *version;
  }
  for (const Listed& entry : *listed) {
    if (entry.name.id != made->second || entry.name.state == kMaking) continue;
    const fs::path after = entry.folder / std::string(kAfterRecord);
    const fs::path fresh = entry.folder / (std::string(kAfterRecord) + ".new");
    (void)ws.files->remove(fresh);
    auto out = ws.files->createNew(fresh, kKeptMode);
    if (!out) return;
    if (!(*out)->write(AfterText(versions)) || !(*out)->close() ||
        !ws.files->replace(fresh, after)) {
      (void)ws.files->remove(fresh);
    }
  }
}

namespace {

bool SharesLive(const Workspace& ws, const Listed& entry) {
  const auto live = LiveFilesOf(ws, entry.name.slot);
  if (!live) return true;
  for (const LiveFile& file : *live) {
    if (SameFile(*ws.files, file.live, entry.folder / file.stored)) return true;
  }
  return false;
}

}  // namespace

Status TidyHistory(const Workspace& ws) {
  PW_ASSIGN(const std::vector<Listed> listed, ListEntries(ws));
  for (const Listed& entry : listed) {
    if (entry.name.state == kMaking) {
      PW_TRY(RemoveTree(*ws.files, entry.folder));
      continue;
    }
    if (entry.name.state != kPending) continue;
    // A pending entry whose file still shares the live one was left before
    // its rename: the change never came.
    if (SharesLive(ws, entry)) {
      PW_TRY(RemoveTree(*ws.files, entry.folder));
    } else {
      PW_TRY(ws.files->replace(entry.folder,
                               HistoryFolder(ws) / FolderName(entry.name.id, entry.name.slot)));
      PW_TRY(ws.files->syncFolder(HistoryFolder(ws)));
    }
  }
  return Ok();
}

void PruneHistory(const Workspace& ws, SlotId slot, std::optional<std::uint64_t> protect) {
  // The steps are told by the records alone.
  const auto all = ReadEntries(ws, EntryDetail::Record);
  if (!all) return;
  std::vector<const HistoryEntry*> ofSlot;
  for (const HistoryEntry& entry : *all) {
    if (entry.slot == slot) ofSlot.push_back(&entry);
  }
  if (ofSlot.size() <= kHistoryKeptPerSlot) return;
  std::set<std::uint64_t> keep;
  for (std::size_t i = ofSlot.size() - kHistoryKeptPerSlot; i < ofSlot.size(); ++i) {
    keep.insert(ofSlot[i]->id);
  }
  const UndoRedo steps = StepsOf(*all, slot);
  const std::size_t undoFrom =
      steps.undo.size() > kHistoryKeptPerSlot ? steps.undo.size() - kHistoryKeptPerSlot : 0;
  keep.insert(steps.undo.begin() + static_cast<std::ptrdiff_t>(undoFrom), steps.undo.end());
  keep.insert(steps.redo.begin(), steps.redo.end());
  if (protect) keep.insert(*protect);
  for (const HistoryEntry* entry : ofSlot) {
    if (!keep.contains(entry->id)) (void)RemoveTree(*ws.files, entry->folder);
  }
}

Result<bool> CopyKept(FileSystem& files, const fs::path& from, const fs::path& to,
                      const FileMode& mode) {
  PW_ASSIGN(std::unique_ptr<InputFile> in, files.openForReading(from));
  if (!in) return false;
  PW_ASSIGN(std::unique_ptr<OutputFile> out, files.createNew(to, mode));
  PW_TRY(CopyRest(*in, *out));
  PW_TRY(out->sync());
  PW_TRY(out->close());
  return true;
}

Result<bool> SameBytes(FileSystem& files, const fs::path& a, const fs::path& b) {
  PW_ASSIGN(std::unique_ptr<InputFile> left, files.openForReading(a));
  PW_ASSIGN(std::unique_ptr<InputFile> right, files.openUnlinked(b));
  if (!left || !right) return !left && !right;
  std::string x(kChunk, '\0');
  std::string y(kChunk, '\0');
  const auto fill = [](InputFile& in, std::string& buffer) -> Result<std::size_t> {
    std::size_t got = 0;
    while (got < buffer.size()) {
      PW_ASSIGN(const std::size_t n, in.read(buffer.data() + got, buffer.size() - got));
      if (n == 0) break;
      got += n;
    }
    return got;
  };
  for (;;) {
    PW_ASSIGN(const std::size_t n, fill(*left, x));
    PW_ASSIGN(const std::size_t m, fill(*right, y));
    if (n != m || x.compare(0, n, y, 0, m) != 0) return false;
    if (n == 0) return true;
  }
}

Status RemoveTree(FileSystem& files, const fs::path& folder) {
  PW_ASSIGN(const FileKind kind, files.kindOf(folder));
  if (kind == FileKind::None) return Ok();
  if (kind != FileKind::Folder) return files.remove(folder);
  PW_ASSIGN(const std::vector<fs::path> names, files.listFolder(folder));
  for (const fs::path& name : names) PW_TRY(RemoveTree(files, folder / name));
  return files.removeFolder(folder);
}

}  // namespace pwedit
