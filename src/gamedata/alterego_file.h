#pragma once
// alterego.dat in the working folder: the editor's own list of alter egos,
// two lines per entry (a wrestler's name, then his alter ego).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/file_system.h"
#include "gamedata/paths.h"
#include "gamedata/result.h"

namespace pwedit {

inline constexpr std::string_view kAlterEgoFile = "alterego.dat";

struct AlterEgoEntry {
  std::string name;
  std::string alterEgo;
  bool operator==(const AlterEgoEntry&) const = default;
};

// A missing alterego.dat holds no entries.
Result<std::vector<AlterEgoEntry>> ReadAlterEgos(const Workspace& ws);
// The alter ego of the last entry for `name`, or "no".
Result<std::string> LookupAlterEgo(const Workspace& ws, std::string_view name);
Result<std::vector<std::string>> ListAlterEgoNames(const Workspace& ws);
// The same names handed to `each` as they are read, only the name line of
// each entry copied, so that a listing holds no list.
using AlterEgoName = std::function<void(const std::string& name)>;
Status VisitAlterEgoNames(const Workspace& ws, const AlterEgoName& each);
// The alter ego of the first entry for `name`; nothing when there is none.
Result<std::optional<std::string>> AlterEgoOf(const Workspace& ws, std::string_view name);
// The alter egos of every entry for `name`, in file order.
Result<std::vector<std::string>> AlterEgosOf(const Workspace& ws, std::string_view name);
Status AddAlterEgo(const Workspace& ws, std::string_view name, std::string_view alterEgo);
// Where the first entry of a name was read, as FindRecordPlaced tells it.
struct AlterEgoPlace {
  FileVersion version;
  std::uint64_t offset = 0;
};
// Whether alterego.dat holds an entry for `name`, read up to the first one;
// with `found`, where it stands, for a change that follows.
Result<bool> HoldsAlterEgo(const Workspace& ws, std::string_view name,
                           std::optional<AlterEgoPlace>* found = nullptr);
// Every entry of `name` takes `alterEgo`. With `first`, the place of the
// first one as HoldsAlterEgo found it: the entries before it are copied as
// they stand while the file is as it was read.
Status ChangeAlterEgo(const Workspace& ws, std::string_view name, std::string_view alterEgo,
                      const std::optional<AlterEgoPlace>& first = std::nullopt);
Status DeleteAlterEgo(const Workspace& ws, std::string_view name);
// Removes each entry `drop` picks by its place in the file (from 0) and its
// name; a missing file is left alone.
using AlterEgoDrop = std::function<bool(std::size_t index, const std::string& name)>;
Status DropAlterEgoEntries(const Workspace& ws, const AlterEgoDrop& drop);

}  // namespace pwedit
