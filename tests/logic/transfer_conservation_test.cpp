// Thousands of random transfers between the four federations of a slot,
// each checked against a small model of the four files.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "logic/game_fixture.h"
#include "logic/transfer_model.h"
#include "support/failing_file_system.h"
#include "trading/transfer_engine.h"

namespace pwedit {
namespace {

using pwtest::AsBackground;
using pwtest::AsRoster;
using pwtest::LastRecordLine;
using pwtest::Lines;

constexpr TradeFed kFeds[] = {TradeFed::YourFed, TradeFed::OtherBig, TradeFed::Ecw,
                              TradeFed::OtherIndy};
constexpr const char* kNames[] = {"Ace", "Bo", "Cal", "Dee", "Eve", "Fay", "Gus", "Ace"};
constexpr const char* kAlterEgos[][2] = {{"Ace", "Mask"}, {"Cal", "Ghost"}, {"Ace", "Hood"}};
// Years a player types, and the contract each gives in March 2001.
constexpr const char* kYears[][2] = {
    {"5", "March 2006"}, {"0", "March 2001"}, {" 3 ", "March 2004"}, {"1.5", "March 2002.5"}};

// The four files as the transfers should leave them: each record's lines,
// the header first where the file has one. Every wrestler carries a
// description of his own, which every transfer keeps, so he can be counted.
struct Model {
  std::map<TradeFed, std::vector<Lines>> files;
  std::map<std::string, int> copies;  // description: files it should be in

  int FindFirst(TradeFed fed, const std::string& name) const {
    const auto& records = files.at(fed);
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i][0] == name && records[i][0] != "name") return static_cast<int>(i);
    }
    return -1;
  }
};

std::string LastAlterEgo(const std::string& name) {
  std::string found = "no";
  for (const auto& entry : kAlterEgos) {
    if (entry[0] == name) found = entry[1];
  }
  return found;
}

class Conservation : public ::testing::Test {
 protected:
  Conservation() {
    Lines saved = pwtest::SavedGameLines("WCW");
    saved[5] = "2001";
    game.writeSavedGame(saved);
    std::vector<std::pair<std::string, std::string>> egos;
    for (const auto& entry : kAlterEgos) egos.emplace_back(entry[0], entry[1]);
    game.writeAlterEgos(egos);
    int id = 0;
    for (TradeFed fed : kFeds) {
      auto& records = model.files[fed];
      records.push_back(fed == TradeFed::YourFed ? pwtest::Header() : pwtest::BackgroundHeader());
      for (const char* name : kNames) {
        Lines record =
            fed == TradeFed::YourFed ? pwtest::Wrestler(name) : pwtest::BackgroundWrestler(name);
        record[5] = "wrestler " + std::to_string(++id) + ", \"unique\"";
        if (fed != TradeFed::YourFed && id % 3 == 0) record[8] = "Ego " + std::to_string(id);
        model.copies[record[5]] = 1;
        records.push_back(record);
      }
      write(fed);
    }
  }

  fs::path fileOf(TradeFed fed) const { return pwtest::FedFile(game, fed, "WCW"); }
  void write(TradeFed fed) const {
    pwtest::WriteBytes(fileOf(fed), pwtest::JoinRecords(model.files.at(fed)));
  }

  // The record the destination gained, as the model expects it.
  void takeArrival(TradeFed to, const Lines& moved, TradeFed from, const std::string& nameToUse,
                   const std::string& contract) {
    Lines arrived = moved;
    if (from == TradeFed::YourFed) {
      // The potential is the one line the model cannot know: take it from
      // the file's last record, and check its form.
      const std::string potential = LastRecordLine(fileOf(to), 7);
      const auto number = ParseNumber(potential);
      ASSERT_TRUE(number && *number >= 1 && *number <= 20 && potential == NumberForm(*number))
          << potential;
      arrived = AsBackground(moved, potential, LastAlterEgo(moved[0]));
    } else if (to == TradeFed::YourFed) {
      arrived = AsRoster(moved, nameToUse, contract);
    }
    model.files[to].push_back(arrived);
  }

  pwtest::GameFolder game;
  Model model;
};

TEST_F(Conservation, RandomTransfersKeepEveryWrestlerAndEveryOtherLine) {
  std::mt19937 pick(2026);
  RandomSource random;
  random.seed(99);
  int transfers = 0, moved = 0, failedBetween = 0, failedFirst = 0;
  for (; transfers < 2000; ++transfers) {
    const TradeFed from = kFeds[pick() % 4];
    TradeFed to = kFeds[pick() % 4];
    if (to == from) to = kFeds[(static_cast<int>(from) + 1 + pick() % 3) % 4];
    const std::string selected = kNames[pick() % std::size(kNames)];
    const auto& years = kYears[pick() % std::size(kYears)];
    const int at = model.FindFirst(from, selected);
    std::string nameToUse = selected;
    if (at >= 0 && from != TradeFed::YourFed && pick() % 2 == 0 &&
        model.files[from][at][8] != "no") {
      nameToUse = model.files[from][at][8];
    }
    const int fault = pick() % 25;  // 0: the first write fails, 1: the second
    pwtest::FailingFileSystem failing(pwtest::NthCreate{fault == 0 ? 1 : 2});
    const Workspace ws = fault <= 1 ? Workspace{game.work(), &failing} : game.workspace();
    const auto report =
        TransferWrestler(ws, kFirstSlot, "WCW", {from, to, selected, nameToUse, years[0]}, random);
    if (at < 0) {
      ASSERT_TRUE(report && !report->moved) << transfers;
    } else if (fault == 0) {
      ASSERT_FALSE(report) << transfers;
      ++failedFirst;
    } else {
      const Lines record = model.files[from][at];
      takeArrival(to, record, from, nameToUse, years[1]);
      if (fault == 1) {
        ASSERT_FALSE(report) << transfers;
        ++model.copies[record[5]];
        ++failedBetween;
      } else {
        ASSERT_TRUE(report && report->moved) << transfers << " " << report.error();
        model.files[from].erase(model.files[from].begin() + at);
        ++moved;
      }
    }
    for (TradeFed fed : kFeds) {
      ASSERT_EQ(pwtest::ReadBytes(fileOf(fed)), pwtest::JoinRecords(model.files[fed]))
          << "after transfer " << transfers;
    }
  }
  // Every wrestler is in as many files as the model says: one, or one more
  // for each failure between the two writes of his moves.
  std::map<std::string, int> counted;
  for (TradeFed fed : kFeds) {
    for (const Lines& record : model.files[fed]) {
      if (record[0] != "name") ++counted[record[5]];
    }
  }
  EXPECT_EQ(counted, model.copies);
  EXPECT_GT(moved, 500);
  EXPECT_GT(failedBetween, 10);
  std::cout << "ran " << transfers << " transfers: " << moved << " moved, " << failedBetween
            << " stopped between the two writes, " << failedFirst
            << " stopped at the first write\n";
}

}  // namespace
}  // namespace pwedit
