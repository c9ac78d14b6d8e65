/*
 * Runs the clinic against real roster files and compares its list, label and outcome messages, and
 * the bytes left on disk. The fixture's open writes the given records and hands back a clinic
 * whose list is already filled. Tests that need other bytes, another file system or several slots
 * build the clinic with ContextFor and call ListInjured themselves. Listing comes first because it
 * copies the slot from main, and showing, healing and refreshing then work on that copy. Byte
 * comparisons matter as much as the list, since healing may change nothing but the injury line of
 * an injured wrestler.
 */
#include "roster/injury_clinic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "logic/game_fixture.h"
#include "support/failing_file_system.h"
#include "support/mentions.h"

namespace pwedit {
namespace {

using pwtest::Cut;
using pwtest::Header;
using pwtest::Hurt;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::ToRosterRecord;
using pwtest::With;
using pwtest::Wrestler;
using pwtest::WriteBytes;

using Names = std::vector<std::string>;

TEST(IsInjured, ANumberOfAtLeastOneOnANamedRecord) {
  // The whole text has to be a number once the spaces around it are dropped: " 12 " counts as 12,
  // while "2 weeks" is no number at all and so no injury. Empty text, zero and negative values are
  // not injuries either.
  const struct {
    const char* injury;
    bool injured;
  } cases[] = {{"0", false},       {" 0 ", false}, {"-3", false}, {"", false},    {"abc", false},
               {"2 weeks", false}, {"1", true},    {"2", true},   {" 12 ", true}, {"3 ", true}};
  for (const auto& c : cases)
    EXPECT_EQ(IsInjured(ToRosterRecord(Hurt("A", c.injury))), c.injured) << c.injury;
  // A record named exactly "name" is never injured, whatever its injury line holds. The comparison
  // respects case, so "Name" is an ordinary wrestler.
  EXPECT_FALSE(IsInjured(ToRosterRecord(Hurt("name", "5"))));
  EXPECT_TRUE(IsInjured(ToRosterRecord(Hurt("Name", "5"))));
}

// A clinic on slot 1 of a game whose roster a test writes.
using InjuryClinicTest = pwtest::WindowTest<InjuryClinic, &InjuryClinic::ListInjured>;

TEST_F(InjuryClinicTest, ListsTheInjuredInFileOrder) {
  // The two Knee records are separate wrestlers, so both stay in the list, and neither is sorted
  // or merged. The last record has a valid injury of 4 but is left out because of its name.
  InjuryClinic clinic =
      open({Header(), Hurt("Fit", "0"), Hurt("Knee", "2"), Hurt("Also fit", " 0 "),
            Hurt("Back", " 12 "), Hurt("Odd", "x"), Hurt("Knee", "1"), Hurt("name", "4")});
  EXPECT_EQ(clinic.names(), (Names{"Knee", "Back", "Knee"}));
  // Until an injury is shown the label holds question marks instead of a number of weeks.
  EXPECT_EQ(clinic.label(), "Out for ???");
  EXPECT_EQ(clinic.ListInjured().message(), "");
}

TEST_F(InjuryClinicTest, ADamagedRosterIsSaidOnLoadAndTheFileIsLeftAsItWas) {
  // Two kinds of damage at once: the header is missing, and the last record has lost part of its
  // lines. Each must get its own words in the message, checked below.
  const std::string bytes = JoinRecords({Hurt("Knee", "2"), Cut(Hurt("Cut", "5"), 12)});
  WriteBytes(game.roster(), bytes);
  InjuryClinic clinic(ContextFor(KindOf<InjuryClinic>(), game.workspace(), main, random));
  const Outcome listed = clinic.ListInjured();
  // Damage does not make the listing fail. The outcome is a success that carries a message, and
  // the intact records are still listed.
  EXPECT_TRUE(listed);
  EXPECT_TRUE(pwtest::Mentions(listed.message(), "yourfed.pw1"));
  EXPECT_TRUE(pwtest::Mentions(listed.message(), "does not begin"));
  EXPECT_TRUE(pwtest::Mentions(listed.message(), "cut short"));
  EXPECT_EQ(clinic.names(), Names{"Knee"});
  EXPECT_EQ(game.rosterBytes(), bytes);
}

TEST_F(InjuryClinicTest, DecimalAndOverlongInjuriesAreInjuriesAndAreHealed) {
  // The threshold is 1, so 2.5 is in and 0.5 is out. The twenty nines exceed the largest unsigned
  // 64-bit integer (about 1.8 followed by 19 digits), so a reading that rejects or wraps on
  // integer overflow would lose this wrestler.
  InjuryClinic clinic = open({Header(), Hurt("Half", "2.5"), Hurt("Long", "99999999999999999999"),
                              Hurt("Under", "0.5"), Hurt("Word", "two")});
  EXPECT_EQ(clinic.names(), (Names{"Half", "Long"}));
  ASSERT_TRUE(clinic.HealAll());
  // Healing picks the same records as the list does: the two listed get " 0 ", and the other two
  // keep their text exactly.
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Hurt("Half", " 0 "), Hurt("Long", " 0 "),
                                             Hurt("Under", "0.5"), Hurt("Word", "two")}));
}

TEST_F(InjuryClinicTest, NobodyInjuredGivesAnEmptyList) {
  EXPECT_TRUE(open({Header(), Wrestler("A"), Wrestler("B")}).names().empty());
}

TEST_F(InjuryClinicTest, LabelCarriesTheInjuryLineAsRead) {
  InjuryClinic clinic =
      open({Header(), Hurt("Four", "4"), Hurt("Three", " 3 "), Hurt("Three", "9")});
  ASSERT_TRUE(clinic.ShowInjury("Four"));
  EXPECT_EQ(clinic.label(), "Out for 4 week(s)");
  // Two records share this name and the first one supplies the label. Its text " 3 " goes in
  // untrimmed, which gives the doubled spaces expected below.
  ASSERT_TRUE(clinic.ShowInjury("Three"));
  EXPECT_EQ(clinic.label(), "Out for  3  week(s)");
  // The file changed since the list was filled: the label stays.
  game.writeRoster({Header(), Hurt("Four", "4")});
  // The name is gone from the file by now, which is not an error: no message, and the previous
  // label remains.
  EXPECT_EQ(clinic.ShowInjury("Three").message(), "");
  EXPECT_EQ(clinic.label(), "Out for  3  week(s)");
}

// Listing and showing in one pass gives what listing, then showing the
// name when it is listed, gives: the label of the first record of the name,
// injured or not, and none for a name not listed.
TEST_F(InjuryClinicTest, ShowingAListedInjuryInOnePassIsListingThenShowing) {
  // "Fit then hurt" is listed because of its second record, the 7, yet its label comes from the
  // first and reads 0 weeks. The other names cover a padded number, a healthy wrestler, the
  // excluded name, a shortened record and a name absent from the roster.
  const std::vector<Lines> roster = {
      Header(),         Hurt("Fit then hurt", "0"), Hurt("Knee", " 2 "), Hurt("Fit then hurt", "7"),
      Hurt("Fit", "0"), Hurt("name", "4"),          Hurt("Knee", "5"),   Cut(Hurt("Cut", "3"), 12)};
  for (const char* name : {"Knee", "Fit then hurt", "Fit", "name", "Cut", "Nobody"}) {
    SCOPED_TRACE(name);
    InjuryClinic twoPasses = open(roster);
    const auto& listed = twoPasses.names();
    // The expectation is taken from the two-pass clinic itself, so this test compares the two
    // routes and does not fix which names are listed.
    const bool expected = std::find(listed.begin(), listed.end(), name) != listed.end();
    if (expected) {
      ASSERT_TRUE(twoPasses.ShowInjury(name));
    }
    InjuryClinic onePass(ContextFor(KindOf<InjuryClinic>(), game.workspace(), main, random));
    // Starts as true so that a call which forgets to write it fails for the names that are not
    // listed.
    bool found = true;
    const Outcome shown = onePass.ShowListedInjury(name, found);
    ASSERT_TRUE(shown);
    EXPECT_EQ(found, expected);
    // For a name not listed, twoPasses never showed anything, so onePass must still have the label
    // it had on load.
    EXPECT_EQ(onePass.label(), twoPasses.label());
    EXPECT_EQ(shown.message(), twoPasses.ListInjured().message());
  }
}

TEST_F(InjuryClinicTest, HealAllSetsEveryInjuryToZeroInTheNumberForm) {
  // A three-line remnant at the end of the roster. Healing has to write it back as it is, not drop
  // it or pad it to a full record.
  const Lines tail = {"Cut off", "1", "2"};
  InjuryClinic clinic = open({Header(), Hurt("A", "3"), Hurt("B", "0"), Hurt("C", " 12 "),
                              Hurt("D", "x"), Hurt("E", ""), Hurt("name", "6"), tail});
  const Outcome healed = clinic.HealAll();
  ASSERT_TRUE(healed);
  // Only A and C change. B keeps "0" without spaces, because a record that is not injured is not
  // rewritten into the " 0 " form.
  EXPECT_EQ(game.rosterBytes(),
            JoinRecords({Header(), Hurt("A", " 0 "), Hurt("B", "0"), Hurt("C", " 0 "),
                         Hurt("D", "x"), Hurt("E", ""), Hurt("name", "6"), tail}));
  EXPECT_EQ(healed.message(), "");
  // Healing closes the clinic, and changed no name.
  EXPECT_TRUE(healed.has<CloseThisWindow>());
  EXPECT_TRUE(healed.namesKept());

  // A new clinic reads the roster from disk again, so the empty list shows what the file holds and
  // not what the first clinic remembers.
  InjuryClinic again(ContextFor(KindOf<InjuryClinic>(), game.workspace(), main, random));
  ASSERT_TRUE(again.ListInjured());
  EXPECT_TRUE(again.names().empty());
}

TEST_F(InjuryClinicTest, HealAllWithNobodyInjuredKeepsTheBytes) {
  // Both spellings of zero are used, so that any normalising of healthy records would show up in
  // the bytes.
  const std::vector<Lines> records = {Header(), Hurt("A", "0"), Hurt("B", " 0 ")};
  InjuryClinic clinic = open(records);
  ASSERT_TRUE(clinic.HealAll());
  EXPECT_EQ(game.rosterBytes(), JoinRecords(records));
}

TEST_F(InjuryClinicTest, FailuresLeaveTheFileAndTheClinicAsTheyWere) {
  const std::vector<Lines> records = {Header(), Hurt("A", "3")};
  game.writeRoster(records);
  // Only writing fails, so listing and showing still work and the failure falls on HealAll. The
  // workspace holds a pointer to this object, which is why it is declared before the clinic and
  // outlives it.
  pwtest::FailingFileSystem failing(pwtest::FailAt::Write);
  Workspace ws = game.workspace();
  ws.files = &failing;
  InjuryClinic clinic(ContextFor(KindOf<InjuryClinic>(), ws, main, random));
  ASSERT_TRUE(clinic.ListInjured());
  ASSERT_TRUE(clinic.ShowInjury("A"));
  const Outcome healed = clinic.HealAll();
  ASSERT_FALSE(healed);
  EXPECT_EQ(healed.message(), healed.status().error());
  // A clinic that could not heal stays open.
  EXPECT_TRUE(healed.steps().empty());
  EXPECT_EQ(game.rosterBytes(), JoinRecords(records));
  EXPECT_EQ(clinic.names(), Names{"A"});

  // With the roster gone, showing and listing both report the file by name, and both leave the
  // label and the list from the earlier reads in place.
  fs::remove(game.roster());
  EXPECT_NE(clinic.ShowInjury("A").message().find("yourfed.pw1"), std::string::npos);
  EXPECT_EQ(clinic.label(), "Out for 3 week(s)");
  const Outcome listed = clinic.ListInjured();
  EXPECT_FALSE(listed);
  EXPECT_NE(listed.message().find("yourfed.pw1"), std::string::npos);
  EXPECT_EQ(clinic.names(), Names{"A"});
}

TEST_F(InjuryClinicTest, WorksOnTheSlotItCopiedWhenItLoaded) {
  game.writeRoster({Header(), Hurt("One", "1")}, 1);
  game.writeRoster({Header(), Hurt("Two", "2")}, 2);
  InjuryClinic clinic(ContextFor(KindOf<InjuryClinic>(), game.workspace(), main, random));
  ASSERT_TRUE(clinic.ListInjured());
  // The main window moves to slot 2 after the clinic has loaded. Healing must still write to slot
  // 1; following main here would change the wrong save.
  main.set(*SlotId::FromNumber(2));
  EXPECT_EQ(clinic.slot().name(), "save1");
  ASSERT_TRUE(clinic.HealAll());
  EXPECT_EQ(game.rosterBytes(1), JoinRecords({Header(), Hurt("One", " 0 ")}));
  EXPECT_EQ(game.rosterBytes(2), JoinRecords({Header(), Hurt("Two", "2")}));
  // Listing again copies the slot afresh, so the clinic now moves to slot 2.
  ASSERT_TRUE(clinic.ListInjured());
  EXPECT_EQ(clinic.names(), Names{"Two"});
}

// A change made elsewhere: the list afresh, the selection on the same
// wrestler (the second "Knee" stays the second), his weeks as they are now.
TEST_F(InjuryClinicTest, RefreshKeepsTheSelectedWrestlerAndShowsHisWeeksNow) {
  InjuryClinic clinic = open({Header(), Hurt("Knee", "2"), Hurt("Back", "5"), Hurt("Knee", "1")});
  // Places count from 0, so this is Back. In the new list Back comes third, after New and Knee,
  // and the selection has to become 2.
  clinic.Select(1);
  ASSERT_TRUE(clinic.ShowInjury("Back"));
  game.writeRoster({Header(), Hurt("New", "3"), Hurt("Knee", "2"), Hurt("Back", " 7 ")});
  const Outcome refreshed = clinic.RefreshInjured();
  ASSERT_TRUE(refreshed);
  EXPECT_EQ(refreshed.message(), "");
  EXPECT_EQ(clinic.names(), (Names{"New", "Knee", "Back"}));
  EXPECT_EQ(clinic.selected(), std::optional<std::size_t>(2));
  EXPECT_EQ(clinic.label(), "Out for  7  week(s)");

  // Healed elsewhere: no longer listed, nothing selected, the label as on load.
  game.writeRoster({Header(), Hurt("New", "3"), Hurt("Knee", "2"), Hurt("Back", "0")});
  // Back is still in the roster but no longer injured, and it is the list of injured that the
  // selection is matched against.
  ASSERT_TRUE(clinic.RefreshInjured());
  EXPECT_EQ(clinic.names(), (Names{"New", "Knee"}));
  EXPECT_EQ(clinic.selected(), std::nullopt);
  EXPECT_EQ(clinic.label(), "Out for ???");
}

// A refresh reads the slot copied on load, not the main window's now; a
// roster it cannot read leaves the list as it was and says why.
TEST_F(InjuryClinicTest, RefreshStaysOnItsSlotAndKeepsTheListWhenTheRosterIsGone) {
  InjuryClinic clinic = open({Header(), Hurt("One", "1")});
  game.writeRoster({Header(), Hurt("Two", "2")}, 2);
  main.set(*SlotId::FromNumber(2));
  clinic.Select(0);
  // Unlike ListInjured, a refresh does not copy the slot again, so it lists One from slot 1
  // although main is on slot 2. It also fills the label for the selected wrestler, with no call to
  // ShowInjury.
  ASSERT_TRUE(clinic.RefreshInjured());
  EXPECT_EQ(clinic.names(), Names{"One"});
  EXPECT_EQ(clinic.label(), "Out for 1 week(s)");
  fs::remove(game.roster());
  const Outcome refreshed = clinic.RefreshInjured();
  EXPECT_FALSE(refreshed);
  EXPECT_TRUE(pwtest::Mentions(refreshed.message(), "yourfed.pw1"));
  EXPECT_EQ(clinic.names(), Names{"One"});
  EXPECT_EQ(clinic.selected(), std::optional<std::size_t>(0));
}

}  // namespace
}  // namespace pwedit
