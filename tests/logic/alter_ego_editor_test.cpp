#include "trading/alter_ego_editor.h"

#include <gtest/gtest.h>

#include "gamedata/background_file.h"
#include "logic/game_fixture.h"
#include "trading/transfer_engine.h"

namespace pwedit {
namespace {

using pwtest::BackgroundHeader;
using pwtest::BackgroundWrestler;
using pwtest::Header;
using pwtest::JoinLines;
using pwtest::ReadBytes;
using pwtest::Wrestler;

using Names = std::vector<std::string>;

class AlterEgoEditorTest : public ::testing::Test {
 protected:
  AlterEgoEditorTest() {
    game.writeFedKey("WWF");
    game.writeRoster({Header(), Wrestler("Rob"), Wrestler("Al")});
    game.writeBackground("ecw.pw1", {BackgroundHeader(), BackgroundWrestler("Eve")});
    game.writeBackground("wcw.pw1", {BackgroundWrestler("Cy"), BackgroundWrestler("Al")});
    game.writeBackground("wwf.pw1", {BackgroundWrestler("Wes")});
    game.writeBackground("otherbig.pw1", {BackgroundWrestler("Ind")});
  }
  AlterEgoEditor open() {
    AlterEgoEditor editor(ContextFor(WindowKind::AlterEgoEditor, game.workspace(), main, random));
    const Outcome loaded = editor.LoadAlterEgoScreen();
    EXPECT_TRUE(loaded) << loaded.message();
    return editor;
  }
  static std::size_t rowOf(const Names& names, const std::string& name) {
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  }
  std::string egoFile() const { return ReadBytes(game.work() / "alterego.dat"); }

  pwtest::GameFolder game;
  CurrentSlot main;
  RandomSource random;
};

TEST_F(AlterEgoEditorTest, ListsTheEntriesAndEveryWrestlerOfTheFourFederations) {
  game.writeAlterEgos({{"Zak", "Z"}, {"Bo", "B"}, {"Zak", "Y"}});
  AlterEgoEditor editor = open();
  EXPECT_EQ(editor.entryNames(), (Names{"Bo", "Zak", "Zak"}));
  // A name in two files is listed twice; headers never.
  EXPECT_EQ(editor.wrestlers(), (Names{"Al", "Al", "Cy", "Eve", "Ind", "Rob"}));
  EXPECT_FALSE(editor.selectedEntry());
  EXPECT_FALSE(editor.selectedWrestler());
  // A key of neither big federation: the three other files still list.
  game.writeFedKey("AWA");
  EXPECT_EQ(open().wrestlers(), (Names{"Al", "Eve", "Ind", "Rob"}));
}

TEST_F(AlterEgoEditorTest, AddingTwiceListsTheNameTwiceShowsTheFirstAndTradesTheLast) {
  AlterEgoEditor editor = open();
  const auto add = [&](const std::string& name, const std::string& alterEgo) {
    editor.SelectWrestler(rowOf(editor.wrestlers(), name));
    editor.Type(AlterEgoEditor::Text1, alterEgo);
    const Outcome added = editor.AddAlterEgo();
    ASSERT_TRUE(added) << added.message();
  };
  add("Rob", "X");
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "X"}));
  EXPECT_EQ(editor.entryNames(), (Names{"Rob"}));
  add("Rob", "Y");
  EXPECT_EQ(editor.entryNames(), (Names{"Rob", "Rob"}));
  for (std::size_t row : {0u, 1u}) {
    ASSERT_TRUE(editor.SelectEntry(row));
    EXPECT_EQ(editor.text(AlterEgoEditor::Text2), "X");
  }
  const TransferRequest leave{TradeFed::YourFed, TradeFed::Ecw, "Rob", "", ""};
  const auto moved = TransferWrestler(game.workspace(), kFirstSlot, "WWF", leave, random);
  ASSERT_TRUE(moved && moved->moved);
  const auto record = FindBackgroundRecord(game.workspace(), kFirstSlot, "ecw.pw1", "Rob");
  ASSERT_TRUE(record && *record);
  EXPECT_EQ((**record)[BackgroundField::alterEgo], "Y");
}

TEST_F(AlterEgoEditorTest, ChangeRewritesEveryEntryOfTheNameAndDeleteRemovesThemAll) {
  game.writeAlterEgos({{"Rob", "X"}, {"Al", "A"}, {"Rob", "Y"}});
  AlterEgoEditor editor = open();
  ASSERT_TRUE(editor.SelectEntry(rowOf(editor.entryNames(), "Rob")));
  editor.Type(AlterEgoEditor::Text2, "Z");
  ASSERT_TRUE(editor.ChangeAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "Z", "Al", "A", "Rob", "Z"}));
  EXPECT_EQ(editor.entryNames(), (Names{"Al", "Rob", "Rob"}));
  ASSERT_TRUE(editor.selectedEntry());
  ASSERT_TRUE(editor.DeleteAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Al", "A"}));
  EXPECT_EQ(editor.entryNames(), (Names{"Al"}));
  EXPECT_FALSE(editor.selectedEntry());
}

TEST_F(AlterEgoEditorTest, WithNothingSelectedTheButtonsActOnTheEmptyName) {
  game.writeAlterEgos({{"Rob", "X"}});
  AlterEgoEditor editor = open();
  ASSERT_TRUE(editor.AddAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "X", "", ""}));
  EXPECT_EQ(editor.entryNames(), (Names{"", "Rob"}));
  editor.Type(AlterEgoEditor::Text2, "Nameless");
  ASSERT_TRUE(editor.ChangeAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "X", "", "Nameless"}));
  ASSERT_TRUE(editor.DeleteAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "X"}));
}

TEST_F(AlterEgoEditorTest, ANameTheFileNoLongerHoldsShowsAnEmptyBox) {
  game.writeAlterEgos({{"Rob", "X"}});
  AlterEgoEditor editor = open();
  editor.Type(AlterEgoEditor::Text2, "typed");
  fs::remove(game.work() / "alterego.dat");
  EXPECT_TRUE(editor.SelectEntry(0u));
  EXPECT_EQ(editor.text(AlterEgoEditor::Text2), "");
}

TEST_F(AlterEgoEditorTest, TextTheFilesCannotHoldStopsOnlyItsOwnButton) {
  game.writeAlterEgos({{"Rob", "X"}});
  AlterEgoEditor editor = open();
  editor.SelectWrestler(rowOf(editor.wrestlers(), "Al"));
  editor.TypeUnwritable(AlterEgoEditor::Text1, "Text1: \"\xE2\x98\x83\" has no byte");
  const Outcome refused = editor.AddAlterEgo();
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.message().find("Nothing was written"), std::string::npos);
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "X"}));
  ASSERT_TRUE(editor.SelectEntry(0u));
  editor.Type(AlterEgoEditor::Text2, "W");
  EXPECT_TRUE(editor.ChangeAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "W"}));
  editor.Type(AlterEgoEditor::Text1, "Fine");
  EXPECT_TRUE(editor.AddAlterEgo());
  EXPECT_EQ(egoFile(), JoinLines({"Rob", "W", "Al", "Fine"}));
}

}  // namespace
}  // namespace pwedit
