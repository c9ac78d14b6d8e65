#include "roster/roster_sheet.h"

#include <functional>
#include <map>
#include <span>

#include "gamedata/background_file.h"
#include "gamedata/codepage.h"
#include "gamedata/csv.h"
#include "gamedata/read_file.h"
#include "gamedata/safe_rewrite.h"
#include "gamedata/text.h"
#include "gamedata/written_place.h"
#include "roster/roster_values.h"

namespace pwedit {

namespace {

constexpr std::size_t kColumns = kRosterRecordLines + 1;

// A header row: "place", then the field names.
template <std::size_t N>
std::string HeaderLine(const std::array<std::string_view, N>& names) {
  std::vector<std::string> header{std::string(kPlaceColumn)};
  for (std::string_view name : names) header.emplace_back(name);
  return std::string(kUtf8Mark) + CsvLine(header) + "\r\n";
}

// A wrestler's row: his place, then his lines as the screen shows their
// bytes.
std::string RowLine(std::size_t place, std::span<const std::string> lines) {
  std::vector<std::string> row{std::to_string(place)};
  for (const std::string& line : lines) row.push_back(BytesToUtf8(line));
  return CsvLine(row) + "\r\n";
}

Status WriteSheet(const Workspace& ws, const fs::path& target,
                  const std::function<Status(LineWriter& out)>& rows) {
  if (const auto forbidden = ForbiddenPlace(ws, target, "the sheet")) return Fail(*forbidden);
  return WriteWholeFile(*ws.files, target, TemporaryFor(target), rows);
}

// "column D (draw)", as a spreadsheet letters its columns.
std::string ColumnName(std::size_t column) {
  std::string letters;
  for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  const std::string_view name = column == 0 ? kPlaceColumn : kRosterFieldNames[column - 1];
  return "column " + letters + " (" + std::string(name) + ")";
}

std::string At(std::size_t row, std::size_t column) {
  return "row " + std::to_string(row) + ", " + ColumnName(column);
}

// Which column of the sheet holds each field, from its header row.
Result<std::array<std::size_t, kRosterRecordLines>> ReadHeader(const CsvRecord& header) {
  std::array<std::size_t, kRosterRecordLines> columns;
  columns.fill(0);
  const auto refused = [&](const std::string& why) {
    return Fail("row 1: " + why + "; the first row holds place and the 19 field names");
  };
  if (header.fields.size() != kColumns || header.fields[0] != kPlaceColumn) {
    return refused("not the header of a roster sheet");
  }
  for (std::size_t column = 1; column < kColumns; ++column) {
    const std::string& name = header.fields[column];
    const auto field = RosterFieldByName(name);
    if (!field) return refused("\"" + name + "\" is not a field of a wrestler");
    std::size_t& at = columns[static_cast<std::size_t>(*field)];
    if (at != 0) return refused(name + " is given twice");
    at = column;
  }
  return columns;
}

// A blank row a spreadsheet may leave: one empty cell.
bool IsBlankRow(const CsvRecord& record) {
  return record.fields.size() == 1 && record.fields[0].empty();
}

// Where each row of the sheet begins: those with a place by place, the
// others to add. Only the places are held; a row's cells are read again
// when they are compared, so a refusal costs no more than the rows before
// it.
// A row of the sheet: where it begins, and its number as a spreadsheet
// shows it (a line end inside a cell starts no row).
struct SheetRow {
  CsvReader::Place begins;
  std::size_t number = 0;
};

struct SheetRows {
  std::map<std::size_t, SheetRow> byPlace;
  std::vector<SheetRow> added;
};

// The rows after the header; `sheetName` goes before a fault of the file's
// form (a quote never closed).
Result<SheetRows> ReadPlaces(CsvReader& reader, const std::string& sheetName) {
  SheetRows rows;
  CsvRecord record;
  for (std::size_t number = 2; !reader.done(); ++number) {
    const SheetRow row{reader.place(), number};
    if (const Status read = reader.next(record); !read) {
      return Fail(sheetName + ": " + read.error());
    }
    if (IsBlankRow(record)) continue;
    if (record.fields.size() != kColumns) {
      return Fail("row " + std::to_string(number) + ": " + std::to_string(record.fields.size()) +
                  " cells where the header has " + std::to_string(kColumns));
    }
    const std::string_view place = TrimBlanks(record.fields[0]);
    if (place.empty()) {
      rows.added.push_back(row);
      continue;
    }
    const auto parsed = ParseNumber(place);
    if (!parsed || *parsed < 1) {
      return Fail(At(number, 0) + ": \"" + std::string(place) +
                  "\" is no place in the roster; leave it empty for a wrestler to add");
    }
    if (!rows.byPlace.emplace(static_cast<std::size_t>(*parsed), row).second) {
      return Fail(At(number, 0) + ": place " + std::string(place) + " is given twice");
    }
  }
  return rows;
}

// The line a cell gives a field, or nothing when the cell holds what the
// line holds; refused as the roster editor would refuse it.
Result<std::optional<std::string>> CellLine(const std::string& cell, const std::string& line,
                                            RosterField field, const std::string& where) {
  const auto bytes = Utf8ToBytes(cell);
  if (!bytes) return Fail(where + ": " + bytes.error());
  // A spreadsheet writes a number without the blanks around it (" 40 "
  // comes back as 40): the same number is no edit.
  const auto number = ParseNumber(*bytes);
  if (*bytes == line || (number && number == ParseNumber(line))) {
    return std::optional<std::string>();
  }
  auto written = LineForStored(field, *bytes);
  if (!written) return Fail(where + ": " + written.error());
  return std::optional<std::string>(std::move(*written));
}

// Whether a file last written at `sheet` was written before `roster`. The
// sheet holds nothing but its rows, so its own time is the one sign of when
// it was taken.
bool SavedBefore(const std::optional<FileVersion>& sheet,
                 const std::optional<FileVersion>& roster) {
  return sheet && roster && sheet->modified < roster->modified;
}

}  // namespace

std::string OlderSheetWarning(const fs::path& sheet) {
  return PathBytes(sheet.filename()) +
         " was saved before the roster last changed: where its cells differ from the roster they "
         "take back what was changed since, and a wrestler who joined since is not in it";
}

Status ExportRosterSheet(const Workspace& ws, SlotId slot, const fs::path& target) {
  return WriteSheet(ws, target, [&](LineWriter& out) -> Status {
    out.bytes(HeaderLine(kRosterFieldNames));
    std::size_t place = 0;
    return ReadRoster(ws, slot, [&](const RosterRecord& record) {
      if (!IsHeaderRecord(record)) out.bytes(RowLine(++place, record.lines));
      return true;
    });
  });
}

Status ExportBackgroundSheet(const Workspace& ws, SlotId slot, std::string_view fileName,
                             const fs::path& target) {
  return WriteSheet(ws, target, [&](LineWriter& out) -> Status {
    out.bytes(HeaderLine(kBackgroundFieldNames));
    std::size_t place = 0;
    return VisitBackgroundRecords(ws, slot, fileName, [&](const BackgroundRecord& record) {
      out.bytes(RowLine(++place, record.lines));
    });
  });
}

Result<SheetChanges> ReadRosterSheet(const Workspace& ws, SlotId slot, const fs::path& sheet,
                                     const MissingCheck& missingCheck) {
  PW_ASSIGN(const std::string text, ReadFileBytes(*ws.files, sheet, kMostSheetBytes));
  const std::string sheetName = PathBytes(sheet);
  CsvReader reader(text);
  if (reader.done()) return Fail(sheetName + ": is empty; a roster sheet has a header");
  CsvRecord cells;
  if (const Status read = reader.next(cells); !read) return Fail(sheetName + ": " + read.error());
  PW_ASSIGN(const auto columns, ReadHeader(cells));
  PW_ASSIGN(const SheetRows rows, ReadPlaces(reader, sheetName));
  // Reads a row again where it began; it was read whole before.
  const auto rowAt = [&](const SheetRow& row) -> const CsvRecord& {
    reader.seek(row.begins);
    (void)reader.next(cells);
    return cells;
  };

  const std::optional<FileVersion> version = RosterVersion(ws, slot);
  const std::optional<FileVersion> saved = ws.files->versionOf(sheet);
  SheetChanges changes{RosterBatch(version), {}, SavedBefore(saved, version)};
  std::size_t row = 0;
  Status refused;
  PW_TRY(ReadRoster(
      ws, slot,
      [&](const RosterRecord& record) {
        if (IsHeaderRecord(record)) return true;
        const std::size_t at = row++;
        const auto found = rows.byPlace.find(at + 1);
        if (found == rows.byPlace.end()) {
          changes.missing.push_back({at, record});
          return true;
        }
        const CsvRecord& sheetRow = rowAt(found->second);
        for (std::size_t f = 0; f < kRosterRecordLines; ++f) {
          const auto field = static_cast<RosterField>(f);
          auto line = CellLine(sheetRow.fields[columns[f]], record.lines[f], field,
                               At(found->second.number, columns[f]));
          if (!line) {
            refused = line.takeError();
            return false;
          }
          if (*line) changes.batch.set(at, record, field, std::move(**line));
        }
        return true;
      },
      kEveryField));
  PW_TRY(refused);
  if (!rows.byPlace.empty() && rows.byPlace.rbegin()->first > row) {
    const auto& [place, last] = *rows.byPlace.rbegin();
    return Fail(At(last.number, 0) + ": the roster has no wrestler at place " +
                std::to_string(place) + " (it holds " + std::to_string(row) + ")");
  }
  // Before any wrestler to add is read: a refusal of the missing ones costs
  // nothing of them.
  if (missingCheck) PW_TRY(missingCheck(changes.missing));
  // A wrestler added is the blank one with the cells given.
  for (const SheetRow& adding : rows.added) {
    const CsvRecord& sheetRow = rowAt(adding);
    RosterRecord added = BlankRosterRecord();
    for (std::size_t f = 0; f < kRosterRecordLines; ++f) {
      const std::string& cell = sheetRow.fields[columns[f]];
      if (cell.empty()) continue;
      PW_ASSIGN(const auto line, CellLine(cell, added.lines[f], static_cast<RosterField>(f),
                                          At(adding.number, columns[f])));
      if (line) added.lines[f] = *line;
    }
    changes.batch.add(std::move(added));
  }
  if (RosterVersion(ws, slot) != version) {
    return Fail("the roster changed while the sheet was compared with it; nothing was changed");
  }
  return changes;
}

}  // namespace pwedit
