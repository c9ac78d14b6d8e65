#include "gamedata/export_file.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "gamedata/read_file.h"
#include "gamedata/records.h"
#include "gamedata/safe_rewrite.h"

namespace pwedit {

namespace {

// The working folder's one temporary, shared with options.dat.
constexpr std::string_view kExportTemporary = "temp";
constexpr std::string_view kForbidden = "/\\:*?\"<>|";
constexpr std::string_view kDeviceNames[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
constexpr std::string_view kNumberedDevices[] = {"COM", "LPT"};
// The digits a numbered device takes: 0 to 9 and the superscripts one to
// three, in the files' Windows-1252 bytes and in UTF-8.
constexpr std::string_view kDeviceDigits[] = {
    "0", "1", "2",    "3",    "4",    "5",        "6",        "7",
    "8", "9", "\xB9", "\xB2", "\xB3", "\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

bool IsForbidden(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127 || kForbidden.find(c) != std::string_view::npos;
}

bool IsNumberedDevice(std::string_view stem) {
  if (stem.size() < 4) return false;
  const auto prefix = [&](std::string_view device) {
    return SameNameIgnoringCase(stem.substr(0, 3), device);
  };
  const auto digit = [&](std::string_view digits) { return stem.substr(3) == digits; };
  return std::any_of(std::begin(kNumberedDevices), std::end(kNumberedDevices), prefix) &&
         std::any_of(std::begin(kDeviceDigits), std::end(kDeviceDigits), digit);
}

// Windows opens the device instead of a file for these stems, whatever the
// extension and with blanks or dots after them ("nul .pwe", "COM1.x.pwe").
bool IsDeviceName(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.remove_suffix(1);
  const auto same = [&](std::string_view device) { return SameNameIgnoringCase(stem, device); };
  return std::any_of(std::begin(kDeviceNames), std::end(kDeviceNames), same) ||
         IsNumberedDevice(stem);
}

}  // namespace

Result<std::string> ExportFileName(std::string_view name) {
  if (name.empty()) return Fail("a wrestler without a name gives no export file name");
  std::string base(name);
  std::replace_if(base.begin(), base.end(), IsForbidden, '_');
  if (IsDeviceName(base)) base.insert(base.begin(), '_');
  return base;
}

namespace {

// How many wrestlers whose names give one file name can each have a file.
constexpr int kMostSharing = 1000;

std::string NumberedName(const std::string& base, int number) {
  if (number == 1) return base + std::string(kExportExtension);
  return base + " (" + std::to_string(number) + ")" + std::string(kExportExtension);
}

// The first line of `file`, the name of the wrestler it carries.
Result<std::string> CarriedName(const Workspace& ws, const fs::path& file) {
  std::string first;
  PW_TRY(ReadFile(*ws.files, file, [&](LineReader& lines) {
    lines.next(first);
    return Ok();
  }));
  return first;
}

// Two names that give one file name ("a/b" and "a:b", or "Bob" and "BOB"
// where names ignore case) never share a file: the export of `name` goes to
// the first of "<base>.pwe", "<base> (2).pwe", ... that carries this very
// name, or else to the first that is not there. A file that carries another
// name is never replaced.
Result<fs::path> ExportTarget(const Workspace& ws, const std::string& base, std::string_view name) {
  for (int number = 1; number <= kMostSharing; ++number) {
    PW_ASSIGN(const fs::path file, ws.file(NumberedName(base, number)));
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return file;
    PW_ASSIGN(const std::string carried, CarriedName(ws, file));
    if (carried == name) return file;
  }
  return Fail(ws.folder.string() + ": cannot export \"" + std::string(name) + "\": " +
              std::to_string(kMostSharing) + " export files of other wrestlers take its file name");
}

}  // namespace

Result<fs::path> ExportWrestler(const Workspace& ws, SlotId slot, std::string_view name) {
  const auto base = ExportFileName(name);
  if (!base) return Fail(PathBytes(ws.folder) + ": cannot export: " + base.error());
  PW_ASSIGN(const fs::path target, ExportTarget(ws, *base, name));
  // The records go as they are read, line for line, one at a time.
  bool found = false;
  PW_TRY(WriteWholeFile(*ws.files, target, kExportTemporary, [&](LineWriter& out) -> Status {
    // A header record is not a wrestler, even when asked for by its name.
    PW_TRY(VisitRosterNamed(ws, slot, name, [&](const RosterRecord& record) {
      out.copyLines(record.lines);
      found = true;
    }));
    if (found) return Ok();
    auto roster = RosterFilePath(ws, slot);
    const std::string where = roster ? roster->string() : std::string(kRosterFile);
    return Fail(where + ": no wrestler named \"" + std::string(name) + "\"; nothing exported");
  }));
  return target;
}

Result<RosterRecord> ReadExportFile(const Workspace& ws, const fs::path& path) {
  RosterRecord record;
  PW_TRY(ReadFile(*ws.files, path, [&](LineReader& lines) -> Status {
    RecordReader records(lines, kRosterRecordLines);
    Record raw;
    if (!records.next(raw)) {
      return Fail(PathBytes(path) + ": holds " + std::to_string(records.tail().size()) +
                  " lines, fewer than the 19 of a wrestler");
    }
    record = FromRecord<RosterRecord>(std::move(raw));
    return Ok();
  }));
  return record;
}

}  // namespace pwedit
