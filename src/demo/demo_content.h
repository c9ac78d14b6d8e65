#pragma once
// What the demo game holds: a plan per used save slot, and the lines of
// every file made from it. Nothing here touches the disk.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_names.h"
#include "gamedata/background_file.h"
#include "gamedata/roster_file.h"

namespace pwedit::demo {

using Lines = std::vector<std::string>;

struct SlotPlan {
  int number = 1;
  std::string_view title;
  std::string_view fedKey;
  // The background file of the big federation the player does not run.
  std::string_view otherBigFile;
  std::string_view managersFile;
  std::span<const DemoManager> managers;
  // Folder names as they stand on disk: one slot spells them in another
  // letter case than the game does, as a real installation may.
  std::string_view controlledFolder;
  std::string_view savedGameFolder;
  std::string_view backgroundFolder;
  // Where the slot's cast starts in the pool of invented wrestlers.
  std::size_t firstWrestler = 0;
  std::string_view commissioner;
  std::string_view dayOfWeek;
  std::string_view dayOfMonth;
  std::string_view month;
  int year = 2000;
  std::string_view bankAccount;
  std::string_view tagTeams[2];
};

// A file of the game folder, by its path below that folder.
struct DemoFile {
  std::string relative;
  Lines lines;
};

// The four lines of saveslots.pw1.
Lines SlotTitleLines();
// The plans of the slots that hold a game.
std::span<const SlotPlan> UsedSlots();
// Every file of one used slot.
std::vector<DemoFile> SlotFiles(const SlotPlan& plan);

// How many wrestlers each federation of a slot gets.
inline constexpr std::size_t kDemoRosterSize = 32;
inline constexpr std::size_t kDemoEcwSize = 22;
inline constexpr std::size_t kDemoOtherIndySize = 24;
inline constexpr std::size_t kDemoOtherBigSize = 22;

// The pieces SlotFiles puts together.
std::vector<RosterRecord> DemoRoster(const SlotPlan& plan);
// `count` wrestlers from place `first` of the slot's cast; `alterEgoBase`
// keeps the alter egos of the slot's three files apart.
std::vector<BackgroundRecord> DemoBackground(const SlotPlan& plan, std::size_t first,
                                             std::size_t count, std::size_t alterEgoBase);
Lines RosterFileLines(const std::vector<RosterRecord>& roster);
Lines BackgroundFileLines(const std::vector<BackgroundRecord>& records);
Lines ManagersFileLines(const SlotPlan& plan);
Lines SavedGameLines(const SlotPlan& plan, const std::vector<RosterRecord>& roster);

}  // namespace pwedit::demo
