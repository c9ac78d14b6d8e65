// A window opened on a record by another window's "Show": its logic
// selects the record as a selection by hand does, asking first about
// edits not applied, and asks its controls for the focus only once the
// record is selected, and only once.

#include <gtest/gtest.h>

#include <functional>

#include "game_fixture.h"
#include "start/window_table.h"

namespace pwtest {
namespace {

using pwedit::AskChoice;
using pwedit::Outcome;
using pwedit::RecordToShow;

constexpr std::size_t kDiscard = 1;
constexpr std::size_t kCancel = 2;

RecordToShow Named(const std::string& name) { return {name, std::nullopt, std::nullopt}; }

// One list window: how it is opened, edited and asked, and what it shows.
struct ListWindow {
  const char* window;
  // Loads the window with "Abe" selected and an edit typed, and returns
  // the ShowRecord of `record`.
  std::function<Outcome(const RecordToShow& record)> editThenShow;
  std::function<std::optional<std::size_t>()> selected;
  std::function<std::optional<std::size_t>()> takeFocus;
  std::function<bool()> edited;
};

class ShowRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.writeFedKey("WWF").writeManagers("WWF", "Abe\r\nm\r\nBea\r\nf\r\n");
    game.writeRoster({Header(), Wrestler("Abe"), Wrestler("Bea")});
    game.writeAlterEgos({{"Abe", "The A"}, {"Bea", "The B"}});
  }
  template <class Logic>
  Logic Open() {
    return Logic(Context(pwedit::KindOf<Logic>(), game.workspace()));
  }

  GameFolder game;
};

TEST_F(ShowRecordTest, EditsNotAppliedAreAskedAboutFirstAndCancelMovesNothing) {
  auto roster = Open<pwedit::RosterEditor>();
  auto managers = Open<pwedit::ManagersEditor>();
  auto alterEgos = Open<pwedit::AlterEgoEditor>();
  const auto row = [](std::optional<int> selected) {
    return selected ? std::optional<std::size_t>(*selected) : std::nullopt;
  };
  const ListWindow windows[] = {
      {"roster editor",
       [&](const RecordToShow& record) {
         EXPECT_TRUE(roster.LoadRosterEditor().ok());
         EXPECT_TRUE(roster.ShowWrestler(0).ok());
         roster.TypeBox(pwedit::RosterField::morale, " 12 ");
         return roster.ShowRecord(record);
       },
       [&] { return row(roster.selected()); }, [&] { return roster.TakeFocus(); },
       [&] { return roster.edited(); }},
      {"managers editor",
       [&](const RecordToShow& record) {
         EXPECT_TRUE(managers.LoadManagers().ok());
         EXPECT_TRUE(managers.SelectManager(0).ok());
         managers.TypeName("Abel");
         return managers.ShowRecord(record);
       },
       [&] { return row(managers.selected()); }, [&] { return managers.TakeFocus(); },
       [&] { return managers.edited(); }},
      {"alter-ego editor",
       [&](const RecordToShow& record) {
         EXPECT_TRUE(alterEgos.LoadAlterEgoScreen().ok());
         EXPECT_TRUE(alterEgos.SelectEntry(0).ok());
         alterEgos.Type(pwedit::AlterEgoEditor::Text2, "The Ace");
         return alterEgos.ShowRecord(record);
       },
       [&] { return alterEgos.selectedEntry(); }, [&] { return alterEgos.TakeFocus(); },
       [&] { return alterEgos.edited(); }},
  };
  // Neither the answers nor the selections write anything.
  const auto files = [&] {
    return game.rosterBytes() + ReadBytes(game.slotFile(1, "Background/wwfmanagers.pw1")) +
           ReadBytes(game.workspace().folder / "alterego.dat");
  };
  const std::string before = files();
  for (const ListWindow& window : windows) {
    SCOPED_TRACE(window.window);
    const Outcome cancelled = window.editThenShow(Named("Bea"));
    const AskChoice* question = cancelled.find<AskChoice>();
    ASSERT_NE(question, nullptr);
    // Not yet selected, so no focus is asked for.
    EXPECT_EQ(window.takeFocus(), std::nullopt);
    EXPECT_TRUE(question->answer(kCancel).ok());
    EXPECT_EQ(window.selected(), std::optional<std::size_t>(0));
    EXPECT_TRUE(window.edited());
    EXPECT_EQ(window.takeFocus(), std::nullopt);

    const Outcome shown = window.editThenShow(Named("Bea"));
    ASSERT_NE(shown.find<AskChoice>(), nullptr);
    EXPECT_TRUE(shown.find<AskChoice>()->answer(kDiscard).ok());
    EXPECT_EQ(window.selected(), std::optional<std::size_t>(1));
    EXPECT_FALSE(window.edited());
    EXPECT_EQ(window.takeFocus(), std::optional<std::size_t>(0));
    EXPECT_EQ(window.takeFocus(), std::nullopt);
  }
  EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace pwtest
