/*
 * Puts a slot's files back as a history entry holds them, with a journal on disk so that a failure
 * or crash part-way can be undone or completed. RestoreEntry picks the files that differ, records
 * the slot as it is now, writes each new file beside the live one, and only then renames them all
 * in. The journal's state says how far it got, and FinishInterruptedRestore chooses by it between
 * abandoning, rolling forward and rolling back; it has to run before another restore starts.
 * ChangedOutsideAfter and ChangedSince compare recorded versions to find files changed since the
 * history last noted them.
 */
#include "gamedata/history_restore.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "gamedata/history_record.h"
#include "gamedata/history_steps.h"

namespace pwedit {

namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr std::string_view kNewSuffix = ".pwedit.new";

// One file a restore writes: where it lives, the new file beside it, and
// its new bytes (nothing: stream the stored file whole).
struct Target {
  std::string stored;
  fs::path live;
  // Empty when `remove` is set; the journal then holds "-" in its place.
  fs::path fresh;
  // Set only for the two merged files. The journal does not keep it: by the time a restore is
  // rolled forward the bytes are in `fresh`.
  std::optional<std::string> bytes;
  bool remove = false;  // the entry's slot had no such file
};

// Lines as the game ends them: CR LF or a lone CR; a lone LF is a byte of
// its line. Each line keeps its end.
std::vector<std::string> SplitLines(const std::string& bytes) {
  // Joining the lines gives the very same bytes: "A", CR LF, "B", CR, "C" splits into three, the
  // last without an end.
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    line += bytes[i];
    if (bytes[i] != '\r') continue;
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') line += bytes[++i];
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::string Ended(std::string line) {
  if (line.empty() || (line.back() != '\r' && line.back() != '\n')) line += "\r\n";
  return line;
}

// A missing file reads as an empty one, so the merges below need only check for lines.
Result<std::string> SmallBytes(FileSystem& files, const fs::path& path) {
  PW_ASSIGN(const std::optional<std::string> bytes, SmallFile(files, path));
  return bytes.value_or(std::string());
}

// saveslots.pw1 with the slot's own line as the entry keeps it; the other
// slots' titles as they are now.
Result<std::string> MergedTitles(FileSystem& files, const fs::path& stored, const fs::path& live,
                                 SlotId slot) {
  PW_ASSIGN(const std::string kept, SmallBytes(files, stored));
  PW_ASSIGN(const std::string now, SmallBytes(files, live));
  const std::vector<std::string> keptLines = SplitLines(kept);
  std::vector<std::string> lines = SplitLines(now);
  // For slot 3 this is index 2. If the live file has one line, two placeholder lines are added and
  // the second of them is then replaced by the kept title.
  const std::size_t at = static_cast<std::size_t>(slot.number()) - 1;
  // The entry has no line for this slot: the live bytes come back as they are, and TargetsOf then
  // finds nothing to write.
  if (at >= keptLines.size()) return now;
  while (lines.size() <= at) lines.push_back(std::string(kEmptySlotTitle) + "\r\n");
  lines[at] = Ended(keptLines[at]);
  std::string merged;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An unended line that is no longer the last would run into the next one and shift the titles
    // after it.
    merged += i + 1 < lines.size() ? Ended(lines[i]) : lines[i];
  }
  return merged;
}

// options.dat as the entry keeps it, but for its first line: the game
// folder in use stays.
Result<std::string> MergedOptions(FileSystem& files, const fs::path& stored, const fs::path& live) {
  PW_ASSIGN(const std::string kept, SmallBytes(files, stored));
  PW_ASSIGN(const std::string now, SmallBytes(files, live));
  std::vector<std::string> lines = SplitLines(kept);
  const std::vector<std::string> nowLines = SplitLines(now);
  // With nothing to merge on one side, the kept bytes are used whole.
  if (lines.empty() || nowLines.empty()) return kept;
  lines[0] = Ended(nowLines[0]);
  std::string merged;
  for (const std::string& line : lines) merged += line;
  return merged;
}

// A missing live file is not the same, even when the wanted bytes are empty, so it gets written.
Result<bool> SameAsBytes(FileSystem& files, const fs::path& live, const std::string& bytes) {
  PW_ASSIGN(std::unique_ptr<InputFile> in, files.openForReading(live));
  if (!in) return false;
  std::string now;
  std::string chunk(kChunk, '\0');
  for (;;) {
    PW_ASSIGN(const std::size_t n, in->read(chunk.data(), chunk.size()));
    if (n == 0) break;
    now.append(chunk.data(), n);
    // Stops early, so that a long live file is not read to its end for nothing.
    if (now.size() > bytes.size()) return false;
  }
  return now == bytes;
}

// The files a restore of `entry` writes, each checked: a target the user
// may not write, or that is no regular file, refuses the whole restore.
Result<std::vector<Target>> TargetsOf(const Workspace& ws, const HistoryEntry& entry) {
  // Only looks and writes nothing, so a refusal here leaves the disk as it was. A live file the
  // entry lists neither as held nor as absent is left alone.
  FileSystem& files = *ws.files;
  PW_ASSIGN(const std::vector<LiveFile> live, LiveFilesOf(ws, entry.slot));
  std::vector<Target> targets;
  for (const LiveFile& file : live) {
    if (entry.absent.contains(file.stored)) {
      // The slot had no such file when the entry was made: one that is there now is to be removed,
      // and if there is none nothing needs doing.
      PW_ASSIGN(const FileKind kind, files.kindOf(file.live));
      if (kind == FileKind::None) continue;
      PW_ASSIGN(const bool readOnly, files.isReadOnly(file.live));
      if (readOnly) {
        return Fail(PathBytes(file.live) + ": cannot be restored: the file is read-only");
      }
      targets.push_back({file.stored, file.live, {}, std::nullopt, true});
      continue;
    }
    if (!entry.held.contains(file.stored)) continue;
    const fs::path stored = entry.storedPath(file.stored);
    Target target{
        file.stored, file.live,
        file.live.parent_path() / (file.live.filename().string() + std::string(kNewSuffix)),
        std::nullopt};
    // These two files hold more than this slot's state, so they are merged; copying them whole
    // would also put back the other slots' titles or an earlier game folder.
    if (file.stored == "saveslots.pw1") {
      PW_ASSIGN(target.bytes, MergedTitles(files, stored, file.live, entry.slot));
    } else if (file.stored == "options.dat") {
      PW_ASSIGN(target.bytes, MergedOptions(files, stored, file.live));
    }
    // A file that already has the wanted bytes is no target. When that is so for all of them the
    // list is empty, and RestoreEntry ends without making an entry.
    if (target.bytes) {
      PW_ASSIGN(const bool same, SameAsBytes(files, file.live, *target.bytes));
      if (same) continue;
    } else {
      PW_ASSIGN(const bool same, SameBytes(files, file.live, stored));
      if (same) continue;
    }
    PW_ASSIGN(const bool readOnly, files.isReadOnly(file.live));
    if (readOnly) {
      return Fail(PathBytes(file.live) + ": cannot be restored: the file is read-only");
    }
    // The mode is not used here; a path whose mode cannot be had refuses the restore now, before
    // WriteFresh asks for it again.
    PW_ASSIGN(const std::optional<FileMode> mode, files.modeOf(file.live));
    (void)mode;
    // A file left under this name is no obstacle, for WriteFresh removes it; a folder is refused.
    PW_ASSIGN(const FileKind fresh, files.kindOf(target.fresh));
    if (fresh == FileKind::Folder) {
      return Fail(PathBytes(target.fresh) + ": is a folder where the new file goes");
    }
    targets.push_back(std::move(target));
  }
  return targets;
}

// Writes the new file of `target` beside it, flushed and closed.
Status WriteFresh(const Workspace& ws, const HistoryEntry& entry, const Target& target) {
  FileSystem& files = *ws.files;
  if (target.remove) return Ok();
  // Clears a new file left by an earlier try, so that createNew finds the name free.
  PW_TRY(files.remove(target.fresh));
  PW_TRY(files.makeFolder(target.live.parent_path()));
  // The new file takes the live one's mode, since the rename puts it in that file's place; the
  // default serves when there is no live file.
  PW_ASSIGN(const std::optional<FileMode> mode, files.modeOf(target.live));
  PW_ASSIGN(std::unique_ptr<OutputFile> out,
            files.createNew(target.fresh, mode.value_or(FileMode())));
  if (target.bytes) {
    PW_TRY(out->write(*target.bytes));
  } else {
    const fs::path stored = entry.storedPath(target.stored);
    PW_ASSIGN(std::unique_ptr<InputFile> in, files.openUnlinked(stored));
    if (!in) return Fail(PathBytes(stored) + ": is missing");
    PW_TRY(CopyRest(*in, *out));
  }
  // The bytes must be on disk before the journal says "forward", for rolling forward renames the
  // new files in without checking their contents.
  PW_TRY(out->sync());
  return out->close();
}

// The journal: what a restore is doing, and to which files.
struct Journal {
  // In "recording" and "writing" no live file has been touched. In "forward" all new files are
  // complete and some may be renamed in; in "back" the renamed ones are being undone.
  std::string state;         // "recording", "writing", "forward" or "back"
  std::uint64_t before = 0;  // the entry holding the slot as it was
  bool made = true;          // made by the restore: dropped when it does not happen
  SlotId slot = kFirstSlot;
  std::vector<Target> targets;
};

fs::path JournalPath(const Workspace& ws) {
  return HistoryFolder(ws) / std::string(kRestoreJournal);
}

// The first line "restore writing 12 2 1" means entry 12, slot 2, entry made by this restore. Each
// target then has a line of three fields set apart by tabs.
std::string JournalText(const Journal& journal) {
  std::ostringstream text;
  text << "restore " << journal.state << ' ' << journal.before << ' ' << journal.slot.number()
       << ' ' << (journal.made ? 1 : 0) << '\n';
  for (const Target& target : journal.targets) {
    text << target.stored << '\t' << PathBytes(target.live) << '\t'
         << (target.remove ? std::string("-") : PathBytes(target.fresh)) << '\n';
  }
  text << "end\n";
  return text.str();
}

std::optional<Journal> ParseJournal(const std::string& bytes) {
  std::istringstream lines(bytes);
  std::string line;
  Journal journal;
  int slot = 0;
  std::string word;
  if (!std::getline(lines, line)) return std::nullopt;
  std::istringstream first(line);
  int made = 1;
  if (!(first >> word >> journal.state >> journal.before >> slot) || word != "restore" ||
      !SlotId::FromNumber(slot)) {
    return std::nullopt;
  }
  // The flag may be missing, and then the entry counts as made by the restore.
  if (first >> made) journal.made = made != 0;
  journal.slot = *SlotId::FromNumber(slot);
  while (std::getline(lines, line)) {
    if (line == "end") return journal;
    const std::size_t a = line.find('\t');
    // Without a first tab this is npos as well, so one test refuses both a line with no tab and a
    // line with one.
    const std::size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) return std::nullopt;
    const std::string fresh = line.substr(b + 1);
    journal.targets.push_back({line.substr(0, a), PathFromBytes(line.substr(a + 1, b - a - 1)),
                               fresh == "-" ? fs::path() : PathFromBytes(fresh), std::nullopt,
                               fresh == "-"});
  }
  // Without the "end" line the journal is not whole, and none of its targets are used.
  return std::nullopt;
}

// The journal goes to disk whole, by a rename, or not at all.
Status WriteJournal(const Workspace& ws, const Journal& journal) {
  FileSystem& files = *ws.files;
  const fs::path path = JournalPath(ws);
  const fs::path fresh = path.parent_path() / (path.filename().string() + ".new");
  PW_TRY(files.remove(fresh));
  PW_ASSIGN(std::unique_ptr<OutputFile> out, files.createNew(fresh, FileMode()));
  Status written = out->write(JournalText(journal));
  // Flushed before the rename, so that the journal's name never leads to bytes that did not reach
  // the disk.
  if (written) written = out->sync();
  // Closed even after a failed write, but its error counts only when nothing failed before it.
  const Status closed = out->close();
  if (written && !closed) written = closed;
  if (written) written = files.replace(fresh, path);
  if (!written) {
    (void)files.remove(fresh);
    return written;
  }
  // The rename itself lasts through a crash only once the folder is flushed.
  return files.syncFolder(path.parent_path());
}

Status DropJournal(const Workspace& ws) {
  // Done last on every path: once the journal is gone, FinishInterruptedRestore finds nothing left
  // to do.
  PW_TRY(ws.files->remove(JournalPath(ws)));
  return ws.files->syncFolder(HistoryFolder(ws));
}

Status RemoveFreshFiles(const Workspace& ws, const std::vector<Target>& targets);

// The restore did not happen: its entry goes, then its journal.
Status Abandon(const Workspace& ws, const Journal& journal) {
  // The order matters: while the new files or the entry cannot be removed the journal stays, and
  // the next run tries again.
  PW_TRY(RemoveFreshFiles(ws, journal.targets));
  // An entry that was there before this restore is kept.
  if (journal.made) PW_TRY(DropEntry(ws, journal.before, journal.slot));
  return DropJournal(ws);
}

Status RemoveFreshFiles(const Workspace& ws, const std::vector<Target>& targets) {
  Status all;
  for (const Target& target : targets) {
    if (target.remove) continue;
    // Goes on after a failure so that as many as possible are removed, and reports the first
    // error.
    if (Status removed = ws.files->remove(target.fresh); !removed && all) all = removed;
  }
  return all;
}

// Puts `target` back as the entry `before` holds it, or removes it when
// that entry holds no such file (the restore made it).
Status PutBackAsBefore(const Workspace& ws, const HistoryEntry& before, const Target& target) {
  if (!before.held.contains(target.stored)) return ws.files->remove(target.live);
  // The copy drops the merged bytes and the remove flag, so that WriteFresh streams the file
  // `before` holds instead of writing the restore's bytes or doing nothing.
  Target back = target;
  back.bytes.reset();
  back.remove = false;
  // A target that was to be removed has no path for a new file yet.
  if (back.fresh.empty()) {
    back.fresh =
        back.live.parent_path() / (back.live.filename().string() + std::string(kNewSuffix));
  }
  PW_TRY(WriteFresh(ws, before, back));
  return ws.files->replace(back.fresh, back.live);
}

// `swapped` counts the targets that may have been renamed in. If the third one fails in SwapIn it
// is 2, and the first two are put back. Files that already match `before` are skipped, so the work
// can be taken up again after a crash.
Status RollBack(const Workspace& ws, const Journal& journal, std::size_t swapped) {
  // Looked up before anything is removed: without this entry there is nothing to put back from.
  PW_ASSIGN(const HistoryEntry before, FindEntry(ws, std::to_string(journal.before)));
  PW_TRY(RemoveFreshFiles(ws, journal.targets));
  for (std::size_t i = 0; i < swapped && i < journal.targets.size(); ++i) {
    PW_ASSIGN(const bool same, SameBytes(*ws.files, journal.targets[i].live,
                                         before.storedPath(journal.targets[i].stored)));
    if (!same) PW_TRY(PutBackAsBefore(ws, before, journal.targets[i]));
  }
  for (const Target& target : journal.targets) {
    (void)ws.files->syncFolder(target.live.parent_path());
  }
  // With the old files in place the restore never happened, so its entry and journal go as well.
  return Abandon(ws, journal);
}

Status RollForward(const Workspace& ws, const Journal& journal) {
  for (const Target& target : journal.targets) {
    if (target.remove) {
      PW_TRY(ws.files->remove(target.live));
      continue;
    }
    PW_ASSIGN(const FileKind kind, ws.files->kindOf(target.fresh));
    // No new file under this name means its rename was done before the crash.
    if (kind == FileKind::File) PW_TRY(ws.files->replace(target.fresh, target.live));
  }
  // The folders are flushed while the journal still exists; a rename lost after it was dropped
  // could not be done again.
  for (const Target& target : journal.targets) {
    (void)ws.files->syncFolder(target.live.parent_path());
  }
  return DropJournal(ws);
}

// Renames every new file in; a failure part-way puts back what was renamed
// in. The journal says which of the two is under way, should a crash cut it
// off.
Status SwapIn(const Workspace& ws, Journal& journal) {
  for (std::size_t i = 0; i < journal.targets.size(); ++i) {
    const Target& target = journal.targets[i];
    Status swapped = target.remove ? ws.files->remove(target.live)
                                   : ws.files->replace(target.fresh, target.live);
    if (swapped) continue;
    // Marked before any file is put back, so that a crash from here on is taken further back and
    // not forward.
    journal.state = "back";
    // The result decides the message: only a journal that says "back" lets the next change finish
    // the work.
    const Status marked = WriteJournal(ws, journal);
    if (Status back = RollBack(ws, journal, i); !back) {
      return Fail(swapped.error() + "; what was restored could not all be put back (" +
                  back.error() + ")" +
                  (marked ? "; the next change finishes putting it back" : ""));
    }
    return Fail(swapped.error() + "; nothing was restored");
  }
  for (const Target& target : journal.targets) {
    (void)ws.files->syncFolder(target.live.parent_path());
  }
  return DropJournal(ws);
}

}  // namespace

Status RestoreEntry(const Workspace& ws, const HistoryEntry& entry, const EntryLabel& label,
                    const HistoryClock& clock) {
  // Must come first, for this restore's journal would replace the one that an interrupted restore
  // still needs.
  PW_TRY(FinishInterruptedRestore(ws));
  if (entry.damaged()) {
    return Fail("entry " + entry.name + " is damaged (" + entry.damage +
                "); nothing was restored from it");
  }
  PW_ASSIGN(const std::vector<Target> targets, TargetsOf(ws, entry));
  // The slot is already as the entry holds it: a success that leaves no new entry.
  if (targets.empty()) return Ok();
  const std::optional<std::uint64_t> protect =
      entry.legacy ? std::nullopt : std::optional<std::uint64_t>(entry.id);
  // The journal names the entry before it is made, so that a crash while
  // it is made drops it with the restore that never came.
  PW_ASSIGN(const std::uint64_t next, NextEntryNumber(ws));
  Journal journal{"recording", next, true, entry.slot, targets};
  PW_TRY(WriteJournal(ws, journal));
  // Used only while the live files are untouched, which is why both messages can say that nothing
  // was restored.
  const auto abandon = [&](const Error& error) -> Error {
    if (Status dropped = Abandon(ws, journal); !dropped) {
      return Fail(error.message +
                  "; nothing was restored, but what it began could not all be "
                  "removed (" +
                  dropped.error() + ")");
    }
    return Fail(error.message + "; nothing was restored");
  };
  auto before = RecordBefore(ws, entry.slot, label, {}, clock, protect);
  if (!before) return abandon(before.takeError());
  // RecordBefore may hand back an entry that already existed. If 13 was expected and 12 comes
  // back, the journal must name 12 and mark it as not made here, or Abandon would drop an entry
  // this restore does not own.
  if (!before->fresh || before->id != next) {
    journal.made = false;
    journal.before = before->id;
  }
  journal.state = "writing";
  // Also puts the corrected entry number and flag on disk before the first new file is written.
  if (Status marked = WriteJournal(ws, journal); !marked) return abandon(marked.takeError());
  // All new files are written before the first rename, so a full disk is met while every live file
  // is still as it was.
  for (const Target& target : targets) {
    if (Status written = WriteFresh(ws, entry, target); !written) {
      return abandon(written.takeError());
    }
  }
  // The turning point: a crash before this is on disk abandons the restore, one after it completes
  // the restore.
  journal.state = "forward";
  if (Status marked = WriteJournal(ws, journal); !marked) return abandon(marked.takeError());
  PW_TRY(SwapIn(ws, journal));
  NoteAfter(ws, entry.slot);
  return Ok();
}

Status FinishInterruptedRestore(const Workspace& ws) {
  PW_ASSIGN(const std::optional<std::string> text, SmallFile(*ws.files, JournalPath(ws)));
  // The usual case: no restore was cut off.
  if (!text) return Ok();
  const std::optional<Journal> journal = ParseJournal(*text);
  // Without the targets nobody can tell which files were renamed, so it refuses and does not
  // guess.
  if (!journal) {
    return Fail(PathBytes(JournalPath(ws)) +
                ": the journal of a restore cut off cannot be read; look at the slot and "
                "remove the journal by hand");
  }
  AdoptEntry(ws, journal->slot, journal->before);
  Status done;
  if (journal->state == "forward") {
    done = RollForward(ws, *journal);
  } else if (journal->state == "back") {
    // The journal does not say how many renames were done, so all targets are given, and RollBack
    // passes over those that already match.
    done = RollBack(ws, *journal, journal->targets.size());
  } else {
    // "recording" and "writing" come here: only the entry and the new files have to go.
    done = Abandon(ws, *journal);
  }
  // The error also keeps RestoreEntry from writing its own journal over this one.
  if (!done) return Fail("a restore cut off earlier could not be finished: " + done.error());
  NoteAfter(ws, journal->slot);
  return Ok();
}

namespace {

bool SharedBySlots(const std::string& stored) {
  for (const KeptFile& file : kKeptFiles) {
    if (file.stored == stored) return file.where != LiveIn::Slot;
  }
  // A name not in the table counts as shared, so ChangedOutsideAfter leaves it out when another
  // slot's entry lies between.
  return true;
}

}  // namespace

// Compares neighbouring entries of the target's slot: the versions noted after the earlier one
// against those found at the later one. If entry 5 noted 100 bytes and entry 6 found 120,
// something changed the file between them without an entry. Entries must come in ascending order
// of number, or the gap test breaks the chain.
std::vector<ChangedBetween> ChangedOutsideAfter(const std::vector<HistoryEntry>& entries,
                                                const HistoryEntry& target) {
  std::vector<ChangedBetween> changed;
  const HistoryEntry* previous = nullptr;
  bool otherSlotBetween = false;
  std::uint64_t lastId = 0;
  for (const HistoryEntry& entry : entries) {
    if (entry.legacy || entry.id < target.id) continue;
    // An entry pruned since leaves a gap in the numbers: what happened
    // across it is not known.
    if (lastId != 0 && entry.id != lastId + 1) previous = nullptr;
    lastId = entry.id;
    if (entry.slot != target.slot) {
      otherSlotBetween = true;
      continue;
    }
    if (previous && previous->after) {
      for (const auto& [stored, found] : entry.versions) {
        // The other slot's change may have rewritten a shared file, so a difference there does not
        // prove a change from outside.
        if (otherSlotBetween && SharedBySlots(stored)) continue;
        const auto noted = previous->after->find(stored);
        // A file with no noted version has nothing to be compared with and is not reported.
        if (noted == previous->after->end() || noted->second == found) continue;
        const bool known = std::any_of(changed.begin(), changed.end(),
                                       [&](const ChangedBetween& c) { return c.stored == stored; });
        // Only the first change of each file is reported, with the times of the entries on either
        // side.
        if (!known) changed.push_back({stored, previous->time, entry.time});
      }
    }
    // Points into `entries`, which is not altered while the loop runs.
    previous = &entry;
    otherSlotBetween = false;
  }
  std::sort(changed.begin(), changed.end(),
            [](const ChangedBetween& a, const ChangedBetween& b) { return a.stored < b.stored; });
  return changed;
}

Result<std::vector<std::string>> ChangedSince(const Workspace& ws,
                                              const std::vector<HistoryEntry>& entries,
                                              SlotId slot) {
  const HistoryEntry* latest = nullptr;
  for (const HistoryEntry& entry : entries) {
    // The last match wins, so the entries must come oldest first.
    if (entry.slot == slot && !entry.legacy) latest = &entry;
  }
  PW_ASSIGN(const std::vector<LiveFile> live, LiveFilesOf(ws, slot));
  std::vector<std::string> changed;
  for (const LiveFile& file : live) {
    const std::optional<FileVersion> version = ws.files->versionOf(file.live);
    // With no noted versions to compare with, every file of the slot is reported as changed.
    if (!latest || !latest->after) {
      changed.push_back(file.stored);
      continue;
    }
    const auto noted = latest->after->find(file.stored);
    // A file that was not noted is unchanged only if it is still missing; one that was noted must
    // be there with the same version, so a deleted file counts as changed.
    const bool same =
        noted == latest->after->end() ? !version : version && *version == noted->second;
    if (!same) changed.push_back(file.stored);
  }
  return changed;
}

}  // namespace pwedit
