/*
 * Fills five holder boxes, their captions and the roster choices from one slot, and writes the
 * boxes back together. readTitles is the common path for loading, reloading and an unedited
 * refresh: it clears everything, then fills it step by step, so a failure part way leaves the
 * later parts empty. shown_ keeps the record read, against which edits and changes on disk are
 * judged, and holdersRead_ must be set before an apply may write.
 */
#include "federation/titles_editor.h"

#include "framework/unapplied_edits.h"
#include "gamedata/change.h"
#include "gamedata/roster_file.h"

namespace pwedit {

namespace {

// A federation the game does not run has no captions; the player is told so.
std::string UnknownFederation(const Workspace& ws, SlotId slot, std::string_view fedKey) {
  // If the path cannot be worked out, the message goes without its file prefix.
  const auto file = SavedGameFilePath(ws, slot);
  return (file ? file->string() + ": " : std::string()) + "line 2: the federation \"" +
         std::string(fedKey) + "\" is neither WWF nor WCW, so the titles have no captions";
}

const ShownWords kTitleWords{"The title holders were", "them", kTitlesApplyCaption};

}  // namespace

TitlesEditor::TitlesEditor(WindowContext context) : context_(std::move(context)) {}

Outcome TitlesEditor::LoadTitles() {
  context_.slot.load();
  return readTitles();
}

Outcome TitlesEditor::LoadHolders() {
  context_.slot.load();
  return readTitles(/*withChoices=*/false);
}

Outcome TitlesEditor::readTitles(bool withChoices) {
  const Workspace& ws = context_.workspace;
  choices_ = {std::string(kVacant)};
  holdersRead_ = false;
  holders_ = {};
  captions_ = {};
  unwritable_.clear();
  shown_.forget();
  PW_ASSIGN(const TitleHolders titles, ReadTitleHolders(ws, slot()));
  holders_ = titles.titleHolders;
  holdersRead_ = true;
  // Recorded before the roster is read, so a roster failure still leaves holders that can be
  // edited and applied.
  shown_.show(titles, holders_);
  captions_ = TitleCaptions(titles.fedKey);
  if (withChoices) PW_TRY(readChoices());
  // An empty first caption is the sign of an unknown federation. This only warns: the holders are
  // already in the boxes and can be applied.
  if (captions_[0].empty()) return Outcome().warn(UnknownFederation(ws, slot(), titles.fedKey));
  return {};
}

// "Vacant" is put back first, so it heads the list and is all that remains when the roster cannot
// be read.
Status TitlesEditor::readChoices() {
  choices_ = {std::string(kVacant)};
  PW_ASSIGN(const std::vector<std::string> names, ListRosterNames(context_.workspace, slot()));
  choices_.insert(choices_.end(), names.begin(), names.end());
  return Ok();
}

void TitlesEditor::TypeHolder(int title, std::string text) {
  if (title < 0 || title >= kTitleCount) return;
  holders_[static_cast<std::size_t>(title)] = std::move(text);
  unwritable_.typed(title);
}

void TitlesEditor::TypeUnwritable(int title, std::string why) {
  unwritable_.unwritable(title, std::move(why));
}

Outcome TitlesEditor::ApplyTitles() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // Boxes never filled from the file would write five empty holders.
  if (!holdersRead_) {
    return Fail("The title holders could not be read when the window opened. Nothing was written.");
  }
  PW_TRY(unwritable_.check());
  PW_ASSIGN(const TitleHolders onDisk, ReadTitleHolders(context_.workspace, slot()));
  // Choosing to reload reads the choices too, even when the window was filled by LoadHolders.
  return shown_.applyOver(
      onDisk, kTitleWords, [this] { return writeHolders(); }, [this] { return readTitles(); });
}

// The boxes stay as they are; the next apply compares the file with the
// holders as written.
Outcome TitlesEditor::writeHolders() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(WriteTitleHolders(context_.workspace, slot(), holders_));
  // The write has already succeeded, so a failure to read it back is not reported; the earlier
  // record then stays as the one compared with.
  const Result<TitleHolders> written = ReadTitleHolders(context_.workspace, slot());
  if (written) shown_.show(*written, holders_);
  return {};
}

bool TitlesEditor::edited() const {
  return shown_.shown() && (unwritable_.any() || shown_.edited(holders_));
}

void TitlesEditor::DiscardEdits() {
  holders_ = shown_.boxes();
  unwritable_.clear();
}

Outcome TitlesEditor::BeforeLeaving(const std::function<Outcome()>& then) {
  return AskBeforeLeaving(
      edited(), [this] { return ApplyTitles(); }, [this] { DiscardEdits(); }, then);
}

Outcome TitlesEditor::RefreshTitles() {
  // Without edits everything is read again. With edits readTitles would overwrite the boxes, so
  // only the choices are replaced below.
  if (!edited()) return readTitles();
  PW_ASSIGN(const TitleHolders onDisk, ReadTitleHolders(context_.workspace, slot()));
  PW_TRY(readChoices());
  return shown_.keepEdits(onDisk, kTitleWords);
}

Outcome TitlesEditor::ShowRecord(const RecordToShow& record) {
  // A missing row, or one of 5 or more, is ignored without a failure.
  if (record.row && *record.row < static_cast<std::size_t>(kTitleCount)) focus_.ask(*record.row);
  return {};
}

}  // namespace pwedit
