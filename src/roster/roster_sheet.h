#pragma once
// The roster as a sheet for a spreadsheet and back: CSV in UTF-8 with a
// byte-order mark, a header row of the field names after "place", then a
// row per wrestler in file order, his place in the roster (from 1) first
// and every value exactly as stored, blanks kept. A sheet read back is
// compared with the roster cell by cell: only the cells changed become
// edits, each refused with its row and column where the roster editor
// could not write it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/paths.h"
#include "gamedata/roster_file.h"
#include "roster/roster_batch.h"

namespace pwedit {

inline constexpr std::string_view kPlaceColumn = "place";
// Where the import of a sheet is refused: larger than any roster needs.
inline constexpr std::uint64_t kMostSheetBytes = 256ull << 20;

// Writes the roster of `slot` to the sheet `target`, through its temporary
// beside it; never over a file of the game, the editor or its history.
Status ExportRosterSheet(const Workspace& ws, SlotId slot, const fs::path& target);
// The same for the background roster `fileName` ("ecw.pw1"), whose sheet
// is read only: no import takes it.
Status ExportBackgroundSheet(const Workspace& ws, SlotId slot, std::string_view fileName,
                             const fs::path& target);

// A wrestler of the roster whom the sheet no longer holds.
struct MissingRow {
  std::size_t row = 0;
  RosterRecord record;
};

// What a sheet read back changes: the edits of the rows it holds and the
// wrestlers added in rows without a place, and the wrestlers it no longer
// holds, whom only the caller may decide to remove.
struct SheetChanges {
  RosterBatch batch;
  std::vector<MissingRow> missing;
  // The sheet was last saved before the roster last changed: where its
  // cells differ they may take back what was changed since (a trade, a
  // week of the game, an edit), and a wrestler who joined since is missing.
  bool savedBeforeRoster = false;

  bool changesAnything() const { return !batch.empty() || !missing.empty(); }
};

// What an import of a sheet saved before the roster changed says first.
std::string OlderSheetWarning(const fs::path& sheet);

// Reads the sheet `sheet` against the roster of `slot` as it is now. Refuses,
// naming the row and column of the sheet, a cell the roster editor could not
// write (a character Windows-1252 has no byte for, a word that is no choice
// of a choice box), a place that is no wrestler's or is given twice, and a
// header that is not the export's.
// `missingCheck`, where given, sees the wrestlers the sheet no longer holds
// before any row to add is read, and may refuse them.
using MissingCheck = std::function<Status(const std::vector<MissingRow>& missing)>;
Result<SheetChanges> ReadRosterSheet(const Workspace& ws, SlotId slot, const fs::path& sheet,
                                     const MissingCheck& missingCheck = {});

}  // namespace pwedit
