// The roster editor reads a selected wrestler where its list found him, and
// only while the file is as it was listed: whatever changed on disk since,
// the boxes show the record as it is there now.

#include <gtest/gtest.h>

#include <fstream>

#include "logic/game_fixture.h"
#include "roster/roster_editor.h"

namespace pwedit {
namespace {

using pwtest::Header;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::With;
using pwtest::Wrestler;
using enum RosterField;

using RosterEditorPlaces = pwtest::WindowTest<RosterEditor, &RosterEditor::LoadRosterEditor>;

// Writes `bytes` into the file itself, not through a new one, and puts its
// old modification time back: a change that its length, time and file
// number do not show.
void WriteUnseen(const fs::path& file, const std::string& bytes) {
  const fs::file_time_type time = fs::last_write_time(file);
  {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  fs::last_write_time(file, time);
}

TEST_F(RosterEditorPlaces, ASelectionShowsTheWrestlerAsOnDiskNowWhateverChangedSinceTheList) {
  const Lines ann = Wrestler("Ann"), bo = Wrestler("Bo"), cy = With(Wrestler("Cy"), morale, "50");
  const std::string listed = JoinRecords({Header(), ann, bo, cy});
  const struct {
    const char* change;
    std::string bytes;
    bool unseen;  // in place, its length and time kept
  } cases[] = {
      {"a wrestler above renamed, the file replaced",
       JoinRecords({Header(), ann, With(bo, name, "Bobby"), With(cy, morale, "40")}), false},
      {"his morale, in place", JoinRecords({Header(), ann, bo, With(cy, morale, "51")}), true},
      // Ann's line one longer and Cy's one shorter: every record after
      // Ann's first line has moved by a byte.
      {"the records moved, in place",
       JoinRecords({Header(), With(ann, draw, "500"), bo, With(cy, yearsLeft, "9")}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    RosterEditor editor = open({Header(), ann, bo, cy});
    ASSERT_EQ(editor.names(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    ASSERT_EQ(c.bytes.size() == listed.size(), c.unseen);
    if (c.unseen) {
      WriteUnseen(game.roster(), c.bytes);
    } else {
      pwtest::WriteBytes(game.roster(), c.bytes);
    }
    ASSERT_TRUE(editor.ShowWrestler(2));
    const auto truth = FindRosterRecord(game.workspace(), kFirstSlot, "Cy");
    ASSERT_TRUE(truth && *truth);
    EXPECT_EQ(editor.key(), "Cy");
    for (const RosterField field : {name, draw, morale, yearsLeft}) {
      EXPECT_EQ(editor.box(field), (**truth)[field]);
    }
  }
}

// The second of two wrestlers of one name shows the first, as the game's
// editor does; after an add, a delete and an apply the list's places are
// those of the file written.
TEST_F(RosterEditorPlaces, EveryListedNameShowsItsFirstRecordAfterEachChange) {
  RosterEditor editor = open({Header(), With(Wrestler("Ace"), draw, "11"), Wrestler("Bo"),
                              With(Wrestler("Ace"), draw, "22"), Wrestler("Cy")});
  const auto showsEach = [&] {
    for (std::size_t i = 0; i < editor.names().size(); ++i) {
      SCOPED_TRACE(editor.names()[i]);
      ASSERT_TRUE(editor.ShowWrestler(static_cast<int>(i)));
      const auto truth = FindRosterRecord(game.workspace(), kFirstSlot, editor.names()[i]);
      ASSERT_TRUE(truth && *truth);
      EXPECT_EQ(editor.box(draw), (**truth)[draw]);
      EXPECT_EQ(editor.box(morale), (**truth)[morale]);
    }
  };
  showsEach();
  ASSERT_TRUE(editor.ShowWrestler(2));
  EXPECT_EQ(editor.box(draw), "11");

  ASSERT_TRUE(editor.AddBlankWrestler());
  showsEach();
  ASSERT_TRUE(editor.ShowWrestler(1));
  ASSERT_TRUE(editor.DeleteSelectedWrestler());
  EXPECT_EQ(editor.names(), (std::vector<std::string>{"Ace", "Ace", "Cy", "Your Wrestler"}));
  showsEach();
  ASSERT_TRUE(editor.ShowWrestler(0));
  editor.TypeBox(morale, "7 and more");
  ASSERT_TRUE(editor.ApplyWrestlerChanges());
  showsEach();
  ASSERT_TRUE(editor.ShowWrestler(1));
  EXPECT_EQ(editor.box(morale), "7 and more");
}

}  // namespace
}  // namespace pwedit
