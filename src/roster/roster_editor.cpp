#include "roster/roster_editor.h"

#include <algorithm>

#include "gamedata/managers_file.h"

namespace pwedit {

namespace {

// The text each box shows for a record. The two coded boxes change only
// when the line stands for one of their captions.
void ShowRecord(const RosterRecord& record, RosterRecord& boxes) {
  const std::string carder = boxes[RosterField::carder];
  const std::string finisherType = boxes[RosterField::finisherType];
  boxes = record;
  boxes[RosterField::carder] = CarderCaption(record[RosterField::carder]).value_or(carder);
  boxes[RosterField::finisherType] =
      FinisherTypeCaption(record[RosterField::finisherType]).value_or(finisherType);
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

RosterEditor::RosterEditor(Workspace ws, SlotSource slot)
    : ws_(std::move(ws)), slot_(std::move(slot)) {}

Status RosterEditor::LoadRosterEditor() {
  slot_.load();
  box(RosterField::carder).clear();
  box(RosterField::align).clear();
  // Without a managers file for the federation there is only "no" to choose.
  managers_ = {"no"};
  if (auto managers = ReadManagers(ws_, slot_.slot())) {
    for (const ManagerEntry& manager : *managers) managers_.push_back(manager.managerName);
  }
  return remember(reloadNames());
}

void RosterEditor::ShowWrestler(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= names_.size()) return;
  selected_ = index;
  (void)showFirstNamed(names_[static_cast<std::size_t>(index)]);
}

bool RosterEditor::ShowWrestler(std::string_view name) {
  // A header record is no wrestler; the list never offers it either.
  if (name == kHeaderName || !showFirstNamed(name)) return false;
  const auto entry = std::find(names_.begin(), names_.end(), name);
  if (entry != names_.end()) selected_ = static_cast<int>(entry - names_.begin());
  return true;
}

Status RosterEditor::ApplyWrestlerChanges() {
  PW_TRY(remember(ReplaceRosterRecords(ws_, slot_.slot(), key_, ChangesFrom(boxes_))));
  boxes_ = RosterRecord{};
  key_.clear();
  return remember(reloadNames());
}

Status RosterEditor::AddBlankWrestler() {
  PW_TRY(remember(AppendBlankWrestler(ws_, slot_.slot())));
  return remember(reloadNames());
}

Status RosterEditor::DeleteSelectedWrestler() {
  const std::string name = selected_ ? names_[static_cast<std::size_t>(*selected_)] : std::string();
  PW_TRY(remember(DeleteRosterRecords(ws_, slot_.slot(), name)));
  return remember(reloadNames());
}

bool RosterEditor::showFirstNamed(std::string_view name) {
  auto found = FindRosterRecord(ws_, slot_.slot(), name);
  if (!remember(found ? Ok() : found.takeError())) return false;
  if (!*found) return false;
  key_ = (**found)[RosterField::name];
  ShowRecord(**found, boxes_);
  return true;
}

Status RosterEditor::reloadNames() {
  auto names = ListRosterNames(ws_, slot_.slot());
  if (!names) return names.takeError();
  names_ = std::move(names).value();
  selected_.reset();
  return Ok();
}

Status RosterEditor::remember(Status status) {
  message_ = status ? std::string() : status.error();
  return status;
}

}  // namespace pwedit
