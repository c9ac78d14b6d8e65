#pragma once
// Edits of many wrestlers at once, by their place in the roster (row r is
// the r-th wrestler in file order, as every list shows them), so that two
// of one name stay apart: fields set, wrestlers added at the end, wrestlers
// removed. Previewed field by field, then written in one rewrite of the
// roster, which is one change in the history.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/outcome.h"
#include "gamedata/paths.h"
#include "gamedata/roster_file.h"

namespace pwedit {

inline constexpr std::string_view kBatchChangedTitle = "Changed elsewhere";

// One line of a preview: the wrestler at `row` (his name as shown), a
// field, its line now and the line it becomes. A wrestler added has no old
// value and is listed once, by his name, with `added`; one removed with
// `removed`.
struct BatchLine {
  std::size_t row = 0;
  std::string name;
  RosterField field = RosterField::name;
  std::string old;
  std::string now;
  bool added = false;
  bool removed = false;
  bool operator==(const BatchLine&) const = default;
};

class RosterBatch {
 public:
  // `version`: of the roster file the records given to it were read from,
  // nothing when it is not known.
  explicit RosterBatch(std::optional<FileVersion> version = std::nullopt) : version_(version) {}

  // Sets `field` of the wrestler at `row`, shown as `shown`, to the line
  // `line`
  // (as the roster editor writes it: see roster_values.h). A line equal to
  // the one shown undoes an edit of that field.
  void set(std::size_t row, const RosterRecord& shown, RosterField field, std::string line);
  void remove(std::size_t row, const RosterRecord& shown);
  void add(RosterRecord record);
  void clear();

  bool empty() const { return rows_.empty() && added_.empty(); }
  // Whether the wrestler at `row` has an edit not written, or is removed.
  bool edited(std::size_t row) const { return rows_.contains(row); }
  // The line the batch gives `field` of the wrestler at `row`, if it sets it.
  const std::string* line(std::size_t row, RosterField field) const;
  // Every change, in file order, field by field.
  std::vector<BatchLine> preview() const;

  // Writes every edit in one rewrite of the roster of `slot`, holding a
  // Change. When a wrestler it changes is no longer on disk as shown, asks
  // first whether to overwrite; when another wrestler (or none) now stands
  // at his place, nothing is written and it is said, for the edit would go
  // to the wrong man. `written` runs once the roster is written.
  Outcome Apply(const Workspace& ws, SlotId slot, std::function<Outcome()> written);

 private:
  struct RowEdit {
    RosterRecord shown;
    std::map<RosterField, std::string> lines;
    bool removed = false;
  };
  RowEdit& rowAt(std::size_t row, const RosterRecord& shown);
  // The rows whose record on disk is no longer the one shown; `moved`
  // says whether one of them now holds another name or is gone.
  Result<std::vector<std::size_t>> changedOnDisk(const Workspace& ws, SlotId slot,
                                                 bool& moved) const;
  Status write(const Workspace& ws, SlotId slot) const;

  std::optional<FileVersion> version_;
  std::map<std::size_t, RowEdit> rows_;
  std::vector<RosterRecord> added_;
};

}  // namespace pwedit
