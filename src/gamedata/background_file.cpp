#include "gamedata/background_file.h"

namespace pwedit {

namespace {

constexpr std::string_view kBackgroundFolder = "Background/";
constexpr std::string_view kBackgroundFiles[] = {kWwfFile, kWcwFile, kEcwFile, kIndependentsFile};
constexpr RecordFormat kBackgroundFormat{kBackgroundRecordLines, LastRecord::KeepAsTail,
                                         Fields::Lines, /*protectHeaders=*/true};

// A record that the operations may pick by name; a header never is.
bool IsWrestlerNamed(const BackgroundRecord& record, std::string_view name) {
  return !IsHeaderRecord(record) && record[BackgroundField::name] == name;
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

Status BackgroundDamage(const RecordFile& file, const RecordSurvey& survey) {
  return RecordDamage(file, survey, "wrestler", /*headerFirst=*/false);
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
                            const BackgroundName& each, Status* damage) {
  PW_ASSIGN(const BackgroundFile file, LocateBackgroundFile(ws, slot, fileName));
  BackgroundRecord record;
  RecordSurvey survey;
  PW_TRY(VisitFields(
      file.records, record.lines, FieldsAt({0}),
      [&] {
        if (!IsHeaderRecord(record)) each(record[BackgroundField::name]);
        return true;
      },
      WhenMissing::ReadAsEmpty, damage != nullptr ? &survey : nullptr));
  if (damage != nullptr) *damage = BackgroundDamage(file.records, survey);
  return Ok();
}

Status VisitBackgroundRecords(const Workspace& ws, SlotId slot, std::string_view fileName,
                              const BackgroundVisit& each) {
  PW_ASSIGN(const BackgroundFile file, LocateBackgroundFile(ws, slot, fileName));
  BackgroundRecord record;
  return VisitFields(
      file.records, record.lines, kEveryField,
      [&] {
        if (!IsHeaderRecord(record)) each(record);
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
                                                             std::string_view name,
                                                             std::optional<RecordPlace>* found) {
  PW_ASSIGN(const BackgroundFile file, LocateBackgroundFile(ws, slot, fileName));
  // Only the first line of each record before his is read; a header is
  // never found.
  BackgroundRecord record;
  std::optional<RecordPlace> place;
  PW_ASSIGN(const bool any,
            FindRecordPlaced(
                file.records, record.lines,
                [&](const std::string& first) { return first == name && first != kHeaderName; },
                WhenMissing::ReadAsEmpty, &place));
  if (found) *found = place;
  if (!any) return std::optional<BackgroundRecord>();
  return std::optional<BackgroundRecord>(std::move(record));
}

Status AppendBackgroundRecord(const Workspace& ws, SlotId slot, std::string_view fileName,
                              const BackgroundRecord& record) {
  PW_ASSIGN(const BackgroundFile file, LocateBackgroundFile(ws, slot, fileName));
  // No record is handed over: the records stand as they are, copied as
  // their bytes stand up to the end of the file as it was when looked at.
  BackgroundRecord read;
  FieldsChoice choice{FieldsAt({}), [] { return false; }, nullptr};
  if (const auto version = ws.files->versionOf(file.records.path)) {
    choice.before = CopyBefore{*version, version->size, /*atEnd=*/true, nullptr};
  }
  return RewriteFields(
      file.records, file.temporary, read.lines, [] { return RecordFate::Keep; },
      WhenMissing::ReadAsEmpty, ToRecord(record), choice);
}

Status RemoveBackgroundRecord(const Workspace& ws, SlotId slot, std::string_view fileName,
                              std::string_view name, const std::optional<RecordPlace>& place) {
  PW_ASSIGN(const BackgroundFile file, LocateBackgroundFile(ws, slot, fileName));
  // A missing file has no wrestler to remove and is left missing. Only the
  // name line of each record is read until his; a header is never picked.
  BackgroundRecord record;
  bool removed = false;
  FieldsChoice choice{FieldsAt({0}), [&] { return !removed && IsWrestlerNamed(record, name); },
                      nullptr, CopyBeforePlace(place, [&] { removed = false; })};
  return RewriteFields(
      file.records, file.temporary, record.lines,
      [&] {
        removed = true;
        return RecordFate::Drop;
      },
      WhenMissing::Skip, std::nullopt, choice);
}

Status CheckBackgroundFile(const Workspace& ws, SlotId slot, std::string_view fileName) {
  Status damage;
  PW_TRY(VisitBackgroundNames(
      ws, slot, fileName, [](const std::string&) {}, &damage));
  return damage;
}

}  // namespace pwedit
