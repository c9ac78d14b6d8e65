#include "gamedata/background_file.h"

namespace pwedit {

namespace {

constexpr std::string_view kBackgroundFolder = "Background/";
constexpr std::string_view kBackgroundFiles[] = {kWwfFile, kWcwFile, kEcwFile, kIndependentsFile};
constexpr RecordFormat kBackgroundFormat{kBackgroundRecordLines, LastRecord::KeepAsTail,
                                         Fields::Lines, /*protectHeaders=*/true};

// A record that the operations may pick by name; a header never is.
bool IsWrestlerNamed(const Record& record, std::string_view name) {
  return !IsHeaderRecord(record) && record.front() == name;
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
  return std::string(canonicalName.substr(0, canonicalName.rfind('.'))) + ".tmp";
}

// A background roster and the temporary that rewrites it.
struct BackgroundFile {
  RecordFile records;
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
  PW_ASSIGN(fs::path path,
            LocateSlotFile(ws, slot, std::string(kBackgroundFolder) + std::string(*name)));
  return BackgroundFile{{ws.files, std::move(path), kBackgroundFormat}, TemporaryFor(*name)};
}

}  // namespace

std::optional<std::string_view> OtherBigFedFile(std::string_view fedKey) {
  if (fedKey == "WWF") return kWcwFile;
  if (fedKey == "WCW") return kWwfFile;
  return std::nullopt;
}

Result<fs::path> BackgroundFilePath(const Workspace& ws, SlotId slot, std::string_view fileName) {
  PW_ASSIGN(const BackgroundFile file, LocateBackgroundFile(ws, slot, fileName));
  return file.records.path;
}

Status VisitBackgroundNames(const Workspace& ws, SlotId slot, std::string_view fileName,
                            const BackgroundName& each) {
  PW_ASSIGN(const BackgroundFile file, LocateBackgroundFile(ws, slot, fileName));
  BackgroundRecord record;
  return VisitFields(
      file.records, record.lines, FieldsAt({0}),
      [&] {
        if (!IsHeaderRecord(record)) each(record[BackgroundField::name]);
        return true;
      },
      WhenMissing::ReadAsEmpty);
}

Result<std::vector<std::string>> ListBackgroundNames(const Workspace& ws, SlotId slot,
                                                     std::string_view fileName) {
  std::vector<std::string> names;
  PW_TRY(VisitBackgroundNames(ws, slot, fileName,
                              [&](const std::string& name) { names.push_back(name); }));
  return names;
}

Result<std::optional<BackgroundRecord>> FindBackgroundRecord(const Workspace& ws, SlotId slot,
                                                             std::string_view fileName,
                                                             std::string_view name) {
  PW_ASSIGN(const BackgroundFile file, LocateBackgroundFile(ws, slot, fileName));
  // Only the first line of each record before his is read; a header is
  // never found.
  BackgroundRecord record;
  PW_ASSIGN(const bool found,
            FindRecord(
                file.records, record.lines,
                [&](const std::string& first) { return first == name && first != kHeaderName; },
                WhenMissing::ReadAsEmpty));
  if (!found) return std::optional<BackgroundRecord>();
  return std::optional<BackgroundRecord>(std::move(record));
}

Status AppendBackgroundRecord(const Workspace& ws, SlotId slot, std::string_view fileName,
                              const BackgroundRecord& record) {
  PW_ASSIGN(const BackgroundFile file, LocateBackgroundFile(ws, slot, fileName));
  return AppendRecord(file.records, file.temporary, ToRecord(record), WhenMissing::ReadAsEmpty);
}

Status RemoveBackgroundRecord(const Workspace& ws, SlotId slot, std::string_view fileName,
                              std::string_view name) {
  PW_ASSIGN(const BackgroundFile file, LocateBackgroundFile(ws, slot, fileName));
  // A missing file has no wrestler to remove and is left missing.
  return RemoveFirstRecord(
      file.records, file.temporary,
      [&](const Record& record) { return IsWrestlerNamed(record, name); }, WhenMissing::Skip);
}

Status CheckBackgroundFile(const Workspace& ws, SlotId slot, std::string_view fileName) {
  PW_ASSIGN(const BackgroundFile file, LocateBackgroundFile(ws, slot, fileName));
  return CheckRecordFile(file.records, "wrestler", /*headerFirst=*/false, WhenMissing::ReadAsEmpty);
}

}  // namespace pwedit
