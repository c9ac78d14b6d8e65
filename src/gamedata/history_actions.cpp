/*
 * Puts history entries into words and steps a slot back or forward through them. Undo and redo
 * take one path: finish an interrupted restore, read the history, choose the step, then StepTo,
 * which refuses or restores. An entry holds the files as they were before its change, so the words
 * for a change come from comparing an entry with the state after it. A HistoryStep points into the
 * vector of entries it was chosen from, so that vector must outlive the step and stay unmodified.
 */
#include "gamedata/history_actions.h"

#include <algorithm>

#include "gamedata/history_record.h"

namespace pwedit {

namespace {

// Differences of the titles and the options that a restore leaves: the
// other slots' titles, the game folder in use.
void KeepRestored(StateDifference& difference, SlotId slot) {
  // Must be spelled as LineName in history_diff.cpp spells it, since the differences are told
  // apart by this text: for slot 3, "Slot 3 title" stays and "Slot 2 title" goes.
  const std::string title = "Slot " + std::to_string(slot.number()) + " title";
  std::erase_if(difference.records, [&](const RecordDifference& d) {
    return (d.file == "saveslots.pw1" && d.name != title) ||
           (d.file == "options.dat" && d.name == "line 1");
  });
}

// The state after a change is what the slot's next entry kept before its own change. With entries
// of slots 1, 2, 1, index 0 gives the files of index 2. Damaged entries are passed over, so the
// difference then spans their changes too. With no later entry the live files stand in.
Result<StateFiles> NextState(const Workspace& ws, const std::vector<HistoryEntry>& entries,
                             std::size_t index) {
  const HistoryEntry& entry = entries[index];
  for (std::size_t i = index + 1; i < entries.size(); ++i) {
    if (entries[i].slot == entry.slot && !entries[i].damaged()) return StateOf(entries[i]);
  }
  return LiveState(ws, entry.slot);
}

// The files the newest entry of a slot keeps as they still are, told by
// the versions it recorded (KeptUnchanged): they differ in nothing, and a
// background roster of 100,000 is not read twice to find that out.
void LeaveOutUnchanged(const Workspace& ws, const HistoryEntry& entry, StateFiles& kept,
                       StateFiles& live) {
  for (auto file = live.begin(); file != live.end();) {
    // The saved game names the player's federation in the words: it stays.
    if (file->first != "save1.pw1" && kept.contains(file->first) &&
        KeptUnchanged(entry, file->first, ws.files->versionOf(file->second))) {
      // `kept` loses the name first, because the key is read through `file`, which the erase from
      // `live` invalidates. The name must go from both sides: left in one, it would be compared as
      // a file added or removed.
      kept.erase(file->first);
      file = live.erase(file);
    } else {
      ++file;
    }
  }
}

// `entry` must point into this same vector, as the pointers EntryById gives for it do; a pointer
// to a copy would give a meaningless index.
std::size_t IndexOf(const std::vector<HistoryEntry>& entries, const HistoryEntry* entry) {
  return static_cast<std::size_t>(entry - entries.data());
}

// The differences are worked out only for a refusal, since that compares the files of the slot
// with those of the entry.
Result<Refusal> Check(const Workspace& ws, const std::vector<HistoryEntry>& entries,
                      const HistoryEntry& target) {
  Refusal refusal;
  PW_ASSIGN(refusal.changed, ChangedSince(ws, entries, target.slot));
  refusal.between = ChangedOutsideAfter(entries, target);
  if (!refusal.refused()) return refusal;
  PW_ASSIGN(const StateDifference difference, RestoreDifference(ws, target));
  refusal.differences = DifferenceLines(difference);
  return refusal;
}

// Has three outcomes: a failure, the words of the step done, or an empty optional with `refused`
// filled. The caller tells a refusal from having nothing to undo by `refused`, which is left
// untouched otherwise. Damage is tested before `force`, so forcing does not get past it.
Result<std::optional<std::string>> StepTo(const Workspace& ws, const HistoryStep& step,
                                          EntryLabel label, bool force, Refusal& refused,
                                          const std::vector<HistoryEntry>& entries,
                                          const HistoryClock& clock) {
  if (step.entry->damaged()) {
    return Fail("entry " + step.entry->name + " is damaged (" + step.entry->damage +
                "); nothing was changed");
  }
  if (!force) {
    PW_ASSIGN(Refusal refusal, Check(ws, entries, *step.entry));
    if (refusal.refused()) {
      refused = std::move(refusal);
      return std::optional<std::string>();
    }
  }
  PW_TRY(RestoreEntry(ws, *step.entry, label, clock));
  return std::optional<std::string>(label.what);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

}  // namespace

std::string OutsideChangesSaid(const Refusal& refused, SlotId slot) {
  std::vector<std::string> parts;
  if (!refused.changed.empty()) {
    parts.push_back(Joined(refused.changed) +
                    " changed outside the program since the latest change of " + slot.name());
  }
  // Files found changed between the same two changes are said together.
  std::vector<bool> said(refused.between.size(), false);
  // Each pass takes the first file not yet said and gathers the later ones with the same two
  // times. With times (1,2), (3,4), (1,2), the first pass says files 0 and 2 together, the second
  // says file 1, and the third is skipped.
  for (std::size_t i = 0; i < refused.between.size(); ++i) {
    if (said[i]) continue;
    const ChangedBetween& first = refused.between[i];
    std::vector<std::string> files;
    for (std::size_t j = i; j < refused.between.size(); ++j) {
      const ChangedBetween& other = refused.between[j];
      if (said[j] || other.afterTime != first.afterTime || other.beforeTime != first.beforeTime) {
        continue;
      }
      files.push_back(other.stored);
      said[j] = true;
    }
    parts.push_back(Joined(files) + " changed outside the program between the change of " +
                    slot.name() + " at " + first.afterTime + " and the next one, at " +
                    first.beforeTime);
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

// Names in `entry.absent` are not put in, so a comparison sees them as missing on this side.
StateFiles StateOf(const HistoryEntry& entry) {
  StateFiles files;
  for (const std::string& stored : entry.held) files[stored] = entry.storedPath(stored);
  return files;
}

Result<StateFiles> LiveState(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const std::vector<LiveFile> live, LiveFilesOf(ws, slot));
  StateFiles files;
  for (const LiveFile& file : live) {
    // A live file that does not exist is left out of the map, which is how DiffStates is told that
    // a state lacks it.
    PW_ASSIGN(const FileKind kind, ws.files->kindOf(file.live));
    if (kind != FileKind::None) files[file.stored] = file.live;
  }
  return files;
}

// The cheapest source comes first: the words in the label, then the damage, and files are compared
// only when neither is there.
Result<std::string> WhatOf(const Workspace& ws, const std::vector<HistoryEntry>& entries,
                           std::size_t index) {
  const HistoryEntry& entry = entries[index];
  if (!entry.label.what.empty()) return entry.label.what;
  if (entry.damaged()) return std::string("(damaged: ") + entry.damage + ")";
  PW_ASSIGN(StateFiles next, NextState(ws, entries, index));
  StateFiles kept = StateOf(entry);
  // True just when NextState fell back to the live files. LeaveOutUnchanged asks for the versions
  // of the paths in `next`, and these are the live ones only in that case.
  const bool newest = std::none_of(
      entries.begin() + static_cast<std::ptrdiff_t>(index) + 1, entries.end(),
      [&](const HistoryEntry& later) { return later.slot == entry.slot && !later.damaged(); });
  if (newest) LeaveOutUnchanged(ws, entry, kept, next);
  PW_ASSIGN(const StateDifference difference,
            DiffStates(*ws.files, kept, next, entry.slot.number()));
  return DescribeChange(difference);
}

// The comparison runs from the files now to those of the entry, so "from" is what the player has
// and "to" is what the restore would bring.
Result<StateDifference> RestoreDifference(const Workspace& ws, const HistoryEntry& entry) {
  PW_ASSIGN(StateFiles now, LiveState(ws, entry.slot));
  // A file the entry does not hold stays as it is.
  std::erase_if(now, [&](const auto& file) {
    // A name in `absent` stays in `now` but is missing from StateOf, so it shows as removed by the
    // restore.
    return !entry.held.contains(file.first) && !entry.absent.contains(file.first);
  });
  PW_ASSIGN(StateDifference difference,
            DiffStates(*ws.files, now, StateOf(entry), entry.slot.number()));
  KeepRestored(difference, entry.slot);
  return difference;
}

Result<std::optional<HistoryStep>> NextUndo(const Workspace& ws,
                                            const std::vector<HistoryEntry>& entries, SlotId slot) {
  const UndoRedo steps = StepsOf(entries, slot);
  if (steps.undo.empty()) return std::optional<HistoryStep>();
  const HistoryEntry* entry = EntryById(entries, steps.undo.back());
  if (!entry) return std::optional<HistoryStep>();
  std::string change = entry->label.change;
  // A redo's label keeps the plain words of the change, so undoing it says "Undo X"; WhatOf would
  // give its `what`, and so "Undo Redo X".
  if (entry->label.kind != EntryKind::Redo || change.empty()) {
    PW_ASSIGN(change, WhatOf(ws, entries, IndexOf(entries, entry)));
  }
  return std::optional<HistoryStep>(HistoryStep{entry, change});
}

Result<std::optional<HistoryStep>> NextRedo(const Workspace& ws,
                                            const std::vector<HistoryEntry>& entries, SlotId slot) {
  (void)ws;
  const UndoRedo steps = StepsOf(entries, slot);
  if (steps.redo.empty()) return std::optional<HistoryStep>();
  const HistoryEntry* entry = EntryById(entries, steps.redo.back());
  if (!entry) return std::optional<HistoryStep>();
  // The words come from the label, where UndoChange puts the plain change as it undoes, so no file
  // is compared here.
  return std::optional<HistoryStep>(HistoryStep{entry, entry->label.change});
}

Result<std::optional<std::string>> UndoChange(const Workspace& ws, SlotId slot, bool force,
                                              Refusal& refused, const HistoryClock& clock) {
  // Comes before the history is read, so that the step is chosen from what the finished restore
  // left.
  PW_TRY(FinishInterruptedRestore(ws));
  PW_ASSIGN(const std::vector<HistoryEntry> entries, ReadHistory(ws));
  PW_ASSIGN(const std::optional<HistoryStep> step, NextUndo(ws, entries, slot));
  if (!step) return std::optional<std::string>();
  const EntryLabel label{
      EntryKind::Undo, step->entry->id, "Undo " + step->change, step->change, {}};
  return StepTo(ws, *step, label, force, refused, entries, clock);
}

Result<std::optional<std::string>> RedoChange(const Workspace& ws, SlotId slot, bool force,
                                              Refusal& refused, const HistoryClock& clock) {
  PW_TRY(FinishInterruptedRestore(ws));
  PW_ASSIGN(const std::vector<HistoryEntry> entries, ReadHistory(ws));
  PW_ASSIGN(const std::optional<HistoryStep> step, NextRedo(ws, entries, slot));
  if (!step) return std::optional<std::string>();
  const EntryLabel label{
      EntryKind::Redo, step->entry->id, "Redo " + step->change, step->change, {}};
  return StepTo(ws, *step, label, force, refused, entries, clock);
}

// Unlike undo and redo, this makes no check for changes outside the program and has no `force`;
// the caller must ask first if the player should be warned.
Status RestoreTo(const Workspace& ws, std::string_view name, const HistoryClock& clock) {
  PW_TRY(FinishInterruptedRestore(ws));
  PW_ASSIGN(const HistoryEntry entry, FindEntry(ws, name));
  const std::string what =
      entry.legacy ? "Restore of backup " + entry.name : "Restore of entry " + entry.name;
  return RestoreEntry(
      ws, entry, EntryLabel{EntryKind::Restore, entry.legacy ? 0 : entry.id, what, {}, {}}, clock);
}

}  // namespace pwedit
