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

Status VacateTitles(const Workspace& ws, SlotId slot, const std::vector<const Finding*>& fixes) {
  if (fixes.empty()) return Ok();
  PW_ASSIGN(TitleHolders titles, ReadTitleHolders(ws, slot));
  bool changed = false;
  for (const Finding* finding : fixes) {
    // The title is named by its line: 8 to 12.
    const std::size_t title = finding->place.line - 8;
    if (title < titles.titleHolders.size() && titles.titleHolders[title] == finding->name) {
      titles.titleHolders[title] = std::string(kVacant);
      changed = true;
    }
  }
  return changed ? WriteTitleHolders(ws, slot, titles.titleHolders) : Ok();
}

// Each wrestler named by a finding whose manager is still the one found.
Status ClearManagers(const Workspace& ws, SlotId slot, const std::vector<const Finding*>& fixes) {
  if (fixes.empty()) return Ok();
  std::set<std::pair<std::string, std::string>> cleared;
  for (const Finding* finding : fixes) cleared.emplace(finding->name, finding->value);
  return RewriteRoster(ws, slot, [&](RosterRecord& record, bool&) {
    if (cleared.contains({record[RosterField::name], record[RosterField::manager]})) {
      record[RosterField::manager] = std::string(kNoManager);
    }
  });
}

Status DropAlterEgos(const Workspace& ws, const std::vector<const Finding*>& fixes) {
  if (fixes.empty()) return Ok();
  std::set<std::pair<std::size_t, std::string>> dropped;
  for (const Finding* finding : fixes) dropped.emplace(finding->entry, finding->name);
  return DropAlterEgoEntries(ws, [&](std::size_t index, const std::string& name) {
    return dropped.contains({index, name});
  });
}

Status RemoveFrom(const Workspace& ws, SlotId slot, TradeFed fed, const std::string& name) {
  if (fed == TradeFed::YourFed) return RemoveFirstRosterWrestler(ws, slot, name);
  PW_ASSIGN(const std::string_view file, BackgroundFileOf(ws, slot, fed));
  return RemoveBackgroundRecord(ws, slot, file, name);
}

}  // namespace

Result<std::size_t> ApplySafeFixes(const Workspace& ws, SlotId slot,
                                   const std::vector<Finding>& findings) {
  std::vector<const Finding*> titles, managers, alterEgos, trades;
  for (const Finding& finding : findings) {
    if (!finding.safe) continue;
    switch (finding.rule) {
      case Rule::HolderMissing:
        titles.push_back(&finding);
        break;
      case Rule::ManagerMissing:
        managers.push_back(&finding);
        break;
      case Rule::AlterEgoOrphan:
      case Rule::AlterEgoTwice:
        alterEgos.push_back(&finding);
        break;
      case Rule::FedTwice:
        if (finding.leaving) trades.push_back(&finding);
        break;
      default:
        break;
    }
  }
  PW_TRY(VacateTitles(ws, slot, titles));
  PW_TRY(ClearManagers(ws, slot, managers));
  PW_TRY(DropAlterEgos(ws, alterEgos));
  for (const Finding* trade : trades) PW_TRY(RemoveFrom(ws, slot, *trade->leaving, trade->name));
  return titles.size() + managers.size() + alterEgos.size() + trades.size();
}

Status KeepCopyIn(const Workspace& ws, SlotId slot, const Finding& twoFeds, TradeFed keep) {
  for (TradeFed fed : twoFeds.feds) {
    if (fed != keep) PW_TRY(RemoveFrom(ws, slot, fed, twoFeds.name));
  }
  return Ok();
}

}  // namespace pwedit
