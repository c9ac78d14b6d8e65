#include "federation/managers_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "logic/game_fixture.h"
#include "support/failed_steps.h"
#include "support/mentions.h"

namespace pwedit {
namespace {

using pwtest::CrLf;
using pwtest::ReadBytes;
using pwtest::WriteBytes;

using Names = std::vector<std::string>;

class ManagersEditorTest : public ::testing::Test {
 protected:
  fs::path managersFile(const char* file = "wwfmanagers.pw1") const {
    return game.slotFile(1, std::string("Background/") + file);
  }
  // The editor on a WWF slot whose managers file holds `bytes`.
  ManagersEditor open(std::string_view bytes) {
    game.writeFedKey("WWF").writeManagers("WWF", bytes);
    ManagersEditor editor(ContextFor(KindOf<ManagersEditor>(), game.workspace(), main, random));
    EXPECT_TRUE(editor.LoadManagers());
    return editor;
  }
  int indexOf(const ManagersEditor& editor, std::string_view name) {
    const auto& names = editor.names();
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  }

  pwtest::GameFolder game;
  CurrentSlot main;
  RandomSource random;
};

TEST_F(ManagersEditorTest, AddingOnAnEmptyFileListsManagerAndSelectingShowsMale) {
  ManagersEditor editor = open("");
  EXPECT_EQ(editor.names(), Names{});
  editor.TypeName("kept");
  ASSERT_TRUE(editor.AddManager());
  EXPECT_EQ(editor.names(), Names{"manager"});
  EXPECT_EQ(editor.selected(), std::nullopt);
  EXPECT_EQ(editor.name(), "kept");  // the boxes keep what they hold
  ASSERT_TRUE(editor.AddManager());
  EXPECT_EQ(ReadBytes(managersFile()), CrLf({"manager", "m", "manager", "m"}));
  ASSERT_TRUE(editor.SelectManager(0));
  EXPECT_EQ(editor.key(), "manager");
  EXPECT_EQ(editor.name(), "manager");
  EXPECT_EQ(editor.sex(), "male");
}

// The key is the name when it was selected: the renamed manager keeps its
// place, both of a doubled name change, and a sex word other than "male"
// or "female" keeps each one's code. Entries on one line come out as two.
TEST_F(ManagersEditorTest, ApplyRenamesEveryManagerOfTheKeyAndSetsOrKeepsTheSex) {
  ManagersEditor editor = open("Al,f\r\nBo\r\nm\r\n\"Al\"\r\nm\r\nCy,f\r\n");
  EXPECT_EQ(editor.names(), (Names{"Al", "Bo", "Al", "Cy"}));
  const struct {
    const char* label;
    const char* sex;
    const char* codes;  // of the two Als after the change
  } cases[] = {{"typed", "Female", "fm"},
               {"empty", "", "fm"},
               {"female", "female", "ff"},
               {"male", "male", "mm"}};
  std::string name = "Al";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(editor.SelectManager(indexOf(editor, name)));
    EXPECT_EQ(editor.sex(), "female");  // the first of the name's code
    const std::string renamed = name + "+";
    editor.TypeName(renamed);
    editor.TypeSex(c.sex);
    ASSERT_TRUE(editor.ApplyManagerChanges());
    EXPECT_EQ(editor.names(), (Names{renamed, "Bo", renamed, "Cy"}));
    EXPECT_EQ(editor.key(), "");
    EXPECT_EQ(editor.name(), "");
    EXPECT_EQ(editor.sex(), "");
    EXPECT_EQ(editor.selected(), std::nullopt);
    EXPECT_EQ(ReadBytes(managersFile()), CrLf({renamed, std::string(1, c.codes[0]), "Bo", "m",
                                               renamed, std::string(1, c.codes[1]), "Cy", "f"}));
    name = renamed;
  }
}

// A manager with a code other than "m" or "f" leaves the sex box as it
// was, and "Apply Changes" then writes what it shows; applying with no
// manager selected changes only nameless managers.
TEST_F(ManagersEditorTest, AnOddCodeKeepsTheSexBoxAndAnEmptyKeyChangesNoNamedManager) {
  const std::string bytes = CrLf({"Al", "m", "Odd", "x", "Bo", "f"});
  ManagersEditor editor = open(bytes);
  ASSERT_TRUE(editor.SelectManager(0));
  ASSERT_TRUE(editor.SelectManager(1));
  EXPECT_EQ(editor.name(), "Odd");
  EXPECT_EQ(editor.sex(), "male");
  editor.TypeSex("");
  ASSERT_TRUE(editor.ApplyManagerChanges());
  EXPECT_EQ(ReadBytes(managersFile()), bytes);
  ASSERT_TRUE(editor.SelectManager(1));
  EXPECT_EQ(editor.sex(), "");
  editor.TypeSex("female");
  editor.TypeName("Renamed");
  ASSERT_TRUE(editor.ApplyManagerChanges());
  const std::string changed = CrLf({"Al", "m", "Renamed", "f", "Bo", "f"});
  EXPECT_EQ(ReadBytes(managersFile()), changed);
  editor.TypeName("Nobody");
  editor.TypeSex("male");
  // The key is empty now and no manager is unnamed: both say so.
  const Outcome applied = editor.ApplyManagerChanges();
  EXPECT_EQ(applied.message(), "Select a manager to change first; nothing was written.");
  EXPECT_EQ(ReadBytes(managersFile()), changed);
  const Outcome deleted = editor.DeleteManager();  // nothing selected
  EXPECT_EQ(deleted.message(), "Select a manager to delete first; nothing was written.");
  EXPECT_EQ(ReadBytes(managersFile()), changed);
}

TEST_F(ManagersEditorTest, DeleteRemovesEveryManagerOfTheSelectedNameAndEmptiesTheBoxes) {
  ManagersEditor editor = open(CrLf({"Al", "m", "Bo", "f", "Al", "f"}));
  ASSERT_TRUE(editor.SelectManager(2));
  ASSERT_TRUE(editor.DeleteManager());
  EXPECT_EQ(editor.names(), Names{"Bo"});
  EXPECT_EQ(editor.key(), "");
  EXPECT_EQ(editor.name(), "");
  EXPECT_EQ(ReadBytes(managersFile()), CrLf({"Bo", "f"}));
}

// A typed name with a comma is written so that it reads back whole; one
// that begins with a double quote cannot be and is refused; text the files
// cannot hold is refused until typed again.
TEST_F(ManagersEditorTest, NamesTheFileCannotGiveBackAreRefusedAndCommasKept) {
  const std::string bytes = CrLf({"Al", "m"});
  ManagersEditor editor = open(bytes);
  ASSERT_TRUE(editor.SelectManager(0));
  editor.TypeName("\"Quoted");
  const Outcome quoted = editor.ApplyManagerChanges();
  EXPECT_FALSE(quoted);
  EXPECT_TRUE(pwtest::Mentions(quoted.message(), "wwfmanagers.pw1"));
  EXPECT_EQ(ReadBytes(managersFile()), bytes);

  editor.TypeUnwritable(0, "Name: no byte for \"\u2603\"");
  EXPECT_FALSE(editor.ApplyManagerChanges());
  EXPECT_EQ(ReadBytes(managersFile()), bytes);

  editor.TypeName("Smith, Jos\xE9");
  ASSERT_TRUE(editor.ApplyManagerChanges());
  EXPECT_EQ(editor.names(), Names{"Smith, Jos\xE9"});
  EXPECT_EQ(ReadBytes(managersFile()), CrLf({"\"Smith, Jos\xE9\"", "m"}));
}

// No managers file, or a federation that has none: said, an empty list,
// and every button writes nothing.
TEST_F(ManagersEditorTest, AMissingManagersFileOrFederationIsSaidAndNothingIsWritten) {
  const struct {
    const char* label;
    const char* fedKey;
    const char* said;
  } cases[] = {{"no file", "WCW", "wcwmanagers.pw1: file not found"},
               {"another federation", "ECW", "\"ECW\" has no managers file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    game.writeFedKey(c.fedKey);
    ManagersEditor editor(ContextFor(KindOf<ManagersEditor>(), game.workspace(), main, random));
    const Outcome loaded = editor.LoadManagers();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(pwtest::Mentions(loaded.message(), c.said));
    EXPECT_EQ(editor.names(), Names{});
    EXPECT_FALSE(editor.AddManager());
    EXPECT_FALSE(editor.ApplyManagerChanges());
    EXPECT_FALSE(editor.DeleteManager());
    EXPECT_FALSE(fs::exists(game.slotFile(1, "Background")));
  }
}

TEST_F(ManagersEditorTest, AFailureAtAnyStepOfEveryChangeLeavesTheFile) {
  const std::string bytes = CrLf({"Al", "m", "Bo", "f"});
  open(bytes);
  // The editor loaded and `row` selected, then `change`; a failure of the
  // load or the selection is the failure of the change.
  auto changed = [&](const Workspace& ws, std::optional<int> row,
                     const std::function<Outcome(ManagersEditor&)>& change) -> Status {
    ManagersEditor editor(ContextFor(KindOf<ManagersEditor>(), ws, main, random));
    if (const Outcome loaded = editor.LoadManagers(); !loaded) return loaded.status();
    editor.ClearSelection();
    if (row) {
      if (const Outcome shown = editor.SelectManager(*row); !shown) return shown.status();
    }
    return change(editor).status();
  };
  pwtest::ExpectFailedStepsLeaveFile(
      game.workspace(), managersFile(), bytes,
      {{"Add Manager",
        [&](const Workspace& ws) {
          return changed(ws, std::nullopt, [](ManagersEditor& e) { return e.AddManager(); });
        }},
       {"Apply Changes",
        [&](const Workspace& ws) {
          return changed(ws, 0, [](ManagersEditor& e) {
            e.TypeName("Zed");
            return e.ApplyManagerChanges();
          });
        }},
       {"Delete Manager", [&](const Workspace& ws) {
          return changed(ws, 1, [](ManagersEditor& e) { return e.DeleteManager(); });
        }}});
}

}  // namespace
}  // namespace pwedit
