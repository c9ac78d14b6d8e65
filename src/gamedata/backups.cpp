#include "gamedata/backups.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <memory>
#include <system_error>

#include "gamedata/alterego_file.h"
#include "gamedata/read_file.h"
#include "gamedata/safe_rewrite.h"

namespace pwedit {

namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr fs::perms kBackupPerms = fs::perms::owner_read | fs::perms::owner_write;

// A file of a backup: where it lies in the backup folder, and where it lives.
struct Entry {
  std::string stored;
  fs::path live;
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
    entries.push_back({std::string(file.path), std::move(live)});
  }
  PW_ASSIGN(fs::path titles, MatchInFolder(*ws.files, game, kSlotTitlesFile));
  entries.push_back({std::string(kSlotTitlesFile), std::move(titles)});
  for (std::string_view own : {kOptionsFile, kAlterEgoFile}) {
    PW_ASSIGN(fs::path live, ws.file(own));
    entries.push_back({std::string(own), std::move(live)});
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
    if (it->is_regular_file(ec)) size += it->file_size(ec);
  }
  return size;
}

// The backups of `slot`, newest first.
Result<std::vector<Backup>> BackupsOf(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(std::vector<Backup> all, ListBackups(ws));
  std::erase_if(all, [&](const Backup& backup) { return !(backup.slot == slot); });
  return all;
}

Error NotBackedUp(SlotId slot, std::string_view why) {
  return Fail("the backup of " + slot.name() +
              " could not be made, so nothing was changed: " + std::string(why));
}

// Copies every entry into a folder that takes the backup's name only once
// it is complete, so that a half-made backup is never listed.
Status MakeBackup(const Workspace& ws, const std::vector<Entry>& entries, const fs::path& folder) {
  const fs::path making = folder.parent_path() / ("." + folder.filename().string() + ".making");
  std::error_code ec;
  fs::remove_all(making, ec);
  const auto fail = [&](const std::string& why) -> Status {
    std::error_code ignored;
    fs::remove_all(making, ignored);
    return Fail(why);
  };
  for (const Entry& entry : entries) {
    const fs::path to = making / fs::path(entry.stored);
    if (!fs::create_directories(to.parent_path(), ec) && ec) {
      return fail(to.parent_path().string() + ": " + ec.message());
    }
    if (Status copied = CopyInto(*ws.files, entry.live, to); !copied) {
      return fail(copied.error());
    }
  }
  fs::rename(making, folder, ec);
  if (ec) return fail(folder.string() + ": " + ec.message());
  return Ok();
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

Result<bool> SameAsBackup(const Workspace& ws, const std::vector<Entry>& entries,
                          const Backup& backup) {
  const fs::path folder = BackupsFolder(ws) / backup.name;
  for (const Entry& entry : entries) {
    if (SizesDiffer(entry.live, folder / entry.stored)) return false;
  }
  for (const Entry& entry : entries) {
    PW_ASSIGN(const bool same, SameContent(*ws.files, entry.live, folder / entry.stored));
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

Result<std::optional<std::string>> BackUpNow(const Workspace& ws, SlotId slot,
                                             const BackupTime& now) {
  PW_ASSIGN(const fs::path game, GameFolder(ws));
  PW_ASSIGN(const std::vector<Entry> entries, EntriesOf(ws, game, slot));
  PW_ASSIGN(const bool holdsFiles, HoldsSlotFiles(ws, entries));
  if (!holdsFiles) return std::optional<std::string>();
  PW_ASSIGN(const std::vector<Backup> earlier, BackupsOf(ws, slot));
  for (const Backup& backup : earlier) {
    PW_ASSIGN(const bool same, SameAsBackup(ws, entries, backup));
    if (same) return std::optional<std::string>();
  }
  const fs::path backups = BackupsFolder(ws);
  std::error_code ec;
  if (!fs::create_directories(backups, ec) && ec)
    return Fail(backups.string() + ": " + ec.message());
  const std::string name = FreeName(backups, slot, now);
  PW_TRY(MakeBackup(ws, entries, backups / name));
  Prune(ws, slot);
  return std::optional<std::string>(name);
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

Result<std::vector<Backup>> ListBackups(const Workspace& ws) {
  const fs::path folder = BackupsFolder(ws);
  std::vector<std::pair<NameParts, Backup>> found;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::vector<Backup>();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const auto parts = ParseName(name);
    if (!parts || !it->is_directory(ec)) continue;
    found.push_back(
        {*parts, Backup{name, parts->slot, ShownTime(parts->stamp), FolderSize(it->path())}});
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

Result<std::optional<std::string>> BackUpSlot(const Workspace& ws, SlotId slot, BackupTime now) {
  auto made = BackUpNow(ws, slot, now);
  if (!made) return NotBackedUp(slot, made.error());
  return made;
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
