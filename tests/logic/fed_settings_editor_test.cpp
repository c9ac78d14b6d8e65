#include "federation/fed_settings_editor.h"

#include <gtest/gtest.h>

#include "logic/game_fixture.h"
#include "support/failing_file_system.h"
#include "support/mentions.h"

namespace pwedit {
namespace {

using pwtest::JoinLines;
using pwtest::Lines;
using pwtest::ReadBytes;
using pwtest::SavedGameLines;
using pwtest::WriteBytes;

const Lines kTitles = {"First", "Second", "Third", "Fourth"};

class FedSettingsEditorTest : public ::testing::Test {
 protected:
  fs::path savedGame(int slot = 1) const { return game.slotFile(slot, "Saved Game/save1.pw1"); }
  fs::path titlesFile() const { return game.game() / "saveslots.pw1"; }
  FedSettingsEditor open(const Workspace& ws) {
    return FedSettingsEditor(ContextFor(KindOf<FedSettingsEditor>(), ws, main, random));
  }
  FedSettingsEditor open() { return open(game.workspace()); }

  pwtest::GameFolder game;
  CurrentSlot main;
  RandomSource random;
};

TEST_F(FedSettingsEditorTest, ShowsTheSlotTitleAndHeaderAndOffersTheChoices) {
  game.writeFedKey("WCW");
  FedSettingsEditor editor = open();
  ASSERT_TRUE(editor.LoadFederationSettings());
  const std::pair<FedBox, const char*> shown[] = {
      {FedBox::title, "First"},       {FedBox::commissioner, "Commissioner Cole"},
      {FedBox::dayOfWeek, "Monday"},  {FedBox::dayOfMonth, "12"},
      {FedBox::month, "March"},       {FedBox::year, "1999"},
      {FedBox::bankAccount, "250000"}};
  for (const auto& [box, text] : shown) EXPECT_EQ(editor.box(box), text);
  EXPECT_EQ(DayOfWeekChoices().front(), "Sunday");
  EXPECT_EQ(DayOfWeekChoices().size(), 7u);
  EXPECT_EQ(DayOfMonthChoices().size(), 31u);
  EXPECT_EQ(DayOfMonthChoices().back(), "31");
  EXPECT_EQ(MonthChoices().size(), 12u);
  EXPECT_EQ(MonthChoices()[8], "September");
  for (std::size_t i = 0; i < kFedBoxNames.size(); ++i) {
    EXPECT_EQ(FedBoxByName(kFedBoxNames[i]), static_cast<FedBox>(i));
  }
  EXPECT_EQ(FedBoxByName("fedKey"), std::nullopt);
}

// Unchanged, both files keep their content; the main window then loads
// again and this window comes back to the front.
TEST_F(FedSettingsEditorTest, ApplyingUnchangedKeepsBothFilesAndReloadsTheMainWindow) {
  game.writeFedKey("WWF");
  const std::string titles = ReadBytes(titlesFile());
  FedSettingsEditor editor = open();
  ASSERT_TRUE(editor.LoadFederationSettings());
  const Outcome applied = editor.ApplyFederationSettings();
  ASSERT_TRUE(applied);
  ASSERT_EQ(applied.steps().size(), 2u);
  EXPECT_TRUE(std::holds_alternative<ReloadMainWindow>(applied.steps()[0]));
  EXPECT_TRUE(std::holds_alternative<ShowThisWindow>(applied.steps()[1]));
  EXPECT_EQ(ReadBytes(titlesFile()), titles);
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(SavedGameLines()));
  EXPECT_EQ(pwtest::ListFolder(game.game()), "save1\nsaveslots.pw1\n");
}

// Slot 3, copied on load, is the slot written after the main window moved
// on. Only line 3 of saveslots.pw1 changes, a fifth line is kept, and the
// header takes every box as typed: free text, a day not in the list, the
// empty slot's own words, commas, quotes and bytes above 127.
TEST_F(FedSettingsEditorTest, ApplyWritesLineNOfTheTitlesAndTheHeaderOfItsOwnSlot) {
  WriteBytes(titlesFile(), "First\r\nSecond\r\nThird\r\nFourth\r\nkept\xE9");
  Lines lines = SavedGameLines("WCW");
  lines.back() = "\xFF game, \"data\"";
  WriteBytes(savedGame(3), JoinLines(lines, "\r", false));
  game.writeFedKey("WWF", 1);
  main.set(*SlotId::FromNumber(3));
  FedSettingsEditor editor = open();
  ASSERT_TRUE(editor.LoadFederationSettings());
  main.set(kFirstSlot);
  EXPECT_EQ(editor.box(FedBox::title), "Third");
  const std::pair<FedBox, const char*> typed[] = {{FedBox::title, "No Saved Game"},
                                                  {FedBox::commissioner, "Jos\xE9, \"boss\""},
                                                  {FedBox::dayOfWeek, "Funday"},
                                                  {FedBox::dayOfMonth, "32"},
                                                  {FedBox::month, ""},
                                                  {FedBox::year, "nineteen"},
                                                  {FedBox::bankAccount, "-5"}};
  for (const auto& [box, text] : typed) editor.TypeBox(box, text);
  ASSERT_TRUE(editor.ApplyFederationSettings());
  EXPECT_EQ(ReadBytes(titlesFile()), "First\r\nSecond\r\nNo Saved Game\r\nFourth\r\nkept\xE9\r\n");
  Lines expected = lines;
  expected[0] = "Jos\xE9, \"boss\"";
  expected[2] = "Funday";
  expected[3] = "32";
  expected[4] = "";
  expected[5] = "nineteen";
  expected[6] = "-5";
  EXPECT_EQ(ReadBytes(savedGame(3)), JoinLines(expected));
  EXPECT_EQ(ReadBytes(savedGame(1)), JoinLines(SavedGameLines("WWF")));
}

// A file that cannot be read is said with its name; the boxes stay empty
// and nothing is written, even once the file is there again.
TEST_F(FedSettingsEditorTest, AMissingOrShortFileIsSaidAndNothingIsWritten) {
  const struct {
    const char* label;
    std::optional<std::string> titles;
    std::optional<std::string> savedGame;
    const char* said;
  } cases[] = {
      {"no titles", std::nullopt, JoinLines(SavedGameLines()), "saveslots.pw1"},
      {"three titles", JoinLines({"A", "B", "C"}), JoinLines(SavedGameLines()),
       "fewer than four slot titles"},
      {"no saved game", JoinLines(kTitles), std::nullopt, "save1.pw1: file not found"},
      {"short saved game", JoinLines(kTitles), JoinLines({"Cole", "WWF", "Monday", "12"}),
       "has 4 lines, needs at least 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove(titlesFile());
    fs::remove(savedGame());
    if (c.titles) WriteBytes(titlesFile(), *c.titles);
    if (c.savedGame) WriteBytes(savedGame(), *c.savedGame);
    FedSettingsEditor editor = open();
    const Outcome loaded = editor.LoadFederationSettings();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(pwtest::Mentions(loaded.message(), c.said));
    EXPECT_EQ(editor.box(FedBox::title), "");
    EXPECT_EQ(editor.box(FedBox::commissioner), "");
    // Even once both files are whole, boxes never filled are not written.
    game.writeTitles({"A", "B", "C", "D"});
    game.writeFedKey("WWF");
    editor.TypeBox(FedBox::title, "New");
    const Outcome applied = editor.ApplyFederationSettings();
    EXPECT_FALSE(applied);
    EXPECT_TRUE(pwtest::Mentions(applied.message(), "Nothing was written"));
    EXPECT_FALSE(applied.has<ReloadMainWindow>());
    EXPECT_EQ(ReadBytes(titlesFile()), JoinLines({"A", "B", "C", "D"}));
    EXPECT_EQ(ReadBytes(savedGame()), JoinLines(SavedGameLines()));
  }
}

// The header file shrinking between the load and the apply is found before
// the titles are touched.
TEST_F(FedSettingsEditorTest, ASavedGameCutShortAfterLoadingStopsBeforeTheTitle) {
  game.writeFedKey("WWF");
  FedSettingsEditor editor = open();
  ASSERT_TRUE(editor.LoadFederationSettings());
  const std::string titles = ReadBytes(titlesFile());
  WriteBytes(savedGame(), JoinLines({"Cole", "WWF"}));
  editor.TypeBox(FedBox::title, "New");
  const Outcome applied = editor.ApplyFederationSettings();
  EXPECT_FALSE(applied);
  EXPECT_TRUE(pwtest::Mentions(applied.message(), "has 2 lines"));
  EXPECT_EQ(ReadBytes(titlesFile()), titles);
}

// Whichever step of either rewrite fails, both files are as they were and
// no temporary is left: a header that cannot be written puts the old title
// back.
TEST_F(FedSettingsEditorTest, AFailureAtAnyStepOfEitherRewriteLeavesBothFiles) {
  game.writeFedKey("WWF");
  const std::string titles = ReadBytes(titlesFile());
  const std::string header = JoinLines(SavedGameLines());
  std::vector<std::pair<std::string, std::unique_ptr<pwtest::FailingFileSystem>>> faults;
  for (pwtest::FailAt step : pwtest::kStepsBeforeRename) {
    faults.emplace_back("step " + std::to_string(static_cast<int>(step)),
                        std::make_unique<pwtest::FailingFileSystem>(step));
  }
  faults.emplace_back("the header's temporary",
                      std::make_unique<pwtest::FailingFileSystem>(pwtest::NthCreate{2}));
  faults.emplace_back("reading the header", std::make_unique<pwtest::FailingFileSystem>(
                                                pwtest::ReadFault{savedGame(), 100}));
  faults.emplace_back("reading the titles", std::make_unique<pwtest::FailingFileSystem>(
                                                pwtest::ReadFault{titlesFile(), std::nullopt}));
  for (auto& [label, files] : faults) {
    SCOPED_TRACE(label);
    Workspace failing = game.workspace();
    failing.files = files.get();
    FedSettingsEditor failingEditor = open(failing);
    // The failing file system is used from the load on; a read fault fails
    // the load, which refuses just the same.
    (void)failingEditor.LoadFederationSettings();
    failingEditor.TypeBox(FedBox::title, "New title");
    failingEditor.TypeBox(FedBox::commissioner, "New boss");
    const Outcome applied = failingEditor.ApplyFederationSettings();
    EXPECT_FALSE(applied);
    EXPECT_FALSE(applied.has<ReloadMainWindow>());
    EXPECT_EQ(ReadBytes(titlesFile()), titles);
    EXPECT_EQ(ReadBytes(savedGame()), header);
    EXPECT_EQ(pwtest::ListFolder(game.game()), "save1\nsaveslots.pw1\n");
    EXPECT_EQ(pwtest::ListFolder(savedGame().parent_path()), "save1.pw1\n");
  }
}

TEST_F(FedSettingsEditorTest, TextTheFilesCannotHoldIsRefusedUntilTheBoxIsTypedAgain) {
  game.writeFedKey("WWF");
  const std::string titles = ReadBytes(titlesFile());
  FedSettingsEditor editor = open();
  ASSERT_TRUE(editor.LoadFederationSettings());
  editor.TypeBox(FedBox::month, "May");
  editor.TypeUnwritable(FedBox::month, "Month: no byte for \"\u2603\"");
  const Outcome refused = editor.ApplyFederationSettings();
  EXPECT_FALSE(refused);
  EXPECT_TRUE(pwtest::Mentions(refused.message(), "Month: no byte"));
  EXPECT_EQ(ReadBytes(titlesFile()), titles);
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(SavedGameLines()));
  editor.TypeBox(FedBox::month, "May");
  ASSERT_TRUE(editor.ApplyFederationSettings());
  Lines expected = SavedGameLines();
  expected[4] = "May";
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(expected));
}

// A lone LF is a byte of its line: an unchanged commissioner or slot title
// holding one keeps it when another box is applied.
TEST_F(FedSettingsEditorTest, ALoneLineFeedInAnUnchangedBoxIsKept) {
  Lines lines = SavedGameLines();
  lines[0] = "Cole\nJr";
  game.writeSavedGame(lines);
  const std::string titles = JoinLines({"First\nOne", "Second\n", "Third", "Fourth"});
  WriteBytes(titlesFile(), titles);
  FedSettingsEditor editor = open();
  ASSERT_TRUE(editor.LoadFederationSettings());
  editor.TypeBox(FedBox::year, "2000");
  ASSERT_TRUE(editor.ApplyFederationSettings());
  lines[5] = "2000";
  EXPECT_EQ(ReadBytes(savedGame()), JoinLines(lines));
  EXPECT_EQ(ReadBytes(titlesFile()), titles);
}

}  // namespace
}  // namespace pwedit
