/*
 * Passes file operations on to the inner file system and adds work to one of them, the rename in
 * replace. There backUpBefore finds the slots that the target touches and backs up those whose
 * folders are not yet in backedUp_, and only then does the rename run. A failed rename takes the
 * new entries out of backedUp_ again, while a successful one raises changes_.
 */
#include "gamedata/backup_guard.h"

#include <system_error>
#include <vector>

#include "gamedata/game_folder.h"

namespace pwedit {

namespace {

// The target may not exist yet, so weakly_canonical resolves the part of the path that does and
// normalizes the rest; on an error the path is only tidied as text.
fs::path Canonical(const fs::path& path) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(path, ec);
  return ec ? path.lexically_normal() : canonical;
}

// True when `path` is `folder` or lies below it, letter case aside.
bool Below(const fs::path& path, const fs::path& folder) {
  auto part = path.begin();
  for (const fs::path& name : folder) {
    // A folder path that ends in a separator yields an empty last name, which would match nothing.
    // Comparing whole names keeps "/g/a10/x" from counting as below "/g/a1", which a comparison of
    // text prefixes would allow.
    if (name.empty()) continue;
    if (part == path.end() || !SameNameIgnoringCase(part->string(), name.string())) return false;
    ++part;
  }
  return true;
}

}  // namespace

BackupGuard::BackupGuard(fs::path workFolder, FileSystem& inner, BackupClock clock)
    : work_(std::move(workFolder)), inner_(inner), clock_(std::move(clock)) {}

Result<std::unique_ptr<InputFile>> BackupGuard::openForReading(const fs::path& path) {
  return inner_.openForReading(path);
}

Result<bool> BackupGuard::isReadOnly(const fs::path& path) { return inner_.isReadOnly(path); }

Result<std::optional<FileMode>> BackupGuard::modeOf(const fs::path& path) {
  return inner_.modeOf(path);
}

Result<std::unique_ptr<OutputFile>> BackupGuard::createNew(const fs::path& path,
                                                           const FileMode& mode) {
  return inner_.createNew(path, mode);
}

Status BackupGuard::remove(const fs::path& path) { return inner_.remove(path); }

Status BackupGuard::replace(const fs::path& from, const fs::path& to) {
  // This has to precede the rename, which removes the old contents from their place; an error here
  // returns before the file is touched.
  PW_ASSIGN(const auto made, backUpBefore(to));
  if (Status replaced = inner_.replace(from, to); !replaced) {
    // A backup just made may share the file that stays in place: it gets a
    // copy of its own, or is dropped, and the next change backs up again.
    for (const auto& [slot, folder] : made) {
      KeepBackupsApart(Workspace{work_, &inner_}, slot);
      backedUp_.erase(folder);
    }
    return replaced;
  }
  ++changes_;
  return Ok();
}

Status BackupGuard::syncFolder(const fs::path& folder) { return inner_.syncFolder(folder); }

Result<std::vector<fs::path>> BackupGuard::listFolder(const fs::path& folder) {
  return inner_.listFolder(folder);
}

std::optional<FileVersion> BackupGuard::versionOf(const fs::path& path) {
  return inner_.versionOf(path);
}

Status BackupGuard::linkFile(const fs::path& existing, const fs::path& link) {
  return inner_.linkFile(existing, link);
}

std::optional<std::uint64_t> BackupGuard::namesOf(const fs::path& path) {
  return inner_.namesOf(path);
}

Status BackupGuard::syncFile(const fs::path& path) { return inner_.syncFile(path); }

Result<std::vector<std::pair<SlotId, std::string>>> BackupGuard::backUpBefore(
    const fs::path& target) {
  // The backup works on the inner file system, so its own writes do not come back through replace
  // and start another backup.
  const Workspace ws{work_, &inner_};
  // Without a game folder no slot can be changed: the write is one of the
  // editor's own files.
  std::vector<std::pair<SlotId, std::string>> made;
  const auto gamePath = ReadGamePath(ws);
  if (!gamePath) return made;
  PW_ASSIGN(const fs::path gameFolder, ResolvePath(inner_, *gamePath, work_));
  const fs::path game = Canonical(gameFolder);
  const fs::path file = Canonical(target);
  const bool titles =
      file.parent_path() == game && SameNameIgnoringCase(file.filename().string(), kSlotTitlesFile);
  for (int number = 1; number <= 4; ++number) {
    const SlotId slot = *SlotId::FromNumber(number);
    PW_ASSIGN(const fs::path slotFolder, ResolveBelow(inner_, game, slot.name()));
    const fs::path folder = Canonical(slotFolder);
    // A first change to the titles file passes this test for all four slots; a later change inside
    // slot 2 then finds its folder in backedUp_ and makes no second backup.
    if (!titles && !Below(file, folder)) continue;
    if (backedUp_.contains(folder.string())) continue;
    PW_TRY(BackUpSlot(ws, slot, clock_(), target));
    // The folder is entered only after its backup has succeeded, so a failed one is tried again at
    // the next change.
    backedUp_.insert(folder.string());
    made.emplace_back(slot, folder.string());
  }
  return made;
}

}  // namespace pwedit
