#include "reorder/roster_reorder.h"

#include <algorithm>

#include "framework/kept_selection.h"
#include "gamedata/change.h"
#include "gamedata/roster_file.h"

namespace pwedit {

namespace {

// The first record named `name`, header records included, as the game's
// lookup finds it.
std::optional<std::size_t> FirstNamed(const std::vector<Record>& table, std::string_view name) {
  // The name is the record's first field, so a record in the table must have at least one field.
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const Record& record) { return record.front() == name; });
  if (found == table.end()) return std::nullopt;
  return static_cast<std::size_t>(found - table.begin());
}

}  // namespace

RosterReorder::RosterReorder(WindowContext context) : context_(std::move(context)) {}

Outcome RosterReorder::LoadReorderList() {
  // The slot is settled before anything is read, since the list and the damage check both ask for
  // it.
  context_.slot.load();
  PW_ASSIGN(selected_, readList());
  return WarnOfDamage(CheckRosterFile(context_.workspace, context_.slot.slot()));
}

Outcome RosterReorder::RefreshReorderList() {
  // readList replaces names_, so the old names are copied first; KeptSelection needs both lists to
  // find the entry again.
  const std::vector<std::string> before = names_;
  PW_TRY(readList());
  selected_ = KeptSelection(before, selected_, names_);
  return WarnOfDamage(CheckRosterFile(context_.workspace, context_.slot.slot()));
}

Result<std::optional<std::size_t>> RosterReorder::readList() {
  std::vector<std::string> names;
  std::optional<std::size_t> first;
  std::size_t count = 0;
  PW_TRY(ReadRoster(context_.workspace, context_.slot.slot(), [&](const RosterRecord& record) {
    ++count;
    if (IsHeaderRecord(record)) return true;
    names.push_back(record[RosterField::name]);
    if (count <= 2) first = names.size() - 1;
    return true;
  }));
  names_ = std::move(names);
  ++listings_;
  loadedRecords_ = count;
  loadedCount_ = std::to_string(count);
  return first;
}

Outcome RosterReorder::MoveWrestlerUp(std::string_view selectedName) {
  return Move(selectedName, Direction::Up);
}

Outcome RosterReorder::MoveWrestlerDown(std::string_view selectedName) {
  return Move(selectedName, Direction::Down);
}

// Positions from 0: the wrestler after the header (index 1) never passes
// it, and the first record has nothing above it; the last record, as read
// now or as counted on load, has nothing below it.
std::optional<std::size_t> RosterReorder::Neighbour(std::size_t index, std::size_t records,
                                                    Direction direction) const {
  if (direction == Direction::Up) {
    // Testing for 0 as well as 1 also keeps the unsigned subtraction below from wrapping round.
    if (index <= 1) return std::nullopt;
    return index - 1;
  }
  // With 5 records counted on load, index 4 stops even if the file now holds 7, and index 6 stops
  // because 7 is the end of the file as read.
  if (index + 1 == loadedRecords_ || index + 1 >= records) return std::nullopt;
  return index + 1;
}

Outcome RosterReorder::Move(std::string_view selectedName, Direction direction) {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  movedName_ = std::string(selectedName);
  // A roster listed longer than a move can take is counted first, holding
  // nothing, which is how it is nearly always refused.
  if (loadedRecords_ > kReorderLimit) {
    if (Outcome refused = RefuseTooLong(); !refused.ok()) return refused;
  }
  bool unknown = false;
  std::size_t records = 0;
  PW_ASSIGN(const bool moved, SwapRosterRecords(
                                  context_.workspace, context_.slot.slot(),
                                  [&](const std::vector<Record>& table)
                                      -> std::optional<std::pair<std::size_t, std::size_t>> {
                                    records = table.size();
                                    if (records > kReorderLimit) return std::nullopt;
                                    const auto index = FirstNamed(table, movedName_);
                                    // No list shows a header, so no move takes one.
                                    unknown = !index || movedName_ == kHeaderName;
                                    if (unknown) return std::nullopt;
                                    const auto other = Neighbour(*index, records, direction);
                                    if (!other) return std::nullopt;
                                    return std::pair{*index, *other};
                                  },
                                  kReorderLimit));
  if (records > kReorderLimit) return TooLong();
  const auto roster = RosterFilePath(context_.workspace, context_.slot.slot());
  const std::string where = roster ? roster->string() : std::string(kRosterFile);
  if (unknown) {
    return Fail(where + ": no wrestler named \"" + movedName_ + "\"; nothing was moved");
  }
  if (!moved) return {};
  return ShownAfterSaving(Relist());
}

// The records after the one past the limit are not read: how many more
// there are decides nothing.
Outcome RosterReorder::TooLong() const {
  const auto roster = RosterFilePath(context_.workspace, context_.slot.slot());
  const std::string where = roster ? roster->string() : std::string(kRosterFile);
  return Fail(where + " holds more than the " + std::to_string(kReorderLimit) +
              " records a move can take; nothing was moved");
}

Outcome RosterReorder::RefuseTooLong() const {
  std::size_t records = 0;
  const Status read = ReadRoster(
      context_.workspace, context_.slot.slot(),
      [&](const RosterRecord&) { return ++records <= kReorderLimit; }, RosterFields({}));
  return read.ok() && records > kReorderLimit ? TooLong() : Outcome();
}

// The list read again from the file just written, the moved wrestler
// selected at his new place.
Outcome RosterReorder::Relist() {
  PW_ASSIGN(names_, ListRosterNames(context_.workspace, context_.slot.slot()));
  ++listings_;
  const auto found = std::find(names_.begin(), names_.end(), movedName_);
  selected_ = found == names_.end()
                  ? std::nullopt
                  : std::optional<std::size_t>(static_cast<std::size_t>(found - names_.begin()));
  return {};
}

}  // namespace pwedit
