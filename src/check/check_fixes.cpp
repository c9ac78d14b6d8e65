/*
 * Mends what a check of one slot found by running the check again and gathering the chosen safe
 * fixes into a plan. The plan is carried out in turn: titles, managers, alter egos, and last the
 * wrestlers left in two federations. A step that fails ends the run with its error. Titles,
 * managers and alter egos are compared with what was found before they are changed, and a step
 * with an empty list returns at once.
 */
#include "check/check_fixes.h"

#include <algorithm>
#include <set>
#include <utility>

#include "gamedata/alterego_file.h"
#include "gamedata/background_file.h"
#include "gamedata/roster_file.h"
#include "gamedata/saved_game_file.h"

namespace pwedit {

namespace {

constexpr std::string_view kNoManager = "no";

Status VacateTitles(const Workspace& ws, SlotId slot,
                    const std::vector<std::pair<std::size_t, std::string>>& fixes) {
  if (fixes.empty()) return Ok();
  PW_ASSIGN(TitleHolders titles, ReadTitleHolders(ws, slot));
  bool changed = false;
  for (const auto& [line, holder] : fixes) {
    // The title is named by its line: 8 to 12.
    const std::size_t title = line - 8;
    if (title < titles.titleHolders.size() && titles.titleHolders[title] == holder) {
      titles.titleHolders[title] = std::string(kVacant);
      changed = true;
    }
  }
  return changed ? WriteTitleHolders(ws, slot, titles.titleHolders) : Ok();
}

// Each wrestler named by a finding whose manager is still the one found.
Status ClearManagers(const Workspace& ws, SlotId slot,
                     const std::set<std::pair<std::string, std::string>>& cleared) {
  if (cleared.empty()) return Ok();
  return RewriteRoster(ws, slot, [&](RosterRecord& record, bool&) {
    if (cleared.contains({record[RosterField::name], record[RosterField::manager]})) {
      record[RosterField::manager] = std::string(kNoManager);
    }
  });
}

// The entries found, each only while it still holds the name it was found
// with.
Status DropAlterEgos(const Workspace& ws,
                     std::vector<std::pair<std::size_t, std::uint64_t>> dropped) {
  if (dropped.empty()) return Ok();
  std::sort(dropped.begin(), dropped.end());
  return DropAlterEgoEntries(ws, [&](std::size_t index, const std::string& name) {
    // Hash 0 sorts no later than any other, so the search lands on the first pair with this index:
    // among (2, h) and (5, k), index 5 finds (5, k).
    const auto at = std::lower_bound(dropped.begin(), dropped.end(),
                                     std::pair<std::size_t, std::uint64_t>{index, 0});
    return at != dropped.end() && at->first == index && at->second == EntryNameHash(name);
  });
}

// Only the background federations need their file looked up; the player's own roster is reached by
// slot alone.
Status RemoveFrom(const Workspace& ws, SlotId slot, TradeFed fed, const std::string& name) {
  if (fed == TradeFed::YourFed) return RemoveFirstRosterWrestler(ws, slot, name);
  PW_ASSIGN(const std::string_view file, BackgroundFileOf(ws, slot, fed));
  return RemoveBackgroundRecord(ws, slot, file, name);
}

}  // namespace

Result<std::size_t> ApplySafeFixes(const Workspace& ws, SlotId slot, const FixChoice& choice) {
  FixPlan plan;
  PW_TRY(CheckSlot(ws, slot, {kKeptPerRule, &choice, &plan}));
  // Counted here because plan.alterEgos is moved from below.
  const std::size_t applied = plan.size();
  PW_TRY(VacateTitles(ws, slot, plan.titles));
  PW_TRY(ClearManagers(ws, slot, plan.managers));
  PW_TRY(DropAlterEgos(ws, std::move(plan.alterEgos)));
  for (const auto& [name, leaving] : plan.trades) PW_TRY(RemoveFrom(ws, slot, leaving, name));
  return applied;
}

Status KeepCopyIn(const Workspace& ws, SlotId slot, const Finding& twoFeds, TradeFed keep) {
  for (TradeFed fed : twoFeds.feds) {
    if (fed != keep) PW_TRY(RemoveFrom(ws, slot, fed, twoFeds.name));
  }
  return Ok();
}

}  // namespace pwedit
