#include "roster/roster_editor.h"

#include <algorithm>

#include "gamedata/change.h"
#include "gamedata/managers_file.h"

namespace pwedit {

namespace {

// The text each box shows for a record. A card position or finisher type
// that stands for none of the captions shows an empty box, so that "Apply
// Changes" leaves that line as it is rather than writing another
// wrestler's code into it.
RosterRecord ShownBoxes(const RosterRecord& record) {
  RosterRecord boxes = record;
  boxes[RosterField::carder] = CarderCaption(record[RosterField::carder]).value_or("");
  boxes[RosterField::finisherType] =
      FinisherTypeCaption(record[RosterField::finisherType]).value_or("");
  return boxes;
}

// What "Apply Changes" writes: the boxes as they are, "no" for an empty tag
// team or stable, and the codes of the two coded boxes where they match.
RosterChanges ChangesFrom(const RosterRecord& boxes) {
  RosterChanges changes{boxes, CarderFromCaption(boxes[RosterField::carder]),
                        FinisherTypeFromCaption(boxes[RosterField::finisherType])};
  for (RosterField field : {RosterField::tagTeam, RosterField::stable}) {
    if (changes.values[field].empty()) changes.values[field] = "no";
  }
  return changes;
}

}  // namespace

RosterEditor::RosterEditor(WindowContext context) : context_(std::move(context)) {}

Outcome RosterEditor::LoadRosterEditor() {
  context_.slot.load();
  boxes_[RosterField::carder].clear();
  boxes_[RosterField::align].clear();
  // Without a managers file for the federation there is only "no" to choose.
  managers_ = {"no"};
  if (auto managers = ReadManagers(context_.workspace, context_.slot.slot())) {
    for (const ManagerEntry& manager : *managers) managers_.push_back(manager.managerName);
  }
  PW_TRY(reloadNames());
  return WarnOfDamage(CheckRosterFile(context_.workspace, context_.slot.slot()));
}

Outcome RosterEditor::ShowWrestler(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= names_.size()) return {};
  selected_ = index;
  bool found = false;
  return showFirstNamed(names_[static_cast<std::size_t>(index)], found);
}

Outcome RosterEditor::ShowWrestlerNamed(std::string_view name) {
  const auto missing = [&] { return Fail("no wrestler named \"" + std::string(name) + "\" in the roster"); };
  // A header record is no wrestler; the list never offers it either.
  if (name == kHeaderName) return missing();
  bool found = false;
  Outcome shown = showFirstNamed(name, found);
  if (!shown.ok()) return shown;
  if (!found) return missing();
  const auto entry = std::find(names_.begin(), names_.end(), name);
  if (entry != names_.end()) selected_ = static_cast<int>(entry - names_.begin());
  return shown;
}

void RosterEditor::TypeBox(RosterField field, std::string text) {
  boxes_[field] = std::move(text);
  unwritable_.erase(field);
}

void RosterEditor::TypeUnwritable(RosterField field, std::string why) {
  unwritable_[field] = std::move(why);
}

Outcome RosterEditor::ApplyWrestlerChanges() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  if (!unwritable_.empty()) return Fail(unwritable_.begin()->second + ". Nothing was written.");
  PW_TRY(ReplaceRosterRecords(context_.workspace, context_.slot.slot(), key_, ChangesFrom(boxes_)));
  boxes_ = RosterRecord{};
  unwritable_.clear();
  key_.clear();
  return reloadNames();
}

Outcome RosterEditor::AddBlankWrestler() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(AppendBlankWrestler(context_.workspace, context_.slot.slot()));
  return reloadNames();
}

Outcome RosterEditor::DeleteSelectedWrestler() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  const std::string name = selected_ ? names_[static_cast<std::size_t>(*selected_)] : std::string();
  PW_TRY(DeleteRosterRecords(context_.workspace, context_.slot.slot(), name));
  return reloadNames();
}

Outcome RosterEditor::showFirstNamed(std::string_view name, bool& found) {
  PW_ASSIGN(const auto record, FindRosterRecord(context_.workspace, context_.slot.slot(), name));
  found = record.has_value();
  if (!found) return {};
  key_ = (*record)[RosterField::name];
  boxes_ = ShownBoxes(*record);
  unwritable_.clear();
  return {};
}

Status RosterEditor::reloadNames() {
  PW_ASSIGN(names_, ListRosterNames(context_.workspace, context_.slot.slot()));
  selected_.reset();
  return Ok();
}

}  // namespace pwedit
