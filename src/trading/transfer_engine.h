#pragma once
// Moving one wrestler between the four federations of a slot: his record is
// found in the source, converted to the destination's form, added to the
// destination, and only then removed from the source, so that a transfer
// that stops between the two writes leaves him in both files, never in
// neither.

#include <optional>
#include <string>
#include <string_view>

#include "framework/random_source.h"
#include "gamedata/background_file.h"
#include "gamedata/roster_file.h"
#include "gamedata/saved_game_file.h"
#include "gamedata/trade_feds.h"

namespace pwedit {

enum class TransferKind {
  RosterToBackground,      // from YourFed: 19 lines become 16
  BackgroundToRoster,      // to YourFed: 16 lines become 19
  BackgroundToBackground,  // between two computer federations: 16 lines as they are
};

TransferKind KindOf(TradeFed from, TradeFed to);

// A whole number from 1 to 20, each as likely: the whole part of the next
// value times 20, plus 1.
int RandomPotential(RandomSource& random);

// The background record of a wrestler who leaves the player's federation.
BackgroundRecord ToBackgroundRecord(const RosterRecord& record, int potential,
                                    const std::string& alterEgo);
// The roster record of a wrestler who joins it, under `nameToUse`.
RosterRecord ToRosterRecord(const BackgroundRecord& record, const std::string& nameToUse,
                            const std::string& contract);

struct TransferRequest {
  TradeFed from = TradeFed::YourFed;
  TradeFed to = TradeFed::Ecw;
  std::string selected;   // the name in the source's list
  std::string nameToUse;  // joining the player's federation: his name there
  std::string years;      // joining the player's federation: the contract's years
};

// What a transfer did: moved the wrestler, or why it wrote nothing.
struct TransferReport {
  bool moved = false;
  std::string reason;  // why nothing was moved
};

// The wrestler a transfer moves, as read from his federation's file: his
// lines (19 from the roster, 16 from a background roster) and where they
// were read, so that his removal copies the records before him as they
// stand.
struct SourceWrestler {
  Record lines;
  std::optional<RecordPlace> place;
};

// The first wrestler named `name` (never a header) in the file of `from`,
// its other big federation picked by `fedKey`; nothing when there is none
// or the key names no file for `from`.
Result<std::optional<SourceWrestler>> FindSourceWrestler(const Workspace& ws, SlotId slot,
                                                         std::string_view fedKey, TradeFed from,
                                                         std::string_view name);

// Moves the first wrestler named `request.selected` (never a header) from
// `from` to `to` in `slot`; `fedKey` is the one the trading screen read and
// picks the other big federation's file. A transfer that cannot be made
// (no such wrestler, no file for the key, a contract end that cannot be
// formed, an empty name to use or the header's "name") writes nothing and
// says why; a file that cannot be read or written is a failure. A failure
// of the source's rewrite leaves the wrestler in both files, and its
// message says so. With `found` (what FindSourceWrestler found for the
// request), the source is not searched again; with `calendar` (what
// ReadCalendar gave when the key was read), the saved game is not read
// again.
Result<TransferReport> TransferWrestler(const Workspace& ws, SlotId slot, std::string_view fedKey,
                                        const TransferRequest& request, RandomSource& random,
                                        std::optional<SourceWrestler> found = std::nullopt,
                                        const Result<Calendar>* calendar = nullptr);

}  // namespace pwedit
