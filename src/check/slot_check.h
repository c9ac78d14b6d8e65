#pragma once
// A check of a save slot: every file of the slot, saveslots.pw1 and
// alterego.dat read once each, and every inconsistency the rules find,
// within a file and across them. Nothing is written.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/finding.h"
#include "gamedata/game_folder.h"
#include "gamedata/paths.h"
#include "gamedata/result.h"

namespace pwedit {

// Of each rule, the findings of one file kept whole by default: a save
// with a million broken entries has them all counted, the first of them
// shown, and one row more that says how many others there are.
inline constexpr std::size_t kKeptPerRule = 100;

struct SlotCheck {
  SlotId slot = kFirstSlot;
  std::string fedKey;
  // In the order of the files (saveslots.pw1, the saved game, the roster,
  // the background rosters, the managers, alterego.dat), each file's in
  // the order of its lines; after the kept findings of a rule in a file,
  // a row of the others when there are more (`more`).
  std::vector<Finding> findings;
  // Every finding, kept or counted, of each severity.
  std::array<std::size_t, 3> counts{};

  std::size_t count(Severity severity) const { return counts[static_cast<std::size_t>(severity)]; }
  std::size_t total() const { return counts[0] + counts[1] + counts[2]; }
};

// Which safe fixes a check gathers: those of the rules named, or of the one
// finding told by its rule, file, place and name.
struct FixChoice {
  std::vector<Rule> rules;
  std::optional<Finding> only;
  bool chooses(Rule rule, CheckedFile file, const Place& place, std::string_view name) const;
};

// What the chosen safe fixes mend, told compactly enough for a million of
// them: each is mended only where the file still holds what was found.
struct FixPlan {
  std::vector<std::pair<std::size_t, std::string>> titles;  // line (8 to 12), holder
  std::set<std::pair<std::string, std::string>> managers;   // wrestler, manager found
  // Entries of alterego.dat (from 0), each with the hash of its name.
  std::vector<std::pair<std::size_t, std::uint64_t>> alterEgos;
  std::vector<std::pair<std::string, TradeFed>> trades;  // wrestler, the federation he leaves
  std::size_t size() const {
    return titles.size() + managers.size() + alterEgos.size() + trades.size();
  }
};
// The hash an alter-ego entry's name is told by in a FixPlan.
std::uint64_t EntryNameHash(std::string_view name);

struct CheckRequest {
  // Kept whole of each rule in each file; 0 keeps every one.
  std::size_t keptPerRule = kKeptPerRule;
  // With a plan, the safe fixes `choice` picks are gathered there.
  const FixChoice* choice = nullptr;
  FixPlan* plan = nullptr;
};

// Fails only when a file cannot be read (a missing managers file or
// alterego.dat holds nothing, a missing background roster is a finding; a
// missing roster or saved game fails). Where
// a wrestler is in two federations, the slot's history is read to tell the
// trade that left him there.
Result<SlotCheck> CheckSlot(const Workspace& ws, SlotId slot, const CheckRequest& request = {});

// Every file whose bytes the findings of a check of `slot` count on, as the
// path lookup finds it now (those of either federation key among them): the
// counts stand while each is at the same version. The history and the
// other slots only tell how a finding is fixed.
Result<std::vector<fs::path>> FilesChecked(const Workspace& ws, SlotId slot);

}  // namespace pwedit
