#pragma once
// Controlled/yourfed.pw1: the player's roster, records of 19 lines. The
// first record is the header, whose first line is "name"; any record with
// that first line is never listed and is copied through every rewrite.

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/game_folder.h"
#include "gamedata/records.h"
#include "gamedata/result.h"

namespace pwedit {

inline constexpr std::size_t kRosterRecordLines = 19;
inline constexpr std::string_view kRosterFile = "Controlled/yourfed.pw1";
inline constexpr std::string_view kRosterTemporary = "yourfed.tmp";

// Line numbers (from 0) of the fields of a roster record.
// clang-format off
enum class RosterField : std::size_t {
  name, draw, ent, wages, value, description, carder, align, contract, finisher, tagTeam, injury,
  morale, stable, manager, weapon, finisherType, style, yearsLeft
};
// clang-format on

// The field names, in line order, as the command line and tests spell them.
inline constexpr std::array<std::string_view, kRosterRecordLines> kRosterFieldNames = {
    "name",    "draw",     "ent",          "wages",   "value",    "description", "carder",
    "align",   "contract", "finisher",     "tagTeam", "injury",   "morale",      "stable",
    "manager", "weapon",   "finisherType", "style",   "yearsLeft"};

std::optional<RosterField> RosterFieldByName(std::string_view name);

// A wrestler of the player's federation: 19 lines held as text.
struct RosterRecord {
  std::array<std::string, kRosterRecordLines> lines;

  std::string& operator[](RosterField field) { return lines[static_cast<std::size_t>(field)]; }
  const std::string& operator[](RosterField field) const {
    return lines[static_cast<std::size_t>(field)];
  }
  bool operator==(const RosterRecord&) const = default;
};

inline bool IsHeaderRecord(const RosterRecord& record) {
  return IsHeaderRecord(std::span<const std::string>(record.lines));
}

// The record "Add Blank Wrestler" appends.
RosterRecord BlankRosterRecord();

// The values ReplaceRosterRecords writes. Where `carder` (1 to 3) or
// `finisherType` is absent, the line already in the file stays.
struct RosterChanges {
  RosterRecord values;
  std::optional<int> carder;
  std::optional<std::string> finisherType;
};

// The roster file of `slot`.
Result<fs::path> RosterFilePath(const Workspace& ws, SlotId slot);
// The same as a file of records, for the record engine.
Result<RecordFile> RosterRecords(const Workspace& ws, SlotId slot);

Result<std::vector<std::string>> ListRosterNames(const Workspace& ws, SlotId slot);
// Hands `visit` every wrestler named `name` (never a header record), read
// whole, in file order; of the others only the name line is copied.
Status VisitRosterNamed(const Workspace& ws, SlotId slot, std::string_view name,
                        const std::function<void(const RosterRecord& record)>& visit);
// With `place`, the offset of the record found is put there.
Result<std::optional<RosterRecord>> FindRosterRecord(const Workspace& ws, SlotId slot,
                                                     std::string_view name,
                                                     std::uint64_t* place = nullptr);

// Where a listing found a wrestler: the version of the roster file it read
// and the offset of his record in it.
using RosterPlace = RecordPlace;
// The first wrestler named `name`, never a header record, as a listing of
// names would list him; of the records before his only the name line is
// copied. With `found`, where he was read, as FindRecordPlaced tells it.
Result<std::optional<RosterRecord>> FindRosterWrestler(const Workspace& ws, SlotId slot,
                                                       std::string_view name,
                                                       std::optional<RosterPlace>* found = nullptr);
// The version of the roster file now; nothing when it cannot be told.
std::optional<FileVersion> RosterVersion(const Workspace& ws, SlotId slot);
// The record that begins at `place`, its `wanted` fields read (the others
// empty); nothing when the file is no longer at the place's version, before
// or after the reading, or no whole record begins there.
Result<std::optional<RosterRecord>> ReadRosterAt(const Workspace& ws, SlotId slot,
                                                 const RosterPlace& place,
                                                 FieldSet wanted = kEveryField);
// What FindRosterWrestler finds, given `place`, where a listing found the
// first record named `name`: read there alone while the file is still at
// that version and a whole record of that name begins there, else from
// the file's start. With `found`, where the record was read, when the
// file's version can be told and held still while it was read.
Result<std::optional<RosterRecord>> FindRosterRecordAt(const Workspace& ws, SlotId slot,
                                                       const std::optional<RosterPlace>& place,
                                                       std::string_view name,
                                                       std::optional<RosterPlace>* found = nullptr);
// Gives `record` the values of `changes`, as ReplaceRosterRecords does
// to each record named by its key.
void ApplyRosterChanges(RosterRecord& record, const RosterChanges& changes);
// The values of `changes` are typed: a line end in one becomes a blank.
Status ReplaceRosterRecords(const Workspace& ws, SlotId slot, std::string_view key,
                            const RosterChanges& changes);
// Appends the blank record, as AppendRosterRecord does.
Status AppendBlankWrestler(const Workspace& ws, SlotId slot);
// Adds `record` after the last record, its lines as they stand (a record
// read from a file, such as an import or a transfer). Refuses a roster that
// ends inside a record, which would put the new one out of step. The
// records before it are copied as they stand, looked at only for their
// line ends.
Status AppendRosterRecord(const Workspace& ws, SlotId slot, const RosterRecord& record);
// With `first`, where the first of the name was found, the records before
// him are copied as they stand, as RewriteRoster does.
Status DeleteRosterRecords(const Workspace& ws, SlotId slot, std::string_view name,
                           const std::optional<RosterPlace>& first = std::nullopt);
// Removes the first wrestler named `name` (never a header); later ones of
// that name stay. With `place` (where FindRosterWrestler found him), the
// records before him are copied as they stand, as CopyBefore says.
Status RemoveFirstRosterWrestler(const Workspace& ws, SlotId slot, std::string_view name,
                                 const std::optional<RosterPlace>& place = std::nullopt);

// Rewrites the roster file, handing each whole record but the header to
// `edit`, which may change it or clear `keep` to drop it; header records and
// the lines of an incomplete last record are copied unchanged. The way every
// record-by-record change of the roster is made. Lines are written as they
// stand (a lone LF kept); a value typed by the user goes through OneLine.
using RosterEdit = std::function<void(RosterRecord& record, bool& keep)>;
Status RewriteRoster(const Workspace& ws, SlotId slot, const RosterEdit& edit);
// Which records a rewrite hands to its edit: those `chooses` picks by the
// `fields` read of each (its name always among them), in file order, every
// record but the header.
struct RosterPick {
  FieldSet fields;
  std::function<bool(const RosterRecord& record)> chooses;
  // When the pick chooses no record, the rewrite fails with this message
  // and the file stays as it is (FieldsChoice::noneHanded).
  std::optional<std::string> noneChosen = std::nullopt;
};
// Every wrestler named `name`.
RosterPick RosterNamed(std::string name);
// The same, reading of each record only the pick's fields until it is
// chosen: only a chosen record is read whole and handed to `edit`; every
// other one is kept as its bytes stand. With `first`, where a reading found
// the first record the pick chooses, the records before it are copied as
// they stand, unseen, as CopyBefore says; should that copy be given up, the
// pick sees the records again from the file's start. `added` go after the
// last record, in order, their lines as they stand; a roster that ends
// inside a record is then refused, as for AppendRosterRecord. With
// `damage`, the same pass finds what CheckRosterFile says of the file it
// rewrote (without `first`: the bytes copied unseen are not looked at).
Status RewriteRoster(const Workspace& ws, SlotId slot, const RosterPick& pick,
                     const RosterEdit& edit, const std::optional<RosterPlace>& first = std::nullopt,
                     const std::vector<RosterRecord>& added = {}, Status* damage = nullptr);

// Reads every whole record of the roster file in order; `visit` returns
// false to stop early. Only the `wanted` lines are read, the others are
// empty: a listing of names copies no other bytes.
// With `damage`, the same pass finds what CheckRosterFile says (Ok for a
// sound file), reading the whole file. With `place`, the offset of each
// record is put there before its visit.
using RosterVisit = std::function<bool(const RosterRecord& record)>;
Status ReadRoster(const Workspace& ws, SlotId slot, const RosterVisit& visit,
                  FieldSet wanted = kEveryField, Status* damage = nullptr,
                  std::uint64_t* place = nullptr);
FieldSet RosterFields(std::initializer_list<RosterField> fields);

// Exchanges the two records that `choose` picks from the whole roster (the
// header included, positions from 0), every line as read; nothing is written
// when it picks none. True when two records changed places. Refuses a
// roster that ends inside a record. Of a roster of more than `most`
// records, `choose` is given only the first `most` + 1, as SwapRecords says.
Result<bool> SwapRosterRecords(const Workspace& ws, SlotId slot, const SwapChoice& choose,
                               std::size_t most = std::numeric_limits<std::size_t>::max());

// The check a window makes when it loads the roster: Ok for a sound file,
// else an error that names the file and says the damage (it ends inside a
// record, or its first record is not the header record, as in an empty
// file). Reads the file once and changes nothing.
Status CheckRosterFile(const Workspace& ws, SlotId slot);

}  // namespace pwedit
