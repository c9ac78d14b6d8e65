#include "trading/transfer_engine.h"

#include <gtest/gtest.h>

#include <set>

#include "logic/game_fixture.h"
#include "support/failing_file_system.h"
#include "trading/contract_end.h"

namespace pwedit {
namespace {

using pwtest::BackgroundHeader;
using pwtest::BackgroundWrestler;
using pwtest::Cut;
using pwtest::Header;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::ReadBytes;
using pwtest::Wrestler;

TEST(ContractEndText, TheMonthThenTheYearWithItsSignPosition) {
  const struct {
    long long year;
    const char* years;
    const char* text;
  } cases[] = {{2001, "3", "March 2004"},      {2001, "0", "March 2001"},
               {2001, " 3 ", "March 2004"},    {2001, "1.5", "March 2002.5"},
               {2001, "1.50", "March 2002.5"}, {2001, "-2005", "March-4"},
               {2001, "-2001", "March 0"},     {0, "-0.25", "March-0.25"},
               {2001, "+2", "March 2003"},     {2001, "2.0", "March 2003"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ContractEndText("March", c.year, c.years), std::optional<std::string>(c.text))
        << c.years;
  }
  for (const char* notYears : {"", " ", "abc", "3 years", "1.2.3", "-", ".", "1e3"}) {
    EXPECT_EQ(ContractEndText("March", 2001, notYears), std::nullopt) << notYears;
  }
}

TEST(RandomPotential, EveryWholeNumberFromOneToTwentyAndNoOther) {
  RandomSource random;
  random.seed(42);
  std::set<int> seen;
  for (int draw = 0; draw < 5000; ++draw) {
    const int potential = RandomPotential(random);
    ASSERT_GE(potential, 1);
    ASSERT_LE(potential, 20);
    seen.insert(potential);
  }
  EXPECT_EQ(seen.size(), 20u);
}

// A slot whose calendar says March 2001, with a roster and three
// background rosters a test writes.
class TransferTest : public ::testing::Test {
 protected:
  TransferTest() {
    Lines saved = pwtest::SavedGameLines("WWF");
    saved[5] = "2001";
    game.writeSavedGame(saved);
    // A game's slot has the folder even where a background roster is missing.
    fs::create_directories(game.slotFile(1, "Background"));
    random.seed(7);
  }

  Result<TransferReport> transfer(TradeFed from, TradeFed to, const std::string& name,
                                  const std::string& nameToUse = "", const std::string& years = "5",
                                  const Workspace* ws = nullptr) {
    const TransferRequest request{from, to, name, nameToUse.empty() ? name : nameToUse, years};
    return TransferWrestler(ws ? *ws : game.workspace(), kFirstSlot, "WWF", request, random);
  }
  std::string background(std::string_view file) const {
    return ReadBytes(game.slotFile(1, "Background/" + std::string(file)));
  }
  void expectMoved(const Result<TransferReport>& report) {
    ASSERT_TRUE(report) << report.error();
    EXPECT_TRUE(report->moved) << report->reason;
  }
  void expectNotMoved(const Result<TransferReport>& report, std::string_view reason) {
    ASSERT_TRUE(report) << report.error();
    EXPECT_FALSE(report->moved);
    EXPECT_NE(report->reason.find(reason), std::string::npos) << report->reason;
  }

  pwtest::GameFolder game;
  RandomSource random;
};

TEST_F(TransferTest, LeavingThePlayersFederationTakesTheLastAlterEgoAndAPotential) {
  game.writeRoster({Header(), Wrestler("Ace"), Wrestler("Bo")});
  game.writeBackground("ecw.pw1", {BackgroundHeader()});
  game.writeAlterEgos({{"Ace", "X"}, {"Bo", "Q"}, {"Ace", "Y"}});
  expectMoved(transfer(TradeFed::YourFed, TradeFed::Ecw, "Ace"));
  expectMoved(transfer(TradeFed::YourFed, TradeFed::OtherIndy, "Bo"));
  const Lines w = Wrestler("Ace");
  const auto moved = FindBackgroundRecord(game.workspace(), kFirstSlot, "ecw.pw1", "Ace");
  ASSERT_TRUE(moved && *moved);
  const BackgroundRecord& r = **moved;
  EXPECT_EQ(r[BackgroundField::alterEgo], "Y");
  const Lines expectedOthers = {w[0], w[1], w[2],  w[3],  w[4],  w[5],  w[6],
                                w[7], w[9], w[10], w[15], w[16], w[17], w[18]};
  const Lines others = {r.lines[0],  r.lines[1],  r.lines[2],  r.lines[3],  r.lines[4],
                        r.lines[5],  r.lines[6],  r.lines[9],  r.lines[10], r.lines[11],
                        r.lines[12], r.lines[13], r.lines[14], r.lines[15]};
  EXPECT_EQ(others, expectedOthers);
  const std::string potential = r[BackgroundField::potential];
  const auto number = ParseNumber(potential);
  ASSERT_TRUE(number);
  EXPECT_EQ(potential, NumberForm(*number));
  EXPECT_TRUE(*number >= 1 && *number <= 20) << potential;
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header()}));
  // The independents' file did not exist: the transfer made it.
  const auto bo = FindBackgroundRecord(game.workspace(), kFirstSlot, "otherbig.pw1", "Bo");
  ASSERT_TRUE(bo && *bo);
  EXPECT_EQ((**bo)[BackgroundField::alterEgo], "Q");
}

TEST_F(TransferTest, WithoutAnAlterEgoEntryLineNineIsNo) {
  game.writeRoster({Header(), Wrestler("Ace")});
  expectMoved(transfer(TradeFed::YourFed, TradeFed::OtherBig, "Ace"));
  const auto moved = FindBackgroundRecord(game.workspace(), kFirstSlot, "wcw.pw1", "Ace");
  ASSERT_TRUE(moved && *moved);
  EXPECT_EQ((**moved)[BackgroundField::alterEgo], "no");
}

TEST_F(TransferTest, JoiningThePlayersFederationUnderTheChosenNameWithAFreshContract) {
  game.writeRoster({Header(), Wrestler("Ace")});
  Lines ecw = BackgroundWrestler("Cal");
  ecw[8] = "The Mask";
  game.writeBackground("ecw.pw1", {BackgroundHeader(), ecw, BackgroundWrestler("Dee")});
  expectMoved(transfer(TradeFed::Ecw, TradeFed::YourFed, "Cal", "The Mask", "3"));
  const Lines& b = ecw;
  const Lines arrived = {"The Mask", b[1],         b[2],  b[3],  b[4],  b[5],   b[6],
                         b[9],       "March 2004", b[10], b[11], " 0 ", " 80 ", "no",
                         "no",       b[12],        b[13], b[14], b[15]};
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("Ace"), arrived}));
  EXPECT_EQ(background("ecw.pw1"), JoinRecords({BackgroundHeader(), BackgroundWrestler("Dee")}));
}

TEST_F(TransferTest, BetweenComputerFederationsEverySixteenLinesTravelAsRead) {
  Lines odd = BackgroundWrestler("Eve");
  odd[7] = "7";
  odd[8] = "Ego";
  odd[5] = "lone\nLF, \"kept\"";
  game.writeBackground("otherbig.pw1", {BackgroundWrestler("Fay"), odd});
  game.writeBackground("wcw.pw1", {BackgroundHeader(), BackgroundWrestler("Gus")});
  expectMoved(transfer(TradeFed::OtherIndy, TradeFed::OtherBig, "Eve"));
  EXPECT_EQ(background("wcw.pw1"),
            JoinRecords({BackgroundHeader(), BackgroundWrestler("Gus"), odd}));
  EXPECT_EQ(background("otherbig.pw1"), JoinRecords({BackgroundWrestler("Fay")}));
}

TEST_F(TransferTest, ARoundTripToEcwResetsOnlyWhatTheMoveCannotCarry) {
  Lines ace = Wrestler("Ace");
  ace[11] = "4";
  ace[12] = " 20 ";
  ace[13] = "The Club";
  ace[14] = "Manny";
  game.writeRoster({Header(), ace});
  expectMoved(transfer(TradeFed::YourFed, TradeFed::Ecw, "Ace"));
  expectMoved(transfer(TradeFed::Ecw, TradeFed::YourFed, "Ace", "Ace", "0"));
  Lines back = ace;
  back[8] = "March 2001";
  back[11] = " 0 ";
  back[12] = " 80 ";
  back[13] = "no";
  back[14] = "no";
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), back}));
  EXPECT_EQ(background("ecw.pw1"), "");
}

TEST_F(TransferTest, TheFirstOfTwoEqualNamesMovesAndHeadersStayInPlace) {
  game.writeRoster({Header(), Wrestler("Ace", "1"), Wrestler("Ace", "2")});
  game.writeBackground("ecw.pw1", {BackgroundHeader(), BackgroundWrestler("Ace", "3"),
                                   BackgroundWrestler("Ace", "4")});
  expectMoved(transfer(TradeFed::YourFed, TradeFed::Ecw, "Ace"));
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("Ace", "2")}));
  expectMoved(transfer(TradeFed::Ecw, TradeFed::OtherIndy, "Ace"));
  EXPECT_EQ(background("otherbig.pw1"), JoinRecords({BackgroundWrestler("Ace", "3")}));
  const auto names = ListBackgroundNames(game.workspace(), kFirstSlot, "ecw.pw1");
  ASSERT_TRUE(names);
  EXPECT_EQ(*names, (std::vector<std::string>{"Ace", "Ace"}));
  EXPECT_TRUE(background("ecw.pw1").starts_with(JoinRecords({BackgroundHeader()})));
  // A header is no wrestler, whatever the list says.
  const std::string roster = game.rosterBytes();
  expectNotMoved(transfer(TradeFed::YourFed, TradeFed::Ecw, "name"), "no wrestler named");
  expectNotMoved(transfer(TradeFed::Ecw, TradeFed::YourFed, "name"), "no wrestler named");
  EXPECT_EQ(game.rosterBytes(), roster);
}

TEST_F(TransferTest, WhatCannotBeMovedWritesNothingAndSaysWhy) {
  game.writeRoster({Header(), Wrestler("Ace")});
  game.writeBackground("ecw.pw1", {BackgroundWrestler("Cal")});
  const std::string roster = game.rosterBytes();
  const std::string ecw = background("ecw.pw1");
  expectNotMoved(transfer(TradeFed::Ecw, TradeFed::YourFed, "Cal", "Cal", "three"),
                 "\"three\" is not a number of years");
  expectNotMoved(transfer(TradeFed::Ecw, TradeFed::YourFed, "Cal", "Cal", ""), "not a number");
  TransferRequest unnamed{TradeFed::Ecw, TradeFed::YourFed, "Cal", "", "5"};
  expectNotMoved(TransferWrestler(game.workspace(), kFirstSlot, "WWF", unnamed, random),
                 "the name to use is empty");
  expectNotMoved(transfer(TradeFed::Ecw, TradeFed::OtherIndy, "Nobody"),
                 "no wrestler named \"Nobody\" in ecw.pw1");
  expectNotMoved(transfer(TradeFed::YourFed, TradeFed::Ecw, ""), "no wrestler named");
  // A missing file is an empty one to take from.
  expectNotMoved(transfer(TradeFed::OtherBig, TradeFed::Ecw, "Cal"), "in wcw.pw1");
  EXPECT_EQ(game.rosterBytes(), roster);
  EXPECT_EQ(background("ecw.pw1"), ecw);
  EXPECT_FALSE(fs::exists(game.slotFile(1, "Background/wcw.pw1")));
  EXPECT_FALSE(fs::exists(game.slotFile(1, "Background/otherbig.pw1")));
}

TEST_F(TransferTest, AYearThatIsNoNumberFailsBeforeAnythingIsWritten) {
  Lines saved = pwtest::SavedGameLines("WWF");
  saved[5] = "two thousand";
  game.writeSavedGame(saved);
  game.writeRoster({Header()});
  game.writeBackground("ecw.pw1", {BackgroundWrestler("Cal")});
  const auto report = transfer(TradeFed::Ecw, TradeFed::YourFed, "Cal");
  EXPECT_FALSE(report);
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header()}));
  EXPECT_EQ(background("ecw.pw1"), JoinRecords({BackgroundWrestler("Cal")}));
}

TEST_F(TransferTest, AKeyThatNamesNoOtherBigFederationStopsOnlyItsTransfers) {
  game.writeRoster({Header(), Wrestler("Ace")});
  game.writeBackground("wwf.pw1", {BackgroundWrestler("Hal")});
  game.writeBackground("wcw.pw1", {BackgroundWrestler("Ian")});
  const auto run = [&](TradeFed from, TradeFed to, const std::string& name) {
    return TransferWrestler(game.workspace(), kFirstSlot, "AWA", {from, to, name, name, "5"},
                            random);
  };
  expectNotMoved(run(TradeFed::YourFed, TradeFed::OtherBig, "Ace"), "\"AWA\"");
  expectNotMoved(run(TradeFed::OtherBig, TradeFed::YourFed, "Hal"), "\"AWA\"");
  expectNotMoved(run(TradeFed::OtherBig, TradeFed::Ecw, "Ian"), "\"AWA\"");
  EXPECT_EQ(background("wwf.pw1"), JoinRecords({BackgroundWrestler("Hal")}));
  EXPECT_EQ(background("wcw.pw1"), JoinRecords({BackgroundWrestler("Ian")}));
  expectMoved(run(TradeFed::YourFed, TradeFed::Ecw, "Ace"));
}

TEST_F(TransferTest, ADestinationThatEndsInsideARecordIsRefusedAndNothingMoves) {
  game.writeRoster({Header(), Wrestler("Ace")});
  const std::string cut =
      JoinRecords({BackgroundWrestler("Cal"), Cut(BackgroundWrestler("Cut"), 5)});
  pwtest::WriteBytes(game.slotFile(1, "Background/ecw.pw1"), cut);
  EXPECT_FALSE(transfer(TradeFed::YourFed, TradeFed::Ecw, "Ace"));
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("Ace")}));
  EXPECT_EQ(background("ecw.pw1"), cut);
  // Taking from it still works; its cut lines stay at its end.
  expectMoved(transfer(TradeFed::Ecw, TradeFed::YourFed, "Cal"));
  EXPECT_EQ(background("ecw.pw1"), JoinRecords({Cut(BackgroundWrestler("Cut"), 5)}));
}

// The destination is written first: a failure of the source's rewrite (the
// second file made) leaves the wrestler in both; a failure of the
// destination's write (the first) leaves both files as they were.
TEST_F(TransferTest, TheDestinationIsWrittenBeforeTheSource) {
  const struct {
    TradeFed from, to;
    const char* name;
  } moves[] = {{TradeFed::YourFed, TradeFed::Ecw, "Ace"},
               {TradeFed::Ecw, TradeFed::YourFed, "Cal"},
               {TradeFed::Ecw, TradeFed::OtherIndy, "Cal"}};
  for (const auto& move : moves) {
    for (int failing : {1, 2}) {
      game.writeRoster({Header(), Wrestler("Ace")});
      game.writeBackground("ecw.pw1", {BackgroundWrestler("Cal")});
      game.writeBackground("otherbig.pw1", {BackgroundWrestler("Dee")});
      const std::string roster = game.rosterBytes();
      const std::string ecw = background("ecw.pw1");
      const std::string indy = background("otherbig.pw1");
      pwtest::FailingFileSystem files(pwtest::NthCreate{failing});
      const Workspace ws{game.work(), &files};
      EXPECT_FALSE(transfer(move.from, move.to, move.name, "", "5", &ws));
      const auto inRoster = FindRosterRecord(game.workspace(), kFirstSlot, move.name);
      const auto inEcw = FindBackgroundRecord(game.workspace(), kFirstSlot, "ecw.pw1", move.name);
      const auto inIndy =
          FindBackgroundRecord(game.workspace(), kFirstSlot, "otherbig.pw1", move.name);
      ASSERT_TRUE(inRoster && inEcw && inIndy);
      if (failing == 1) {
        EXPECT_EQ(game.rosterBytes(), roster) << move.name;
        EXPECT_EQ(background("ecw.pw1"), ecw) << move.name;
        EXPECT_EQ(background("otherbig.pw1"), indy) << move.name;
      } else {
        const bool toRoster = move.to == TradeFed::YourFed;
        EXPECT_EQ(inRoster->has_value(), move.from == TradeFed::YourFed || toRoster) << move.name;
        EXPECT_TRUE(inEcw->has_value()) << move.name;
        EXPECT_EQ(inIndy->has_value(), move.to == TradeFed::OtherIndy) << move.name;
      }
    }
  }
}

}  // namespace
}  // namespace pwedit
