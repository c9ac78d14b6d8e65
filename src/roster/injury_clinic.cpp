#include "roster/injury_clinic.h"

#include "gamedata/change.h"
#include "gamedata/text.h"

namespace pwedit {

bool IsInjured(const RosterRecord& record) {
  // The name first: a header's injury line is never looked at.
  return !IsHeaderRecord(record) && NumberAtLeast(record[RosterField::injury], 1);
}

InjuryClinic::InjuryClinic(WindowContext context) : context_(std::move(context)) {}

Outcome InjuryClinic::ListInjured() {
  std::vector<std::string> injured;
  Outcome listed = ListInjured([&](const std::string& name) { injured.push_back(name); });
  if (listed.ok()) names_ = std::move(injured);
  return listed;
}

Outcome InjuryClinic::ListInjured(const InjuredName& each) {
  context_.slot.load();
  Status damage;
  PW_TRY(ReadRoster(
      context_.workspace, slot(),
      [&](const RosterRecord& record) {
        if (IsInjured(record)) each(record[RosterField::name]);
        return true;
      },
      RosterFields({RosterField::name, RosterField::injury}), &damage));
  return WarnOfDamage(damage);
}

Outcome InjuryClinic::ShowInjury(std::string_view name) {
  PW_ASSIGN(const auto found, FindRosterRecord(context_.workspace, slot(), name));
  // A name no record carries any more leaves the label as it was.
  if (found) label_ = "Out for " + (*found)[RosterField::injury] + " week(s)";
  return {};
}

Outcome InjuryClinic::HealAll() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(RewriteRoster(context_.workspace, slot(), [](RosterRecord& record, bool&) {
    if (IsInjured(record)) record[RosterField::injury] = NumberForm(0);
  }));
  return Outcome().then(CloseThisWindow{});
}

}  // namespace pwedit
