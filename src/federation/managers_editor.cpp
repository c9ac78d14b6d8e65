#include "federation/managers_editor.h"

#include "gamedata/change.h"
#include "gamedata/managers_file.h"
#include "gamedata/read_file.h"

namespace pwedit {

namespace {

// The managers file must be there to be listed as it is: the library reads
// a missing one as empty, which would hide that the slot lacks it.
Status CheckManagersFile(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const fs::path file, ManagersFilePath(ws, slot));
  return ReadFile(*ws.files, file, [](LineReader&) { return Ok(); });
}

}  // namespace

const std::vector<std::string>& SexChoices() {
  static const std::vector<std::string> words = {"male", "female"};
  return words;
}

ManagersEditor::ManagersEditor(WindowContext context) : context_(std::move(context)) {}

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
}

Outcome ManagersEditor::LoadManagers() {
  context_.slot.load();
  PW_TRY(CheckManagersFile(context_.workspace, context_.slot.slot()));
  return reloadNames();
}

Outcome ManagersEditor::SelectManager(int index) {
  if (index < 0 || index >= static_cast<int>(names_.size())) return {};
  selected_ = index;
  const std::string& shown = names_[static_cast<std::size_t>(index)];
  if (shown.empty()) return {};
  PW_ASSIGN(const auto found, FindManager(context_.workspace, context_.slot.slot(), shown));
  // A manager another window removed meanwhile leaves the boxes as they were.
  if (!found) return {};
  key_ = found->managerName;
  name_ = found->managerName;
  unwritable_.typed(0);
  if (found->sexCode == "m" || found->sexCode == "f") {
    sex_ = SexWord(found->sexCode);
    unwritable_.typed(1);
  }
  return {};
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
  PW_TRY(pwedit::AddManager(context_.workspace, context_.slot.slot()));
  return reloadNames();
}

Outcome ManagersEditor::ApplyManagerChanges() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(unwritable_.check());
  PW_TRY(UpdateManager(context_.workspace, context_.slot.slot(), key_, name_, sex_));
  emptyBoxes();
  return reloadNames();
}

Outcome ManagersEditor::DeleteManager() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  const std::string name = selected_ ? names_[static_cast<std::size_t>(*selected_)] : "";
  PW_TRY(pwedit::DeleteManager(context_.workspace, context_.slot.slot(), name));
  emptyBoxes();
  return reloadNames();
}

}  // namespace pwedit
