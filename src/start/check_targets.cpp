#include "start/check_targets.h"

#include <concepts>

#include "gamedata/saved_game_file.h"
#include "start/window_table.h"

namespace pwedit {

namespace {

// A window "Show" takes a finding to: one whose logic selects a record it
// is asked to show, so a window that cannot does not compile here.
template <class Logic>
requires requires(Logic& logic, const RecordToShow& record) {
  { logic.ShowRecord(record) } -> std::same_as<Outcome>;
}
FindingTarget Target(RecordToShow record) { return {KindOf<Logic>(), std::move(record)}; }

// A finding about a file as a whole (its line ends, its cut last record)
// names nothing: the window opens with nothing chosen.
RecordToShow Named(const Finding& finding) { return {finding.name, std::nullopt, std::nullopt}; }

RecordToShow Numbered(std::size_t row) { return {"", row, std::nullopt}; }

// A manager without a name (his entry cut off) is told by his place in the
// file, which the managers editor lists in its order.
RecordToShow Entry(const Finding& finding) {
  if (!finding.name.empty() || finding.place.record == 0) return Named(finding);
  return Numbered(finding.place.record - 1);
}

// The saved game's lines by what they hold; a feud's mark and level lines
// are that feud's.
std::optional<FindingTarget> SavedGameTarget(std::size_t line) {
  if (line >= kFirstTitleLine && line <= kLastTitleLine) {
    return Target<TitlesEditor>(Numbered(line - kFirstTitleLine));
  }
  if (line >= kFirstFeudPairLine && line <= kLastFeudLine) {
    return Target<FeudEditor>(Numbered((line - kFirstFeudPairLine) / 2));
  }
  if (line >= kFirstFeudNameLine && line < kFirstFeudPairLine) {
    return Target<FeudEditor>(Numbered(line - kFirstFeudNameLine));
  }
  if (line >= kDayOfWeekLine && line <= kBankAccountLine) {
    return Target<FedSettingsEditor>(
        Numbered(static_cast<std::size_t>(FedBox::dayOfWeek) + line - kDayOfWeekLine));
  }
  return std::nullopt;
}

}  // namespace

std::optional<FindingTarget> TargetOf(const Finding& finding) {
  switch (finding.file) {
    case CheckedFile::Roster:
      return Target<RosterEditor>(Named(finding));
    case CheckedFile::OtherBig:
    case CheckedFile::Ecw:
    case CheckedFile::OtherIndy:
      return Target<TradingScreen>({finding.name, std::nullopt, FedOf(finding.file)});
    case CheckedFile::Managers:
      return Target<ManagersEditor>(Entry(finding));
    case CheckedFile::AlterEgos:
      return Target<AlterEgoEditor>(Named(finding));
    case CheckedFile::SlotTitles:
      return Target<FedSettingsEditor>(Numbered(static_cast<std::size_t>(FedBox::title)));
    case CheckedFile::SavedGame:
      break;
  }
  // A finding about the saved game as a whole (its length, its line ends)
  // names no line a window edits.
  if (finding.place.field.empty()) return std::nullopt;
  return SavedGameTarget(finding.place.line);
}

Outcome ShowFinding(const Finding& finding, SlotId slot) {
  const auto target = TargetOf(finding);
  if (!target) return Outcome().tell("No window edits this; its fix says what to do.");
  return Outcome().then(ShowRecord{target->kind, target->record, slot});
}

}  // namespace pwedit
