#include "roster/roster_editor.h"

#include <algorithm>
#include <iterator>

#include "framework/kept_selection.h"
#include "framework/unapplied_edits.h"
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
  Status damage;
  PW_TRY(listRoster(&damage));
  return WarnOfDamage(damage);
}

Outcome RosterEditor::ShowWrestler(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= names().size()) return {};
  return AskBeforeLeaving(
      edited(), [this] { return ApplyWrestlerChanges(); }, [this] { DiscardEdits(); },
      [this, index] { return showAt(index); });
}

Outcome RosterEditor::showAt(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= names().size()) return {};
  selected_ = index;
  bool found = false;
  return showFirstNamed(names()[static_cast<std::size_t>(index)], found);
}

Outcome RosterEditor::ShowWrestlerNamed(std::string_view name) {
  const auto missing = [&] {
    return Fail("no wrestler named \"" + std::string(name) + "\" in the roster");
  };
  // A header record is no wrestler; the list never offers it either.
  if (name == kHeaderName) return missing();
  bool found = false;
  Outcome shown = showFirstNamed(name, found);
  if (!shown.ok()) return shown;
  if (!found) return missing();
  if (const auto row = firstListed(name)) selected_ = static_cast<int>(*row);
  return shown;
}

Outcome RosterEditor::ShowRecord(const RecordToShow& record) {
  if (record.name.empty()) return {};
  return BeforeLeaving([this, name = record.name] {
    Outcome shown = ShowWrestlerNamed(name);
    if (shown.ok()) focus_.ask();
    return shown;
  });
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
  if (shown_) {
    // Read where he was shown, while the file is as it was then.
    PW_ASSIGN(const auto onDisk,
              FindRosterRecordAt(context_.workspace, context_.slot.slot(), shownPlace_, key_));
    if (!onDisk) return Outcome().warn(goneMessage());
    if (onDisk != shown_) return askChangedOnDisk();
  }
  return applyUnlessMerging();
}

// Boxes typed before any wrestler is shown are no edits of one: showing a
// wrestler replaces them, as it always did.
bool RosterEditor::edited() const {
  return shown_ && (!unwritable_.empty() || boxes_ != shownBoxes_);
}

void RosterEditor::DiscardEdits() {
  boxes_ = shownBoxes_;
  unwritable_.clear();
}

Outcome RosterEditor::BeforeLeaving(const std::function<Outcome()>& then) {
  return AskBeforeLeaving(
      edited(), [this] { return ApplyWrestlerChanges(); }, [this] { DiscardEdits(); }, then);
}

Outcome RosterEditor::RefreshRosterEditor() {
  const std::vector<std::string> before = names();
  const std::optional<int> selected = selected_;
  PW_TRY(reloadNames());
  // On the same wrestler, not the same place: Delete Selected Wrestler
  // deletes the one selected.
  if (const auto kept = KeptSelection(
          before, selected ? std::optional<std::size_t>(*selected) : std::nullopt, names())) {
    selected_ = static_cast<int>(*kept);
  }
  if (!shown_) return {};
  PW_ASSIGN(const auto onDisk, findNamed(key_));
  if (onDisk == shown_) return {};
  if (edited()) {
    if (!onDisk) return Outcome().warn(goneMessage());
    return Outcome().warn(key_ +
                          " was changed elsewhere; Apply Changes asks before it writes over that.");
  }
  // Gone: the boxes stay as they were, as after a delete, and say why.
  bool found = false;
  Outcome shown = showFirstNamed(key_, found);
  if (shown && !found) return Outcome().warn(key_ + " is no longer in the roster.");
  return shown;
}

// Overwrite writes the boxes all the same, Reload shows the wrestler as he
// is now, Cancel keeps the boxes as they are.
Outcome RosterEditor::askChangedOnDisk() {
  return Outcome().then(AskChoice{
      std::string(kChangedTitle),
      key_ + " was changed elsewhere since the boxes showed him. Overwrite, reload or cancel?",
      {"Overwrite", "Reload", "Cancel"},
      [this](std::size_t answer) -> Outcome {
        if (answer == 0) return applyUnlessMerging();
        if (answer != 1) return {};
        bool found = false;
        Outcome reloaded = showFirstNamed(key_, found);
        if (reloaded && !found) return Fail(key_ + " is no longer in the roster.");
        return reloaded;
      }});
}

Outcome RosterEditor::applyUnlessMerging() {
  const std::string& name = boxes_[RosterField::name];
  const bool merges = name != key_ && firstListed(name).has_value();
  if (!merges) return writeBoxes();
  return Outcome().then(AskYesNo{std::string(kRenameTitle),
                                 "Another wrestler is named " + name +
                                     ". After the rename the two are edited and deleted "
                                     "together. Rename anyway?",
                                 [this](bool yes) { return yes ? writeBoxes() : Outcome(); }});
}

// The boxes of a wrestler deleted since they showed him have no record to
// go to: nothing is written, as ever, but the boxes stay and it is said.
std::string RosterEditor::goneMessage() const {
  return key_ + " is no longer in the roster, so Apply Changes writes nothing; the boxes keep " +
         "what was typed.";
}

Outcome RosterEditor::writeBoxes() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  const RosterChanges changes = ChangesFrom(boxes_);
  bool written = false;
  PW_TRY(rewrite(key_, [&](RosterRecord& record, bool&) {
    ApplyRosterChanges(record, changes);
    written = true;
  }));
  if (!written && shown_) return Outcome().warn(goneMessage());
  const bool renamed = boxes_[RosterField::name] != key_;
  boxes_ = RosterRecord{};
  shownBoxes_ = RosterRecord{};
  shown_.reset();
  shownPlace_.reset();
  unwritable_.clear();
  key_.clear();
  return renamed ? Outcome() : Outcome().keepsNames();
}

Outcome RosterEditor::AddBlankWrestler() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // While the file is as listed, the list stays and only the new wrestler
  // joins it; else every name comes from the pass that appends.
  if (listed_) {
    PW_TRY(index_.append(context_.workspace, context_.slot.slot(), BlankRosterRecord()));
  } else {
    PW_TRY(AppendBlankWrestler(context_.workspace, context_.slot.slot()));
  }
  selected_.reset();
  return {};
}

Outcome RosterEditor::DeleteSelectedWrestler() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  const std::string name =
      selected_ ? names()[static_cast<std::size_t>(*selected_)] : std::string();
  return rewrite(name, [](RosterRecord&, bool& keep) { keep = false; });
}

Outcome RosterEditor::showFirstNamed(std::string_view name, bool& found) {
  std::optional<RosterPlace> place;
  PW_ASSIGN(const auto record, findNamed(name, &place));
  found = record.has_value();
  if (!found) return {};
  shownPlace_ = place;
  key_ = (*record)[RosterField::name];
  boxes_ = ShownBoxes(*record);
  shown_ = *record;
  shownBoxes_ = boxes_;
  unwritable_.clear();
  return {};
}

Status RosterEditor::rewrite(const std::string& name, const RosterEdit& edit) {
  const Workspace& ws = context_.workspace;
  const SlotId slot = context_.slot.slot();
  // Only the names are read of the wrestlers not edited, and none of those
  // before the first one edited, where the list or the boxes tell it.
  if (listed_) {
    PW_TRY(index_.rewrite(ws, slot, firstListed(name), RosterNamed(name), edit));
  } else {
    PW_TRY(RewriteRoster(ws, slot, RosterNamed(name), edit,
                         name == key_ ? shownPlace_ : std::nullopt));
  }
  selected_.reset();
  return Ok();
}

Status RosterEditor::reloadNames() { return listRoster(nullptr); }

Status RosterEditor::listRoster(Status* damage) {
  PW_ASSIGN(index_, RosterIndex::List(context_.workspace, context_.slot.slot(),
                                      RosterFields({RosterField::name}), damage));
  selected_.reset();
  return Ok();
}

Result<std::optional<RosterRecord>> RosterEditor::findNamed(std::string_view name,
                                                            std::optional<RosterPlace>* found) {
  // The first of the name: the one FindRosterWrestler finds.
  const auto first = firstListed(name);
  return FindRosterRecordAt(context_.workspace, context_.slot.slot(),
                            first ? index_.place(*first) : std::nullopt, name, found);
}

std::optional<std::size_t> RosterEditor::firstListed(std::string_view name) const {
  const auto first = std::find(names().begin(), names().end(), name);
  if (first == names().end()) return std::nullopt;
  return static_cast<std::size_t>(first - names().begin());
}

}  // namespace pwedit
