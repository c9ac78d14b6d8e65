// The wrestlers of the demo: the player's roster and the computer
// federations, every value derived from the wrestler's place in the pool so
// the demo comes out the same on every run.

#include <string>

#include "demo/demo_content.h"
#include "gamedata/text.h"

namespace pwedit::demo {

namespace {

// The game stores numbers both as plain digits and in the number form; the
// demo mixes the two within every record so that readers meet both.
std::string Number(std::size_t record, std::size_t field, long long value) {
  // Neighbouring fields of a record alternate between the two forms, and so does one field across
  // neighbouring records: record 0 has field 0 in the number form and field 1 in plain digits,
  // record 1 the other way round. `field` serves only this alternation.
  return (record + field) % 2 == 0 ? NumberForm(value) : std::to_string(value);
}

constexpr std::size_t kInjuredEvery = 8;
constexpr std::size_t kInjuredPlace = 5;
constexpr std::size_t kManagedEvery = 6;
constexpr std::size_t kStableEvery = 5;
constexpr std::size_t kAlterEgoEvery = 5;
// The roster places of the two tag teams' members.
constexpr std::size_t kTagTeamMembers[2][2] = {{4, 5}, {14, 15}};
// One roster name holds a comma, as a name with a suffix does.
constexpr std::size_t kSuffixedWrestler = 11;

// The value changes every two places: 0 and 1 give "p", 2 and 3 give "s". Align changes at the
// same places and both callers pass the two the same number, so "p" goes with "Face" and "s" with
// "Heel".
std::string FinisherType(std::size_t i) { return (i / 2) % 2 == 0 ? "p" : "s"; }

std::string Align(std::size_t i) { return i % 4 < 2 ? "Face" : "Heel"; }

// The saved game also names places 4 and 5 as the tag champions, by number, so moving the members
// of the first team means changing it too.
std::string TagTeamOf(const SlotPlan& plan, std::size_t i) {
  for (std::size_t team = 0; team < 2; ++team) {
    for (std::size_t member : kTagTeamMembers[team]) {
      if (member == i) return std::string(plan.tagTeams[team]);
    }
  }
  return "no";
}

// Places 1, 7 and 13 take managers 0, 1 and 2. Cycle divides by the length of the list, so the
// plan needs at least one manager.
std::string ManagerOf(const SlotPlan& plan, std::size_t i) {
  if (i % kManagedEvery != 1) return "no";
  return std::string(Cycle(plan.managers, i / kManagedEvery).name);
}

std::string StableOf(std::size_t i) {
  return i % kStableEvery == 2 ? std::string(Cycle(Stables(), i / kStableEvery)) : "no";
}

std::string ContractEnd(const SlotPlan& plan, std::size_t k) {
  return std::string(Cycle(Months(), k * 7)) + " " + std::to_string(plan.year + 1 + k % 4);
}

// `k` is the place in the pool and gives the name and the figures; `i` is the roster place and
// decides who is injured, managed or in a team. A plan with another firstWrestler thus keeps the
// same pattern with other people in it.
RosterRecord RosterWrestler(const SlotPlan& plan, std::size_t i) {
  const std::size_t k = plan.firstWrestler + i;
  const auto n = [i](std::size_t field, std::size_t value) {
    return Number(i, field, static_cast<long long>(value));
  };
  RosterRecord r;
  r[RosterField::name] = WrestlerName(k) + (i == kSuffixedWrestler ? ", Jr." : "");
  // The product is reduced before the addition: for k = 10, 170 % 56 is 2 and the draw is 42. The
  // range is 40 to 95.
  r[RosterField::draw] = n(0, 40 + k * 17 % 56);
  r[RosterField::ent] = n(1, 35 + k * 23 % 61);
  // From 5000 to 83000 in steps of 2000: for k = 3, 111 % 40 is 31, which gives 67000.
  r[RosterField::wages] = n(2, 5000 + k * 37 % 40 * 2000);
  r[RosterField::value] = n(3, 20000 + k * 53 % 50 * 5000);
  r[RosterField::description] = Cycle(Descriptions(), k);
  r[RosterField::carder] = n(4, i % 3 + 1);
  r[RosterField::align] = Align(i);
  r[RosterField::contract] = ContractEnd(plan, k);
  r[RosterField::finisher] = Cycle(Finishers(), k);
  r[RosterField::tagTeam] = TagTeamOf(plan, i);
  r[RosterField::injury] = n(5, i % kInjuredEvery == kInjuredPlace ? 2 + k % 5 : 0);
  r[RosterField::morale] = n(6, 50 + k * 11 % 50);
  r[RosterField::stable] = StableOf(i);
  r[RosterField::manager] = ManagerOf(plan, i);
  r[RosterField::weapon] = Cycle(Weapons(), k * 3);
  r[RosterField::finisherType] = FinisherType(i);
  r[RosterField::style] = Cycle(Styles(), i);
  r[RosterField::yearsLeft] = n(7, 2 + k * 13 % 14);
  return r;
}

// `place` counts from the plan's first wrestler and picks the person; `j` is the position in this
// list and drives the repeating patterns.
BackgroundRecord BackgroundWrestler(const SlotPlan& plan, std::size_t place, std::size_t j,
                                    std::size_t alterEgoBase) {
  const std::size_t k = plan.firstWrestler + place;
  const auto n = [j](std::size_t field, std::size_t value) {
    return Number(j, field, static_cast<long long>(value));
  };
  BackgroundRecord r;
  r[BackgroundField::name] = WrestlerName(k);
  r[BackgroundField::draw] = n(0, 30 + k * 19 % 66);
  r[BackgroundField::ent] = n(1, 30 + k * 29 % 66);
  r[BackgroundField::wages] = n(2, 3000 + k * 41 % 40 * 1500);
  r[BackgroundField::value] = n(3, 15000 + k * 31 % 50 * 4000);
  r[BackgroundField::description] = Cycle(Descriptions(), k * 5);
  r[BackgroundField::carder] = std::to_string(j % 3 + 1);
  r[BackgroundField::potential] = NumberForm(static_cast<long long>(1 + k * 7 % 20));
  // Records 1, 6 and 11 have an alter ego, counted on from the base: with base 4 they take names
  // 4, 5 and 6.
  r[BackgroundField::alterEgo] =
      j % kAlterEgoEvery == 1
          ? std::string(Cycle(AlterEgoNames(), alterEgoBase + j / kAlterEgoEvery))
          : "no";
  r[BackgroundField::align] = Align(j + 1);
  r[BackgroundField::finisher] = Cycle(Finishers(), k * 3);
  r[BackgroundField::tagTeam] = "no";
  r[BackgroundField::weapon] = Cycle(Weapons(), k);
  r[BackgroundField::finisherType] = FinisherType(j + 1);
  r[BackgroundField::style] = Cycle(Styles(), j + k);
  r[BackgroundField::yearsLeft] = n(4, 1 + k * 11 % 15);
  return r;
}

}  // namespace

// The index in the result is the roster place, which the saved game uses to look up its names, so
// the order must stay.
std::vector<RosterRecord> DemoRoster(const SlotPlan& plan) {
  std::vector<RosterRecord> roster;
  for (std::size_t i = 0; i < kDemoRosterSize; ++i) roster.push_back(RosterWrestler(plan, i));
  return roster;
}

// Ranges of `first` and `count` that overlap each other, or the roster's own places from 0, would
// repeat wrestlers.
std::vector<BackgroundRecord> DemoBackground(const SlotPlan& plan, std::size_t first,
                                             std::size_t count, std::size_t alterEgoBase) {
  std::vector<BackgroundRecord> records;
  for (std::size_t j = 0; j < count; ++j) {
    records.push_back(BackgroundWrestler(plan, first + j, j, alterEgoBase));
  }
  return records;
}

Lines RosterFileLines(const std::vector<RosterRecord>& roster) {
  // The header record: "name" and the captions of the other 18 fields.
  Lines lines(kRosterFieldNames.begin(), kRosterFieldNames.end());
  for (const RosterRecord& record : roster) {
    lines.insert(lines.end(), record.lines.begin(), record.lines.end());
  }
  return lines;
}

// Unlike the roster's lines, these start with no header record, so an empty list gives no lines.
Lines BackgroundFileLines(const std::vector<BackgroundRecord>& records) {
  Lines lines;
  for (const BackgroundRecord& record : records) {
    lines.insert(lines.end(), record.lines.begin(), record.lines.end());
  }
  return lines;
}

}  // namespace pwedit::demo
