// The saved game and the managers of a demo slot. The saved game's known
// lines point at the slot's own roster (title holders, tag champions, feuds);
// the lines after them stand in for the game's own data, with commas and
// double quotes in them, since the editor must carry such lines unchanged.

#include <array>
#include <string>

#include "demo/demo_content.h"
#include "gamedata/saved_game_file.h"
#include "gamedata/text.h"

namespace pwedit::demo {

namespace {

// Roster places of the five title holders; a negative place leaves the
// title vacant.
constexpr std::array<int, kTitleCount> kTitleHolderPlaces = {0, 9, 17, -1, 22};
// Feud 4 is an empty feud slot, as the game leaves one.
constexpr std::array<long long, kFeudCount> kFeudLevels = {250, 1200, 4800, 15, 10600};
constexpr int kShowWeeks = 36;

const std::string& NameAt(const std::vector<RosterRecord>& roster, std::size_t place) {
  return roster[place % roster.size()][RosterField::name];
}

std::array<std::string, kFeudCount> FeudNames(const SlotPlan& plan,
                                              const std::vector<RosterRecord>& roster) {
  return {NameAt(roster, 1) + " vs. " + NameAt(roster, 2),
          NameAt(roster, 6) + " vs. " + NameAt(roster, 8),
          NameAt(roster, 3) + " and " + NameAt(roster, 7) + " vs. " + std::string(plan.tagTeams[1]),
          "", NameAt(roster, 10) + " vs. " + NameAt(roster, 12)};
}

void AddHeader(Lines& lines, const SlotPlan& plan) {
  lines.insert(lines.end(),
               {std::string(plan.commissioner), std::string(plan.fedKey),
                std::string(plan.dayOfWeek), std::string(plan.dayOfMonth), std::string(plan.month),
                std::to_string(plan.year), std::string(plan.bankAccount)});
}

void AddTitles(Lines& lines, const SlotPlan& plan, const std::vector<RosterRecord>& roster) {
  for (int place : kTitleHolderPlaces) {
    lines.push_back(place < 0 ? std::string(kVacant)
                              : NameAt(roster, static_cast<std::size_t>(place)));
  }
  // The tag champions are the first team of the roster (places 4 and 5).
  lines.insert(lines.end(), {std::string(plan.tagTeams[0]), NameAt(roster, 4), NameAt(roster, 5)});
}

void AddFeuds(Lines& lines, const SlotPlan& plan, const std::vector<RosterRecord>& roster) {
  for (std::string& name : FeudNames(plan, roster)) lines.push_back(std::move(name));
  for (long long level : kFeudLevels) {
    lines.push_back(NumberForm(kFeudMark));
    lines.push_back(NumberForm(level));
  }
}

// Three lines per weekly show: the main event and its result, the rating,
// and the venue with its attendance.
void AddShowHistory(Lines& lines, const std::vector<RosterRecord>& roster) {
  for (int week = 1; week <= kShowWeeks; ++week) {
    const auto w = static_cast<std::size_t>(week);
    const std::string& a = NameAt(roster, w * 5);
    const std::string& b = NameAt(roster, w * 7 + 3);
    const std::string& winner = week % 3 == 0 ? b : a;
    lines.push_back("Week " + std::to_string(week) + ",\"" + a + " vs. " + b + "\"," + winner +
                    "," + std::string(Cycle(MatchEndings(), w)));
    lines.push_back(NumberForm(static_cast<long long>(20 + w * 37 % 80)));
    lines.push_back("\"" + std::string(Cycle(Arenas(), w)) + ", " +
                    std::string(Cycle(Towns(), w * 5)) + "\"," +
                    std::to_string(800 + w * 263 % 4000));
  }
}

}  // namespace

Lines SavedGameLines(const SlotPlan& plan, const std::vector<RosterRecord>& roster) {
  Lines lines;
  AddHeader(lines, plan);
  AddTitles(lines, plan, roster);
  AddFeuds(lines, plan, roster);
  AddShowHistory(lines, roster);
  return lines;
}

Lines ManagersFileLines(const SlotPlan& plan) {
  Lines lines;
  for (const DemoManager& manager : plan.managers) {
    lines.emplace_back(manager.name);
    lines.emplace_back(manager.sexCode);
  }
  return lines;
}

}  // namespace pwedit::demo
