#include "gamedata/roster_file.h"

#include <algorithm>

#include "gamedata/safe_rewrite.h"

namespace pwedit {

namespace {

bool IsHeader(const RosterRecord& record) { return record[RosterField::name] == kHeaderName; }

}  // namespace

std::optional<RosterField> RosterFieldByName(std::string_view name) {
  for (std::size_t i = 0; i < kRosterFieldNames.size(); ++i) {
    if (kRosterFieldNames[i] == name) return static_cast<RosterField>(i);
  }
  return std::nullopt;
}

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

Status ReadRoster(const Workspace& ws, SlotId slot, const RosterVisit& visit) {
  auto file = RosterFilePath(ws, slot);
  if (!file) return file.takeError();
  RosterRecord record;
  return ReadRecordFile(
      *file, kRosterRecordLines,
      [&](const Record& lines) {
        std::copy(lines.begin(), lines.end(), record.lines.begin());
        return visit(record);
      },
      WhenMissing::Fail);
}

Result<std::vector<std::string>> ListRosterNames(const Workspace& ws, SlotId slot) {
  std::vector<std::string> names;
  PW_TRY(ReadRoster(ws, slot, [&](const RosterRecord& record) {
    if (!IsHeader(record)) names.push_back(record[RosterField::name]);
    return true;
  }));
  return names;
}

Result<std::optional<RosterRecord>> FindRosterRecord(const Workspace& ws, SlotId slot,
                                                      std::string_view name) {
  std::optional<RosterRecord> found;
  PW_TRY(ReadRoster(ws, slot, [&](const RosterRecord& record) {
    if (record[RosterField::name] != name) return true;
    found = record;
    return false;
  }));
  return found;
}

Status RewriteRoster(const Workspace& ws, SlotId slot, const RosterEdit& edit) {
  auto file = RosterFilePath(ws, slot);
  if (!file) return file.takeError();
  return SafeRewrite(*ws.files, *file, kRosterTemporary, [&](LineReader& in, LineWriter& out) -> Status {
    RecordReader records(in, kRosterRecordLines);
    Record raw;
    RosterRecord record;
    while (records.next(raw)) {
      std::move(raw.begin(), raw.end(), record.lines.begin());
      bool keep = true;
      // The header is never changed or removed, whatever the key.
      if (!IsHeader(record)) edit(record, keep);
      if (keep) out.lines(record.lines);
    }
    // Lines of an incomplete last record are kept as they are.
    out.lines(records.tail());
    return Ok();
  });
}

Status ReplaceRosterRecords(const Workspace& ws, SlotId slot, std::string_view key,
                            const RosterChanges& changes) {
  return RewriteRoster(ws, slot, [&](RosterRecord& record, bool&) {
    if (record[RosterField::name] != key) return;
    RosterRecord updated = changes.values;
    updated[RosterField::carder] =
        changes.carder ? NumberForm(*changes.carder) : record[RosterField::carder];
    updated[RosterField::finisherType] =
        changes.finisherType ? *changes.finisherType : record[RosterField::finisherType];
    record = std::move(updated);
  });
}

Status AppendBlankWrestler(const Workspace& ws, SlotId slot) {
  auto file = RosterFilePath(ws, slot);
  if (!file) return file.takeError();
  return SafeRewrite(*ws.files, *file, kRosterTemporary, [&](LineReader& in, LineWriter& out) -> Status {
    RecordReader records(in, kRosterRecordLines);
    PW_TRY(CopyBeforeAppend(records, out, *file));
    out.lines(BlankRosterRecord().lines);
    return Ok();
  });
}

Status DeleteRosterRecords(const Workspace& ws, SlotId slot, std::string_view name) {
  return RewriteRoster(ws, slot, [&](RosterRecord& record, bool& keep) {
    keep = record[RosterField::name] != name;
  });
}

}  // namespace pwedit
