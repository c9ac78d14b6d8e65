#include "gamedata/backups.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <memory>
#include <system_error>

#include "gamedata/alterego_file.h"
#include "gamedata/backup_record.h"
#include "gamedata/read_file.h"
#include "gamedata/safe_rewrite.h"

namespace pwedit {

namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr fs::perms kBackupPerms = fs::perms::owner_read | fs::perms::owner_write;

// A file of a backup: where it lies in the backup folder, where it lives,
// and what is known of the live file.
struct Entry {
  std::string stored;
  fs::path live;
  std::optional<FileVersion> version;  // looked at before anything of it is kept
  std::optional<bool> asNewest;        // whether the newest backup holds its very bytes
};

// Where the slot file `relative` lives.
Result<fs::path> LiveSlotFile(const Workspace& ws, const fs::path& game, SlotId slot,
                              std::string_view relative) {
  return ResolveBelow(*ws.files, game, slot.name() + "/" + std::string(relative));
}

Result<std::vector<Entry>> EntriesOf(const Workspace& ws, const fs::path& game, SlotId slot) {
  std::vector<Entry> entries;
  for (const BackedUpFile& file : kSlotFiles) {
    PW_ASSIGN(fs::path live, LiveSlotFile(ws, game, slot, file.path));
    entries.push_back({std::string(file.path), std::move(live), std::nullopt, std::nullopt});
  }
  PW_ASSIGN(fs::path titles, MatchInFolder(*ws.files, game, kSlotTitlesFile));
  entries.push_back({std::string(kSlotTitlesFile), std::move(titles), std::nullopt, std::nullopt});
  for (std::string_view own : {kOptionsFile, kAlterEgoFile}) {
    PW_ASSIGN(fs::path live, ws.file(own));
    entries.push_back({std::string(own), std::move(live), std::nullopt, std::nullopt});
  }
  return entries;
}

Result<fs::path> GameFolder(const Workspace& ws) {
  PW_ASSIGN(const std::string gamePath, ReadGamePath(ws));
  return ResolvePath(*ws.files, gamePath, ws.folder);
}

fs::path BackupsFolder(const Workspace& ws) { return ws.folder / std::string(kBackupsFolder); }

// Reads until `size` bytes or the end: a read may give fewer than asked.
Result<std::size_t> ReadUpTo(InputFile& in, char* buffer, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    PW_ASSIGN(const std::size_t n, in.read(buffer + got, size - got));
    if (n == 0) break;
    got += n;
  }
  return got;
}

// True when both files hold the same bytes, or neither is there.
Result<bool> SameContent(FileSystem& files, const fs::path& a, const fs::path& b) {
  PW_ASSIGN(std::unique_ptr<InputFile> left, files.openForReading(a));
  PW_ASSIGN(std::unique_ptr<InputFile> right, files.openForReading(b));
  if (!left || !right) return !left && !right;
  std::string x(kChunk, '\0');
  std::string y(kChunk, '\0');
  for (;;) {
    PW_ASSIGN(const std::size_t n, ReadUpTo(*left, x.data(), x.size()));
    PW_ASSIGN(const std::size_t m, ReadUpTo(*right, y.data(), y.size()));
    if (n != m || x.compare(0, n, y, 0, m) != 0) return false;
    if (n == 0) return true;
  }
}

// Hands the bytes of `from` to `take` a chunk at a time; false when no file
// stands there.
Result<bool> StreamBytes(FileSystem& files, const fs::path& from,
                         const std::function<Status(std::string_view)>& take) {
  PW_ASSIGN(std::unique_ptr<InputFile> in, files.openForReading(from));
  if (!in) return false;
  std::string chunk(kChunk, '\0');
  for (;;) {
    PW_ASSIGN(const std::size_t n, in->read(chunk.data(), chunk.size()));
    if (n == 0) return true;
    PW_TRY(take(std::string_view(chunk.data(), n)));
  }
}

// Copies `from`, when it is there, to the new file `to`.
Status CopyInto(FileSystem& files, const fs::path& from, const fs::path& to) {
  PW_ASSIGN(std::unique_ptr<InputFile> in, files.openForReading(from));
  if (!in) return Ok();
  PW_ASSIGN(std::unique_ptr<OutputFile> out, files.createNew(to, kBackupPerms));
  std::string chunk(kChunk, '\0');
  for (;;) {
    PW_ASSIGN(const std::size_t n, in->read(chunk.data(), chunk.size()));
    if (n == 0) break;
    PW_TRY(out->write(std::string_view(chunk.data(), n)));
  }
  PW_TRY(out->sync());
  return out->close();
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The parts of a backup's name: "save1-20261222-101500" and "-2" after it
// for the second backup of that second.
struct NameParts {
  SlotId slot;
  std::string stamp;  // "20261222-101500"
  int sequence = 1;
};

std::optional<NameParts> ParseName(std::string_view name) {
  if (name.size() < 21 || name[5] != '-' || name[14] != '-') return std::nullopt;
  const auto slot = SlotId::FromName(name.substr(0, 5));
  if (!slot || !AllDigits(name.substr(6, 8)) || !AllDigits(name.substr(15, 6))) return std::nullopt;
  NameParts parts{*slot, std::string(name.substr(6, 15))};
  if (name.size() == 21) return parts;
  const std::string_view rest = name.substr(21);
  if (rest.size() < 2 || rest.size() > 4 || rest[0] != '-' || !AllDigits(rest.substr(1))) {
    return std::nullopt;
  }
  parts.sequence = std::stoi(std::string(rest.substr(1)));
  return parts;
}

std::string ShownTime(std::string_view stamp) {
  return std::string(stamp.substr(0, 4)) + "-" + std::string(stamp.substr(4, 2)) + "-" +
         std::string(stamp.substr(6, 2)) + " " + std::string(stamp.substr(9, 2)) + ":" +
         std::string(stamp.substr(11, 2)) + ":" + std::string(stamp.substr(13, 2));
}

std::string Stamp(const BackupTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::uintmax_t FolderSize(const fs::path& folder) {
  std::uintmax_t size = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().filename() != kBackupRecord) {
      size += it->file_size(ec);
    }
  }
  return size;
}

// The backups of every slot, newest first, each with the bytes of its files
// when `sized`.
Result<std::vector<Backup>> FindBackups(const Workspace& ws, bool sized) {
  const fs::path folder = BackupsFolder(ws);
  std::vector<std::pair<NameParts, Backup>> found;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::vector<Backup>();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const auto parts = ParseName(name);
    if (!parts || !it->is_directory(ec)) continue;
    found.push_back({*parts, Backup{name, parts->slot, ShownTime(parts->stamp),
                                    sized ? FolderSize(it->path()) : 0}});
  }
  if (ec) return Fail(folder.string() + ": " + ec.message());
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first.stamp != b.first.stamp) return a.first.stamp > b.first.stamp;
    if (a.first.sequence != b.first.sequence) return a.first.sequence > b.first.sequence;
    return a.first.slot.number() < b.first.slot.number();
  });
  std::vector<Backup> backups;
  for (auto& [parts, backup] : found) backups.push_back(std::move(backup));
  return backups;
}

// The backups of `slot`, newest first.
Result<std::vector<Backup>> BackupsOf(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(std::vector<Backup> all, FindBackups(ws, false));
  std::erase_if(all, [&](const Backup& backup) { return !(backup.slot == slot); });
  return all;
}

Error NotBackedUp(SlotId slot, std::string_view why) {
  return Fail("the backup of " + slot.name() +
              " could not be made, so nothing was changed: " + std::string(why));
}

// Drops the oldest backups of `slot` beyond the number kept.
void Prune(const Workspace& ws, SlotId slot) {
  auto kept = BackupsOf(ws, slot);
  if (!kept) return;
  for (std::size_t i = kBackupsKeptPerSlot; i < kept->size(); ++i) {
    std::error_code ec;
    fs::remove_all(BackupsFolder(ws) / (*kept)[i].name, ec);
  }
}

// Files of different sizes never hold the same bytes: a slot changed since
// a backup is told apart from it without reading a byte of either. A size
// that cannot be read proves nothing, and the bytes are compared.
bool SizesDiffer(const fs::path& a, const fs::path& b) {
  std::error_code ea;
  std::error_code eb;
  const std::uintmax_t sizeA = fs::file_size(a, ea);
  const std::uintmax_t sizeB = fs::file_size(b, eb);
  return !ea && !eb && sizeA != sizeB;
}

// True when the backup's file `stored` is there at its length: a record
// says what was stored, not what is left of it.
bool StoredWhole(const fs::path& stored, std::uintmax_t size) {
  std::error_code ec;
  return fs::file_size(stored, ec) == size && !ec;
}

// True when both names stand for one file, as a link makes them; never
// where the system gives no file numbers.
bool SameFile(FileSystem& files, const fs::path& a, const fs::path& b) {
  const std::optional<FileVersion> x = files.versionOf(a);
  const std::optional<FileVersion> y = files.versionOf(b);
  return x && y && x->number != 0 && x->number == y->number && x->device == y->device;
}

// Gives the backup's file `stored` a copy of its own of the live file it
// shares: a temporary beside it, flushed, renamed over it.
Status OwnCopy(FileSystem& files, const fs::path& live, const fs::path& stored) {
  const fs::path copy = stored.parent_path() / ("." + stored.filename().string() + ".copy");
  PW_TRY(files.remove(copy));
  if (Status copied = CopyInto(files, live, copy); !copied) {
    (void)files.remove(copy);
    return copied;
  }
  return files.replace(copy, stored);
}

// A backup takes the file a rename replaces by a link just before the
// rename, which then leaves the file to the backup alone. Where the rename
// failed, or never came (a crash between), the backup still shares the live
// file, which the game writes in place: it gets a copy of its own, or is
// dropped when that cannot be made.
// Gives the number of backups dropped.
int KeepApart(const Workspace& ws, const std::vector<Entry>& entries,
              const std::vector<Backup>& backups) {
  int dropped = 0;
  for (const Backup& backup : backups) {
    const fs::path folder = BackupsFolder(ws) / backup.name;
    for (const Entry& entry : entries) {
      const fs::path stored = folder / fs::path(entry.stored);
      if (!SameFile(*ws.files, entry.live, stored)) continue;
      if (!OwnCopy(*ws.files, entry.live, stored)) {
        std::error_code ec;
        fs::remove_all(folder, ec);
        ++dropped;
        break;
      }
    }
  }
  return dropped;
}

// True when the live files hold the very bytes of the backup in `folder`.
// A file the newest backup holds unchanged is the same in `folder` when it
// is one file with the newest's; every other is compared byte for byte.
Result<bool> SameAsBackup(const Workspace& ws, std::vector<Entry>& entries, const fs::path& folder,
                          const fs::path& newest) {
  for (const Entry& entry : entries) {
    if (SizesDiffer(entry.live, folder / entry.stored)) return false;
  }
  const bool isNewest = folder == newest;
  for (Entry& entry : entries) {
    const fs::path stored = folder / entry.stored;
    if (entry.asNewest.value_or(false) &&
        (isNewest || SameFile(*ws.files, stored, newest / entry.stored))) {
      continue;
    }
    PW_ASSIGN(const bool same, SameContent(*ws.files, entry.live, stored));
    if (isNewest) entry.asNewest = same;
    if (!same) return false;
  }
  return true;
}

Result<bool> HoldsSlotFiles(const Workspace& ws, const std::vector<Entry>& entries) {
  for (std::size_t i = 0; i < kSlotFiles.size(); ++i) {
    PW_ASSIGN(const auto in, ws.files->openForReading(entries[i].live));
    if (in) return true;
  }
  return false;
}

std::string FreeName(const fs::path& backups, SlotId slot, const BackupTime& now) {
  const std::string base = slot.name() + "-" + Stamp(now);
  std::string name = base;
  std::error_code ec;
  for (int n = 2; fs::exists(backups / name, ec); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// A backup being made: a folder that takes the backup's name only once it
// is complete, so that a half-made backup is never listed, and its record,
// opened first to take the moment on the file system's clock before any
// live file is looked at.
struct Making {
  std::string name;
  fs::path folder;  // the backup's, once complete
  fs::path making;
  std::unique_ptr<OutputFile> recordFile;
  BackupRecord record;
  std::vector<std::string> linkedLive;  // stored names of files taken by a link to the live one

  void drop() {
    recordFile.reset();
    std::error_code ec;
    fs::remove_all(making, ec);
  }
};

Result<Making> StartBackup(const Workspace& ws, SlotId slot, const BackupTime& now) {
  const fs::path backups = BackupsFolder(ws);
  std::error_code ec;
  if (!fs::create_directories(backups, ec) && ec) {
    return Fail(backups.string() + ": " + ec.message());
  }
  Making made;
  made.name = FreeName(backups, slot, now);
  made.folder = backups / made.name;
  made.making = backups / ("." + made.name + ".making");
  fs::remove_all(made.making, ec);
  if (!fs::create_directories(made.making, ec) && ec) {
    return Fail(made.making.string() + ": " + ec.message());
  }
  const fs::path record = made.making / std::string(kBackupRecord);
  auto created = ws.files->createNew(record, kBackupPerms);
  if (!created) {
    made.drop();
    return created.takeError();
  }
  made.recordFile = std::move(created).value();
  // Without the moment nothing recorded could be trusted, and no record is kept.
  if (const std::optional<FileVersion> moment = ws.files->versionOf(record)) {
    made.record.taken = moment->modified;
  } else {
    made.recordFile.reset();
  }
  return made;
}

// Takes the live file by a link, for a rename to replace it next. Only a
// file with this one name, on a system that numbers its files (so that a
// backup still sharing it is found again), and flushed to the device, as a
// copy would be.
bool TakeByLink(FileSystem& files, const Entry& entry, const fs::path& to) {
  if (!entry.version || entry.version->number == 0 || files.namesOf(entry.live) != 1u) {
    return false;
  }
  return static_cast<bool>(files.linkFile(entry.live, to));
}

// Puts the live file of `entry` into the backup at `to`, the cheapest way
// that keeps its bytes: a link to the newest backup's copy of the same
// bytes, a link to the file a rename is about to replace, or a copy.
Status KeepFile(FileSystem& files, Entry& entry, const fs::path& to,
                const std::optional<fs::path>& newest, bool replaced, Making& made) {
  const std::optional<fs::path> kept =
      newest ? std::optional<fs::path>(*newest / entry.stored) : std::nullopt;
  if (kept && entry.asNewest.value_or(false) && files.linkFile(*kept, to)) return Ok();
  if (replaced && TakeByLink(files, entry, to)) {
    made.linkedLive.push_back(entry.stored);
    return Ok();
  }
  if (kept && !entry.asNewest && !SizesDiffer(entry.live, *kept)) {
    PW_ASSIGN(const bool same, SameContent(files, entry.live, *kept));
    if (same && files.linkFile(*kept, to)) return Ok();
  }
  return CopyInto(files, entry.live, to);
}

// Flushes what the backup holds by names alone: the live files it took by
// a link (a game may have written them without a flush), and the name the
// backup took last, that of its folder. A journaling file system (ext4,
// XFS, btrfs, NTFS, APFS) keeps the links and folders made before that name
// in the order they were made, and so before the change the backup guards.
Status Flush(FileSystem& files, const Making& made) {
  for (const std::string& stored : made.linkedLive) PW_TRY(files.syncFile(made.folder / stored));
  return files.syncFolder(made.folder.parent_path());
}

Status MakeBackup(const Workspace& ws, std::vector<Entry>& entries, Making& made,
                  const std::optional<fs::path>& newest,
                  const std::optional<FileVersion>& replacing) {
  const auto fail = [&](const std::string& why) -> Status {
    made.drop();
    return Fail(why);
  };
  for (Entry& entry : entries) {
    const fs::path to = made.making / fs::path(entry.stored);
    std::error_code ec;
    if (!fs::create_directories(to.parent_path(), ec) && ec) {
      return fail(to.parent_path().string() + ": " + ec.message());
    }
    const bool replaced = replacing && entry.version == replacing;
    if (Status kept = KeepFile(*ws.files, entry, to, newest, replaced, made); !kept) {
      return fail(kept.error());
    }
    if (entry.version) made.record.files[entry.stored] = *entry.version;
  }
  // The record only spares work: one that cannot be written leaves the next
  // backup to compare bytes.
  if (!made.recordFile || !made.recordFile->write(RecordText(made.record)) ||
      !made.recordFile->close()) {
    made.recordFile.reset();
    (void)ws.files->remove(made.making / std::string(kBackupRecord));
  }
  made.recordFile.reset();
  std::error_code ec;
  fs::rename(made.making, made.folder, ec);
  if (ec) return fail(made.folder.string() + ": " + ec.message());
  if (Status flushed = Flush(*ws.files, made); !flushed) {
    fs::remove_all(made.folder, ec);
    return flushed;
  }
  return Ok();
}

Result<std::optional<std::string>> BackUpNow(const Workspace& ws, SlotId slot,
                                             const BackupTime& now, const fs::path& replacing) {
  PW_ASSIGN(const fs::path game, GameFolder(ws));
  PW_ASSIGN(std::vector<Entry> entries, EntriesOf(ws, game, slot));
  PW_ASSIGN(const bool holdsFiles, HoldsSlotFiles(ws, entries));
  if (!holdsFiles) return std::optional<std::string>();
  const fs::path backups = BackupsFolder(ws);
  PW_ASSIGN(std::vector<Backup> earlier, BackupsOf(ws, slot));
  if (KeepApart(ws, entries, earlier) > 0) {
    PW_ASSIGN(earlier, BackupsOf(ws, slot));
  }
  // Started before the live files are looked at, for the moment it takes;
  // a backup kept already needs none made.
  Result<Making> made = StartBackup(ws, slot, now);
  for (Entry& entry : entries) entry.version = ws.files->versionOf(entry.live);
  std::optional<fs::path> newest;
  if (!earlier.empty()) {
    newest = backups / earlier.front().name;
    if (const auto record = ReadBackupRecord(*ws.files, *newest)) {
      for (Entry& entry : entries) {
        if (record->unchanged(entry.stored, entry.version) &&
            StoredWhole(*newest / entry.stored, entry.version->size)) {
          entry.asNewest = true;
        }
      }
    }
  }
  for (const Backup& backup : earlier) {
    Result<bool> same = SameAsBackup(ws, entries, backups / backup.name, *newest);
    if (!same || *same) {
      if (made) made->drop();
      if (!same) return same.takeError();
      return std::optional<std::string>();
    }
  }
  if (!made) return made.takeError();
  const std::optional<FileVersion> replaced =
      replacing.empty() ? std::nullopt : ws.files->versionOf(replacing);
  PW_TRY(MakeBackup(ws, entries, *made, newest, replaced));
  Prune(ws, slot);
  return std::optional<std::string>(made->name);
}

// Writes the bytes of `stored` over `live` through the safe rewrite.
Status PutBack(const Workspace& ws, const fs::path& stored, const fs::path& live,
               std::string_view temporary) {
  std::error_code ec;
  fs::create_directories(live.parent_path(), ec);
  return WriteWholeFile(*ws.files, live, temporary, [&](LineWriter& out) -> Status {
    PW_ASSIGN(const bool found, StreamBytes(*ws.files, stored, [&](std::string_view bytes) {
                out.bytes(bytes);
                return Ok();
              }));
    if (!found) return Fail(stored.string() + ": file not found");
    return Ok();
  });
}

// Line `slot` of the titles in `stored`, when the file holds it.
Result<std::optional<std::string>> StoredTitle(FileSystem& files, const fs::path& stored,
                                               SlotId slot) {
  std::optional<std::string> title;
  PW_TRY(ReadFile(
      files, stored,
      [&](LineReader& lines) -> Status {
        std::string line;
        for (int n = 1; n <= slot.number() && lines.next(line); ++n) {
          if (n == slot.number()) title = line;
        }
        return Ok();
      },
      WhenMissing::Skip));
  return title;
}

// Gives line `slot` of saveslots.pw1 the title the backup holds; the other
// slots' titles stay.
Status PutBackTitle(const Workspace& ws, const fs::path& stored, const fs::path& live,
                    SlotId slot) {
  PW_ASSIGN(const std::optional<std::string> title, StoredTitle(*ws.files, stored, slot));
  if (!title) return Ok();
  PW_ASSIGN(const std::optional<std::string> current, StoredTitle(*ws.files, live, slot));
  if (current == title) return Ok();
  return SafeRewrite(
      *ws.files, live, "saveslots.tmp",
      [&](LineReader& in, LineWriter& out) {
        std::string line;
        int n = 0;
        while (in.next(line)) out.copy(++n == slot.number() ? *title : line);
        for (++n; n <= slot.number(); ++n) out.copy(n == slot.number() ? *title : kEmptySlotTitle);
        return Ok();
      },
      WhenMissing::ReadAsEmpty);
}

}  // namespace

std::vector<fs::path> BackedUpPaths(const Workspace& ws, SlotId slot) {
  std::vector<fs::path> paths;
  const auto game = GameFolder(ws);
  if (const auto entries = game ? EntriesOf(ws, *game, slot) : game.takeError()) {
    for (const Entry& entry : *entries) paths.push_back(entry.live);
    return paths;
  }
  // A file in a folder that cannot be listed is not watched: every read of
  // it says why it cannot be found.
  for (std::string_view own : {kOptionsFile, kAlterEgoFile}) {
    if (const auto path = ws.file(own)) paths.push_back(*path);
  }
  return paths;
}

BackupTime LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

Result<std::vector<Backup>> ListBackups(const Workspace& ws) { return FindBackups(ws, true); }

Result<std::optional<std::string>> BackUpSlot(const Workspace& ws, SlotId slot, BackupTime now,
                                              const fs::path& replacing) {
  auto made = BackUpNow(ws, slot, now, replacing);
  if (!made) return NotBackedUp(slot, made.error());
  return made;
}

void KeepBackupsApart(const Workspace& ws, SlotId slot) {
  const auto game = GameFolder(ws);
  const auto entries = game ? EntriesOf(ws, *game, slot) : game.takeError();
  const auto backups = BackupsOf(ws, slot);
  if (!entries || !backups) return;
  KeepApart(ws, *entries, *backups);
}

Status RestoreBackup(const Workspace& ws, std::string_view name, BackupTime now) {
  PW_ASSIGN(const std::vector<Backup> backups, ListBackups(ws));
  const auto backup =
      std::find_if(backups.begin(), backups.end(), [&](const Backup& b) { return b.name == name; });
  if (backup == backups.end()) {
    return Fail("no backup named \"" + std::string(name) + "\" in " + BackupsFolder(ws).string());
  }
  const SlotId slot = backup->slot;
  PW_ASSIGN(const fs::path game, GameFolder(ws));
  PW_TRY(BackUpSlot(ws, slot, now));
  const fs::path folder = BackupsFolder(ws) / backup->name;
  for (const BackedUpFile& file : kSlotFiles) {
    const fs::path stored = folder / fs::path(std::string(file.path));
    std::error_code ec;
    if (!fs::is_regular_file(stored, ec)) continue;
    PW_ASSIGN(const fs::path live, LiveSlotFile(ws, game, slot, file.path));
    PW_ASSIGN(const bool same, SameContent(*ws.files, stored, live));
    if (!same) PW_TRY(PutBack(ws, stored, live, file.temporary));
  }
  PW_ASSIGN(const fs::path titles, MatchInFolder(*ws.files, game, kSlotTitlesFile));
  return PutBackTitle(ws, folder / std::string(kSlotTitlesFile), titles, slot);
}

}  // namespace pwedit
