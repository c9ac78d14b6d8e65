/*
 * Remembers where each roster record begins and some of its fields, so that later reads and
 * rewrites can skip what they need not parse. List fills places_ and the kept columns in one pass;
 * place and read hand on a row's start only together with the version it belongs to. rewrite,
 * rewriteRows and append each put their change into a Pass and leave the work to rewriteThrough,
 * which gathers the rows it writes aside and joins them to the index once the file is written.
 */
#include "gamedata/roster_index.h"

#include <algorithm>
#include <utility>

namespace pwedit {

// What one rewrite through the index does: the row of the first record it
// chooses (size() for the end), whether it is made only of the version
// listed, which fields it reads until it chooses, and what it adds.
struct RosterIndex::Pass {
  std::optional<std::size_t> from;
  bool strict = false;
  FieldSet fields;
  RowPick pick;
  RowEdit edit;
  std::optional<RosterRecord> added;
};

Result<RosterIndex> RosterIndex::List(const Workspace& ws, SlotId slot, FieldSet kept,
                                      Status* damage) {
  RosterIndex index;
  index.kept_ = kept | RosterFields({RosterField::name});
  // The version is taken before the pass and compared after it; a difference leaves version_
  // empty, so that place() gives nothing and a rewrite reads from the first record.
  const std::optional<FileVersion> listed = RosterVersion(ws, slot);
  std::uint64_t place = 0;
  PW_TRY(ReadRoster(
      ws, slot,
      [&](const RosterRecord& record) {
        if (IsHeaderRecord(record)) return true;
        // Pushed together with the kept fields, so that one row number finds the same record in
        // places_ and in every kept column.
        index.places_.push_back(place);
        index.keep(record);
        return true;
      },
      index.kept_, damage, &place));
  if (RosterVersion(ws, slot) == listed) index.version_ = listed;
  return index;
}

void RosterIndex::keep(const RosterRecord& record) {
  for (std::size_t field = 0; field < kRosterRecordLines; ++field) {
    if (kept_.test(field)) columns_[field].push_back(record.lines[field]);
  }
}

std::optional<RosterPlace> RosterIndex::place(std::size_t row) const {
  if (!version_ || row >= places_.size()) return std::nullopt;
  return RosterPlace{*version_, places_[row]};
}

bool RosterIndex::current(const Workspace& ws, SlotId slot) const {
  // An empty version_ is ruled out first: two optionals without a value compare equal, and an
  // unknown version would pass for the listed one.
  return version_ && RosterVersion(ws, slot) == version_;
}

Result<std::optional<RosterRecord>> RosterIndex::read(const Workspace& ws, SlotId slot,
                                                      std::size_t row, FieldSet wanted) const {
  const std::optional<RosterPlace> at = place(row);
  if (!at) return std::optional<RosterRecord>();
  return ReadRosterAt(ws, slot, *at, wanted);
}

Status RosterIndex::rewrite(const Workspace& ws, SlotId slot, std::optional<std::size_t> from,
                            const RosterPick& pick, const RosterEdit& edit) {
  return rewriteThrough(
      ws, slot,
      Pass{from, /*strict=*/false, pick.chooses ? pick.fields : kEveryField,
           [&](std::size_t, const RosterRecord& record) {
             return !pick.chooses || pick.chooses(record);
           },
           [&](std::size_t, RosterRecord& record, bool& keep) { edit(record, keep); },
           std::nullopt});
}

Result<bool> RosterIndex::rewriteRows(const Workspace& ws, SlotId slot,
                                      std::span<const std::size_t> rows, const RowEdit& edit) {
  if (rows.empty()) return true;
  if (!std::is_sorted(rows.begin(), rows.end()) || rows.back() >= size()) {
    return Fail("rows " + std::to_string(rows.front()) + " to " + std::to_string(rows.back()) +
                " are not rows of the " + std::to_string(size()) + " listed, in order");
  }
  // Without a listed version the pass below would set no CopyBefore and could not notice another
  // file; the row numbers might then hit other records.
  if (!version_) return false;
  bool refused = false;
  const Status written =
      rewriteThrough(ws, slot,
                     Pass{rows.front(), /*strict=*/true, RosterFields({}),
                          [&](std::size_t row, const RosterRecord&) {
                            // For rows 2 and 5 of 8, rows 0 and 1 are copied as bytes, and this
                            // search passes over 3, 4, 6 and 7. A row given twice is still edited
                            // once.
                            return std::binary_search(rows.begin(), rows.end(), row);
                          },
                          edit, std::nullopt},
                     &refused);
  // Looked at before `written`, so that a changed file gives false whatever status the pass ended
  // with.
  if (refused) return false;
  PW_TRY(written);
  return true;
}

Status RosterIndex::append(const Workspace& ws, SlotId slot, const RosterRecord& record) {
  return rewriteThrough(ws, slot,
                        Pass{size(), /*strict=*/false, RosterFields({}),
                             [](std::size_t, const RosterRecord&) { return false; },
                             [](std::size_t, RosterRecord&, bool&) {}, record});
}

Status RosterIndex::rewriteThrough(const Workspace& ws, SlotId slot, const Pass& pass,
                                   bool* refused) {
  PW_ASSIGN(const RecordFile file, RosterRecords(ws, slot));
  RosterRecord record;
  // The rows the pass writes after those it copies as they stand.
  RosterIndex written;
  written.kept_ = kept_;
  std::size_t copied = 0;
  std::size_t next = 0;  // the row, in the file read, of the next record
  // The row of the record read last, until it is written or dropped; none
  // while `added` is written.
  std::optional<std::size_t> handed;
  // Nothing is copied as it stands after a restart, so rows count from 0 again and what was
  // gathered so far is thrown away.
  const auto restart = [&] {
    copied = next = 0;
    handed.reset();
    written.places_.clear();
    for (std::vector<std::string>& column : written.columns_) column.clear();
  };
  // The kept fields are read of records not chosen as well, since every row from the first one
  // read is listed anew.
  FieldsChoice choice{pass.fields | kept_,
                      [&] {
                        handed = next++;
                        return pass.pick(*handed, record);
                      },
                      [&](std::uint64_t at) {
                        written.places_.push_back(at);
                        written.keep(handed ? record : *pass.added);
                        handed.reset();
                      }};
  if (version_ && pass.from) {
    copied = next = *pass.from;
    const bool atEnd = *pass.from >= size();
    // The end has no entry in places_, so the listed file's size stands for it.
    choice.before = CopyBefore{*version_, atEnd ? version_->size : places_[*pass.from], atEnd,
                               restart, nullptr};
    if (pass.strict) choice.before->changed = [refused] { *refused = true; };
  }
  // The index's own rows stay untouched until this succeeds; a failure returns here and leaves the
  // old listing whole.
  PW_TRY(RewriteFields(
      file, kRosterTemporary, record.lines,
      [&] {
        bool keep = true;
        pass.edit(*handed, record, keep);
        // Left set, it would make a following `added` record be kept with the dropped record's
        // fields.
        if (!keep) handed.reset();
        return keep ? RecordFate::Keep : RecordFate::Drop;
      },
      WhenMissing::Fail, pass.added ? std::optional(ToRecord(*pass.added)) : std::nullopt, choice));
  // With 5 rows, a pass from row 2 that drops row 3 keeps places 0 and 1 and appends the new
  // places of old rows 2 and 4, which become rows 2 and 3.
  places_.resize(copied);
  places_.insert(places_.end(), written.places_.begin(), written.places_.end());
  for (std::size_t field = 0; field < kRosterRecordLines; ++field) {
    if (!kept_.test(field)) continue;
    std::vector<std::string>& column = columns_[field];
    column.resize(copied);
    column.insert(column.end(), std::make_move_iterator(written.columns_[field].begin()),
                  std::make_move_iterator(written.columns_[field].end()));
  }
  // The places now belong to the file just written, so the old version must not stay beside them.
  version_ = RosterVersion(ws, slot);
  return Ok();
}

}  // namespace pwedit
