/*
 * Carries out one transfer: TransferWrestler refuses moves that cannot be made, then hands over to
 * one of three routines chosen by the direction. Each routine takes the wrestler from the caller
 * or looks him up, converts his lines to the destination's record type, appends them there and
 * then removes him from the source. Whatever can still refuse or fail without harm runs before the
 * append, since nothing here undoes a write. A refusal comes back as a successful result whose
 * report says he was not moved, while read and write errors come back as failures.
 */
#include "trading/transfer_engine.h"

#include "gamedata/alterego_file.h"
#include "gamedata/change.h"
#include "gamedata/saved_game_file.h"
#include "gamedata/text.h"
#include "trading/contract_end.h"

namespace pwedit {

namespace {

using BF = BackgroundField;
using RF = RosterField;

// The lines both records carry, background line for roster line.
constexpr std::pair<BF, RF> kSharedLines[] = {{BF::draw, RF::draw},
                                              {BF::ent, RF::ent},
                                              {BF::wages, RF::wages},
                                              {BF::value, RF::value},
                                              {BF::description, RF::description},
                                              {BF::carder, RF::carder},
                                              {BF::align, RF::align},
                                              {BF::finisher, RF::finisher},
                                              {BF::tagTeam, RF::tagTeam},
                                              {BF::weapon, RF::weapon},
                                              {BF::finisherType, RF::finisherType},
                                              {BF::style, RF::style},
                                              {BF::yearsLeft, RF::yearsLeft}};

// A refusal is a value, not an error, so a caller has to check both the Result and `moved`. It is
// for use only before the first write, because the report promises that nothing was written.
TransferReport NotMoved(std::string reason) { return TransferReport{false, std::move(reason)}; }

std::string NoWrestler(std::string_view name, std::string_view file) {
  return "no wrestler named \"" + std::string(name) + "\" in " + std::string(file);
}

// The source's rewrite failed after the destination took the wrestler: he
// is in both files now, which the player must know before he tries again,
// or a second move would add him to the destination twice.
Status StillInSource(Status removed, std::string_view name, std::string_view source,
                     std::string_view destination) {
  // A removal that worked passes through unchanged, so callers can wrap every removal in this
  // function.
  if (removed.ok()) return removed;
  return Fail("\"" + std::string(name) + "\" was added to " + std::string(destination) +
              " but is still in " + std::string(source) +
              ", which could not be rewritten: " + removed.error());
}

// The wrestler of the request as `found` gives him, else as the source's
// file holds him now.
Result<std::optional<SourceWrestler>> Source(const Workspace& ws, SlotId slot,
                                             std::string_view fedKey,
                                             const TransferRequest& request,
                                             std::optional<SourceWrestler>& found) {
  // This moves the lines out of the caller's optional, which stays engaged but hollow. Call it
  // only once per transfer; a second call would return a wrestler whose lines are gone.
  if (found) return std::move(found);
  return FindSourceWrestler(ws, slot, fedKey, request.from, request.selected);
}

Result<TransferReport> RosterToBackground(const Workspace& ws, SlotId slot, std::string_view fedKey,
                                          std::string_view destination,
                                          const TransferRequest& request, RandomSource& random,
                                          std::optional<SourceWrestler>& given) {
  // Looked up before anything is written, so an alter ego file that cannot be read stops the move
  // with both federations untouched.
  PW_ASSIGN(const std::string alterEgo, LookupAlterEgo(ws, request.selected));
  PW_ASSIGN(const auto found, Source(ws, slot, fedKey, request, given));
  if (!found) return NotMoved(NoWrestler(request.selected, kRosterFile));
  // The lines carry no type of their own. They are read as a roster record because this routine
  // runs only when `from` is YourFed, so a wrestler passed in by the caller must come from that
  // same federation.
  const auto record = FromRecord<RosterRecord>(found->lines);
  PW_TRY(AppendBackgroundRecord(ws, slot, destination,
                                ToBackgroundRecord(record, RandomPotential(random), alterEgo)));
  // The place was noted before the append and still fits, because the append went to the
  // destination's file and not to the roster.
  PW_TRY(StillInSource(RemoveFirstRosterWrestler(ws, slot, request.selected, found->place),
                       request.selected, kRosterFile, destination));
  return TransferReport{true, {}};
}

Result<TransferReport> BackgroundToRoster(const Workspace& ws, SlotId slot, std::string_view fedKey,
                                          std::string_view source, const TransferRequest& request,
                                          std::optional<SourceWrestler>& given,
                                          const Result<Calendar>* read) {
  if (request.nameToUse.empty()) return NotMoved("the name to use is empty");
  // A roster record of that name is the header: never listed, never moved.
  if (OneLine(request.nameToUse) == kHeaderName) {
    return NotMoved("\"name\" marks the roster's header record and cannot be a wrestler's name");
  }
  PW_ASSIGN(const auto found, Source(ws, slot, fedKey, request, given));
  if (!found) return NotMoved(NoWrestler(request.selected, source));
  // An early read of the calendar may itself have failed. That error surfaces only here, so it
  // cannot stop a move between computer federations, which needs no calendar.
  PW_ASSIGN(const Calendar calendar, read != nullptr ? *read : ReadCalendar(ws, slot));
  // Worked out before the append, so years that give no contract end leave both files as they
  // were.
  const auto contract = ContractEndText(calendar.month, calendar.year, request.years);
  if (!contract) return NotMoved("\"" + request.years + "\" is not a number of years");
  const auto record = FromRecord<BackgroundRecord>(found->lines);
  PW_TRY(AppendRosterRecord(ws, slot, ToRosterRecord(record, request.nameToUse, *contract)));
  // Removal goes by `selected`, the name the source knows him by; `nameToUse` exists only in the
  // new roster record.
  PW_TRY(StillInSource(RemoveBackgroundRecord(ws, slot, source, request.selected, found->place),
                       request.selected, source, kRosterFile));
  return TransferReport{true, {}};
}

Result<TransferReport> BackgroundToBackground(const Workspace& ws, SlotId slot,
                                              std::string_view fedKey, std::string_view source,
                                              std::string_view destination,
                                              const TransferRequest& request,
                                              std::optional<SourceWrestler>& given) {
  PW_ASSIGN(const auto found, Source(ws, slot, fedKey, request, given));
  if (!found) return NotMoved(NoWrestler(request.selected, source));
  // Both sides use the same record type, so potential and alter ego travel along instead of being
  // drawn or looked up again.
  PW_TRY(AppendBackgroundRecord(ws, slot, destination, FromRecord<BackgroundRecord>(found->lines)));
  PW_TRY(StillInSource(RemoveBackgroundRecord(ws, slot, source, request.selected, found->place),
                       request.selected, source, destination));
  return TransferReport{true, {}};
}

}  // namespace

Result<std::optional<SourceWrestler>> FindSourceWrestler(const Workspace& ws, SlotId slot,
                                                         std::string_view fedKey, TradeFed from,
                                                         std::string_view name) {
  SourceWrestler found;
  if (from == TradeFed::YourFed) {
    // The finder also fills in `found.place`, which the later removal needs along with the lines.
    PW_ASSIGN(const auto record, FindRosterWrestler(ws, slot, name, &found.place));
    if (!record) return std::optional<SourceWrestler>();
    found.lines = ToRecord(*record);
    return std::optional(std::move(found));
  }
  const auto file = BackgroundFileForKey(from, fedKey);
  // A key that names no file gives the same empty result as a missing wrestler; only a failed read
  // is an error.
  if (!file) return std::optional<SourceWrestler>();
  PW_ASSIGN(const auto record, FindBackgroundRecord(ws, slot, *file, name, &found.place));
  if (!record) return std::optional<SourceWrestler>();
  found.lines = ToRecord(*record);
  return std::optional(std::move(found));
}

TransferKind KindOf(TradeFed from, TradeFed to) {
  // YourFed as the source is tested first, so YourFed to YourFed would also count as
  // RosterToBackground. TransferWrestler turns equal federations away before asking.
  if (from == TradeFed::YourFed) return TransferKind::RosterToBackground;
  if (to == TradeFed::YourFed) return TransferKind::BackgroundToRoster;
  return TransferKind::BackgroundToBackground;
}

// The cast drops the fraction: 0.37 gives 7.4, then 7, then 8. The range ends at 20 only while
// next() stays below 1; exactly 1 would give 21.
int RandomPotential(RandomSource& random) { return static_cast<int>(random.next() * 20) + 1; }

BackgroundRecord ToBackgroundRecord(const RosterRecord& record, int potential,
                                    const std::string& alterEgo) {
  BackgroundRecord converted;
  converted[BF::name] = record[RF::name];
  // These thirteen lines with name, potential and alter ego make up the 16. The roster's contract,
  // injury, morale, stable and manager have no counterpart and are lost.
  for (const auto& [background, roster] : kSharedLines) converted[background] = record[roster];
  converted[BF::potential] = NumberForm(potential);
  converted[BF::alterEgo] = alterEgo;
  return converted;
}

RosterRecord ToRosterRecord(const BackgroundRecord& record, const std::string& nameToUse,
                            const std::string& contract) {
  RosterRecord converted;
  // Typed by the player: a line end in it would split the record.
  converted[RF::name] = OneLine(nameToUse);
  for (const auto& [background, roster] : kSharedLines) converted[roster] = record[background];
  // The years asked for reach only this line; yearsLeft was copied above from the background
  // record. Together with the name, the thirteen shared lines and the four below, it completes the
  // 19.
  converted[RF::contract] = contract;
  converted[RF::injury] = NumberForm(0);
  converted[RF::morale] = NumberForm(80);
  converted[RF::stable] = "no";
  converted[RF::manager] = "no";
  return converted;
}

Result<TransferReport> TransferWrestler(const Workspace& ws, SlotId slot, std::string_view fedKey,
                                        const TransferRequest& request, RandomSource& random,
                                        std::optional<SourceWrestler> found,
                                        const Result<Calendar>* calendar) {
  if (request.from == request.to) return NotMoved("a wrestler cannot move to his own federation");
  // This has to come before the switch, which dereferences the file names without testing them.
  if ((request.from == TradeFed::OtherBig || request.to == TradeFed::OtherBig) &&
      !OtherBigFedFile(fedKey)) {
    return NotMoved("the federation key \"" + std::string(fedKey) +
                    "\" names no other big federation");
  }
  // Only the computer federations' names are used below: the destination when leaving YourFed, the
  // source when joining it, both otherwise.
  const auto source = BackgroundFileForKey(request.from, fedKey);
  const auto destination = BackgroundFileForKey(request.to, fedKey);
  // Before the first write: a move cut off after it is known for a trade.
  SayWhatTheChangeMeans(TradeMeaning(request.selected, request.from, request.to, fedKey));
  switch (KindOf(request.from, request.to)) {
    case TransferKind::RosterToBackground:
      return RosterToBackground(ws, slot, fedKey, *destination, request, random, found);
    case TransferKind::BackgroundToRoster:
      return BackgroundToRoster(ws, slot, fedKey, *source, request, found, calendar);
    case TransferKind::BackgroundToBackground:
      return BackgroundToBackground(ws, slot, fedKey, *source, *destination, request, found);
  }
  // Every kind returns inside the switch, so this answers only a value outside the enumeration.
  return NotMoved("unknown transfer");
}

}  // namespace pwedit
