/*
 * Holds the feuds of a saved game as rows that are edited in memory and written back as a whole on
 * apply. Reading fills the rows and records them in shown_, which later tells whether the rows
 * hold edits and is what the file is compared with before writing. The slot read is remembered as
 * well, and applying stays on it even if the window's slot has moved since. Nothing can be applied
 * until a read has succeeded.
 */
#include "federation/feud_editor.h"

#include <algorithm>

#include "framework/unapplied_edits.h"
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
  // Without a path the levels are still said, only with no file named in front.
  const auto file = SavedGameFilePath(ws, slot);
  return (file ? file->string() + ": " : std::string()) + said;
}

const ShownWords kFeudWords{"The feuds were", "them", kFeudApplyCaption};

}  // namespace

// 5 gives 15 and 20000 gives 10600; a level in range comes back unchanged, which OutOfRange uses
// as its range test.
long long BarLevel(long long level) { return std::clamp(level, kMinFeudLevel, kMaxFeudLevel); }

FeudEditor::FeudEditor(WindowContext context) : context_(std::move(context)) {}

Outcome FeudEditor::LoadFeuds() {
  context_.slot.load();
  return readFeuds();
}

Outcome FeudEditor::readFeuds() {
  // Reset before the read, so that a failure leaves empty rows that ApplyFeuds refuses to write.
  rows_ = {};
  loaded_ = false;
  shown_.forget();
  shownSlot_ = context_.slot.slot();
  PW_ASSIGN(rows_, ReadFeuds(context_.workspace, shownSlot_));
  loaded_ = true;
  // The rows keep their levels unclamped; only bar() and the warning clamp them.
  shown_.show(rows_, rows_);
  const std::string said = OutOfRange(context_.workspace, context_.slot.slot(), rows_);
  return said.empty() ? Outcome() : Outcome().warn(said);
}

Outcome FeudEditor::MoveLevel(int row, long long level) {
  // Tested before enabled(), which indexes the rows without a check of its own.
  if (!IsRow(row)) return {};
  if (!enabled(row)) {
    return Fail("Feud " + std::to_string(row + 1) +
                " is empty, so its level bar is disabled. Nothing was changed.");
  }
  // From here on a stored level outside the range is replaced by the clamped one.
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
  // With the name gone the row counts as disabled, so MoveLevel refuses it from now on.
  rows_[Index(row)].feudName.clear();
  rows_[Index(row)].feudLevel = kMinFeudLevel;
}

Outcome FeudEditor::ApplyFeuds() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // Rows never filled from the file would write five empty feuds.
  if (!loaded_) {
    return Fail("The feuds could not be read when the window opened. Nothing was written.");
  }
  PW_ASSIGN(const Feuds onDisk, ReadFeuds(context_.workspace, shownSlot_));
  return shown_.applyOver(
      onDisk, kFeudWords, [this] { return writeFeuds(); }, [this] { return readFeuds(); });
}

// The rows stay as they are; the next apply compares the file with the
// feuds as written (the marks now 33023).
Outcome FeudEditor::writeFeuds() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(WriteFeuds(context_.workspace, shownSlot_, rows_));
  // A command applies once: it compares nothing afterwards.
  if (!context_.onScreen) return {};
  const Result<Feuds> written = ReadFeuds(context_.workspace, shownSlot_);
  // If reading back fails, the rows just written stand in for the file's feuds, and the apply
  // still succeeds.
  shown_.show(written ? *written : rows_, rows_);
  return {};
}

Outcome FeudEditor::BeforeLeaving(const std::function<Outcome()>& then) {
  return AskBeforeLeaving(
      edited(), [this] { return ApplyFeuds(); }, [this] { DiscardEdits(); }, then);
}

Outcome FeudEditor::RefreshFeuds() {
  // Without edits the window's current slot is read; with edits the comparison stays on the slot
  // they came from.
  if (!edited()) return readFeuds();
  PW_ASSIGN(const Feuds onDisk, ReadFeuds(context_.workspace, shownSlot_));
  return shown_.keepEdits(onDisk, kFeudWords);
}

Outcome FeudEditor::ShowRecord(const RecordToShow& record) {
  if (record.row && *record.row < static_cast<std::size_t>(kFeudCount)) focus_.ask(*record.row);
  return {};
}

}  // namespace pwedit
