// The main window's status line: checked again when a file the check
// reads changes or another slot is chosen, and only then.

#include "start/check_counts.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pwtest {
namespace {

// Nineteen lines make one roster record, with the manager in the fifteenth. The other values stay
// the same, so a change in the findings comes from the manager's name or from another file.
Lines Wrestler(const std::string& name, const std::string& manager) {
  return {name, "50", "40", "1000", "2000",  "d",     " 2 ", "Face",    "Jan 2001", "Drop",
          "no", "0",  "80", "no",   manager, "chair", "p",   "Big Man", "5"};
}

// Writes the files of one slot, so calling it again with another manager mends the slot. The
// managers file lists just Max Payne: "Ghost" gives one warning, "Max Payne" none.
void WriteSlot(const GameFolder& game, int slot, const std::string& manager) {
  Lines saved = SavedGameLines("WWF");
  for (std::size_t line = 7; line <= 11; ++line) saved[line] = "Vacant";
  saved[13] = saved[14] = "Ann Able";
  for (std::size_t feud = 0; feud < 5; ++feud) saved[21 + 2 * feud] = " 15 ";
  game.writeSavedGame(saved, slot);
  game.writeManagers("WWF", "Max Payne\r\nm\r\n", slot);
  game.writeRoster({RosterHeader(), Wrestler("Ann Able", manager)}, slot);
  game.writeOtherBackgrounds("WWF", slot);
}

TEST(CheckCounts, TheSlotIsCheckedAgainOnlyWhenAFileItReadsChanged) {
  GameFolder game;
  WriteSlot(game, 1, "Ghost");
  WriteSlot(game, 2, "Max Payne");
  const pwedit::Workspace ws = game.workspace();
  const pwedit::SlotId first = *pwedit::SlotId::FromNumber(1);
  pwedit::CheckCounts counts;
  // The first call has to read the slot, which brings the count of checks to 1. The later
  // expectations are measured from there.
  EXPECT_EQ(counts.line(ws, first), "0 errors, 1 warning in this save");
  EXPECT_EQ(counts.checks(), 1u);

  // Files the check does not read: an export, the report's settings.
  WriteBytes(game.work() / "Ann Able.pwe", "Ann Able\r\n");
  WriteBytes(game.work() / "options.dat", game.game().string() + "\r\nother.html\r\n");
  EXPECT_EQ(counts.line(ws, first), "0 errors, 1 warning in this save");
  EXPECT_EQ(counts.checks(), 1u);

  // Each file it reads, and the slot chosen.
  struct Case {
    const char* what;
    std::function<void()> change;
    pwedit::SlotId slot;
    const char* line;
  };
  // The cases build on each other, so their order matters. Mending the manager takes slot 1 to no
  // warnings, the doubled alter ego brings one back, and the removed background adds an error.
  // Slot 2 still has its backgrounds but shares the alter egos, hence 0 errors and 1 warning.
  const Case cases[] = {
      {"the roster", [&] { WriteSlot(game, 1, "Max Payne"); }, first,
       "0 errors, 0 warnings in this save"},
      {"alterego.dat",
       [&] {
         game.writeAlterEgos({{"Ann Able", "A"}, {"Ann Able", "B"}});
       },
       first, "0 errors, 1 warning in this save"},
      {"a background roster removed",
       [&] { std::filesystem::remove(game.slotFile(1, "Background/ecw.pw1")); }, first,
       "1 error, 1 warning in this save"},
      {"another slot", [] {}, *pwedit::SlotId::FromNumber(2), "0 errors, 1 warning in this save"},
  };
  std::size_t checks = counts.checks();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(counts.line(ws, c.slot), c.line);
    // The count goes up by exactly one for the change, and the same call repeated below must leave
    // it there.
    EXPECT_EQ(counts.checks(), ++checks);
    EXPECT_EQ(counts.line(ws, c.slot), c.line);
    EXPECT_EQ(counts.checks(), checks);
  }
}

}  // namespace
}  // namespace pwtest
