#include "check/trade_history.h"

#include <algorithm>
#include <array>
#include <vector>

#include "gamedata/background_file.h"
#include "gamedata/history_store.h"
#include "gamedata/records.h"
#include "gamedata/roster_file.h"

namespace pwedit {

namespace {

// The stored name in an entry of the federation's file and its records.
struct FedFile {
  std::string stored;
  RecordFormat format;
};

std::optional<FedFile> FedFileOf(TradeFed fed, const std::string& fedKey) {
  if (fed == TradeFed::YourFed) {
    return FedFile{"yourfed.pw1", RecordFormat{kRosterRecordLines, LastRecord::KeepAsTail,
                                               Fields::Lines, /*protectHeaders=*/true}};
  }
  const auto file = BackgroundFileForKey(fed, fedKey);
  if (!file) return std::nullopt;
  return FedFile{std::string(*file), RecordFormat{kBackgroundRecordLines, LastRecord::KeepAsTail,
                                                  Fields::Lines, /*protectHeaders=*/true}};
}

// Whether the state `entry` keeps holds a wrestler named `name` in `file`.
Result<bool> Holds(const Workspace& ws, const HistoryEntry& entry, const FedFile& file,
                   std::string_view name) {
  if (!entry.held.contains(file.stored)) return false;
  std::vector<std::string> fields(file.format.size);
  return FindRecord(
      RecordFile{ws.files, entry.storedPath(file.stored), file.format}, fields,
      [&](const std::string& first) { return first == name && first != kHeaderName; },
      WhenMissing::ReadAsEmpty);
}

}  // namespace

Result<std::optional<TradeFed>> TradeLeaving(const Workspace& ws, SlotId slot,
                                             const std::string& fedKey, std::string_view name,
                                             TradeFed a, TradeFed b) {
  const auto fileA = FedFileOf(a, fedKey);
  const auto fileB = FedFileOf(b, fedKey);
  if (!fileA || !fileB) return std::optional<TradeFed>();
  PW_ASSIGN(std::vector<HistoryEntry> states, ReadHistory(ws));
  std::reverse(states.begin(), states.end());
  PW_ASSIGN(const std::vector<HistoryEntry> backups, ReadLegacyBackups(ws));
  states.insert(states.end(), backups.begin(), backups.end());
  for (const HistoryEntry& state : states) {
    if (state.slot != slot || state.damaged()) continue;
    PW_ASSIGN(const bool inA, Holds(ws, state, *fileA, name));
    PW_ASSIGN(const bool inB, Holds(ws, state, *fileB, name));
    if (inA && inB) continue;
    // Only the trade that took him from there puts him in both as a cut
    // move: an import or an add that did it was the player's own doing.
    const auto traded = [&](TradeFed from, TradeFed to) {
      return !state.label.meant.empty() &&
             state.label.meant == TradeMeaning(name, from, to, fedKey);
    };
    if (inA && !inB && traded(a, b)) return std::optional<TradeFed>(a);
    if (inB && !inA && traded(b, a)) return std::optional<TradeFed>(b);
    return std::optional<TradeFed>();
  }
  return std::optional<TradeFed>();
}

}  // namespace pwedit
