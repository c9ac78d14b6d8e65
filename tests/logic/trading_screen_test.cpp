/*
 * Drives the trading screen over the files of a slot: the fixture writes a saved game, a roster
 * and the background files, and the screen lists them as four sorted columns. A move takes a
 * selected wrestler, a name to use and the years, all set before Transfer is called with the
 * button for the two federations. Tests then compare both the columns and the bytes on disk.
 * Several change a file after the load, to tell what the screen reads afresh from what it keeps.
 * The last test checks the name order by itself.
 */
#include "trading/trading_screen.h"

#include <gtest/gtest.h>

#include <map>

#include "logic/game_fixture.h"
#include "trading/alter_ego_editor.h"
#include "trading/name_order.h"

namespace pwedit {
namespace {

using pwtest::BackgroundHeader;
using pwtest::BackgroundWrestler;
using pwtest::Header;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::SavedGameLines;
using pwtest::TaggedWrestler;
using pwtest::Wrestler;

using Names = std::vector<std::string>;

// Position 8 of a background record holds the alter ego that the name box offers beside the
// wrestler's own name.
Lines WithAlterEgo(const std::string& name, const std::string& alterEgo) {
  Lines record = BackgroundWrestler(name);
  record[8] = alterEgo;
  return record;
}

// A slot whose calendar says March 2001; each federation lists its names
// out of order, after its header.
class TradingScreenTest : public ::testing::Test {
 protected:
  void writeSlot(const std::string& fedKey, int slot = 1) {
    Lines saved = SavedGameLines(fedKey);
    // Contracts count from this year: 3 years typed give "March 2004".
    saved[5] = "2001";
    game.writeSavedGame(saved, slot);
    game.writeRoster({Header(), Wrestler("Zed"), Wrestler("Abe")}, slot);
    // Both big federations get a file whatever the key is, with one different name in each, so the
    // names in the second column tell which file was read.
    game.writeBackground("wwf.pw1", {BackgroundHeader(), BackgroundWrestler("Wes")}, slot);
    game.writeBackground("wcw.pw1", {BackgroundHeader(), BackgroundWrestler("Cy")}, slot);
    game.writeBackground("ecw.pw1",
                         {BackgroundHeader(), BackgroundWrestler("Sabu Jr"),
                          WithAlterEgo("Dino", "The Mask"), BackgroundWrestler("Ace")},
                         slot);
    // This file has no header record, so its first record is a wrestler and must be listed too.
    game.writeBackground("otherbig.pw1", {BackgroundWrestler("Ind"), BackgroundWrestler("Gus")},
                         slot);
  }
  TradingScreen open() {
    return TradingScreen(ContextFor(KindOf<TradingScreen>(), game.workspace(), main, random));
  }
  // Looks the name up in the column as shown, because SelectWrestler takes a position in the
  // sorted list, not in the file. Of several wrestlers with one name it picks the first. A failed
  // assertion here leaves this helper but not the test that called it.
  static void select(TradingScreen& screen, TradeFed fed, const std::string& name) {
    const Names& names = screen.column(fed).names;
    const auto at = std::find(names.begin(), names.end(), name);
    ASSERT_NE(at, names.end()) << name;
    ASSERT_TRUE(screen.SelectWrestler(fed, static_cast<std::size_t>(at - names.begin())));
  }
  // Keyed by button name, so a comparison covers all the captions at once and does not depend on
  // the order of kTransferButtons.
  static std::map<std::string, std::string> captions(const TradingScreen& screen) {
    std::map<std::string, std::string> shown;
    for (const TransferButton& button : kTransferButtons) {
      shown[std::string(button.name)] = screen.caption(button);
    }
    return shown;
  }

  pwtest::GameFolder game;
  CurrentSlot main;
  RandomSource random;
};

TEST_F(TradingScreenTest, CaptionsAndTheOtherBigColumnFollowTheFederationKey) {
  const struct {
    const char* fedKey;
    const char* yours;
    const char* other;
    const char* yourButtons;   // yftran2 and yftran3
    const char* otherButtons;  // wwtran1 to wwtran3
    Names otherNames;
    bool warned;
  } cases[] = {
      {"WWF", "WWF", "WCW", "WWF", "WCW", {"Cy"}, false},
      {"WCW", "WCW", "WWF", "WCW", "WWF", {"Wes"}, false},
      {"AWA", "AWA", "WCW or WWF", "Y", "W??", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fedKey);
    writeSlot(c.fedKey);
    TradingScreen screen = open();
    // Before the load no key is known, so the heading and the caption have fixed texts, which the
    // load replaces.
    EXPECT_EQ(screen.heading(TradeFed::YourFed), "Your Fed");
    EXPECT_EQ(screen.caption(kTransferButtons[3]), "Y");
    const Outcome loaded = screen.LoadTradingScreen();
    ASSERT_TRUE(loaded);
    // An unknown key such as "AWA" is a warning and not a failure: the load succeeds and just the
    // second column stays empty.
    EXPECT_EQ(!loaded.warning().empty(), c.warned) << loaded.warning();
    EXPECT_EQ(screen.heading(TradeFed::YourFed), c.yours);
    EXPECT_EQ(screen.heading(TradeFed::OtherBig), c.other);
    EXPECT_EQ(screen.heading(TradeFed::Ecw), "ECW");
    EXPECT_EQ(screen.heading(TradeFed::OtherIndy), "Other/Indy");
    // yftran1 shows the key itself even for "AWA", where yftran2 and yftran3 fall back to "Y".
    const std::map<std::string, std::string> expected = {
        {"ecwtran1", "ECW"},        {"wwtran1", c.otherButtons}, {"indytran1", "Indy/Other"},
        {"yftran1", c.fedKey},      {"ecwtran2", "ECW"},         {"indytran2", "Indy/Other"},
        {"yftran2", c.yourButtons}, {"wwtran2", c.otherButtons}, {"indytran3", "Indy/Other"},
        {"yftran3", c.yourButtons}, {"wwtran3", c.otherButtons}, {"ecwtran3", "ECW"}};
    EXPECT_EQ(captions(screen), expected);
    // Each list in alphabetical order, no header, nothing selected.
    EXPECT_EQ(screen.column(TradeFed::YourFed).names, (Names{"Abe", "Zed"}));
    EXPECT_EQ(screen.column(TradeFed::OtherBig).names, c.otherNames);
    EXPECT_EQ(screen.column(TradeFed::Ecw).names, (Names{"Ace", "Dino", "Sabu Jr"}));
    EXPECT_EQ(screen.column(TradeFed::OtherIndy).names, (Names{"Gus", "Ind"}));
    for (TradeFed fed : {TradeFed::YourFed, TradeFed::OtherBig, TradeFed::Ecw}) {
      EXPECT_FALSE(screen.column(fed).selected);
      EXPECT_EQ(screen.column(fed).years, "5");
    }
  }
}

TEST_F(TradingScreenTest, TheNameBoxOffersHisNameAndAnAlterEgoOtherThanNo) {
  writeSlot("WWF");
  TradingScreen screen = open();
  ASSERT_TRUE(screen.LoadTradingScreen());
  // Ace has no alter ego to offer, so his name is the one choice. Dino below has two, with his own
  // name first and already filled in.
  select(screen, TradeFed::Ecw, "Ace");
  EXPECT_EQ(screen.column(TradeFed::Ecw).nameChoices, (Names{"Ace"}));
  EXPECT_EQ(screen.column(TradeFed::Ecw).nameToUse, "Ace");
  select(screen, TradeFed::Ecw, "Dino");
  EXPECT_EQ(screen.column(TradeFed::Ecw).nameChoices, (Names{"Dino", "The Mask"}));
  EXPECT_EQ(screen.column(TradeFed::Ecw).nameToUse, "Dino");
  // The file changed behind the screen: an empty box, and no failure.
  game.writeBackground("ecw.pw1", {BackgroundHeader()});
  // The names are still those of the load, so Ace can be selected, but his record is looked up in
  // the file at that moment and is gone.
  select(screen, TradeFed::Ecw, "Ace");
  EXPECT_EQ(screen.column(TradeFed::Ecw).nameChoices, Names{});
  EXPECT_EQ(screen.column(TradeFed::Ecw).nameToUse, "");
  // Column 2 reads the key afresh: a slot now run as WCW finds Cy nowhere.
  select(screen, TradeFed::OtherBig, "Cy");
  EXPECT_EQ(screen.column(TradeFed::OtherBig).nameToUse, "Cy");
  // With the key now WCW the second column stands for WWF, whose file holds Wes. Cy is still
  // listed from the load, but selecting him finds no record.
  Lines saved = SavedGameLines("WCW");
  game.writeSavedGame(saved);
  select(screen, TradeFed::OtherBig, "Cy");
  EXPECT_EQ(screen.column(TradeFed::OtherBig).nameToUse, "");
}

TEST_F(TradingScreenTest, AnAlterEgoArrivesForTheYearsTypedAndTheListsAreReadAgain) {
  writeSlot("WWF");
  TradingScreen screen = open();
  ASSERT_TRUE(screen.LoadTradingScreen());
  select(screen, TradeFed::Ecw, "Dino");
  // Typed after the selection, because selecting a wrestler fills this box with his own name.
  screen.TypeName(TradeFed::Ecw, "The Mask");
  screen.TypeYears(TradeFed::Ecw, "3");
  const Outcome moved = screen.Transfer(*ButtonFor(TradeFed::Ecw, TradeFed::YourFed));
  ASSERT_TRUE(moved) << moved.message();
  EXPECT_EQ(screen.column(TradeFed::YourFed).names, (Names{"Abe", "The Mask", "Zed"}));
  EXPECT_EQ(screen.column(TradeFed::Ecw).names, (Names{"Ace", "Sabu Jr"}));
  // After a move the source column loses its selection and its name, but the years typed stay for
  // the next move.
  EXPECT_EQ(screen.column(TradeFed::Ecw).nameToUse, "");
  EXPECT_FALSE(screen.column(TradeFed::Ecw).selected);
  EXPECT_EQ(screen.column(TradeFed::Ecw).years, "3");
  const auto arrived = FindRosterRecord(game.workspace(), kFirstSlot, "The Mask");
  // Two checks: the outer value says the roster could be read, the inner one that the record was
  // found. Hence the double dereference below.
  ASSERT_TRUE(arrived && *arrived);
  EXPECT_EQ((**arrived)[RosterField::contract], "March 2004");
  // The file keeps its header and its own order, Sabu Jr before Ace, although the column lists
  // them sorted.
  EXPECT_EQ(
      JoinRecords({BackgroundHeader(), BackgroundWrestler("Sabu Jr"), BackgroundWrestler("Ace")}),
      pwtest::ReadBytes(game.slotFile(1, "Background/ecw.pw1")));
}

TEST_F(TradingScreenTest, WhatCannotBeMovedIsSaidAndTheScreenStaysAsItWas) {
  writeSlot("WWF");
  TradingScreen screen = open();
  ASSERT_TRUE(screen.LoadTradingScreen());
  const std::string roster = game.rosterBytes();
  const TransferButton toYours = *ButtonFor(TradeFed::Ecw, TradeFed::YourFed);
  const Outcome unselected = screen.Transfer(toYours);
  EXPECT_FALSE(unselected);
  EXPECT_NE(unselected.message().find("no wrestler of ECW is selected"), std::string::npos);
  select(screen, TradeFed::Ecw, "Ace");
  // "name" is refused because a record of that name would be taken for a header.
  const struct {
    const char* name;
    const char* years;
    const char* said;
  } refused[] = {{"Ace", "three", "\"three\" is not a number of years"},
                 {"Ace", "", "\"\" is not a number of years"},
                 {"", "5", "the name to use is empty"},
                 {"name", "5", "header record"}};
  for (const auto& r : refused) {
    screen.TypeName(TradeFed::Ecw, r.name);
    screen.TypeYears(TradeFed::Ecw, r.years);
    const Outcome outcome = screen.Transfer(toYours);
    EXPECT_FALSE(outcome);
    EXPECT_NE(outcome.message().find(r.said), std::string::npos) << outcome.message();
    // A refused move leaves the boxes and the selection alone, so the text can be corrected and
    // the move tried again.
    EXPECT_EQ(screen.column(TradeFed::Ecw).nameToUse, r.name);
    EXPECT_TRUE(screen.column(TradeFed::Ecw).selected);
  }
  // Text the files cannot hold stops a move into the roster until typed again.
  screen.TypeName(TradeFed::Ecw, "Ace");
  screen.TypeYears(TradeFed::Ecw, "5");
  // Has to follow TypeYears, since typing into a box lifts its mark. The years "5" would otherwise
  // be accepted.
  screen.TypeUnwritable(TradeFed::Ecw, TradingScreen::Box::Years, "How many years, ECW: no byte");
  const Outcome unwritable = screen.Transfer(toYours);
  EXPECT_FALSE(unwritable);
  EXPECT_NE(unwritable.message().find("How many years, ECW: no byte"), std::string::npos);
  EXPECT_EQ(game.rosterBytes(), roster);
  // The wrestler left the file behind the screen: the screen is not refreshed.
  game.writeBackground("ecw.pw1", {BackgroundHeader()});
  // Typing again lifts the mark on the years box, so the refusal below comes from the missing
  // wrestler and not from the text.
  screen.TypeName(TradeFed::Ecw, "Ace");
  screen.TypeYears(TradeFed::Ecw, "5");
  EXPECT_FALSE(screen.Transfer(toYours));
  // The three names are those of the load: a failed move does not read the lists again, even
  // though the file now holds just a header.
  EXPECT_EQ(screen.column(TradeFed::Ecw).names, (Names{"Ace", "Dino", "Sabu Jr"}));
  EXPECT_EQ(game.rosterBytes(), roster);
}

// A change elsewhere reaches the open screen: each column keeps the
// wrestler it had selected, by name and, among several of one name, by
// count; a wrestler gone is no longer selected, so no move takes another
// in his place. The boxes a move takes stay as typed.
TEST_F(TradingScreenTest, FilesShownAfreshKeepEachSelectedWrestlerWhereHeIsStillThere) {
  writeSlot("WWF");
  game.writeBackground("otherbig.pw1", {BackgroundWrestler("Gus"), BackgroundWrestler("Ind"),
                                        TaggedWrestler("Gus", "b")});
  TradingScreen screen = open();
  ASSERT_TRUE(screen.LoadTradingScreen());
  select(screen, TradeFed::YourFed, "Zed");
  select(screen, TradeFed::Ecw, "Dino");
  screen.TypeName(TradeFed::Ecw, "Masked Man");
  screen.TypeYears(TradeFed::Ecw, "2");
  // Chosen by position, because select() would stop at the first Gus.
  ASSERT_TRUE(screen.SelectWrestler(TradeFed::OtherIndy, 1));  // the second "Gus"
  ASSERT_EQ(screen.column(TradeFed::OtherIndy).names, (Names{"Gus", "Gus", "Ind"}));

  // Elsewhere: a wrestler before Zed, Dino's alter ego changed, the first
  // Gus gone.
  game.writeRoster({Header(), Wrestler("Zed"), Wrestler("Abe"), Wrestler("Ace")});
  game.writeBackground(
      "ecw.pw1", {BackgroundHeader(), BackgroundWrestler("Ace"), WithAlterEgo("Dino", "The Hood")});
  game.writeBackground("otherbig.pw1", {BackgroundWrestler("Ind"), TaggedWrestler("Gus", "b")});
  ASSERT_TRUE(screen.ShowFilesAfresh());
  EXPECT_EQ(screen.column(TradeFed::YourFed).names, (Names{"Abe", "Ace", "Zed"}));
  EXPECT_EQ(screen.column(TradeFed::YourFed).selected, std::optional<std::size_t>(2));
  EXPECT_EQ(screen.column(TradeFed::Ecw).selected, std::optional<std::size_t>(1));
  // The choices follow the file, while the typed "Masked Man" stays in the box although it is not
  // one of them.
  EXPECT_EQ(screen.column(TradeFed::Ecw).nameChoices, (Names{"Dino", "The Hood"}));
  EXPECT_EQ(screen.column(TradeFed::Ecw).nameToUse, "Masked Man");
  EXPECT_EQ(screen.column(TradeFed::Ecw).years, "2");
  // One Gus is left, and which of the two went cannot be told: none is
  // selected.
  EXPECT_EQ(screen.column(TradeFed::OtherIndy).names, (Names{"Gus", "Ind"}));
  EXPECT_FALSE(screen.column(TradeFed::OtherIndy).selected);
  // A move right after the refresh shows that the selection is really gone: the Gus who is left is
  // not taken in place of the selected one.
  const Outcome refused = screen.Transfer(*ButtonFor(TradeFed::OtherIndy, TradeFed::Ecw));
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.message().find("no wrestler of Other/Indy is selected"), std::string::npos);

  // Zed gone as well: nothing selected in his column; Dino moves as typed.
  game.writeRoster({Header(), Wrestler("Abe")});
  ASSERT_TRUE(screen.ShowFilesAfresh());
  EXPECT_FALSE(screen.column(TradeFed::YourFed).selected);
  ASSERT_TRUE(screen.Transfer(*ButtonFor(TradeFed::Ecw, TradeFed::YourFed)));
  EXPECT_EQ(screen.column(TradeFed::YourFed).names, (Names{"Abe", "Masked Man"}));
}

// The screen did not see the change: the move is refused by name, and
// nothing is written.
TEST_F(TradingScreenTest, AMoveOfAWrestlerGoneSinceShownIsRefused) {
  writeSlot("WWF");
  TradingScreen screen = open();
  ASSERT_TRUE(screen.LoadTradingScreen());
  select(screen, TradeFed::YourFed, "Zed");
  game.writeRoster({Header(), Wrestler("Abe")});
  // The destination is kept for comparison too: a move that wrote there before it missed Zed at
  // the source would leave him in both federations.
  const std::string ecw = pwtest::ReadBytes(game.slotFile(1, "Background/ecw.pw1"));
  const Outcome refused = screen.Transfer(*ButtonFor(TradeFed::YourFed, TradeFed::Ecw));
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.message().find("no wrestler named \"Zed\""), std::string::npos)
      << refused.message();
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("Abe")}));
  EXPECT_EQ(pwtest::ReadBytes(game.slotFile(1, "Background/ecw.pw1")), ecw);
}

TEST_F(TradingScreenTest, TheScreenKeepsTheSlotItWasOpenedWith) {
  writeSlot("WWF", 1);
  writeSlot("WCW", 2);
  TradingScreen screen = open();
  ASSERT_TRUE(screen.LoadTradingScreen());
  // Switches the current slot after the load. Slot 2 is run as WCW, so a screen that followed it
  // would head its second column "WWF" and take Abe from the other roster.
  main.set(*SlotId::FromNumber(2));
  select(screen, TradeFed::YourFed, "Abe");
  ASSERT_TRUE(screen.Transfer(*ButtonFor(TradeFed::YourFed, TradeFed::OtherBig)));
  EXPECT_EQ(screen.slot().number(), 1);
  EXPECT_EQ(screen.heading(TradeFed::OtherBig), "WCW");
  EXPECT_EQ(screen.column(TradeFed::OtherBig).names, (Names{"Abe", "Cy"}));
  EXPECT_EQ(game.rosterBytes(2), JoinRecords({Header(), Wrestler("Zed"), Wrestler("Abe")}));
  EXPECT_EQ(game.rosterBytes(1), JoinRecords({Header(), Wrestler("Zed")}));
}

TEST_F(TradingScreenTest, AFileThatCannotBeReadIsSaidAndTheOtherColumnsStillList) {
  writeSlot("WWF");
  // Without the saved game there is no key: the first heading keeps its opening text and the
  // second column has no file to read. The roster does not need the key, so it is listed as usual.
  fs::remove(game.slotFile(1, "Saved Game/save1.pw1"));
  fs::remove(game.slotFile(1, "Background/otherbig.pw1"));
  // A whole record followed by one cut short. The load reports the file, yet Ace, read before the
  // break, is still listed.
  pwtest::WriteBytes(
      game.slotFile(1, "Background/ecw.pw1"),
      JoinRecords({BackgroundWrestler("Ace"), pwtest::Cut(BackgroundWrestler("Cut"), 4)}));
  TradingScreen screen = open();
  const Outcome loaded = screen.LoadTradingScreen();
  EXPECT_FALSE(loaded);
  EXPECT_NE(loaded.message().find("save1.pw1"), std::string::npos) << loaded.message();
  EXPECT_NE(loaded.message().find("ecw.pw1"), std::string::npos) << loaded.message();
  EXPECT_EQ(screen.heading(TradeFed::YourFed), "Your Fed");
  EXPECT_EQ(screen.column(TradeFed::YourFed).names, (Names{"Abe", "Zed"}));
  EXPECT_EQ(screen.column(TradeFed::OtherBig).names, Names{});
  EXPECT_EQ(screen.column(TradeFed::Ecw).names, (Names{"Ace"}));
  // A missing background file lists as empty and is no failure.
  EXPECT_EQ(screen.column(TradeFed::OtherIndy).names, Names{});
  EXPECT_EQ(loaded.message().find("otherbig.pw1"), std::string::npos) << loaded.message();
}

TEST_F(TradingScreenTest, AlterEgoEditorOpensBesideTheScreen) {
  writeSlot("WWF");
  TradingScreen screen = open();
  // Called without loading the screen first, so opening the editor does not depend on the slot's
  // files having been read. The outcome carries a request naming the window's kind.
  const Outcome opened = screen.OpenAlterEgoEditor();
  const auto* open = opened.find<OpenWindow>();
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->kind, KindOf<AlterEgoEditor>());
}

TEST(NameOrder, CaseAndAccentsDoNotSetNamesApartAndBytesBreakTies) {
  // The literal is split because a hex escape takes in all the hex digits that follow: written in
  // one piece, "b" and "e" would become part of the escape.
  const std::string aUmlaut =
      "\xC4"
      "be";  // Äbe
  const std::string aAcute =
      "\xE1"
      "be";  // ábe
  const std::string ligature =
      "\xC6"
      "on";  // Æon
  const std::string caron =
      "\x8A"
      "am";  // Šam
  // The five spellings of "abe" compare equal once case and accents are set aside, so their first
  // bytes decide: 41, 61, 61, C4, E1 in hex. The ligature counts as "ae", which puts it after
  // "Adam" and before "Al".
  const Names sorted = SortedNames(
      {"zed", aAcute, "Al", "abe", aUmlaut, "Abe", "Zed", ligature, "Adam", "abe", caron, "Sam"});
  EXPECT_EQ(sorted, (Names{"Abe", "abe", "abe", aUmlaut, aAcute, "Adam", ligature, "Al", "Sam",
                           caron, "Zed", "zed"}));
  EXPECT_TRUE(NameBefore("Abe", "abe"));
  EXPECT_FALSE(NameBefore("abe", "Abe"));
  // A name does not come before itself. Standard sorting needs this of a comparison, and the two
  // equal "abe" entries above rely on it.
  EXPECT_FALSE(NameBefore("abe", "abe"));
}

}  // namespace
}  // namespace pwedit
