#include "start/check_targets.h"

#include "start/window_table.h"

namespace pwedit {

std::optional<WindowKind> WindowShowing(const Finding& finding) {
  switch (finding.file) {
    case CheckedFile::Roster:
      return KindOf<RosterEditor>();
    case CheckedFile::OtherBig:
    case CheckedFile::Ecw:
    case CheckedFile::OtherIndy:
      return KindOf<TradingScreen>();
    case CheckedFile::Managers:
      return KindOf<ManagersEditor>();
    case CheckedFile::AlterEgos:
      return KindOf<AlterEgoEditor>();
    case CheckedFile::SlotTitles:
      return KindOf<FedSettingsEditor>();
    case CheckedFile::SavedGame:
      break;
  }
  // The saved game: its lines by what they hold.
  const std::size_t line = finding.place.line;
  if (line >= 8 && line <= 15) return KindOf<TitlesEditor>();
  if (line >= 16 && line <= 30) return KindOf<FeudEditor>();
  if (line >= 3 && line <= 7) return KindOf<FedSettingsEditor>();
  return std::nullopt;
}

Outcome ShowFinding(const Finding& finding, SlotId slot) {
  const auto kind = WindowShowing(finding);
  if (!kind) return Outcome().tell("No window edits this line: mend it by hand.");
  return Outcome()
      .then(OpenWindow{*kind, WindowArgs{slot, finding.name, ""}})
      .then(HandBack{*kind, finding.name, slot});
}

}  // namespace pwedit
