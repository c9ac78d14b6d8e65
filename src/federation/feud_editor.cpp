#include "federation/feud_editor.h"

#include <algorithm>

#include "gamedata/change.h"

namespace pwedit {

namespace {

// The level lines of the saved game, as the file counts them.
std::size_t FeudLevelLine(int row) { return 22 + 2 * static_cast<std::size_t>(row); }

// Says each level the bar cannot show, and how it is shown and kept.
std::string OutOfRange(const Workspace& ws, SlotId slot, const Feuds& feuds) {
  std::string said;
  for (int row = 0; row < kFeudCount; ++row) {
    const long long level = feuds[static_cast<std::size_t>(row)].feudLevel;
    if (level == BarLevel(level)) continue;
    said += (said.empty() ? "" : "; ") + std::string("line ") + std::to_string(FeudLevelLine(row)) +
            ": feud level " + std::to_string(level) + " is outside 15 to 10600, shown as " +
            std::to_string(BarLevel(level)) + " and kept unless its bar is moved";
  }
  if (said.empty()) return said;
  const auto file = SavedGameFilePath(ws, slot);
  return (file ? file->string() + ": " : std::string()) + said;
}

}  // namespace

long long BarLevel(long long level) { return std::clamp(level, kMinFeudLevel, kMaxFeudLevel); }

FeudEditor::FeudEditor(WindowContext context) : context_(std::move(context)) {}

Outcome FeudEditor::LoadFeuds() {
  context_.slot.load();
  rows_ = {};
  loaded_ = false;
  PW_ASSIGN(rows_, ReadFeuds(context_.workspace, context_.slot.slot()));
  loaded_ = true;
  const std::string said = OutOfRange(context_.workspace, context_.slot.slot(), rows_);
  return said.empty() ? Outcome() : Outcome().warn(said);
}

Outcome FeudEditor::MoveLevel(int row, long long level) {
  if (!IsRow(row)) return {};
  if (!enabled(row)) {
    return Fail("Feud " + std::to_string(row + 1) +
                " is empty, so its level bar is disabled. Nothing was changed.");
  }
  rows_[Index(row)].feudLevel = BarLevel(level);
  return {};
}

Outcome FeudEditor::ClickFeud(int row) {
  if (!IsRow(row)) return {};
  return Outcome().then(AskYesNo{std::string(kDeleteFeudTitle),
                                 "Do you want to delete " + name(row) + "?", [this, row](bool yes) {
                                   if (yes) DeleteFeud(row);
                                   return Outcome();
                                 }});
}

void FeudEditor::DeleteFeud(int row) {
  if (!IsRow(row)) return;
  rows_[Index(row)].feudName.clear();
  rows_[Index(row)].feudLevel = kMinFeudLevel;
}

Outcome FeudEditor::ApplyFeuds() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // Rows never filled from the file would write five empty feuds.
  if (!loaded_) {
    return Fail("The feuds could not be read when the window opened. Nothing was written.");
  }
  return WriteFeuds(context_.workspace, context_.slot.slot(), rows_);
}

}  // namespace pwedit
