#include "roster/injury_clinic.h"

#include "framework/kept_selection.h"
#include "gamedata/change.h"
#include "gamedata/text.h"

namespace pwedit {

bool IsInjured(const RosterRecord& record) {
  // The name first: a header's injury line is never looked at.
  return !IsHeaderRecord(record) && NumberAtLeast(record[RosterField::injury], 1);
}

namespace {

std::string WeeksLabel(const std::string& injury) { return "Out for " + injury + " week(s)"; }

}  // namespace

InjuryClinic::InjuryClinic(WindowContext context) : context_(std::move(context)) {}

Outcome InjuryClinic::ListInjured() {
  std::vector<std::string> injured;
  Outcome listed = ListInjured([&](const std::string& name) { injured.push_back(name); });
  if (!listed.ok()) return listed;
  names_ = std::move(injured);
  selected_.reset();
  return listed;
}

Outcome InjuryClinic::ListInjured(const InjuredName& each) {
  context_.slot.load();
  return readRoster([&](const RosterRecord& record) {
    if (IsInjured(record)) each(record[RosterField::name]);
  });
}

Outcome InjuryClinic::ShowInjury(std::string_view name) {
  PW_ASSIGN(const auto found, FindRosterRecord(context_.workspace, slot(), name));
  // A name no record carries any more leaves the label as it was.
  if (found) label_ = WeeksLabel((*found)[RosterField::injury]);
  return {};
}

Outcome InjuryClinic::ShowListedInjury(std::string_view name, bool& listed) {
  listed = false;
  // The label is that of the first record of the name, injured or not, as
  // ShowInjury finds it.
  std::optional<std::string> injury;
  context_.slot.load();
  Outcome shown = readRoster([&](const RosterRecord& record) {
    if (record[RosterField::name] != name) return;
    if (!injury) injury = record[RosterField::injury];
    if (IsInjured(record)) listed = true;
  });
  if (!shown.ok()) return shown;
  if (listed) label_ = WeeksLabel(*injury);
  return shown;
}

// The label shows the first record of the name, injured or not, as
// ShowInjury finds it; the slot stays the one copied on load.
Outcome InjuryClinic::RefreshInjured() {
  std::optional<std::string> name;
  if (selected_ && *selected_ < names_.size()) name = names_[*selected_];
  std::vector<std::string> injured;
  std::optional<std::string> injury;
  Outcome listed = readRoster([&](const RosterRecord& record) {
    if (IsInjured(record)) injured.push_back(record[RosterField::name]);
    if (name && !injury && record[RosterField::name] == *name) {
      injury = record[RosterField::injury];
    }
  });
  if (!listed.ok()) return listed;
  selected_ = KeptSelection(names_, selected_, injured);
  names_ = std::move(injured);
  label_ = selected_ && injury ? WeeksLabel(*injury) : std::string(kInjuryUnknown);
  return listed;
}

Outcome InjuryClinic::readRoster(const std::function<void(const RosterRecord&)>& each) {
  Status damage;
  PW_TRY(ReadRoster(
      context_.workspace, slot(),
      [&](const RosterRecord& record) {
        each(record);
        return true;
      },
      RosterFields({RosterField::name, RosterField::injury}), &damage));
  return WarnOfDamage(damage);
}

Outcome InjuryClinic::HealAll(Status* damage) {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // Only a wrestler's name and injury are read until he is one to heal.
  PW_TRY(RewriteRoster(
      context_.workspace, slot(),
      RosterPick{RosterFields({RosterField::name, RosterField::injury}), IsInjured},
      [](RosterRecord& record, bool&) { record[RosterField::injury] = NumberForm(0); },
      std::nullopt, {}, damage));
  return Outcome().keepsNames().then(CloseThisWindow{});
}

}  // namespace pwedit
