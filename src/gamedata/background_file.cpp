#include "gamedata/background_file.h"

#include <algorithm>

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

// The game's own spelling of a background roster's name given in any
// letter case; nothing for any other name.
std::optional<std::string_view> CanonicalName(std::string_view fileName) {
  for (std::string_view known : kBackgroundFiles) {
    if (SameNameIgnoringCase(known, fileName)) return known;
  }
  return std::nullopt;
}

// "ecw.pw1" is rewritten through "ecw.tmp" beside it.
std::string TemporaryFor(std::string_view canonicalName) {
  return fs::path(std::string(canonicalName)).stem().string() + ".tmp";
}

// A background roster and the temporary that rewrites it.
struct BackgroundFile {
  fs::path path;
  std::string temporary;
};

Result<BackgroundFile> LocateBackgroundFile(const Workspace& ws, SlotId slot,
                                            std::string_view fileName) {
  // Only the four rosters are ever opened here: a 16-line rewrite of any
  // other file would scramble it.
  const auto name = CanonicalName(fileName);
  if (!name) {
    return Fail(std::string(kBackgroundFolder) + std::string(fileName) +
                ": not a background roster (wwf.pw1, wcw.pw1, ecw.pw1 or otherbig.pw1)");
  }
  // The lookup finds an existing file in any letter case; a file that has
  // to be made takes the game's name, and so does its temporary.
  auto path = LocateSlotFile(ws, slot, std::string(kBackgroundFolder) + std::string(*name));
  if (!path) return path.takeError();
  return BackgroundFile{*path, TemporaryFor(*name)};
}

}  // namespace

std::optional<std::string_view> OtherBigFedFile(std::string_view fedKey) {
  if (fedKey == "WWF") return kWcwFile;
  if (fedKey == "WCW") return kWwfFile;
  return std::nullopt;
}

Result<fs::path> BackgroundFilePath(const Workspace& ws, SlotId slot, std::string_view fileName) {
  auto file = LocateBackgroundFile(ws, slot, fileName);
  if (!file) return file.takeError();
  return file->path;
}

Result<std::vector<std::string>> ListBackgroundNames(const Workspace& ws, SlotId slot,
                                                     std::string_view fileName) {
  auto file = LocateBackgroundFile(ws, slot, fileName);
  if (!file) return file.takeError();
  std::vector<std::string> names;
  PW_TRY(ReadRecordFile(
      file->path, kBackgroundRecordLines,
      [&](const Record& record) {
        if (!IsHeader(record)) names.push_back(record.front());
        return true;
      },
      WhenMissing::ReadAsEmpty));
  return names;
}

Result<std::optional<BackgroundRecord>> FindBackgroundRecord(const Workspace& ws, SlotId slot,
                                                             std::string_view fileName,
                                                             std::string_view name) {
  auto file = LocateBackgroundFile(ws, slot, fileName);
  if (!file) return file.takeError();
  std::optional<BackgroundRecord> found;
  PW_TRY(ReadRecordFile(
      file->path, kBackgroundRecordLines,
      [&](const Record& record) {
        if (!IsWrestlerNamed(record, name)) return true;
        found.emplace();
        std::copy(record.begin(), record.end(), found->lines.begin());
        return false;
      },
      WhenMissing::ReadAsEmpty));
  return found;
}

Status AppendBackgroundRecord(const Workspace& ws, SlotId slot, std::string_view fileName,
                              const BackgroundRecord& record) {
  auto file = LocateBackgroundFile(ws, slot, fileName);
  if (!file) return file.takeError();
  const auto append = [&](LineReader& in, LineWriter& out) -> Status {
    RecordReader records(in, kBackgroundRecordLines);
    PW_TRY(CopyBeforeAppend(records, out, file->path));
    out.lines(record.lines);
    return Ok();
  };
  return SafeRewrite(*ws.files, file->path, file->temporary, append, WhenMissing::ReadAsEmpty);
}

Status RemoveBackgroundRecord(const Workspace& ws, SlotId slot, std::string_view fileName,
                              std::string_view name) {
  auto file = LocateBackgroundFile(ws, slot, fileName);
  if (!file) return file.takeError();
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
  // A missing file has no wrestler to remove and is left missing.
  return SafeRewrite(*ws.files, file->path, file->temporary, remove, WhenMissing::Skip);
}

}  // namespace pwedit
