/*
 * Collects line edits, removals and new records for a roster and writes them in one rewrite of the
 * file. Until Apply, changes stay in memory, and each edited row keeps the record as it was shown
 * beside its new lines. Apply compares those shown records with the file through changedOnDisk,
 * then writes, asks or refuses. Rows are counted from 0 without the header record, and rows_ is
 * ordered by row, so one pass over the file can match them.
 */
#include "roster/roster_batch.h"

#include <utility>

#include "gamedata/change.h"

namespace pwedit {

// The record is kept from a row's first edit; `shown` is ignored in later calls for that row.
RosterBatch::RowEdit& RosterBatch::rowAt(std::size_t row, const RosterRecord& shown) {
  auto [at, fresh] = rows_.try_emplace(row);
  if (fresh) at->second.shown = shown;
  return at->second;
}

void RosterBatch::set(std::size_t row, const RosterRecord& shown, RosterField field,
                      std::string line) {
  RowEdit& edit = rowAt(row, shown);
  // A line set back to what was shown is no edit: 50 changed to 60 and then to 50 leaves nothing,
  // and the row goes with its last line unless it is marked removed.
  if (line == edit.shown[field]) {
    edit.lines.erase(field);
  } else {
    edit.lines[field] = std::move(line);
  }
  if (edit.lines.empty() && !edit.removed) rows_.erase(row);
}

void RosterBatch::remove(std::size_t row, const RosterRecord& shown) {
  rowAt(row, shown).removed = true;
}

void RosterBatch::add(RosterRecord record) { added_.push_back(std::move(record)); }

void RosterBatch::clear() {
  rows_.clear();
  added_.clear();
}

const std::string* RosterBatch::line(std::size_t row, RosterField field) const {
  const auto at = rows_.find(row);
  if (at == rows_.end()) return nullptr;
  const auto set = at->second.lines.find(field);
  return set == at->second.lines.end() ? nullptr : &set->second;
}

std::vector<BatchLine> RosterBatch::preview() const {
  std::vector<BatchLine> lines;
  for (const auto& [row, edit] : rows_) {
    const std::string& name = edit.shown[RosterField::name];
    if (edit.removed) {
      lines.push_back({row, name, RosterField::name, name, {}, false, true});
      continue;
    }
    for (const auto& [field, line] : edit.lines) {
      lines.push_back({row, name, field, edit.shown[field], line});
    }
  }
  // Added records are numbered on from the highest edited row, whatever the roster's length: after
  // edits on 3 and 7 they show as 8, 9 and so on.
  std::size_t row = rows_.empty() ? 0 : rows_.rbegin()->first + 1;
  for (const RosterRecord& record : added_) {
    const std::string& name = record[RosterField::name];
    lines.push_back({row++, name, RosterField::name, {}, name, true, false});
  }
  return lines;
}

Result<std::vector<std::size_t>> RosterBatch::changedOnDisk(const Workspace& ws, SlotId slot,
                                                            bool& moved) const {
  moved = false;
  std::vector<std::size_t> changed;
  // The file as it was read: nothing in it changed.
  if (version_ && RosterVersion(ws, slot) == version_) return changed;
  std::size_t row = 0;
  auto next = rows_.begin();
  PW_TRY(ReadRoster(ws, slot, [&](const RosterRecord& record) {
    if (IsHeaderRecord(record)) return true;
    if (next == rows_.end()) return false;
    if (row++ != next->first) return true;
    // The whole record is compared, so a change in a field the batch does not edit counts too.
    if (record != next->second.shown) {
      changed.push_back(next->first);
      if (record[RosterField::name] != next->second.shown[RosterField::name]) moved = true;
    }
    ++next;
    return true;
  }));
  // Rows left over lie past the file's end: with edits on 2 and 9 and five records, 9 ends up
  // here.
  for (; next != rows_.end(); ++next) {
    changed.push_back(next->first);
    moved = true;
  }
  return changed;
}

Outcome RosterBatch::Apply(const Workspace& ws, SlotId slot, std::function<Outcome()> written) {
  PW_ASSIGN(const Change change, BeginChange(ws));
  if (empty()) return {};
  bool moved = false;
  PW_ASSIGN(const std::vector<std::size_t> changed, changedOnDisk(ws, slot, moved));
  // This may run after Apply has returned, once the question is answered, so it begins its own
  // change and copies its arguments. The batch is held by pointer and must still exist then.
  const auto writeAll = [this, ws, slot, written]() -> Outcome {
    PW_ASSIGN(const Change again, BeginChange(ws));
    PW_TRY(write(ws, slot));
    return written ? written() : Outcome();
  };
  if (changed.empty()) return writeAll();
  const std::string who = rows_.at(changed.front()).shown[RosterField::name];
  const std::string others =
      changed.size() > 1 ? " and " + std::to_string(changed.size() - 1) + " more" : "";
  // Rows are found by count alone, so overwriting here could put one wrestler's lines on another;
  // no choice is offered.
  if (moved) {
    return Fail("The roster changed elsewhere: " + who + others +
                " no longer stand where they were shown, so nothing was written. Show the "
                "roster afresh and make the edits again.");
  }
  return Outcome().then(
      AskChoice{std::string(kBatchChangedTitle),
                who + others + " changed elsewhere since shown. Overwrite or cancel?",
                {"Overwrite", "Cancel"},
                [writeAll](std::size_t answer) { return answer == 0 ? writeAll() : Outcome(); }});
}

Status RosterBatch::write(const Workspace& ws, SlotId slot) const {
  // Rows are counted from the file's start: the pick sees every record but
  // the header, in file order, as every list does.
  std::size_t row = 0;
  std::size_t handed = 0;
  return RewriteRoster(
      ws, slot,
      RosterPick{RosterFields({}),
                 [&](const RosterRecord&) {
                   // The edit below relies on being called for the record just picked, before the
                   // next pick changes `handed`.
                   handed = row++;
                   return rows_.contains(handed);
                 }},
      [&](RosterRecord& record, bool& keep) {
        const RowEdit& edit = rows_.at(handed);
        if (edit.removed) {
          keep = false;
          return;
        }
        for (const auto& [field, line] : edit.lines) record[field] = line;
      },
      std::nullopt, added_);
}

}  // namespace pwedit
