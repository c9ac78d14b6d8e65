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
  context_.slot.load();
  std::vector<std::string> injured;
  PW_TRY(ReadRoster(context_.workspace, slot(), [&](const RosterRecord& record) {
    if (IsInjured(record)) injured.push_back(record[RosterField::name]);
    return true;
  }));
  names_ = std::move(injured);
  return WarnOfDamage(CheckRosterFile(context_.workspace, slot()));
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
