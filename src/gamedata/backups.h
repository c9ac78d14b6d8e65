#pragma once
// Backups of a save slot, kept in backups/ in the working folder: one
// folder per backup, named by the slot and the time it was made (such as
// save1-20261222-101500), holding byte for byte every file of the slot that
// the editor can write, saveslots.pw1, options.dat and alterego.dat.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/game_folder.h"
#include "gamedata/paths.h"
#include "gamedata/result.h"

namespace pwedit {

inline constexpr std::string_view kBackupsFolder = "backups";
inline constexpr std::size_t kBackupsKeptPerSlot = 20;

// A file the editor can write and the temporary a restore writes it through.
struct BackedUpFile {
  std::string_view path;  // below the slot folder, in the game's names
  std::string_view temporary;
};

// The files of a slot that the editor can write.
inline constexpr std::array<BackedUpFile, 8> kSlotFiles = {{
    {"Controlled/yourfed.pw1", "yourfed.tmp"},
    {"Saved Game/save1.pw1", "save1.tmp"},
    {"Background/wwf.pw1", "wwf.tmp"},
    {"Background/wcw.pw1", "wcw.tmp"},
    {"Background/ecw.pw1", "ecw.tmp"},
    {"Background/otherbig.pw1", "otherbig.tmp"},
    {"Background/wwfmanagers.pw1", "temp"},
    {"Background/wcwmanagers.pw1", "temp"},
}};

// Where the files a backup of `slot` holds live now, as found on disk: the
// slot's files the editor can write, saveslots.pw1, options.dat and
// alterego.dat; only the last two when options.dat names no game folder,
// and only those found where a folder cannot be listed.
std::vector<fs::path> BackedUpPaths(const Workspace& ws, SlotId slot);

// A moment on the player's clock, to the second.
struct BackupTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
using BackupClock = std::function<BackupTime()>;
// The local time now.
BackupTime LocalTimeNow();

struct Backup {
  std::string name;  // the folder's name: "save1-20261222-101500", "-2" on for a second that second
  SlotId slot = kFirstSlot;
  std::string time;         // "2026-12-22 10:15:00"
  std::uintmax_t size = 0;  // bytes of all its files
};

// The backups of every slot, newest first; none when there is no backups
// folder. Folders of other names are not backups and are left out.
Result<std::vector<Backup>> ListBackups(const Workspace& ws);

// Backs up `slot` as it is now, unless a backup of the slot with the very
// same bytes is kept already, or the slot holds none of its files. Gives the
// new backup's name, or nothing. Only the newest kBackupsKeptPerSlot of the
// slot are kept. A backup that cannot be made completely leaves nothing.
// Backups are never written in place, so a file unchanged since the newest
// backup is shared with it by a link where the system has them. When
// `replacing` is a file of the backup that a rename is about to replace, the
// backup may take that very file by a link, which the rename then leaves to
// it alone; should the rename fail, KeepBackupsApart must follow.
Result<std::optional<std::string>> BackUpSlot(const Workspace& ws, SlotId slot, BackupTime now,
                                              const fs::path& replacing = {});

// Gives every file of the backups of `slot` that is still one file with the
// live one (taken by a link for a rename that failed, or that a crash cut
// off) a copy of its own, so that no write of the live file in place can
// reach it; a backup where that cannot be done is dropped. Every backup
// does this first.
void KeepBackupsApart(const Workspace& ws, SlotId slot);

// Puts the backup `name` back: first backs up the slot as it is now, then
// writes each of the slot's files the backup holds through the safe rewrite,
// and gives the slot's line of saveslots.pw1 the title it had. Files the
// backup does not hold, the other slots' titles, options.dat and
// alterego.dat are left as they are.
Status RestoreBackup(const Workspace& ws, std::string_view name, BackupTime now);

}  // namespace pwedit
