#pragma once
// What differs between two states of a slot (an entry of the history, the
// files as they are now), record by record and field by field: wrestlers
// added, removed or changed in each roster, managers and alter egos by
// name, the lines of the saved game (header, titles, feuds), the slot
// titles and the report settings; and the change in a player's words
// ("Trade: Big Lenny Boulder, ECW to WWF").

#include <map>
#include <string>
#include <vector>

#include "gamedata/file_system.h"
#include "gamedata/result.h"

namespace pwedit {

// The files of a state by their stored names (history_store.h); a name
// not there is a file the state does not hold.
using StateFiles = std::map<std::string, fs::path>;

struct FieldDifference {
  std::string field;  // "Morale", "line 3"
  std::string from, to;
};

enum class Difference { Added, Removed, Changed };

struct RecordDifference {
  std::string file;  // stored name
  std::string name;  // the record's name, or what the line is ("Commissioner")
  Difference how = Difference::Changed;
  std::vector<FieldDifference> fields;
};

struct StateDifference {
  std::vector<RecordDifference> records;
  std::vector<std::string> reordered;  // files whose records only changed places
  std::string fedKey;                  // the player's federation, as the earlier state says
};

// What differs from `from` to `to`, for the slot numbered `slot`. A file
// both states hold with the same bytes is not compared; one bigger than
// 16 MiB is said to have changed, not record by record, for the comparison
// holds both versions' records.
Result<StateDifference> DiffStates(FileSystem& files, const StateFiles& from, const StateFiles& to,
                                   int slot);

// One line per difference, for the command line and the History window.
std::vector<std::string> DifferenceLines(const StateDifference& difference);

// The change from `from` to `to` in a player's words.
std::string DescribeChange(const StateDifference& difference);

}  // namespace pwedit
