#include "federation/feud_editor.h"

#include <gtest/gtest.h>

#include "logic/game_fixture.h"
#include "support/failed_steps.h"
#include "support/mentions.h"

namespace pwedit {
namespace {

using pwtest::JoinLines;
using pwtest::Lines;
using pwtest::ReadBytes;
using pwtest::SavedGameLines;
using pwtest::WriteBytes;

// Line numbers of the saved game, counted from 1.
std::size_t NameLine(int row) { return 16 + static_cast<std::size_t>(row); }
std::size_t MarkLine(int row) { return 21 + 2 * static_cast<std::size_t>(row); }
std::size_t LevelLine(int row) { return MarkLine(row) + 1; }

// SavedGameLines with the five feuds given.
Lines WithFeuds(const std::array<std::pair<std::string, std::string>, 5>& feuds) {
  Lines lines = SavedGameLines();
  for (int row = 0; row < 5; ++row) {
    lines[NameLine(row) - 1] = feuds[static_cast<std::size_t>(row)].first;
    lines[LevelLine(row) - 1] = feuds[static_cast<std::size_t>(row)].second;
  }
  return lines;
}

class FeudEditorTest : public ::testing::Test {
 protected:
  fs::path savedGame(int slot = 1) const { return game.slotFile(slot, "Saved Game/save1.pw1"); }
  FeudEditor open() {
    return FeudEditor(ContextFor(KindOf<FeudEditor>(), game.workspace(), main, random));
  }
  // The answer the editor's question hands to its step.
  static Outcome Answer(const Outcome& asked, bool yes) {
    return asked.find<AskYesNo>()->answer(yes);
  }

  pwtest::GameFolder game;
  CurrentSlot main;
  RandomSource random;
};

TEST_F(FeudEditorTest, ShowsFiveNamesAndLevelsAndDisablesTheEmptyRows) {
  game.writeSavedGame(WithFeuds({{{"Ann vs Bo", " 15 "},
                                  {"", " 300 "},
                                  {"Cy, \"the kid\" vs Di", "10600"},
                                  {"", "  77"},
                                  {"Jos\xE9 vs Ed", " 5000 "}}}));
  FeudEditor editor = open();
  const Outcome loaded = editor.LoadFeuds();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded.message(), "");
  const struct {
    const char* name;
    long long level;
    bool enabled;
  } rows[] = {{"Ann vs Bo", 15, true},
              {"", 300, false},
              {"Cy, \"the kid\" vs Di", 10600, true},
              {"", 77, false},
              {"Jos\xE9 vs Ed", 5000, true}};
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    const auto& expected = rows[row];
    EXPECT_EQ(editor.name(row), expected.name);
    EXPECT_EQ(editor.level(row), expected.level);
    EXPECT_EQ(editor.bar(row), expected.level);
    EXPECT_EQ(editor.enabled(row), expected.enabled);
  }
}

// Five empty feuds write five empty names and the levels as read, each
// after the mark 33023, whatever mark the file held.
TEST_F(FeudEditorTest, ApplyWritesTheMarkBeforeEveryLevelAndKeepsTheRest) {
  Lines lines = WithFeuds({{{"", " 20 "}, {"", "30"}, {"", " 40"}, {"", "50 "}, {"", " 60 "}}});
  lines[MarkLine(0) - 1] = " 255 ";
  lines[MarkLine(3) - 1] = "junk";
  lines[0] = "Cole, \"the voice\"";
  lines.back() = "\xFF game, \"data\"";
  WriteBytes(savedGame(), JoinLines(lines, "\r", false));
  FeudEditor editor = open();
  ASSERT_TRUE(editor.LoadFeuds());
  for (int row = 0; row < 5; ++row) EXPECT_FALSE(editor.enabled(row));
  ASSERT_TRUE(editor.ApplyFeuds());
  Lines expected = lines;
  for (int row = 0; row < 5; ++row) {
    expected[MarkLine(row) - 1] = " 33023 ";
    expected[LevelLine(row) - 1] = " " + std::to_string(20 + 10 * row) + " ";
  }
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
  // Applying again changes nothing.
  ASSERT_TRUE(editor.ApplyFeuds());
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
}

// Feud 3 deleted: an empty line 18 and " 15 " on line 26; a moved bar
// writes its level; "No" leaves its row; the deleted row stays empty on the
// screen and when loaded again.
TEST_F(FeudEditorTest, DeletingAfterYesEmptiesTheRowAndApplyWritesIt) {
  game.writeSavedGame(SavedGameLines());
  FeudEditor editor = open();
  ASSERT_TRUE(editor.LoadFeuds());

  const Outcome asked = editor.ClickFeud(2);
  const AskYesNo* question = asked.find<AskYesNo>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->title, "Delete Fued?");
  EXPECT_EQ(question->question, "Do you want to delete Feud 3?");
  EXPECT_TRUE(Answer(asked, true));
  EXPECT_EQ(editor.name(2), "");
  EXPECT_EQ(editor.level(2), 15);
  EXPECT_FALSE(editor.enabled(2));

  EXPECT_TRUE(Answer(editor.ClickFeud(1), false));
  EXPECT_EQ(editor.name(1), "Feud 2");
  EXPECT_EQ(editor.level(1), 20);
  EXPECT_TRUE(editor.MoveLevel(4, 9000));
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(SavedGameLines()));  // only the screen changed

  ASSERT_TRUE(editor.ApplyFeuds());
  Lines expected = SavedGameLines();
  expected[NameLine(2) - 1] = "";
  expected[LevelLine(2) - 1] = " 15 ";
  expected[LevelLine(4) - 1] = " 9000 ";
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
  EXPECT_EQ(editor.name(2), "");

  FeudEditor again = open();
  ASSERT_TRUE(again.LoadFeuds());
  EXPECT_EQ(again.name(2), "");
  EXPECT_FALSE(again.enabled(2));
  // An empty row is asked about too, with nothing between the words.
  EXPECT_EQ(again.ClickFeud(2).find<AskYesNo>()->question, "Do you want to delete ?");
}

// The bar of an empty row is disabled: a move of it is refused, before and
// after a deletion, and "Apply Change" writes the level as it stood.
TEST_F(FeudEditorTest, TheDisabledBarOfAnEmptyRowDoesNotMove) {
  game.writeSavedGame(WithFeuds({{{"Ann vs Bo", " 100 "},
                                  {"", " 300 "},
                                  {"Cy vs Di", " 200 "},
                                  {"Ed vs Fe", " 400 "},
                                  {"Gus vs Hal", " 500 "}}}));
  FeudEditor editor = open();
  ASSERT_TRUE(editor.LoadFeuds());
  const Outcome empty = editor.MoveLevel(1, 9000);
  EXPECT_FALSE(empty);
  EXPECT_TRUE(pwtest::Mentions(empty.message(), "Feud 2 is empty"));
  EXPECT_EQ(editor.level(1), 300);
  ASSERT_TRUE(Answer(editor.ClickFeud(3), true));
  EXPECT_FALSE(editor.MoveLevel(3, 9000));
  EXPECT_EQ(editor.level(3), 15);
  ASSERT_TRUE(editor.ApplyFeuds());
  Lines expected = WithFeuds({{{"Ann vs Bo", " 100 "},
                               {"", " 300 "},
                               {"Cy vs Di", " 200 "},
                               {"", " 15 "},
                               {"Gus vs Hal", " 500 "}}});
  for (int row = 0; row < 5; ++row) expected[MarkLine(row) - 1] = " 33023 ";
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
}

// A stored level outside the bar's range shows at the bar's nearer end and
// is said; it is written back as stored unless its bar is moved.
TEST_F(FeudEditorTest, ALevelOutsideTheBarIsShownClampedAndKeptUntilMoved) {
  game.writeSavedGame(WithFeuds({{{"Low", " 3 "},
                                  {"High", " 20000 "},
                                  {"Moved", " -4 "},
                                  {"Mid", " 40 "},
                                  {"Edge", " 10600 "}}}));
  FeudEditor editor = open();
  const Outcome loaded = editor.LoadFeuds();
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(pwtest::Mentions(loaded.message(), "save1.pw1"));
  EXPECT_TRUE(pwtest::Mentions(loaded.message(), "line 22: feud level 3 is outside 15 to 10600"));
  EXPECT_TRUE(pwtest::Mentions(loaded.message(), "line 24: feud level 20000"));
  EXPECT_FALSE(pwtest::Mentions(loaded.message(), "line 30"));
  EXPECT_EQ(editor.bar(0), 15);
  EXPECT_EQ(editor.bar(1), 10600);
  EXPECT_EQ(editor.bar(2), 15);
  EXPECT_TRUE(editor.MoveLevel(2, 100));
  EXPECT_TRUE(editor.MoveLevel(3, 99999));  // a bar never goes past its end
  ASSERT_TRUE(editor.ApplyFeuds());
  Lines expected = WithFeuds({{{"Low", " 3 "},
                               {"High", " 20000 "},
                               {"Moved", " 100 "},
                               {"Mid", " 10600 "},
                               {"Edge", " 10600 "}}});
  for (int row = 0; row < 5; ++row) expected[MarkLine(row) - 1] = " 33023 ";
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
}

// A saved game that cannot be read leaves the rows empty and disabled and
// is never written over.
TEST_F(FeudEditorTest, AMissingShortOrUnreadableSavedGameIsSaidAndNothingIsWritten) {
  const Lines whole = SavedGameLines();
  Lines lettered = whole;
  lettered[LevelLine(1) - 1] = "lots";
  const struct {
    const char* label;
    std::optional<std::string> bytes;
    const char* said;
  } cases[] = {
      {"missing", std::nullopt, "save1.pw1: file not found"},
      {"short", JoinLines(Lines(whole.begin(), whole.begin() + 20)),
       "has 20 lines, needs at least 30"},
      {"a level that is no number", JoinLines(lettered),
       "line 24: feud level \"lots\" is not a whole number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove(savedGame());
    if (c.bytes) WriteBytes(savedGame(), *c.bytes);
    FeudEditor editor = open();
    const Outcome loaded = editor.LoadFeuds();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(pwtest::Mentions(loaded.message(), c.said));
    for (int row = 0; row < 5; ++row) EXPECT_FALSE(editor.enabled(row));
    const std::string before = c.bytes ? *c.bytes : JoinLines(SavedGameLines());
    if (!c.bytes) WriteBytes(savedGame(), before);
    const Outcome applied = editor.ApplyFeuds();
    EXPECT_FALSE(applied);
    EXPECT_TRUE(pwtest::Mentions(applied.message(), "Nothing was written"));
    EXPECT_EQ(ReadBytes(savedGame()), before);
  }
}

TEST_F(FeudEditorTest, AFailureAtAnyStepOfApplyLeavesTheSavedGame) {
  game.writeSavedGame(SavedGameLines());
  pwtest::ExpectFailedStepsLeaveFile(
      game.workspace(), savedGame(), JoinLines(SavedGameLines()),
      {"Apply Change", [&](const Workspace& ws) {
         FeudEditor editor(ContextFor(KindOf<FeudEditor>(), ws, main, random));
         // A read fault may fail the load already, which refuses the same.
         if (Outcome loaded = editor.LoadFeuds(); !loaded) return loaded.status();
         editor.DeleteFeud(0);
         return editor.ApplyFeuds().status();
       }});
}

// The editor follows the main window's slot at each operation.
TEST_F(FeudEditorTest, ReadsTheMainWindowsSlotAtEachOperation) {
  game.writeSavedGame(SavedGameLines(), 2);
  main.set(*SlotId::FromNumber(2));
  FeudEditor editor = open();
  ASSERT_TRUE(editor.LoadFeuds());
  editor.DeleteFeud(0);
  ASSERT_TRUE(editor.ApplyFeuds());
  EXPECT_TRUE(pwtest::Mentions(ReadBytes(savedGame(2)), "Partner B\r\n\r\nFeud 2\r\n"));
}

// A lone LF is a byte of its line: a feud name holding one, written back
// unchanged, keeps it.
TEST_F(FeudEditorTest, ALoneLineFeedInAnUnchangedLineIsKept) {
  Lines lines = SavedGameLines();
  lines[NameLine(1) - 1] = "Ann\nvs Bo";
  game.writeSavedGame(lines);
  FeudEditor editor = open();
  ASSERT_TRUE(editor.LoadFeuds());
  EXPECT_EQ(editor.name(1), "Ann\nvs Bo");
  editor.DeleteFeud(0);
  ASSERT_TRUE(editor.ApplyFeuds());
  Lines expected = lines;
  expected[NameLine(0) - 1] = "";
  expected[LevelLine(0) - 1] = " 15 ";
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
}

}  // namespace
}  // namespace pwedit
