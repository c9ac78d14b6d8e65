/*
 * Drives the titles editor against a game folder on disk: a test writes a saved game and often a
 * roster, loads the editor, types into its boxes, applies, and compares the saved game byte for
 * byte. Boxes 0 to 4 stand for positions 7 to 11 of the list SavedGameLines returns, so an
 * expected file is that list with single entries replaced. The roster supplies just the choices,
 * while the saved game supplies holders, federation key and captions. An apply therefore depends
 * on the holders having been read, not on the roster.
 */
#include "federation/titles_editor.h"

#include <gtest/gtest.h>

#include "logic/game_fixture.h"
#include "support/failed_steps.h"
#include "support/mentions.h"

namespace pwedit {
namespace {

using pwtest::Header;
using pwtest::JoinLines;
using pwtest::Lines;
using pwtest::ReadBytes;
using pwtest::SavedGameLines;
using pwtest::Wrestler;
using pwtest::WriteBytes;

using Names = std::vector<std::string>;
using Holders = std::array<std::string, kTitleCount>;

// The editors a test opens share this folder, current slot and random source, so a test can change
// the slot or the files behind an open editor. The test framework builds a new fixture for each
// test, so nothing carries over.
class TitlesEditorTest : public ::testing::Test {
 protected:
  fs::path savedGame(int slot = 1) const { return game.slotFile(slot, "Saved Game/save1.pw1"); }
  // Does not load, so each test makes its own load call and can check the outcome, or change the
  // files first.
  TitlesEditor open() {
    TitlesEditor editor(ContextFor(KindOf<TitlesEditor>(), game.workspace(), main, random));
    return editor;
  }

  pwtest::GameFolder game;
  CurrentSlot main;
  RandomSource random;
};

TEST_F(TitlesEditorTest, ListsVacantThenEveryRosterNameAndShowsTheStoredHolders) {
  // Two wrestlers share the name Ann. The choices below keep both, in file order, and leave out
  // the header.
  game.writeRoster({Header(), Wrestler("Ann"), Wrestler("Bo"), Wrestler("Ann", "70")});
  Lines lines = SavedGameLines();
  lines[8] = "Gone Guy";  // title 2's holder left the roster
  game.writeSavedGame(lines);
  TitlesEditor editor = open();
  const Outcome loaded = editor.LoadTitles();
  EXPECT_TRUE(loaded);
  EXPECT_EQ(loaded.message(), "");
  EXPECT_EQ(editor.choices(), (Names{"Vacant", "Ann", "Bo", "Ann"}));
  // A stored holder is shown even when he is not among the choices: "Gone Guy" fills box 1 from
  // position 8.
  EXPECT_EQ(editor.holders(),
            (Holders{"Holder One", "Gone Guy", "Holder Three", "Holder Four", "Holder Five"}));
  EXPECT_EQ(editor.captions()[0], "WWF World Champion");
  EXPECT_EQ(editor.captions()[1], "Interconental Champion");

  // Unchanged, the holder who left is written back as he stands.
  const std::string before = ReadBytes(savedGame());
  // The second apply works on the file the first one wrote, so a change that creeps in with each
  // write would show in the comparison.
  ASSERT_TRUE(editor.ApplyTitles());
  ASSERT_TRUE(editor.ApplyTitles());
  EXPECT_EQ(ReadBytes(savedGame()), before);
}

// The command line's load: the holders and captions the window's load
// shows, the roster not read (its choices "Vacant" alone, a missing roster
// no failure), and an apply that writes what the window's would.
TEST_F(TitlesEditorTest, LoadingTheHoldersAloneShowsAndWritesWhatTheWindowDoes) {
  // Without a roster first: the game folder begins with none.
  for (const bool roster : {false, true}) {
    SCOPED_TRACE(roster ? "with a roster" : "without a roster");
    if (roster) game.writeRoster({Header(), Wrestler("Ann")});
    game.writeSavedGame(SavedGameLines());
    // This load's outcome is dropped because the first pass has no roster, which makes LoadTitles
    // report failure although the holders are read.
    TitlesEditor window = open();
    (void)window.LoadTitles();
    TitlesEditor holders = open();
    const Outcome loaded = holders.LoadHolders();
    EXPECT_TRUE(loaded) << loaded.message();
    EXPECT_EQ(holders.choices(), Names{"Vacant"});
    EXPECT_EQ(holders.holders(), window.holders());
    EXPECT_EQ(holders.captions(), window.captions());

    window.TypeHolder(2, "Ann");
    ASSERT_TRUE(window.ApplyTitles());
    const std::string written = ReadBytes(savedGame());
    // The starting file is put back before the second editor applies. Otherwise it would already
    // hold the window's result, and the last comparison would pass even if this apply changed
    // nothing.
    game.writeSavedGame(SavedGameLines());
    ASSERT_TRUE(holders.LoadHolders());
    holders.TypeHolder(2, "Ann");
    ASSERT_TRUE(holders.ApplyTitles());
    EXPECT_EQ(ReadBytes(savedGame()), written);
  }
}

TEST_F(TitlesEditorTest, CaptionsFollowTheFederation) {
  game.writeRoster({Header()});
  const struct {
    const char* fedKey;
    std::array<std::string_view, kTitleCount> captions;
  } cases[] = {
      {"WWF",
       {"WWF World Champion", "Interconental Champion", "European Champion", "Lightweight Champion",
        "Hardcore Champion"}},
      {"WCW",
       {"WCW World Champion", "U.S. Heavyweight Champion", "Television Champion",
        "Cruiserweight Champion", "Hardcore Champion"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fedKey);
    game.writeFedKey(c.fedKey);
    TitlesEditor editor = open();
    ASSERT_TRUE(editor.LoadTitles());
    EXPECT_EQ(editor.captions(), c.captions);
    EXPECT_EQ(editor.choices(), Names{"Vacant"});
  }
}

TEST_F(TitlesEditorTest, AnotherFederationHasNoCaptionsIsSaidAndStaysUsable) {
  game.writeRoster({Header(), Wrestler("Ann")});
  // The key is compared with case: "wwf" does not count as "WWF". The load still succeeds and
  // carries its remark as a message, so the outcome is true and the text is not empty.
  game.writeFedKey("wwf");
  TitlesEditor editor = open();
  const Outcome loaded = editor.LoadTitles();
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(pwtest::Mentions(loaded.message(), "save1.pw1"));
  EXPECT_TRUE(pwtest::Mentions(loaded.message(), "\"wwf\" is neither WWF nor WCW"));
  for (std::string_view caption : editor.captions()) EXPECT_EQ(caption, "");
  editor.TypeHolder(0, "Ann");
  ASSERT_TRUE(editor.ApplyTitles());
  Lines expected = SavedGameLines("wwf");
  // Box 0 goes to position 7 even though it has no caption.
  expected[7] = "Ann";
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
}

// Only lines 8 to 12 change; CR-only ends, a last line without an end and
// bytes above 127 elsewhere stay as they were read, but for the line ends.
TEST_F(TitlesEditorTest, ApplyWritesTheFiveBoxesAsLinesEightToTwelveOnly) {
  game.writeRoster({Header(), Wrestler("Jos\xE9"), Wrestler("Bo")});
  Lines lines = SavedGameLines();
  lines[0] = "Cole, \"the voice\"";
  lines.back() = "\xFF\xE9 end";
  // Written with CR ends and no end after the last line, whereas the expected bytes below use
  // JoinLines' default ends. An apply thus rewrites the line ends of the whole file.
  WriteBytes(savedGame(), JoinLines(lines, "\r", false));
  TitlesEditor editor = open();
  ASSERT_TRUE(editor.LoadTitles());
  editor.TypeHolder(0, "Jos\xE9");
  editor.TypeHolder(2, "Vacant");
  // Commas and quotes go into the line as typed, with no quoting or escaping added.
  editor.TypeHolder(4, "Typed, \"free\" text");
  // The boxes run from 0 to 4, so index 5 is out of range. It must neither fail nor reach position
  // 12, the line after the last title.
  editor.TypeHolder(5, "ignored");
  ASSERT_TRUE(editor.ApplyTitles());
  Lines expected = lines;
  expected[7] = "Jos\xE9";
  expected[9] = "Vacant";
  expected[11] = "Typed, \"free\" text";
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
  EXPECT_EQ(editor.holders()[0], "Jos\xE9");
}

TEST_F(TitlesEditorTest, KeepsTheSlotItCopiedOnLoad) {
  game.writeRoster({Header(), Wrestler("Three")}, 3);
  game.writeSavedGame(SavedGameLines("WCW"), 3);
  game.writeFedKey("WWF", 1);
  main.set(*SlotId::FromNumber(3));
  TitlesEditor editor = open();
  ASSERT_TRUE(editor.LoadTitles());
  // The current slot moves away after the load. The choices and the write must both stay with slot
  // 3, and the last check shows slot 1 untouched.
  main.set(kFirstSlot);
  EXPECT_EQ(editor.choices(), (Names{"Vacant", "Three"}));
  editor.TypeHolder(1, "Three");
  ASSERT_TRUE(editor.ApplyTitles());
  Lines expected = SavedGameLines("WCW");
  expected[8] = "Three";
  EXPECT_EQ(ReadBytes(savedGame(3)), JoinLines(expected));
  EXPECT_EQ(ReadBytes(savedGame(1)), JoinLines(SavedGameLines("WWF")));
}

TEST_F(TitlesEditorTest, AMissingRosterLeavesOnlyVacantAndTheTitlesStillApply) {
  game.writeFedKey("WWF");
  TitlesEditor editor = open();
  const Outcome loaded = editor.LoadTitles();
  // The load fails on the roster alone. The holders were read, so the apply below is still
  // allowed.
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(pwtest::Mentions(loaded.message(), "yourfed.pw1"));
  EXPECT_EQ(editor.choices(), Names{"Vacant"});
  EXPECT_EQ(editor.holders()[0], "Holder One");
  editor.TypeHolder(0, "Vacant");
  ASSERT_TRUE(editor.ApplyTitles());
  Lines expected = SavedGameLines();
  expected[7] = "Vacant";
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
}

// A saved game that cannot be read leaves the boxes empty, and they are
// never written over the holders.
TEST_F(TitlesEditorTest, AMissingOrShortSavedGameIsSaidAndNothingIsWritten) {
  game.writeRoster({Header(), Wrestler("Ann")});
  const struct {
    const char* label;
    std::optional<std::string> bytes;
    const char* said;
  } cases[] = {
      {"missing", std::nullopt, "save1.pw1"},
      {"short", JoinLines({"Cole", "WWF", "Monday", "12", "March", "1999", "1", "H1", "H2"}),
       "has 9 lines, needs at least 12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Removing a file that is not there is no error, so each pass starts without a saved game
    // whatever the pass before left.
    fs::remove(savedGame());
    if (c.bytes) WriteBytes(savedGame(), *c.bytes);
    TitlesEditor editor = open();
    const Outcome loaded = editor.LoadTitles();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(pwtest::Mentions(loaded.message(), c.said));
    EXPECT_EQ(editor.holders(), Holders{});
    // The file appears (or grows) before "Apply Changes".
    game.writeFedKey("WWF");
    // The file is whole by now, but the editor goes by its failed load. If it applied, "Ann" would
    // go into box 0 and the four boxes still empty would blank the other holders.
    editor.TypeHolder(0, "Ann");
    const Outcome applied = editor.ApplyTitles();
    EXPECT_FALSE(applied);
    EXPECT_TRUE(pwtest::Mentions(applied.message(), "Nothing was written"));
    EXPECT_EQ(ReadBytes(savedGame()), JoinLines(SavedGameLines()));
  }
}

TEST_F(TitlesEditorTest, TextTheFileCannotHoldIsRefusedUntilTheBoxIsTypedAgain) {
  game.writeRoster({Header(), Wrestler("Ann")});
  game.writeFedKey("WWF");
  TitlesEditor editor = open();
  ASSERT_TRUE(editor.LoadTitles());
  editor.TypeHolder(1, "Ann");
  // Marks box 1 as holding text with no bytes for it, overriding the "Ann" typed just before. One
  // marked box stops the whole apply, and typing into that box again lifts the mark.
  editor.TypeUnwritable(1, "Interconental Champion: no byte for \"\u2603\"");
  const Outcome refused = editor.ApplyTitles();
  EXPECT_FALSE(refused);
  EXPECT_TRUE(pwtest::Mentions(refused.message(), "Interconental Champion"));
  EXPECT_TRUE(pwtest::Mentions(refused.message(), "Nothing was written"));
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(SavedGameLines()));
  editor.TypeHolder(1, "Ann");
  ASSERT_TRUE(editor.ApplyTitles());
  Lines expected = SavedGameLines();
  expected[8] = "Ann";
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
}

TEST_F(TitlesEditorTest, AFailureAtAnyStepOfApplyLeavesTheSavedGame) {
  game.writeRoster({Header(), Wrestler("Ann")});
  game.writeFedKey("WWF");
  pwtest::ExpectFailedStepsLeaveFile(
      game.workspace(), savedGame(), JoinLines(SavedGameLines()),
      {"Apply Changes", [&](const Workspace& ws) {
         // Built on the workspace handed in, not with open(), which would use the game's own and
         // bypass the failing steps.
         TitlesEditor editor(ContextFor(KindOf<TitlesEditor>(), ws, main, random));
         // A read fault may fail the load already; "Apply Changes" then
         // refuses just the same.
         const Outcome loaded = editor.LoadTitles();
         // Asks whether the holders were read, not whether the load succeeded: a fault that hits
         // the roster alone goes on to the apply.
         if (!editor.holdersRead()) return loaded.status();
         editor.TypeHolder(0, "Ann");
         return editor.ApplyTitles().status();
       }});
}

}  // namespace
}  // namespace pwedit
