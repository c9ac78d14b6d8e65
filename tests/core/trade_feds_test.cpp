#include "gamedata/trade_feds.h"

#include <gtest/gtest.h>

#include <optional>

#include "gamedata/background_file.h"
#include "support/mentions.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::CrLf;
using pwtest::Mentions;
using pwtest::WriteBytes;

// A working folder whose game holds slot 2 with a saved game of `fedKey`.
class TradeFedsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(tmp.path() / "options.dat", CrLf({(tmp.path() / "game").string()}));
  }
  fs::path savedGame() const {
    return (tmp.path() / "game/save2/Saved Game/save1.pw1").make_preferred();
  }
  void runs(std::string_view fedKey) const {
    WriteBytes(savedGame(), CrLf({"Commissioner", fedKey, "Monday"}));
  }

  pwtest::TempFolder tmp;
  Workspace ws = tmp.workspace();
  const SlotId slot = *SlotId::FromNumber(2);
};

TEST_F(TradeFedsTest, EachComputerFederationHasItsBackgroundRoster) {
  const struct {
    const char* fedKey;
    TradeFed fed;
    std::string_view file;
  } cases[] = {
      {"WWF", TradeFed::OtherBig, kWcwFile}, {"WCW", TradeFed::OtherBig, kWwfFile},
      {"WWF", TradeFed::Ecw, kEcwFile},      {"WCW", TradeFed::OtherIndy, kIndependentsFile},
      {"ECW", TradeFed::Ecw, kEcwFile},      {"ECW", TradeFed::OtherIndy, kIndependentsFile},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fedKey) + " " + std::string(c.file));
    runs(c.fedKey);
    auto file = BackgroundFileOf(ws, slot, c.fed);
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(*file, c.file);
  }
  EXPECT_EQ(kIndependentsFile, "otherbig.pw1");
}

// The other big federation is the one the player does not run: a key that
// is neither WWF nor WCW (compared exactly) has none.
TEST_F(TradeFedsTest, TheOtherBigFederationNeedsABigFedKey) {
  for (const char* fedKey : {"ECW", "", "wwf", "WWF "}) {
    SCOPED_TRACE(std::string("[") + fedKey + "]");
    runs(fedKey);
    auto file = BackgroundFileOf(ws, slot, TradeFed::OtherBig);
    ASSERT_FALSE(file);
    EXPECT_EQ(file.error(),
              "slot 2 runs \"" + std::string(fedKey) + "\", which has no other big federation");
  }
  fs::remove(savedGame());
  auto noSave = BackgroundFileOf(ws, slot, TradeFed::OtherBig);
  ASSERT_FALSE(noSave);
  EXPECT_TRUE(Mentions(noSave.error(), savedGame().string()));
  // Ecw and OtherIndy do not depend on the key, nor on the saved game.
  EXPECT_EQ(BackgroundFileOf(ws, slot, TradeFed::Ecw).value(), kEcwFile);
}

TEST_F(TradeFedsTest, ThePlayersFederationHasNoBackgroundRoster) {
  runs("WWF");
  auto file = BackgroundFileOf(ws, slot, TradeFed::YourFed);
  ASSERT_FALSE(file);
  EXPECT_TRUE(Mentions(file.error(), "Controlled/yourfed.pw1"));
}

}  // namespace
}  // namespace pwedit
