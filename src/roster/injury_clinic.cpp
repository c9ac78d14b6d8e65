#include "roster/injury_clinic.h"

#include "gamedata/text.h"

namespace pwedit {

bool IsInjured(const RosterRecord& record) {
  // The name first: a header's injury line is never looked at.
  if (record[RosterField::name] == kHeaderName) return false;
  const auto weeks = ParseNumber(record[RosterField::injury]);
  return weeks.has_value() && *weeks >= 1;
}

InjuryClinic::InjuryClinic(Workspace ws, SlotSource slot)
    : ws_(std::move(ws)), slot_(std::move(slot)) {}

Status InjuryClinic::ListInjured() {
  slot_.load();
  std::vector<std::string> injured;
  const Status read = ReadRoster(ws_, slot_.slot(), [&](const RosterRecord& record) {
    if (IsInjured(record)) injured.push_back(record[RosterField::name]);
    return true;
  });
  message_ = read ? std::string() : read.error();
  if (read) names_ = std::move(injured);
  return read;
}

void InjuryClinic::ShowInjury(std::string_view name) {
  auto found = FindRosterRecord(ws_, slot_.slot(), name);
  message_ = found ? std::string() : found.error();
  // A name no record carries any more leaves the label as it was.
  if (found && *found) label_ = "Out for " + (**found)[RosterField::injury] + " week(s)";
}

Status InjuryClinic::HealAll() {
  const Status healed = RewriteRoster(ws_, slot_.slot(), [](RosterRecord& record, bool&) {
    if (IsInjured(record)) record[RosterField::injury] = NumberForm(0);
  });
  message_ = healed ? std::string() : healed.error();
  return healed;
}

}  // namespace pwedit
