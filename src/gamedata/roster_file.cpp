/*
 * Serves the roster of one slot by pairing its path with the roster's record format and handing
 * both to the record engine. The engine fills the lines of a local RosterRecord and then calls a
 * callback that captured that same record, so what a callback sees lasts only until the next
 * record is read. Searches can yield a place, an offset tied to a file version, which later reads
 * and rewrites take as a shortcut. Reading at a place checks the version first, and
 * FindRosterRecordAt falls back to a full search when the place no longer fits.
 */
#include "gamedata/roster_file.h"

namespace pwedit {

namespace {

// Shared by all readers and rewriters through RosterRecords, so they agree on where each record
// begins. Header protection is why the rewriting callbacks below carry no header test of their
// own.
constexpr RecordFormat kRosterFormat{kRosterRecordLines, LastRecord::KeepAsTail, Fields::Lines,
                                     /*protectHeaders=*/true};

// Needs a survey that a finished pass has filled, so callers reach it only after the pass has
// succeeded.
Status RosterDamage(const RecordFile& file, const RecordSurvey& survey) {
  return RecordDamage(file, survey, "wrestler", /*headerFirst=*/true);
}

}  // namespace

// The index in kRosterFieldNames is taken as the enum value, so both lists must keep the same
// order: "carder" stands at index 6 and gives RosterField::carder. The match is exact, case
// included.
std::optional<RosterField> RosterFieldByName(std::string_view name) {
  for (std::size_t i = 0; i < kRosterFieldNames.size(); ++i) {
    if (kRosterFieldNames[i] == name) return static_cast<RosterField>(i);
  }
  return std::nullopt;
}

// Marks fields by line number: name and carder give 0 and 6. An empty list is allowed and asks for
// no line at all.
FieldSet RosterFields(std::initializer_list<RosterField> fields) {
  FieldSet set;
  for (const RosterField field : fields) set.set(static_cast<std::size_t>(field));
  return set;
}

// The lines not set here stay empty texts, 14 of the 19.
RosterRecord BlankRosterRecord() {
  RosterRecord record;
  record[RosterField::name] = "Your Wrestler";
  record[RosterField::carder] = "2";
  record[RosterField::injury] = "0";
  record[RosterField::morale] = "80";
  record[RosterField::yearsLeft] = "20";
  return record;
}

Result<fs::path> RosterFilePath(const Workspace& ws, SlotId slot) {
  return LocateSlotFile(ws, slot, kRosterFile);
}

Result<RecordFile> RosterRecords(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(fs::path path, RosterFilePath(ws, slot));
  return RecordFile{ws.files, std::move(path), kRosterFormat};
}

// The visitor gets the same record object each time, so it must copy whatever it wants to keep.
Status ReadRoster(const Workspace& ws, SlotId slot, const RosterVisit& visit, FieldSet wanted,
                  Status* damage, std::uint64_t* place) {
  PW_ASSIGN(const RecordFile file, RosterRecords(ws, slot));
  RosterRecord record;
  RecordSurvey survey;
  PW_TRY(VisitFields(
      file, record.lines, wanted, [&] { return visit(record); }, WhenMissing::Fail,
      damage != nullptr ? &survey : nullptr, place));
  // Damage is told apart from the returned status: a roster that was read but is unsound returns
  // Ok with an error in `damage`. If the pass itself fails, `damage` is left untouched.
  if (damage != nullptr) *damage = RosterDamage(file, survey);
  return Ok();
}

Result<std::vector<std::string>> ListRosterNames(const Workspace& ws, SlotId slot) {
  std::vector<std::string> names;
  PW_TRY(ReadRoster(
      ws, slot,
      [&](const RosterRecord& record) {
        // Duplicate names are all listed, in file order, so a position in this list is not a
        // record number.
        if (!IsHeaderRecord(record)) names.push_back(record[RosterField::name]);
        return true;
      },
      RosterFields({RosterField::name})));
  return names;
}

Status VisitRosterNamed(const Workspace& ws, SlotId slot, std::string_view name,
                        const std::function<void(const RosterRecord& record)>& visit) {
  PW_ASSIGN(const RecordFile file, RosterRecords(ws, slot));
  RosterRecord record;
  // The first test sees only the name line and decides whether the record is visited. It excludes
  // the header's name, so asking for "name" visits nothing.
  return VisitMatches(
      file, record.lines,
      [&](const std::string& first) { return first == name && first != kHeaderName; },
      [&] {
        // Carries on after a match, since several wrestlers may share the name.
        visit(record);
        return true;
      },
      WhenMissing::Fail);
}

// Unlike FindRosterWrestler, the test here does not exclude the header's name. Finding no record
// is a success holding an empty optional; an error means the roster could not be searched.
Result<std::optional<RosterRecord>> FindRosterRecord(const Workspace& ws, SlotId slot,
                                                     std::string_view name, std::uint64_t* place) {
  PW_ASSIGN(const RecordFile file, RosterRecords(ws, slot));
  RosterRecord record;
  PW_ASSIGN(const bool found,
            FindRecord(
                file, record.lines, [&](const std::string& first) { return first == name; },
                WhenMissing::Fail, place));
  if (!found) return std::optional<RosterRecord>();
  return std::optional<RosterRecord>(std::move(record));
}

Result<std::optional<RosterRecord>> FindRosterWrestler(const Workspace& ws, SlotId slot,
                                                       std::string_view name,
                                                       std::optional<RosterPlace>* found) {
  PW_ASSIGN(const RecordFile file, RosterRecords(ws, slot));
  RosterRecord record;
  std::optional<RosterPlace> place;
  PW_ASSIGN(const bool any,
            FindRecordPlaced(
                file, record.lines,
                [&](const std::string& first) { return first == name && first != kHeaderName; },
                WhenMissing::Fail, &place));
  // Overwritten even when nobody matched, so a place left from an earlier call does not survive a
  // finished search.
  if (found) *found = place;
  if (!any) return std::optional<RosterRecord>();
  return std::optional<RosterRecord>(std::move(record));
}

std::optional<FileVersion> RosterVersion(const Workspace& ws, SlotId slot) {
  const auto path = RosterFilePath(ws, slot);
  if (!path) return std::nullopt;
  return ws.files->versionOf(*path);
}

Result<std::optional<RosterRecord>> ReadRosterAt(const Workspace& ws, SlotId slot,
                                                 const RosterPlace& place, FieldSet wanted) {
  PW_ASSIGN(const RecordFile file, RosterRecords(ws, slot));
  // Looked at again after the reading: a file replaced meanwhile was
  // perhaps opened at another version.
  const auto atPlace = [&] { return file.files->versionOf(file.path) == place.version; };
  // Checked before reading, because an offset from another version may fall in the middle of a
  // record.
  if (!atPlace()) return std::optional<RosterRecord>();
  RosterRecord record;
  PW_ASSIGN(const bool whole, ReadRecordAt(file, place.offset, record.lines, wanted));
  if (!whole || !atPlace()) return std::optional<RosterRecord>();
  return std::optional(std::move(record));
}

Result<std::optional<RosterRecord>> FindRosterRecordAt(const Workspace& ws, SlotId slot,
                                                       const std::optional<RosterPlace>& place,
                                                       std::string_view name,
                                                       std::optional<RosterPlace>* found) {
  // The place is only a hint. A stale version, a partial record or another name there leads to the
  // full search below, while an error from the reading is returned at once.
  if (place) {
    PW_ASSIGN(auto record, ReadRosterAt(ws, slot, *place));
    if (record && (*record)[RosterField::name] == name) {
      if (found) *found = place;
      return record;
    }
  }
  return FindRosterWrestler(ws, slot, name, found);
}

// The pick owns its copy of the name, so it does not depend on the caller's text. The name must be
// among the fields, because the test reads it.
RosterPick RosterNamed(std::string name) {
  return RosterPick{RosterFields({RosterField::name}),
                    [name = std::move(name)](const RosterRecord& record) {
                      return record[RosterField::name] == name;
                    }};
}

Status RewriteRoster(const Workspace& ws, SlotId slot, const RosterEdit& edit) {
  // With no test to choose by, the overload below leaves the choice without a chooser, so this
  // edit is offered every record but the header.
  return RewriteRoster(ws, slot, RosterPick{kEveryField, nullptr}, edit);
}

Status RewriteRoster(const Workspace& ws, SlotId slot, const RosterPick& pick,
                     const RosterEdit& edit, const std::optional<RosterPlace>& first,
                     const std::vector<RosterRecord>& added, Status* damage) {
  PW_ASSIGN(const RecordFile file, RosterRecords(ws, slot));
  // The records added go as one run of lines after the last.
  std::optional<Record> lines;
  // Two added records make one run of 38 lines. With none added the optional stays empty, which
  // keeps a roster that ends inside a record rewritable.
  if (!added.empty()) lines.emplace();
  for (const RosterRecord& record : added) {
    lines->insert(lines->end(), record.lines.begin(), record.lines.end());
  }
  // The header is never handed over, so it is never changed or removed,
  // whatever the key.
  RosterRecord record;
  FieldsChoice choice;
  // The test and the edit look at the same `record`. `first` counts only when there is a test, and
  // no reset is passed for a pass begun again, so a test that remembers earlier records would not
  // be told of the restart.
  if (pick.chooses) {
    choice = {pick.fields, [&] { return pick.chooses(record); }, nullptr,
              CopyBeforePlace(first, nullptr)};
  }
  RecordSurvey survey;
  if (damage != nullptr) choice.survey = &survey;
  choice.noneHanded = pick.noneChosen;
  PW_TRY(RewriteFields(
      file, kRosterTemporary, record.lines,
      [&] {
        // Set anew for each record, so an edit that ignores `keep` never drops one.
        bool keep = true;
        edit(record, keep);
        return keep ? RecordFate::Keep : RecordFate::Drop;
      },
      WhenMissing::Fail, lines, choice));
  if (damage != nullptr) *damage = RosterDamage(file, survey);
  return Ok();
}

// Builds the new record aside because two of its lines may still come from the old one. The other
// 17 are replaced even by empty texts, so `changes.values` must be filled in completely.
void ApplyRosterChanges(RosterRecord& record, const RosterChanges& changes) {
  RosterRecord updated;
  for (std::size_t i = 0; i < updated.lines.size(); ++i) {
    updated.lines[i] = OneLine(changes.values.lines[i]);
  }
  // The carder and finisherType texts inside `changes.values` are never used: with `carder`
  // absent, an old "2" stays "2" whatever the values say.
  updated[RosterField::carder] =
      changes.carder ? NumberForm(*changes.carder) : record[RosterField::carder];
  updated[RosterField::finisherType] =
      changes.finisherType ? OneLine(*changes.finisherType) : record[RosterField::finisherType];
  record = std::move(updated);
}

Status ReplaceRosterRecords(const Workspace& ws, SlotId slot, std::string_view key,
                            const RosterChanges& changes) {
  return RewriteRoster(ws, slot, RosterNamed(std::string(key)),
                       [&](RosterRecord& record, bool&) { ApplyRosterChanges(record, changes); });
}

Status AppendRosterRecord(const Workspace& ws, SlotId slot, const RosterRecord& record) {
  PW_ASSIGN(const RecordFile file, RosterRecords(ws, slot));
  RosterRecord read;
  // None is changed: only the name is read of each record, where the
  // copy up to the end is given up.
  FieldsChoice choice{RosterFields({RosterField::name}), [] { return false; }, nullptr};
  // Giving the file's whole size as the offset puts every existing record into the part copied
  // unseen. When the version cannot be told, the pass goes through the records instead, and the
  // choice still picks none.
  if (const auto version = ws.files->versionOf(file.path)) {
    choice.before = CopyBefore{*version, version->size, /*atEnd=*/true, nullptr};
  }
  return RewriteFields(
      file, kRosterTemporary, read.lines, [] { return RecordFate::Keep; }, WhenMissing::Fail,
      ToRecord(record), choice);
}

Status AppendBlankWrestler(const Workspace& ws, SlotId slot) {
  return AppendRosterRecord(ws, slot, BlankRosterRecord());
}

// Drops every wrestler of that name, where RemoveFirstRosterWrestler drops one.
Status DeleteRosterRecords(const Workspace& ws, SlotId slot, std::string_view name,
                           const std::optional<RosterPlace>& first) {
  return RewriteRoster(
      ws, slot, RosterNamed(std::string(name)), [](RosterRecord&, bool& keep) { keep = false; },
      first);
}

Status RemoveFirstRosterWrestler(const Workspace& ws, SlotId slot, std::string_view name,
                                 const std::optional<RosterPlace>& place) {
  PW_ASSIGN(const RecordFile file, RosterRecords(ws, slot));
  RosterRecord record;
  bool removed = false;
  // Only the first of the name goes, so a pass begun again forgets him.
  const FieldsChoice choice{RosterFields({RosterField::name}),
                            [&] { return !removed && record[RosterField::name] == name; }, nullptr,
                            CopyBeforePlace(place, [&] { removed = false; })};
  // With two records named "Ann", the first is handed over and dropped, which sets `removed`; the
  // second then fails the test and is kept. Without the reset, a restarted pass would find the
  // flag set and drop nobody.
  return RewriteFields(
      file, kRosterTemporary, record.lines,
      [&] {
        removed = true;
        return RecordFate::Drop;
      },
      WhenMissing::Fail, std::nullopt, choice);
}

Result<bool> SwapRosterRecords(const Workspace& ws, SlotId slot, const SwapChoice& choose,
                               std::size_t most) {
  PW_ASSIGN(const RecordFile file, RosterRecords(ws, slot));
  return SwapRecords(file, kRosterTemporary, choose, most);
}

// Asks for no fields and never stops early, since only the survey of the whole file matters. A
// failed reading and a damaged roster both come back as an error.
Status CheckRosterFile(const Workspace& ws, SlotId slot) {
  Status damage;
  PW_TRY(ReadRoster(
      ws, slot, [](const RosterRecord&) { return true; }, RosterFields({}), &damage));
  return damage;
}

}  // namespace pwedit
