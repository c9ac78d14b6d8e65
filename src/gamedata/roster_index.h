#pragma once
// Where each wrestler's record of a roster file begins, at one version of
// the file, and the fields a listing kept of each: what one pass over the
// file found, so that a record can be read alone at its place and a rewrite
// can copy the bytes before the first record it changes as they stand.
// Rows are records, in file order: two wrestlers of one name are two rows.
// Every use looks at the file's version first, and relies on the places
// only while the file is still at the version listed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gamedata/roster_file.h"

namespace pwedit {

class RosterIndex {
 public:
  // A change of one row: `edit` may change the record or clear `keep` to
  // drop it.
  using RowEdit = std::function<void(std::size_t row, RosterRecord& record, bool& keep)>;

  // An index of no listing, whose rewrites read the file from its start.
  RosterIndex() = default;

  // Lists the wrestlers of `slot`'s roster (a header record is none) in one
  // pass: the place of each record and its `kept` fields, the name always
  // among them. With `damage`, the same pass finds what CheckRosterFile
  // says. A file replaced while it was read gives places relied on for
  // nothing.
  static Result<RosterIndex> List(const Workspace& ws, SlotId slot, FieldSet kept,
                                  Status* damage = nullptr);

  std::size_t size() const { return places_.size(); }
  // The `field` of every row as listed or written; empty for a field not
  // kept.
  const std::vector<std::string>& column(RosterField field) const {
    return columns_[static_cast<std::size_t>(field)];
  }
  // Where the record of `row` begins; nothing when the file's version could
  // not be told.
  std::optional<RosterPlace> place(std::size_t row) const;
  // The version of the file listed (or written); nothing when it could not
  // be told.
  const std::optional<FileVersion>& version() const { return version_; }
  // The roster is still at the version listed (or written).
  bool current(const Workspace& ws, SlotId slot) const;

  // The record of `row`, its `wanted` fields, read at its place alone;
  // nothing when the file is no longer at the version listed or no whole
  // record begins there: the caller lists again or reads from the start.
  Result<std::optional<RosterRecord>> read(const Workspace& ws, SlotId slot, std::size_t row,
                                           FieldSet wanted = kEveryField) const;

  // RewriteRoster, after which the index is the listing of the file written.
  // `from` is the row of the first record `pick` chooses: while the file is
  // at the version listed, the records before it are copied as they stand
  // and keep their rows; otherwise every record is read from the start, and
  // the rows are those of the file as it was then. Of each record the pick's
  // fields and the kept ones are read.
  Status rewrite(const Workspace& ws, SlotId slot, std::optional<std::size_t> from,
                 const RosterPick& pick, const RosterEdit& edit);
  // Rewrites the records of `rows` (ascending, each below size()) in one
  // pass, each read whole and handed to `edit` with its row; the bytes
  // before the first are copied as they stand. Refused when the file is no
  // longer at the version listed, for the rows stand for that version alone:
  // false, nothing written, and the index as it was. No rows write nothing.
  Result<bool> rewriteRows(const Workspace& ws, SlotId slot, std::span<const std::size_t> rows,
                           const RowEdit& edit);
  // AppendRosterRecord, after which the index is the listing of the file
  // written: while the file is at the version listed its records are copied
  // as they stand and keep their rows.
  Status append(const Workspace& ws, SlotId slot, const RosterRecord& record);

 private:
  struct Pass;
  using RowPick = std::function<bool(std::size_t row, const RosterRecord& record)>;
  // The one rewrite under the three above; `refused` is set when a strict
  // pass met another version.
  Status rewriteThrough(const Workspace& ws, SlotId slot, const Pass& pass,
                        bool* refused = nullptr);
  void keep(const RosterRecord& record);

  std::optional<FileVersion> version_;
  FieldSet kept_ = FieldsAt({static_cast<std::size_t>(RosterField::name)});
  std::vector<std::uint64_t> places_;
  std::array<std::vector<std::string>, kRosterRecordLines> columns_;
};

}  // namespace pwedit
