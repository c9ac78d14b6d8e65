#pragma once
// The change history of a game, kept in history/ in the working folder (the
// folder holding options.dat). Every change is preceded by an entry: a
// folder named by its sequence number (history/41) holding, byte for byte,
// every file of the slot the editor can write, saveslots.pw1, options.dat
// and alterego.dat as they were just before the change, and a record of
// what the entry is (`entry`). An entry is made under a hidden name and
// takes its number only once it is whole and on disk, so an entry is whole
// or absent; an entry's files are never written again.
//
// A file unchanged since the slot's newest entry is shared with it by a
// hard link; the file a rename is about to replace may be taken by a link
// too, but only into a pending entry (".41.pending"), which joins the
// history once that rename is done and is dropped when it is not. No kept
// file ever shares its storage with a live game file.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/file_system.h"
#include "gamedata/game_folder.h"
#include "gamedata/paths.h"
#include "gamedata/result.h"

namespace pwedit {

inline constexpr std::string_view kHistoryFolder = "history";
// At least this many of each slot's latest changes stay undoable.
inline constexpr std::size_t kHistoryKeptPerSlot = 100;

// Where a kept file lives: below the slot folder, in the game folder or in
// the working folder.
enum class LiveIn { Slot, Game, Work };

struct KeptFile {
  std::string_view stored;  // its name in an entry
  LiveIn where;
  std::string_view path;  // below where it lives, in the game's names
};

// The files an entry keeps.
inline constexpr std::array<KeptFile, 11> kKeptFiles = {{
    {"yourfed.pw1", LiveIn::Slot, "Controlled/yourfed.pw1"},
    {"save1.pw1", LiveIn::Slot, "Saved Game/save1.pw1"},
    {"wwf.pw1", LiveIn::Slot, "Background/wwf.pw1"},
    {"wcw.pw1", LiveIn::Slot, "Background/wcw.pw1"},
    {"ecw.pw1", LiveIn::Slot, "Background/ecw.pw1"},
    {"otherbig.pw1", LiveIn::Slot, "Background/otherbig.pw1"},
    {"wwfmanagers.pw1", LiveIn::Slot, "Background/wwfmanagers.pw1"},
    {"wcwmanagers.pw1", LiveIn::Slot, "Background/wcwmanagers.pw1"},
    {"saveslots.pw1", LiveIn::Game, "saveslots.pw1"},
    {"options.dat", LiveIn::Work, "options.dat"},
    {"alterego.dat", LiveIn::Work, "alterego.dat"},
}};

// A kept file of a slot and where it lives now, as found on disk.
struct LiveFile {
  std::string stored;
  fs::path live;
};

// Where the files an entry of `slot` keeps live now.
Result<std::vector<LiveFile>> LiveFilesOf(const Workspace& ws, SlotId slot);

// Where the files an entry of `slot` keeps live now, as far as they can be
// found: only options.dat and alterego.dat when options.dat names no game
// folder, and only those found where a folder cannot be listed.
std::vector<fs::path> KeptPaths(const Workspace& ws, SlotId slot);

enum class EntryKind { Change, Undo, Redo, Restore };

// What an entry says of the change that followed it, when the change said
// it itself (a restore, an undo, a redo); a change of a window or a command
// leaves `what` empty, and it is told from the differences.
struct EntryLabel {
  EntryKind kind = EntryKind::Change;
  std::uint64_t of = 0;  // the entry undone, redone or restored to
  std::string what;      // "Restore of entry 41", "Undo Trade: ..."
  std::string change;    // the change an undo or redo steps over
  std::string meant;     // what a change set out to do (WhatTheChangeMeans)
};

struct HistoryEntry {
  std::uint64_t id = 0;
  SlotId slot = kFirstSlot;
  std::string time;  // "2027-01-02 20:55:01", the player's clock
  EntryLabel label;
  fs::path folder;
  // The versions of the live files as they were kept, and the moment, on
  // the file system's clock, before any was looked at.
  std::int64_t taken = 0;
  std::map<std::string, FileVersion> versions;
  std::set<std::string> held;    // the stored names of the files it holds
  std::set<std::string> absent;  // those the slot did not have: a restore removes them
  // The versions of the live files once the change was made, where known.
  std::optional<std::map<std::string, FileVersion>> after;
  // Why it cannot be restored from (a stored file missing, no regular file,
  // unreadable or cut); empty when whole.
  std::string damage;
  // A backup of the earlier form, in backups/: files below their folders.
  bool legacy = false;
  std::string name;  // the entry's name: its number, or a backup's folder name

  bool damaged() const { return !damage.empty(); }
  // Where the entry keeps the file `stored`.
  fs::path storedPath(std::string_view stored) const;
};

// A moment on the player's clock, "2027-01-02 20:55:01".
using HistoryClock = std::function<std::string()>;
std::string LocalTimeText();

// Every entry of every slot, oldest first, damaged ones marked; backups of
// the earlier form (backups/save1-20261222-101500) are left out.
Result<std::vector<HistoryEntry>> ReadHistory(const Workspace& ws);

// The backups of the earlier form kept in backups/, newest first.
Result<std::vector<HistoryEntry>> ReadLegacyBackups(const Workspace& ws);

// The entry `name` names: an entry's number, or a backup's folder name.
Result<HistoryEntry> FindEntry(const Workspace& ws, std::string_view name);

// What the history knows of an entry just made for the change this process
// holds now.
struct MadeEntry {
  std::uint64_t id = 0;
  SlotId slot = kFirstSlot;
  bool pending = false;  // it shares the file a rename is about to replace
  bool fresh = false;    // made by this call
  // The slot holds more entries than are kept once this one joins: a
  // pending entry prunes them when it does (FinishPending).
  bool pruneDue = false;
};

// Makes the entry of `slot` for the change this process holds now
// (CurrentChangeNumber), unless it has one already: every file of the slot
// as it is, taken before the change's first rename. When `replacing` is the
// file a rename is about to replace, the entry may take it by a link and is
// then pending until FinishPending or DropPending. First removes what
// killed runs left half made. Fails, leaving nothing, when the entry cannot
// be made whole and on disk; the change must then be refused.
Result<MadeEntry> RecordBefore(const Workspace& ws, SlotId slot, const EntryLabel& label,
                               const fs::path& replacing = {},
                               const HistoryClock& clock = LocalTimeText,
                               std::optional<std::uint64_t> protect = std::nullopt);

// The rename the pending entry `id` was made for is done: it joins the
// history. One that cannot be renamed now joins at the next change.
void FinishPending(const Workspace& ws, const MadeEntry& made);
// The rename did not happen: the pending entry is dropped.
void DropPending(const Workspace& ws, const MadeEntry& made);

// Takes the entry `id` as the entry of `slot` for the change this process
// holds now: finishing a restore a crash cut off is part of that restore,
// recorded already.
void AdoptEntry(const Workspace& ws, SlotId slot, std::uint64_t id);

// The number the next entry made will take (what killed runs left tidied
// first).
Result<std::uint64_t> NextEntryNumber(const Workspace& ws);

// Drops the entry `id` of `slot` (whole or half made): a restore that did
// not happen leaves no entry saying it did. Fails when it cannot be
// removed.
Status DropEntry(const Workspace& ws, std::uint64_t id, SlotId slot);

// Notes the versions of the slot's files as they are now in the entry of
// the change this process holds, so that an undo knows whether anything
// changed them since. Nothing when it cannot be noted.
void NoteAfter(const Workspace& ws, SlotId slot);

// Removes what killed runs left: entries half made, pending entries whose
// rename never came (those whose rename came join the history).
Status TidyHistory(const Workspace& ws);

// Drops the oldest entries of `slot` beyond what is kept: never the newest,
// never `protect`, never one an undo or redo of the latest
// kHistoryKeptPerSlot steps still needs.
void PruneHistory(const Workspace& ws, SlotId slot, std::optional<std::uint64_t> protect);

// Copies `from` to the new file `to`, flushed to disk; false when no file
// stands at `from`. Stored files are read without following links.
Result<bool> CopyKept(FileSystem& files, const fs::path& from, const fs::path& to,
                      const FileMode& mode);

// True when both files hold the same bytes (neither there counts as the
// same).
Result<bool> SameBytes(FileSystem& files, const fs::path& a, const fs::path& b);

// Removes `folder` and everything in it, links removed as links.
Status RemoveTree(FileSystem& files, const fs::path& folder);

// The history folder of the workspace.
fs::path HistoryFolder(const Workspace& ws);

}  // namespace pwedit
