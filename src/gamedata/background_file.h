#pragma once
// Background/<fed>.pw1: the rosters of the computer federations, records of
// 16 lines with no header line of their own.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/game_folder.h"
#include "gamedata/records.h"
#include "gamedata/result.h"

namespace pwedit {

inline constexpr std::size_t kBackgroundRecordLines = 16;
// The four background rosters, named by file. The other big federation (the
// one the player does not run) is in kWwfFile or kWcwFile, as
// OtherBigFedFile says; kIndependentsFile, whose name is otherbig.pw1, holds
// the other and independent federations together.
inline constexpr std::string_view kWwfFile = "wwf.pw1";
inline constexpr std::string_view kWcwFile = "wcw.pw1";
inline constexpr std::string_view kEcwFile = "ecw.pw1";
inline constexpr std::string_view kIndependentsFile = "otherbig.pw1";

// Line numbers (from 0) of the fields of a background record.
// clang-format off
enum class BackgroundField : std::size_t {
  name, draw, ent, wages, value, description, carder, potential, alterEgo, align, finisher,
  tagTeam, weapon, finisherType, style, yearsLeft
};
// clang-format on
inline constexpr std::array<std::string_view, kBackgroundRecordLines> kBackgroundFieldNames = {
    "name",     "draw",  "ent",      "wages",   "value",  "description",  "carder", "potential",
    "alterEgo", "align", "finisher", "tagTeam", "weapon", "finisherType", "style",  "yearsLeft"};

struct BackgroundRecord {
  std::array<std::string, kBackgroundRecordLines> lines;

  std::string& operator[](BackgroundField field) { return lines[static_cast<std::size_t>(field)]; }
  const std::string& operator[](BackgroundField field) const {
    return lines[static_cast<std::size_t>(field)];
  }
  bool operator==(const BackgroundRecord&) const = default;
};

inline bool IsHeaderRecord(const BackgroundRecord& record) {
  return IsHeaderRecord(std::span<const std::string>(record.lines));
}

// "wcw.pw1" for "WWF", "wwf.pw1" for "WCW", nothing for any other key.
std::optional<std::string_view> OtherBigFedFile(std::string_view fedKey);

// The background file `fileName` (such as "ecw.pw1") of `slot`; any name but
// the four rosters above (in any letter case) is refused. A name given in
// other letter case stands for the game's own: an existing file is found
// whatever its case, and a missing one is named as the game names it.
Result<fs::path> BackgroundFilePath(const Workspace& ws, SlotId slot, std::string_view fileName);

// Records whose name line is "name" are headers: never listed, found or
// removed. Neither are the lines of an incomplete last record, which every
// rewrite keeps at the end. A missing background file lists as empty.
Result<std::vector<std::string>> ListBackgroundNames(const Workspace& ws, SlotId slot,
                                                     std::string_view fileName);
// The same names handed to `each` as they are read, only the name line of
// each record copied, so that a listing holds no list.
// With `damage`, the same pass finds what CheckBackgroundFile says.
using BackgroundName = std::function<void(const std::string& name)>;
Status VisitBackgroundNames(const Workspace& ws, SlotId slot, std::string_view fileName,
                            const BackgroundName& each, Status* damage = nullptr);
// Hands `each` every whole record but the headers, in file order, each
// read into the same lines.
using BackgroundVisit = std::function<void(const BackgroundRecord& record)>;
Status VisitBackgroundRecords(const Workspace& ws, SlotId slot, std::string_view fileName,
                              const BackgroundVisit& each);
// With `found`, where the record was read, as FindRecordPlaced tells it.
Result<std::optional<BackgroundRecord>> FindBackgroundRecord(
    const Workspace& ws, SlotId slot, std::string_view fileName, std::string_view name,
    std::optional<RecordPlace>* found = nullptr);
// Adds the record at the end, its lines as they stand; creates the file when
// it is missing. Refuses a file that ends inside a record, which would put
// the new one out of step.
Status AppendBackgroundRecord(const Workspace& ws, SlotId slot, std::string_view fileName,
                              const BackgroundRecord& record);
// Removes the first record with the name; a missing file is left alone.
// With `place` (where FindBackgroundRecord found it), the records before it
// are copied as they stand, as CopyBefore says.
Status RemoveBackgroundRecord(const Workspace& ws, SlotId slot, std::string_view fileName,
                              std::string_view name,
                              const std::optional<RecordPlace>& place = std::nullopt);

// The check a window makes when it loads a background roster: Ok for a sound
// (or missing) file, else an error that names the file and says that it
// ends inside a record. Reads the file once and changes nothing.
Status CheckBackgroundFile(const Workspace& ws, SlotId slot, std::string_view fileName);

}  // namespace pwedit
