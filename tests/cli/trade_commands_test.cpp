// trade FROM TO NAME [--as NAME] [--years TEXT]: the trading screen's moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "cli/cli_harness.h"
#include "support/failing_file_system.h"
#include "support/mentions.h"

namespace pwtest {
namespace {

// Plays trades through the command line against a small slot and compares the roster and
// background files afterwards. WriteSlot sets up the federations, and Arrived works out the roster
// record that a background wrestler should turn into. The word "otherbig" stands for the big
// federation the player does not run, here wcw.pw1, while "otherindy" stands for the file
// otherbig.pw1. A move takes the record out of one file and adds it at the end of the other, so
// the tests look at both ends, and refused moves must leave the files as they were.
Lines WithAlterEgo(const std::string& name, const std::string& alterEgo) {
  Lines record = BackgroundWrestler(name);
  record[8] = alterEgo;
  return record;
}

// A "WWF" slot of March 2001: the other big federation is wcw.pw1.
void WriteSlot(const CliGame& game, int slot = 1) {
  Lines saved = SavedGameLines("WWF");
  saved[5] = "2001";
  game.writeSavedGame(saved, slot);
  game.writeRoster({Header(), Wrestler("Abe")}, slot);
  game.writeBackground("wcw.pw1", {BackgroundHeader(), BackgroundWrestler("Cy")}, slot);
  game.writeBackground("ecw.pw1", {BackgroundHeader(), WithAlterEgo("Dino", "The Mask")}, slot);
  game.writeBackground("otherbig.pw1", {BackgroundWrestler("Gus")}, slot);
}

std::string Ecw(const CliGame& game, int slot = 1) {
  return ReadBytes(game.slotFile(slot, "Background/ecw.pw1"));
}

Lines Arrived(const Lines& from, const std::string& name, const std::string& contract) {
  return {name,    from[1],  from[2],  from[3],  from[4], from[5], from[6],
          from[9], contract, from[10], from[11], " 0 ",   " 80 ",  "no",
          "no",    from[12], from[13], from[14], from[15]};
}

// With no --years the contract runs five years, 2001 + 5 = 2006. The number may have blanks around
// it and a fraction: " 1.5 " gives 2001 + 1.5 = 2002.5.
TEST(TradeCommands, IntoTheRosterUnderHisNameOrTheOneGivenForTheYearsGiven) {
  const struct {
    std::vector<std::string> options;
    std::string name;
    std::string contract;
  } cases[] = {{{}, "Dino", "March 2006"},
               {{"--as", "The Mask", "--years", "3"}, "The Mask", "March 2004"},
               {{"--years", " 1.5 "}, "Dino", "March 2002.5"},
               {{"--as", "Abe"}, "Abe", "March 2006"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + c.contract);
    CliGame game;
    WriteSlot(game);
    std::vector<std::string> args = {"trade", "ecw", "yourfed", "Dino"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    EXPECT_TRUE(IsSilentSuccess(game.run(args)));
    // A name the roster holds already is added all the same.
    EXPECT_EQ(game.rosterBytes(),
              JoinRecords({Header(), Wrestler("Abe"),
                           Arrived(WithAlterEgo("Dino", "The Mask"), c.name, c.contract)}));
    // Dino is looked up by his own name even when --as renames him, so ECW is left with its header
    // alone.
    EXPECT_EQ(Ecw(game), JoinRecords({BackgroundHeader()}));
  }
}

TEST(TradeCommands, OutOfTheRosterAndBetweenComputerFederationsOnTheSlotGiven) {
  CliGame game;
  WriteSlot(game, 2);
  EXPECT_TRUE(IsSilentSuccess(game.run({"--slot", "2", "trade", "otherindy", "otherbig", "Gus"})));
  EXPECT_EQ(ReadBytes(game.slotFile(2, "Background/wcw.pw1")),
            JoinRecords({BackgroundHeader(), BackgroundWrestler("Cy"), BackgroundWrestler("Gus")}));
  // Gus was the sole record here, so nothing remains to be read.
  EXPECT_EQ(ReadBytes(game.slotFile(2, "Background/otherbig.pw1")), "");
  EXPECT_TRUE(IsSilentSuccess(game.run({"--slot", "2", "trade", "yourfed", "ecw", "Abe"})));
  EXPECT_EQ(game.rosterBytes(2), JoinRecords({Header()}));
  const CliRun shown = game.run({"--slot", "2", "background", "show", "ecw", "Abe"});
  ASSERT_EQ(shown.code, 0);
  const Lines abe = Wrestler("Abe");
  // Going out, the first seven lines keep their places. The display is checked in two parts
  // because the line after them is not compared.
  EXPECT_TRUE(
      shown.out.starts_with(Listing({abe[0], abe[1], abe[2], abe[3], abe[4], abe[5], abe[6]})))
      << shown.out;
  EXPECT_NE(shown.out.find(Listing({"no", abe[7], abe[9]})), std::string::npos) << shown.out;
}

// The cases refuse a move for its route, its name or its options. "name" would match the header
// record, which cannot be traded, and --as and --years are refused on any move that does not end
// in the roster, because no contract is made there.
TEST(TradeCommands, WhatMovesNothingExitsOneWithTheReasonAndWritesNothing) {
  const struct {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"trade", "ecw", "ecw", "Dino"}, "same federation"},
      {{"trade", "ecw", "yourfed", "Nobody"}, "no wrestler named \"Nobody\" in ECW"},
      {{"trade", "ecw", "yourfed", "name"}, "no wrestler named \"name\""},
      {{"trade", "ecw", "yourfed", "Dino", "--years", "three"}, "\"three\" is not a number"},
      {{"trade", "ecw", "yourfed", "Dino", "--as", ""}, "the name to use is empty"},
      {{"trade", "ecw", "otherindy", "Dino", "--years", "3"}, "belong to a move into yourfed"},
      {{"trade", "yourfed", "ecw", "Abe", "--as", "Bob"}, "belong to a move into yourfed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    CliGame game;
    WriteSlot(game);
    // The bytes are taken after WriteSlot and before the run, so any rewrite by a refused move
    // shows up below.
    const std::string roster = game.rosterBytes();
    const std::string ecw = Ecw(game);
    const CliRun run = game.run(c.args);
    EXPECT_TRUE(IsFailure(run));
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_EQ(game.rosterBytes(), roster);
    EXPECT_EQ(Ecw(game), ecw);
  }
}

// The key in the saved game decides which file "otherbig" means. "AWA" is neither WWF nor WCW, so
// that word has no file and fails both as source and as target, while "otherindy" does not depend
// on the key.
TEST(TradeCommands, AKeyOfNeitherBigFederationStopsOnlyTheOtherBigMoves) {
  CliGame game;
  WriteSlot(game);
  Lines saved = SavedGameLines("AWA");
  // SavedGameLines starts afresh, so the year has to be set again as in WriteSlot.
  saved[5] = "2001";
  game.writeSavedGame(saved);
  EXPECT_TRUE(IsFailure(game.run({"trade", "yourfed", "otherbig", "Abe"})));
  EXPECT_TRUE(IsFailure(game.run({"trade", "otherbig", "ecw", "Cy"})));
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("Abe")}));
  EXPECT_TRUE(IsSilentSuccess(game.run({"trade", "yourfed", "otherindy", "Abe"})));
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header()}));
}

// A file that cannot be read stops only the moves that need it, as on the
// screen, whose other columns still trade: without the saved game there is
// no calendar for a contract, but ECW still trades with the independents,
// and the move is no failure though the screen cannot read the key after it.
TEST(TradeCommands, AFileThatCannotBeReadStopsOnlyTheMovesThatNeedIt) {
  CliGame game;
  WriteSlot(game);
  fs::remove(game.slotFile(1, "Saved Game/save1.pw1"));
  const CliRun refused = game.run({"trade", "ecw", "yourfed", "Dino"});
  EXPECT_TRUE(IsFailure(refused));
  EXPECT_NE(refused.err.find("save1.pw1"), std::string::npos) << refused.err;
  // Neither end may change: taking Dino out of ECW before finding that no contract can be made
  // would lose him.
  EXPECT_EQ(Ecw(game), JoinRecords({BackgroundHeader(), WithAlterEgo("Dino", "The Mask")}));
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("Abe")}));
  EXPECT_TRUE(IsSilentSuccess(game.run({"trade", "ecw", "otherindy", "Dino"})));
  EXPECT_EQ(Ecw(game), JoinRecords({BackgroundHeader()}));
  // Between two background files the record travels whole, alter ego included, and lands after the
  // records already there.
  EXPECT_EQ(ReadBytes(game.slotFile(1, "Background/otherbig.pw1")),
            JoinRecords({BackgroundWrestler("Gus"), WithAlterEgo("Dino", "The Mask")}));
}

// The key and the calendar come from one reading of the saved game: a
// calendar it cannot give (a year that is no number, a file that ends after
// the key) stops only a move into the roster, which needs it; the key still
// picks the other big federation for the rest.
TEST(TradeCommands, ACalendarTheSavedGameCannotGiveStopsOnlyAMoveIntoTheRoster) {
  Lines badYear = SavedGameLines("WWF");
  badYear[5] = "two thousand";
  const Lines keyOnly = {SavedGameLines("WWF")[0], "WWF"};
  const struct {
    const char* label;
    std::string saved;
    std::string said;
  } cases[] = {
      {"a year that is no number", JoinRecords({badYear}), "year \"two thousand\""},
      {"a file that ends after the key", JoinRecords({keyOnly}), "needs at least 6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CliGame game;
    WriteSlot(game);
    WriteBytes(game.slotFile(1, "Saved Game/save1.pw1"), c.saved);
    const CliRun refused = game.run({"trade", "ecw", "yourfed", "Dino"});
    EXPECT_TRUE(IsFailure(refused));
    EXPECT_NE(refused.err.find(c.said), std::string::npos) << refused.err;
    EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("Abe")}));
    EXPECT_EQ(Ecw(game), JoinRecords({BackgroundHeader(), WithAlterEgo("Dino", "The Mask")}));
    // WWF's other big federation is WCW's file.
    EXPECT_TRUE(IsSilentSuccess(game.run({"trade", "yourfed", "otherbig", "Abe"})));
    EXPECT_EQ(game.rosterBytes(), JoinRecords({Header()}));
    EXPECT_TRUE(Mentions(ReadBytes(game.slotFile(1, "Background/wcw.pw1")), "Abe\r\n"));
  }
}

// "wwf" is not one of the federation words, so it fails as a usage error with code 2 that names
// the argument, not as a trade that was refused.
TEST(TradeCommands, FederationWordsAreChecked) {
  CliGame game;
  WriteSlot(game);
  const CliRun run = game.run({"trade", "wwf", "yourfed", "Cy"});
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("FROM"), std::string::npos) << run.err;
}

// A trade reads options.dat once, however many files it looks up, and not
// at all the files of the two federations it leaves alone, whatever they
// hold: only his own federation's file and the one he joins (with the
// saved game's key, and the alter egos when he leaves the roster). The
// move there makes the history's first entry, which keeps every file; the
// move back is measured.
TEST(TradeCommands, OptionsOnceAndNothingOfTheOtherTwoFederations) {
  const struct {
    std::vector<std::string> there;  // the move, then the move back
    std::vector<std::string> back;
    std::vector<std::string> untouched;
  } cases[] = {
      {{"ecw", "yourfed", "Dino"}, {"yourfed", "ecw", "Dino"}, {"wcw.pw1", "otherbig.pw1"}},
      {{"yourfed", "otherbig", "Abe"}, {"otherbig", "yourfed", "Abe"}, {"ecw.pw1", "otherbig.pw1"}},
      {{"otherindy", "ecw", "Gus"}, {"ecw", "otherindy", "Gus"}, {"wcw.pw1", "yourfed.pw1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.there[0] + " " + c.there[1]);
    CliGame game;
    WriteSlot(game);
    // Stamped long ago, so that no file is told by its bytes: a file just
    // written may be changed again within the clock's tick unseen.
    for (const auto& entry : fs::recursive_directory_iterator(game.folder())) {
      if (entry.is_regular_file()) {
        fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
      }
    }
    std::vector<std::string> there = {"trade"};
    there.insert(there.end(), c.there.begin(), c.there.end());
    ASSERT_TRUE(IsSilentSuccess(game.run(there)));
    {
      FailingFileSystem files(FailAt::Nothing);
      files.tellVersions();
      std::vector<std::string> args = {"trade"};
      args.insert(args.end(), c.back.begin(), c.back.end());
      ASSERT_TRUE(IsSilentSuccess(game.run(args, files)));
      const auto opened = [&](std::string_view name) {
        return std::count_if(files.opened().begin(), files.opened().end(),
                             [&](const fs::path& path) {
                               return path.generic_string().ends_with("/" + std::string(name)) &&
                                      path.generic_string().find("/history/") == std::string::npos;
                             });
      };
      EXPECT_EQ(opened("options.dat"), 1);
      for (const std::string& file : c.untouched) EXPECT_EQ(opened(file), 0) << file;
    }
  }
}

}  // namespace
}  // namespace pwtest
