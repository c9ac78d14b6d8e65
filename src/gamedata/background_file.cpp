#include "gamedata/background_file.h"

#include <algorithm>
#include <functional>
#include <system_error>

#include "gamedata/read_file.h"
#include "gamedata/records.h"
#include "gamedata/roster_file.h"
#include "gamedata/safe_rewrite.h"

namespace pwedit {

namespace {

constexpr std::string_view kBackgroundFolder = "Background/";
constexpr std::string_view kBackgroundFiles[] = {kWwfFile, kWcwFile, kEcwFile, kOtherIndyFile};

bool IsHeader(const Record& record) { return record.front() == kHeaderName; }

// A record that the operations may pick by name; a header never is.
bool IsWrestlerNamed(const Record& record, std::string_view name) {
  return !IsHeader(record) && record.front() == name;
}

// "ecw.pw1" is rewritten through "ecw.tmp" beside it.
std::string TemporaryFor(std::string_view fileName) {
  return fs::path(std::string(fileName)).stem().string() + ".tmp";
}

bool Exists(const fs::path& file) {
  std::error_code ec;
  return fs::exists(file, ec);
}

// Visits the whole records of a background file in order until `visit`
// returns false. A missing file has no records; the lines of an incomplete
// last record are not a wrestler and are not visited.
Status ReadRecords(const fs::path& file, const std::function<bool(const Record&)>& visit) {
  return ReadFile(
      file,
      [&](LineReader& lines) {
        RecordReader records(lines, kBackgroundRecordLines);
        Record record;
        while (records.next(record)) {
          if (!visit(record)) break;
        }
        return Ok();
      },
      WhenMissing::ReadAsEmpty);
}

}  // namespace

std::optional<std::string_view> OtherBigFedFile(std::string_view fedKey) {
  if (fedKey == "WWF") return kWcwFile;
  if (fedKey == "WCW") return kWwfFile;
  return std::nullopt;
}

Result<fs::path> BackgroundFilePath(const Workspace& ws, SlotId slot, std::string_view fileName) {
  // Only the four rosters are ever opened here: a 16-line rewrite of any
  // other file would scramble it.
  const auto known = [&](std::string_view candidate) {
    return SameNameIgnoringCase(candidate, fileName);
  };
  if (std::none_of(std::begin(kBackgroundFiles), std::end(kBackgroundFiles), known)) {
    return Fail(std::string(kBackgroundFolder) + std::string(fileName) +
                ": not a background roster (wwf.pw1, wcw.pw1, ecw.pw1 or otherbig.pw1)");
  }
  return LocateSlotFile(ws, slot, std::string(kBackgroundFolder) + std::string(fileName));
}

Result<std::vector<std::string>> ListBackgroundNames(const Workspace& ws, SlotId slot,
                                                     std::string_view fileName) {
  auto file = BackgroundFilePath(ws, slot, fileName);
  if (!file) return file.takeError();
  std::vector<std::string> names;
  PW_TRY(ReadRecords(*file, [&](const Record& record) {
    if (!IsHeader(record)) names.push_back(record.front());
    return true;
  }));
  return names;
}

Result<std::optional<BackgroundRecord>> FindBackgroundRecord(const Workspace& ws, SlotId slot,
                                                             std::string_view fileName,
                                                             std::string_view name) {
  auto file = BackgroundFilePath(ws, slot, fileName);
  if (!file) return file.takeError();
  std::optional<BackgroundRecord> found;
  PW_TRY(ReadRecords(*file, [&](const Record& record) {
    if (!IsWrestlerNamed(record, name)) return true;
    found.emplace();
    std::copy(record.begin(), record.end(), found->lines.begin());
    return false;
  }));
  return found;
}

Status AppendBackgroundRecord(const Workspace& ws, SlotId slot, std::string_view fileName,
                              const BackgroundRecord& record) {
  auto file = BackgroundFilePath(ws, slot, fileName);
  if (!file) return file.takeError();
  const auto append = [&](LineReader& in, LineWriter& out) -> Status {
    RecordReader records(in, kBackgroundRecordLines);
    PW_TRY(CopyBeforeAppend(records, out, *file));
    out.lines(record.lines);
    return Ok();
  };
  return SafeRewrite(*ws.files, *file, TemporaryFor(fileName), append, WhenMissing::ReadAsEmpty);
}

Status RemoveBackgroundRecord(const Workspace& ws, SlotId slot, std::string_view fileName,
                              std::string_view name) {
  auto file = BackgroundFilePath(ws, slot, fileName);
  if (!file) return file.takeError();
  if (!Exists(*file)) return Ok();
  const auto remove = [&](LineReader& in, LineWriter& out) -> Status {
    RecordReader records(in, kBackgroundRecordLines);
    Record current;
    bool dropped = false;
    while (records.next(current)) {
      if (!dropped && IsWrestlerNamed(current, name)) {
        dropped = true;
      } else {
        out.lines(current);
      }
    }
    out.lines(records.tail());
    return Ok();
  };
  return SafeRewrite(*ws.files, *file, TemporaryFor(fileName), remove);
}

}  // namespace pwedit
