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
  // A window that loaded shows a list, even one a missing roster left empty.
  listed_ = true;
  std::vector<std::string> names;
  Status damage;
  PW_TRY(ReadRoster(
      context_.workspace, context_.slot.slot(),
      [&](const RosterRecord& record) {
        if (!IsHeaderRecord(record)) names.push_back(record[RosterField::name]);
        return true;
      },
      RosterFields({RosterField::name}), &damage));
  names_ = std::move(names);
  selected_.reset();
  return WarnOfDamage(damage);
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
  const RosterChanges changes = ChangesFrom(boxes_);
  PW_TRY(rewrite([&](RosterRecord& record, bool&) {
    if (record[RosterField::name] == key_) ApplyRosterChanges(record, changes);
  }));
  boxes_ = RosterRecord{};
  unwritable_.clear();
  key_.clear();
  return {};
}

Outcome RosterEditor::AddBlankWrestler() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  std::vector<std::string> names;
  PW_TRY(AppendBlankWrestler(context_.workspace, context_.slot.slot(),
                             [&](const RosterRecord& record) {
                               if (listed_) names.push_back(record[RosterField::name]);
                             }));
  if (listed_) {
    names.push_back(BlankRosterRecord()[RosterField::name]);
    names_ = std::move(names);
  }
  selected_.reset();
  return {};
}

Outcome RosterEditor::DeleteSelectedWrestler() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  const std::string name = selected_ ? names_[static_cast<std::size_t>(*selected_)] : std::string();
  return rewrite([&](RosterRecord& record, bool& keep) { keep = record[RosterField::name] != name; });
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

Status RosterEditor::rewrite(const RosterEdit& edit) {
  std::vector<std::string> names;
  PW_TRY(RewriteRoster(context_.workspace, context_.slot.slot(),
                       [&](RosterRecord& record, bool& keep) {
                         edit(record, keep);
                         if (keep && listed_) names.push_back(record[RosterField::name]);
                       }));
  if (listed_) names_ = std::move(names);
  selected_.reset();
  return Ok();
}

}  // namespace pwedit
