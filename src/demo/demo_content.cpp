// The two used slots of the demo game and the files each one holds.

#include "demo/demo_content.h"

#include <array>
#include <string>

#include "gamedata/game_folder.h"

namespace pwedit::demo {

namespace {

// Slot 3's cast starts part-way into slot 1's: the same invented world,
// with some wrestlers in other federations.
constexpr std::size_t kSecondCastFirst = 60;

const std::array<SlotPlan, 2> kUsedSlots = {{
    {.number = 1,
     .title = "Harbour Lights Tour",
     .fedKey = "WWF",
     .otherBigFile = kWcwFile,
     .managersFile = "wwfmanagers.pw1",
     .managers = WwfSlotManagers(),
     .controlledFolder = "Controlled",
     .savedGameFolder = "Saved Game",
     .backgroundFolder = "Background",
     .firstWrestler = 0,
     .commissioner = "Cornelius Bramble",
     .dayOfWeek = "Monday",
     .dayOfMonth = "14",
     .month = "March",
     .year = 2001,
     .bankAccount = "2750000",
     .tagTeams = {"The Copper Kettles", "Brimstone Express"}},
    // Slot 3 spells two folders in other letter case, so that the demo
    // itself needs the lookup that ignores case.
    {.number = 3,
     .title = "Autumn Invasion",
     .fedKey = "WCW",
     .otherBigFile = kWwfFile,
     .managersFile = "wcwmanagers.pw1",
     .managers = WcwSlotManagers(),
     .controlledFolder = "CONTROLLED",
     .savedGameFolder = "Saved Game",
     .backgroundFolder = "background",
     .firstWrestler = kSecondCastFirst,
     .commissioner = "Winifred Oakes",
     .dayOfWeek = "Thursday",
     .dayOfMonth = "9",
     .month = "October",
     .year = 1999,
     .bankAccount = "1830500",
     .tagTeams = {"The Lamp Posts", "Double Decker"}},
}};

// Where each computer federation's wrestlers start in the slot's cast,
// after the player's roster.
constexpr std::size_t kEcwFirst = kDemoRosterSize;
constexpr std::size_t kOtherIndyFirst = kEcwFirst + kDemoEcwSize;
constexpr std::size_t kOtherBigFirst = kOtherIndyFirst + kDemoOtherIndySize;
static_assert(kSecondCastFirst + kOtherBigFirst + kDemoOtherBigSize <= kWrestlerPoolSize,
              "the casts of the slots must stay within the pool");

std::string SlotFolder(const SlotPlan& plan) { return "save" + std::to_string(plan.number) + "/"; }

}  // namespace

Lines SlotTitleLines() {
  Lines titles(4, std::string(kEmptySlotTitle));
  for (const SlotPlan& plan : kUsedSlots) {
    titles[static_cast<std::size_t>(plan.number - 1)] = std::string(plan.title);
  }
  return titles;
}

std::span<const SlotPlan> UsedSlots() { return kUsedSlots; }

std::vector<DemoFile> SlotFiles(const SlotPlan& plan) {
  const std::string slot = SlotFolder(plan);
  const std::string background = slot + std::string(plan.backgroundFolder) + "/";
  const std::vector<RosterRecord> roster = DemoRoster(plan);
  // Each file of a computer federation holds five alter egos; the bases keep
  // the three files' alter egos apart.
  const auto federation = [&](std::string_view file, std::size_t first, std::size_t count,
                              std::size_t alterEgoBase) {
    return DemoFile{background + std::string(file),
                    BackgroundFileLines(DemoBackground(plan, first, count, alterEgoBase))};
  };
  return {
      {slot + std::string(plan.controlledFolder) + "/yourfed.pw1", RosterFileLines(roster)},
      {slot + std::string(plan.savedGameFolder) + "/save1.pw1", SavedGameLines(plan, roster)},
      federation(kEcwFile, kEcwFirst, kDemoEcwSize, 0),
      federation(kIndependentsFile, kOtherIndyFirst, kDemoOtherIndySize, 5),
      federation(plan.otherBigFile, kOtherBigFirst, kDemoOtherBigSize, 10),
      {background + std::string(plan.managersFile), ManagersFileLines(plan)},
  };
}

}  // namespace pwedit::demo
