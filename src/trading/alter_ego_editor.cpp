#include "trading/alter_ego_editor.h"

#include "gamedata/alterego_file.h"
#include "gamedata/background_file.h"
#include "gamedata/change.h"
#include "gamedata/roster_file.h"
#include "gamedata/saved_game_file.h"
#include "gamedata/trade_feds.h"
#include "trading/name_order.h"

namespace pwedit {

namespace {

// The wrestlers of a slot in the order the list takes them in: the roster,
// ECW, the other big federation, the independents.
constexpr TradeFed kListOrder[] = {TradeFed::YourFed, TradeFed::Ecw, TradeFed::OtherBig,
                                   TradeFed::OtherIndy};

Result<std::vector<std::string>> NamesOf(const Workspace& ws, SlotId slot, TradeFed fed,
                                         const std::string& fedKey) {
  if (fed == TradeFed::YourFed) return ListRosterNames(ws, slot);
  const auto file = BackgroundFileForKey(fed, fedKey);
  if (!file) return std::vector<std::string>();
  return ListBackgroundNames(ws, slot, *file);
}

void Append(std::vector<std::string>& to, std::vector<std::string> names) {
  to.insert(to.end(), std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
}

}  // namespace

AlterEgoEditor::AlterEgoEditor(WindowContext context) : context_(std::move(context)) {}

Outcome AlterEgoEditor::LoadAlterEgoScreen() {
  const Workspace& ws = context_.workspace;
  selectedWrestler_.reset();
  wrestlers_.clear();
  std::vector<std::string> problems;
  if (const Outcome listed = ListEntries(); !listed.ok()) problems.push_back(listed.message());
  context_.slot.load();
  // Without a key only the other big federation's file is unknown.
  std::string fedKey;
  if (auto key = ReadFedKey(ws, slot())) {
    fedKey = std::move(key).value();
  } else {
    problems.push_back(key.error());
  }
  for (TradeFed fed : kListOrder) {
    auto names = NamesOf(ws, slot(), fed, fedKey);
    if (names) {
      Append(wrestlers_, std::move(names).value());
    } else {
      problems.push_back(names.error());
    }
  }
  wrestlers_ = SortedNames(std::move(wrestlers_));
  if (problems.empty()) return {};
  std::string message;
  for (const std::string& problem : problems) message += (message.empty() ? "" : "\n") + problem;
  return Fail(message);
}

Outcome AlterEgoEditor::ListEntries() {
  selectedEntry_.reset();
  entryNames_.clear();
  PW_ASSIGN(std::vector<std::string> names, ListAlterEgoNames(context_.workspace));
  entryNames_ = SortedNames(std::move(names));
  return {};
}

std::string AlterEgoEditor::SelectedEntryName() const {
  return selectedEntry_ ? entryNames_[*selectedEntry_] : std::string();
}

Outcome AlterEgoEditor::SelectEntry(std::optional<std::size_t> row) {
  if (row && *row >= entryNames_.size()) row.reset();
  selectedEntry_ = row;
  if (!row) return {};
  alterEgo_.clear();
  unwritable_[Text2].typed(Text2);
  PW_ASSIGN(const auto found, AlterEgoOf(context_.workspace, entryNames_[*row]));
  alterEgo_ = found.value_or("");
  return {};
}

void AlterEgoEditor::SelectWrestler(std::optional<std::size_t> row) {
  if (row && *row >= wrestlers_.size()) row.reset();
  selectedWrestler_ = row;
}

void AlterEgoEditor::Type(Box box, std::string text) {
  (box == Text1 ? newAlterEgo_ : alterEgo_) = std::move(text);
  unwritable_[box].typed(box);
}

void AlterEgoEditor::TypeUnwritable(Box box, std::string why) {
  unwritable_[box].unwritable(box, std::move(why));
}

Outcome AlterEgoEditor::AddAlterEgo() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  const std::string name = selectedWrestler_ ? wrestlers_[*selectedWrestler_] : std::string();
  PW_TRY(unwritable_[Text1].check());
  PW_TRY(::pwedit::AddAlterEgo(context_.workspace, name, newAlterEgo_));
  return ListEntries();
}

Outcome AlterEgoEditor::ChangeAlterEgo() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(unwritable_[Text2].check());
  return ::pwedit::ChangeAlterEgo(context_.workspace, SelectedEntryName(), alterEgo_);
}

Outcome AlterEgoEditor::DeleteAlterEgo() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(::pwedit::DeleteAlterEgo(context_.workspace, SelectedEntryName()));
  return ListEntries();
}

}  // namespace pwedit
