/*
 * Checks moving a wrestler between four federations, whose records lie in the player's roster (19
 * lines each) or in one of three background files (16 lines each). Two plain tests cover the
 * contract text and the drawn potential; the others build a game folder in a fixture, run
 * TransferWrestler on its first slot and compare the files' bytes. A refused request comes back as
 * a report with a reason, while unusable data or a failed write comes back as an error. The last
 * fixture repeats one setup over the twelve ordered pairs, with and without injected write
 * failures.
 */
#include "trading/transfer_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "logic/game_fixture.h"
#include "logic/transfer_model.h"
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

constexpr TradeFed kFeds[] = {TradeFed::YourFed, TradeFed::OtherBig, TradeFed::Ecw,
                              TradeFed::OtherIndy};

// A negative sum puts its minus sign where the space would stand: 2001 with "-2005" gives
// "March-4", while 2001 with "-2001" is zero and keeps the space.
TEST(ContractEndText, TheMonthThenTheYearWithItsSignPosition) {
  // The sum is exact decimal text. Trailing zeros of a fraction go, so "1.50" and "1.5" both end
  // in 2002.5, and the result may pass the range of long long.
  const struct {
    long long year;
    const char* years;
    const char* text;
  } cases[] = {{2001, "3", "March 2004"},
               {2001, "0", "March 2001"},
               {2001, " 3 ", "March 2004"},
               {2001, "1.5", "March 2002.5"},
               {2001, "1.50", "March 2002.5"},
               {2001, "-2005", "March-4"},
               {2001, "-2001", "March 0"},
               {0, "-0.25", "March-0.25"},
               {2001, "+2", "March 2003"},
               {2001, "2.0", "March 2003"},
               // Leading and trailing zeros, and sums no machine number holds.
               {2001, "0000000003", "March 2004"},
               {2001, "3.0000000000", "March 2004"},
               {2001, "-0", "March 2001"},
               {2001, ".5", "March 2001.5"},
               {2001, "-2001.5", "March-0.5"},
               {1000000000, "5", "March 1000000005"},
               {9223372036854775807LL, "1", "March 9223372036854775808"},
               {-9223372036854775807LL - 1, "-1", "March-9223372036854775809"},
               {2001, "99999999999999999999.125", "March 100000000000000002000.125"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ContractEndText("March", c.year, c.years), std::optional<std::string>(c.text))
        << c.years;
  }
  // Blank text, a lone sign or point, a second point, words and exponents give no text at all.
  // Spaces around a number are allowed, as " 3 " above shows.
  for (const char* notYears : {"", " ", "abc", "3 years", "1.2.3", "-", ".", "1e3"}) {
    EXPECT_EQ(ContractEndText("March", 2001, notYears), std::nullopt) << notYears;
  }
}

// Each draw is checked against the bounds, so twenty different values in the set can only be 1 to
// 20. An even spread misses a given value with a chance of 0.95 to the power 5000, practically
// zero.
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
  // Index 5 of the saved game's lines is the year that contract ends count from: 2001 and 3 years
  // give "March 2004".
  TransferTest() {
    Lines saved = pwtest::SavedGameLines("WWF");
    saved[5] = "2001";
    game.writeSavedGame(saved);
    // A game's slot has the folder even where a background roster is missing.
    fs::create_directories(game.slotFile(1, "Background"));
    random.seed(7);
  }

  // An empty nameToUse stands for the wrestler's own name, so a request with an empty name to use
  // has to be built by hand. A given ws lets a test swap the file system.
  Result<TransferReport> transfer(TradeFed from, TradeFed to, const std::string& name,
                                  const std::string& nameToUse = "", const std::string& years = "5",
                                  const Workspace* ws = nullptr) {
    const TransferRequest request{from, to, name, nameToUse.empty() ? name : nameToUse, years};
    return TransferWrestler(ws ? *ws : game.workspace(), kFirstSlot, "WWF", request, random);
  }
  std::string background(std::string_view file) const {
    return ReadBytes(game.slotFile(1, "Background/" + std::string(file)));
  }
  // A failed ASSERT leaves only this helper; the calling test runs on.
  void expectMoved(const Result<TransferReport>& report) {
    ASSERT_TRUE(report) << report.error();
    EXPECT_TRUE(report->moved) << report->reason;
  }
  // A refusal is a successful Result whose report has moved false, so an error fails this check
  // too.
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

// No alter-ego list is written here, so index 8, the record's ninth line, gets the word "no".
TEST_F(TransferTest, WithoutAnAlterEgoEntryLineNineIsNo) {
  game.writeRoster({Header(), Wrestler("Ace")});
  expectMoved(transfer(TradeFed::YourFed, TradeFed::OtherBig, "Ace"));
  const auto moved = FindBackgroundRecord(game.workspace(), kFirstSlot, "wcw.pw1", "Ace");
  ASSERT_TRUE(moved && *moved);
  EXPECT_EQ((**moved)[BackgroundField::alterEgo], "no");
}

// Thirteen of the 19 lines come from the background record, whose name, potential (index 7) and
// alter ego (index 8) are not copied. The chosen name takes index 0, 2001 plus 3 years gives the
// contract at index 8, and indexes 11 to 14 get fixed starting values.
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

// Background files share one record form, so nothing is drawn or converted: the potential "7"
// stays as it is. The lone LF shows that only CR LF ends a line; splitting at LF would push the
// record past 16 lines.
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

// The 16-line form has no place for the contract or for indexes 11 to 14, so those five come back
// fresh: 2001 plus 0 years gives "March 2001". The other 14 lines must survive both conversions.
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

// The second argument tells equal names apart. The roster's "1" leaves and lands behind "3" and
// "4" in ecw.pw1; the next move out of that file takes "3", the first in file order.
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
  const std::string ecw = background("ecw.pw1");
  expectNotMoved(transfer(TradeFed::YourFed, TradeFed::Ecw, "name"), "no wrestler named");
  // The name to use is "Named", so this refusal comes from the search in the source and not from
  // the check on the arriving name.
  expectNotMoved(transfer(TradeFed::Ecw, TradeFed::YourFed, "name", "Named"), "no wrestler named");
  // Nor can a wrestler arrive as one: he would never be listed again.
  expectNotMoved(transfer(TradeFed::Ecw, TradeFed::YourFed, "Ace", "name"), "header record");
  EXPECT_EQ(game.rosterBytes(), roster);
  EXPECT_EQ(background("ecw.pw1"), ecw);
}

// The byte comparisons at the end cover all the requests at once. The two absent files must not be
// created either, neither as a source (wcw.pw1) nor as a destination (otherbig.pw1).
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

// The contract end needs the calendar's year, so one that cannot be read is an error and not a
// refusal. It has to show before the first write, as both files must keep their bytes.
TEST_F(TransferTest, AYearThatIsNoNumberFailsBeforeAnythingIsWritten) {
  Lines saved = pwtest::SavedGameLines("WWF");
  saved[5] = "two thousand";
  game.writeSavedGame(saved);
  game.writeRoster({Header()});
  game.writeBackground("ecw.pw1", {BackgroundWrestler("Cal")});
  const auto report = transfer(TradeFed::Ecw, TradeFed::YourFed, "Cal");
  ASSERT_FALSE(report);
  EXPECT_NE(report.error().find("year \"two thousand\" is not a whole number"), std::string::npos)
      << report.error();
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header()}));
  EXPECT_EQ(background("ecw.pw1"), JoinRecords({BackgroundWrestler("Cal")}));
}

// Only the file of OtherBig depends on the key: "WWF" gives wcw.pw1, "AWA" gives none. Both
// wwf.pw1 and wcw.pw1 are filled, so an engine that guessed either would find Hal or Ian and move
// him. The last transfer does not involve OtherBig and must go through.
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

// The cut record has 5 of its 16 lines. Appending Ace behind them would make his first 11 lines
// complete it and shift the record boundaries after it.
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

// Every ordered pair of two federations is one transfer.
std::vector<std::pair<TradeFed, TradeFed>> AllTransfers() {
  std::vector<std::pair<TradeFed, TradeFed>> pairs;
  for (TradeFed from : kFeds) {
    for (TradeFed to : kFeds) {
      if (from != to) pairs.emplace_back(from, to);
    }
  }
  return pairs;
}

// Cuts the CR LF behind the last line. The text must have at least two bytes, or the unsigned size
// would wrap and resize would throw.
std::string Open(std::string bytes) {
  bytes.resize(bytes.size() - 2);
  return bytes;
}

// The four files of a "WWF" slot, and wwf.pw1, which such a slot never
// trades with; each holds the header, an "Ace" of its own and "Zed", and
// ends without its last line end. Ace has two alter-ego entries.
class TwelveTransfers : public TransferTest {
 protected:
  fs::path fileOf(TradeFed fed) const { return pwtest::FedFile(game, fed, "WWF"); }
  fs::path decoy() const { return game.slotFile(1, "Background/wwf.pw1"); }

  // Restores the full starting state, so a loop can call it before each transfer. The helpers
  // below rely on the order built here: header at index 0, Ace at 1, Zed at 2.
  void writeEveryFile() {
    for (TradeFed fed : kFeds) {
      const bool roster = fed == TradeFed::YourFed;
      Lines ace = roster ? Wrestler("Ace") : BackgroundWrestler("Ace");
      // The number differs for each file, so an Ace taken from the wrong one shows in the
      // comparison.
      ace[5] = "Ace of file " + std::to_string(static_cast<int>(fed)) + ", \"kept\"";
      if (fed == TradeFed::Ecw) ace[8] = "Masked Ace";
      records[fed] = {roster ? Header() : BackgroundHeader(), ace,
                      roster ? Wrestler("Zed") : BackgroundWrestler("Zed")};
      // With the last line end gone, the engine has to add one before it appends, or Ace's name
      // would run into Zed's last line.
      original[fed] = Open(JoinRecords(records[fed]));
      pwtest::WriteBytes(fileOf(fed), original[fed]);
    }
    pwtest::WriteBytes(decoy(), Open(JoinRecords({BackgroundWrestler("Ace")})));
    game.writeAlterEgos({{"Ace", "X"}, {"Ace", "Y"}});
  }

  // The destination with Ace as he arrives, every line ended.
  std::string arrived(TradeFed from, TradeFed to) const {
    const Lines& ace = records.at(from)[1];
    Lines arrival = ace;
    if (from == TradeFed::YourFed) {
      arrival = pwtest::AsBackground(ace, pwtest::LastRecordLine(fileOf(to), 7), "Y");
    } else if (to == TradeFed::YourFed) {
      arrival = pwtest::AsRoster(ace, "Ace", "March 2006");
    }
    std::vector<Lines> destination = records.at(to);
    destination.push_back(arrival);
    return JoinRecords(destination);
  }
  // Zed's last line is ended here although the starting file left it open, so the source's rewrite
  // must end it.
  std::string departed(TradeFed from) const {
    return JoinRecords({records.at(from)[0], records.at(from)[2]});
  }
  void expectUntouched(TradeFed fed, const std::string& trace) const {
    EXPECT_EQ(ReadBytes(fileOf(fed)), original.at(fed)) << trace;
  }
  void expectTheRestUntouched(TradeFed from, TradeFed to, const std::string& trace) const {
    for (TradeFed fed : kFeds) {
      if (fed != from && fed != to) expectUntouched(fed, trace);
    }
    EXPECT_EQ(ReadBytes(decoy()), Open(JoinRecords({BackgroundWrestler("Ace")}))) << trace;
    // No temporary is left beside any file.
    for (const char* folder : {"Controlled", "Background"}) {
      for (const auto& entry : fs::directory_iterator(game.slotFile(1, folder))) {
        EXPECT_EQ(entry.path().extension(), ".pw1") << trace << ": " << entry.path();
      }
    }
  }

  std::map<TradeFed, std::vector<Lines>> records;
  std::map<TradeFed, std::string> original;
};

TEST_F(TwelveTransfers, EachMovesTheFirstAceInTheDestinationsFormAndTouchesNothingElse) {
  for (const auto& [from, to] : AllTransfers()) {
    const std::string trace = "from " + std::to_string(static_cast<int>(from)) + " to " +
                              std::to_string(static_cast<int>(to));
    writeEveryFile();
    expectMoved(transfer(from, to, "Ace"));
    EXPECT_EQ(ReadBytes(fileOf(to)), arrived(from, to)) << trace;
    EXPECT_EQ(ReadBytes(fileOf(from)), departed(from)) << trace;
    expectTheRestUntouched(from, to, trace);
  }
}

// The destination is written first: a failure of the source's rewrite (the
// second file made and renamed) leaves the wrestler in both; a failure of
// the destination's write (the first) leaves both files as they were,
// whether the temporary cannot be made or cannot be renamed onto the file.
TEST_F(TwelveTransfers, TheDestinationIsWrittenBeforeTheSource) {
  const struct {
    const char* step;
    int write;  // 1: the destination's, 2: the source's
    // A function and not a ready object, since a FailingFileSystem counts its calls: each run
    // needs a new one, or the chosen create or rename would already have gone by.
    std::function<std::unique_ptr<pwtest::FailingFileSystem>()> files;
  } failures[] = {
      {"create", 1,
       [] { return std::make_unique<pwtest::FailingFileSystem>(pwtest::NthCreate{1}); }},
      {"create", 2,
       [] { return std::make_unique<pwtest::FailingFileSystem>(pwtest::NthCreate{2}); }},
      {"rename", 1,
       [] { return std::make_unique<pwtest::FailingFileSystem>(pwtest::NthReplace{1}); }},
      {"rename", 2,
       [] { return std::make_unique<pwtest::FailingFileSystem>(pwtest::NthReplace{2}); }},
  };
  for (const auto& [from, to] : AllTransfers()) {
    for (const auto& failure : failures) {
      const std::string trace = "from " + std::to_string(static_cast<int>(from)) + " to " +
                                std::to_string(static_cast<int>(to)) + ", failing " + failure.step +
                                " of write " + std::to_string(failure.write);
      writeEveryFile();
      const auto files = failure.files();
      const Workspace ws{game.work(), files.get()};
      const auto report = transfer(from, to, "Ace", "", "5", &ws);
      ASSERT_FALSE(report) << trace;
      // Only a failure between the two writes leaves him in both, and says so.
      const bool saysBoth = report.error().find("\"Ace\" was added to") != std::string::npos &&
                            report.error().find("but is still in") != std::string::npos;
      EXPECT_EQ(saysBoth, failure.write == 2) << trace << ": " << report.error();
      // A failed first write leaves the destination as it was; after a failed second one it
      // already holds Ace. The source is unchanged in both cases, so a failure can double a
      // wrestler but not lose him.
      if (failure.write == 1) {
        expectUntouched(to, trace);
      } else {
        EXPECT_EQ(ReadBytes(fileOf(to)), arrived(from, to)) << trace;
      }
      expectUntouched(from, trace);
      expectTheRestUntouched(from, to, trace);
    }
  }
}

}  // namespace
}  // namespace pwedit
