/*
 * Keeps the list of managers beside the boxes of one of them, and carries edits in those boxes
 * back to the file. Selecting an entry goes through selectAsking to selectAt and showManager,
 * which fill the boxes and record in shown_ and shownSlot_ what they were filled from. Applying
 * compares that record with the file, then passes applyUnlessMerging and writeBoxes, and either
 * step may stop for a question. The key and the shown record are set together in showManager and
 * dropped together in emptyBoxes, so with no record shown the key is empty.
 */
#include "federation/managers_editor.h"

#include <algorithm>

#include "framework/kept_selection.h"
#include "framework/unapplied_edits.h"
#include "gamedata/change.h"
#include "gamedata/read_file.h"

namespace pwedit {

namespace {

// The managers file must be there to be listed as it is: the library reads
// a missing one as empty, which would hide that the slot lacks it.
Status CheckManagersFile(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const fs::path file, ManagersFilePath(ws, slot));
  return ReadFile(*ws.files, file, [](LineReader&) { return Ok(); });
}

constexpr std::string_view kManagerRenameTitle = "Name taken";

}  // namespace

const std::vector<std::string>& SexChoices() {
  static const std::vector<std::string> words = {"male", "female"};
  return words;
}

ManagersEditor::ManagersEditor(WindowContext context) : context_(std::move(context)) {}

// Selection and names go before the read, so a failed read leaves an empty list and no index into
// the old one. The boxes are not touched.
Status ManagersEditor::reloadNames() {
  selected_.reset();
  names_.clear();
  PW_ASSIGN(const std::vector<ManagerEntry> entries,
            ReadManagers(context_.workspace, context_.slot.slot()));
  for (const ManagerEntry& entry : entries) names_.push_back(entry.managerName);
  return Ok();
}

void ManagersEditor::emptyBoxes() {
  key_.clear();
  name_.clear();
  sex_.clear();
  unwritable_.clear();
  shown_.forget();
}

Outcome ManagersEditor::LoadManagers() {
  context_.slot.load();
  PW_TRY(CheckManagersFile(context_.workspace, context_.slot.slot()));
  return reloadNames();
}

Outcome ManagersEditor::SelectManager(int index) { return selectAsking(index, false); }

// Picking the entry already selected asks nothing, even with edits, and fills the boxes from the
// file again. An index outside the list is ignored.
Outcome ManagersEditor::selectAsking(int index, bool focus) {
  if (index < 0 || index >= static_cast<int>(names_.size())) return {};
  return AskBeforeLeaving(
      edited() && selected_ != index, [this] { return ApplyManagerChanges(); },
      [this] { DiscardEdits(); },
      [this, index, focus] {
        // Asked for only once the leaving goes ahead, so a cancelled question leaves the focus
        // where it was.
        if (focus) focus_.ask();
        return selectAt(index);
      });
}

Outcome ManagersEditor::ShowRecord(const RecordToShow& record) {
  // A name wins over a row: the row counts only when the name is empty.
  std::optional<std::size_t> index = record.name.empty() ? record.row : std::nullopt;
  if (!record.name.empty()) {
    const auto found = std::find(names_.begin(), names_.end(), record.name);
    if (found != names_.end()) index = static_cast<std::size_t>(found - names_.begin());
  }
  if (!index || *index >= names_.size()) {
    // A request with neither name nor row asks for nothing, so it is no failure.
    if (record.name.empty() && !record.row) return {};
    return Fail("no manager named \"" + record.name + "\" in the list");
  }
  return selectAsking(static_cast<int>(*index), true);
}

Outcome ManagersEditor::selectAt(int index) {
  // Checked again although selectAsking did so: an apply made on leaving reads the list afresh,
  // and it may have become shorter.
  if (index < 0 || index >= static_cast<int>(names_.size())) return {};
  selected_ = index;
  const std::string& shown = names_[static_cast<std::size_t>(index)];
  // An entry without a name becomes the selection, which is what DeleteManager acts on, but the
  // key and the boxes keep what they held.
  if (shown.empty()) return {};
  PW_ASSIGN(const auto found, FindManager(context_.workspace, context_.slot.slot(), shown));
  // A manager another window removed meanwhile leaves the boxes as they were.
  if (found) showManager(*found);
  return {};
}

void ManagersEditor::showManager(const ManagerEntry& found) {
  key_ = found.managerName;
  name_ = found.managerName;
  unwritable_.typed(0);
  // For another code the sex box keeps its text. With "female" left there from before, "female"
  // also goes into the boxes remembered below, so it does not count as an edit.
  if (found.sexCode == "m" || found.sexCode == "f") {
    sex_ = SexWord(found.sexCode);
    unwritable_.typed(1);
  }
  shown_.show(found, boxes());
  shownSlot_ = context_.slot.slot();
}

// Falls back to the main window's slot when no manager is shown, as when an apply names the
// managers without a name.
SlotId ManagersEditor::editSlot() const {
  return shown_.shown() ? shownSlot_ : context_.slot.slot();
}

void ManagersEditor::TypeName(std::string text) {
  name_ = std::move(text);
  unwritable_.typed(0);
}

void ManagersEditor::TypeSex(std::string text) {
  sex_ = std::move(text);
  unwritable_.typed(1);
}

void ManagersEditor::TypeUnwritable(int box, std::string why) {
  unwritable_.unwritable(box, std::move(why));
}

Outcome ManagersEditor::AddManager() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // The qualifier is needed: inside the class, plain AddManager would find this method and not the
  // library function.
  PW_TRY(pwedit::AddManager(context_.workspace, context_.slot.slot()));
  return ShownAfterSaving(context_, [this]() -> Outcome { return reloadNames(); });
}

Outcome ManagersEditor::ApplyManagerChanges() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // Comes before any question or write, so a box with text the files cannot hold stops the apply
  // with the file untouched.
  PW_TRY(unwritable_.check());
  if (!shown_.shown()) {
    if (!listsUnnamed()) return Fail("Select a manager to change first; nothing was written.");
    // The key is empty here, so the write goes to the managers whose name is empty.
    return applyUnlessMerging();
  }
  // A manager gone from the file is read as none, which differs from the record shown. The apply
  // then asks, and choosing to reload ends in the failure of reloadShown.
  PW_ASSIGN(const auto onDisk, FindManager(context_.workspace, shownSlot_, key_));
  return shown_.applyOver(
      onDisk, words(), [this] { return applyUnlessMerging(); }, [this] { return reloadShown(); });
}

// With nothing selected, the apply and the delete act on the managers
// without a name (a blank one "Add Manager" made).
bool ManagersEditor::listsUnnamed() const {
  return std::find(names_.begin(), names_.end(), std::string()) != names_.end();
}

ShownWords ManagersEditor::words() const {
  return {key_ + " was", "this manager", kManagersApplyCaption};
}

// Reload shows the manager of the key as he is now.
Outcome ManagersEditor::reloadShown() {
  PW_ASSIGN(const auto found, FindManager(context_.workspace, editSlot(), key_));
  if (!found) return Fail(key_ + " is no longer in the managers file.");
  showManager(*found);
  return {};
}

Outcome ManagersEditor::applyUnlessMerging() {
  // With "Al" and "Bo" listed and "Al" as the key, typing "Bo" asks, while "Al" left as it is or a
  // new "Cy" is written at once. The names compared are those last read into the list.
  const bool merges =
      name_ != key_ && std::find(names_.begin(), names_.end(), name_) != names_.end();
  if (!merges) return writeBoxes();
  return Outcome().then(AskYesNo{std::string(kManagerRenameTitle),
                                 "Another manager is named " + name_ +
                                     ". After the rename the two are edited and deleted "
                                     "together. Rename anyway?",
                                 [this](bool yes) { return yes ? writeBoxes() : Outcome(); }});
}

Outcome ManagersEditor::writeBoxes() {
  // Begun here as well because this may run from the answer to a question, when the change begun
  // in ApplyManagerChanges has already gone out of scope.
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(UpdateManager(context_.workspace, editSlot(), key_, name_, sex_));
  // Reached only after the write succeeded; a failed one leaves the boxes and the key for another
  // try.
  emptyBoxes();
  return ShownAfterSaving(context_, [this]() -> Outcome { return reloadNames(); });
}

// Text the files cannot hold is not stored in name_ or sex_, so comparing the boxes would miss it;
// the marks are asked as well.
bool ManagersEditor::edited() const {
  return shown_.shown() && (unwritable_.any() || shown_.edited(boxes()));
}

// Index 0 is the name and 1 the sex, in the order boxes() builds them. Forgetting a record does
// not clear its remembered boxes, so this means something only while a manager is shown.
void ManagersEditor::DiscardEdits() {
  name_ = shown_.boxes()[0];
  sex_ = shown_.boxes()[1];
  unwritable_.clear();
}

Outcome ManagersEditor::BeforeLeaving(const std::function<Outcome()>& then) {
  return AskBeforeLeaving(
      edited(), [this] { return ApplyManagerChanges(); }, [this] { DiscardEdits(); }, then);
}

Outcome ManagersEditor::RefreshManagers() {
  // Both are copied first because reloadNames clears them, and KeptSelection needs the old list to
  // find the entry in the new one.
  const std::vector<std::string> before = names_;
  const std::optional<int> selected = selected_;
  // Checked before the list is cleared, so a missing file leaves the old list and selection
  // standing.
  PW_TRY(CheckManagersFile(context_.workspace, context_.slot.slot()));
  PW_TRY(reloadNames());
  const auto kept = KeptSelection(
      before, selected ? std::optional<std::size_t>(*selected) : std::nullopt, names_);
  if (kept) selected_ = static_cast<int>(*kept);
  if (!shown_.shown()) return {};
  if (edited()) {
    // Edits belong to the slot they were read from, so the comparison uses that slot even if the
    // main window has moved on.
    PW_ASSIGN(const auto onDisk, FindManager(context_.workspace, shownSlot_, key_));
    return shown_.keepEdits(onDisk, words());
  }
  // Gone: the boxes stay as they were, and say why.
  PW_ASSIGN(const auto found, FindManager(context_.workspace, context_.slot.slot(), key_));
  if (!found) return Outcome().warn(key_ + " is no longer in the managers file.");
  showManager(*found);
  return {};
}

Outcome ManagersEditor::DeleteManager() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // With nothing selected the managers without a name go, as in the game.
  if (!selected_ && !listsUnnamed()) {
    return Fail("Select a manager to delete first; nothing was written.");
  }
  // The name comes from the list entry, not from the key or the name box, so text typed but not
  // applied has no say in who is deleted. An empty name stands for all managers without one.
  const std::string name = selected_ ? names_[static_cast<std::size_t>(*selected_)] : "";
  PW_TRY(pwedit::DeleteManager(context_.workspace, context_.slot.slot(), name));
  emptyBoxes();
  return ShownAfterSaving(context_, [this]() -> Outcome { return reloadNames(); });
}

}  // namespace pwedit
