// The federation windows lose no work: an apply over a record changed
// elsewhere asks first, edits not applied ask before they go, and a
// refresh shows the files afresh only where nothing is edited. One table
// runs the four windows through the same shape.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "federation/fed_settings_editor.h"
#include "federation/feud_editor.h"
#include "federation/managers_editor.h"
#include "federation/titles_editor.h"
#include "framework/changed_elsewhere.h"
#include "framework/unapplied_edits.h"
#include "gamedata/managers_file.h"
#include "logic/game_fixture.h"

namespace pwedit {
namespace {

using pwtest::Header;
using pwtest::Wrestler;

// A window of the table, opened on the game: one edit of one box, the
// same box changed by another window of its kind, and what the box and
// the file then hold.
struct Probe {
  std::function<void()> edit;
  // Opens a second editor of the same kind when it is called, not when the probe is made, so that
  // editor loads the files as they are then and its own apply finds nothing changed under it.
  std::function<void()> changeElsewhere;
  std::function<std::string()> box;
  // Reads the main window's slot afresh at each call. A failed read gives the error text in place
  // of the value, so a comparison fails with the reason in its output.
  std::function<std::string()> onDisk;
  std::function<Outcome()> apply;
  std::function<Outcome()> refresh;
  std::function<Outcome(const std::function<Outcome()>&)> leave;
  std::function<bool()> edited;
};

// Two lines per manager, the name and then the sex code, so Al is manager 0 with m and Bo is
// manager 1 with f.
constexpr std::string_view kAlAndBo = "Al\r\nm\r\nBo\r\nf\r\n";

// The probes capture a Game by reference, so each test declares it before its probe and thereby
// lets it outlive the probe's lambdas.
struct Game {
  pwtest::GameFolder folder;
  CurrentSlot main;
  RandomSource random;

  Game() {
    // Levels the bars can show, so no load warns of them.
    pwtest::Lines saved = pwtest::SavedGameLines("WCW");
    // Rows 0 to 4 go to elements 21, 23, 25, 27 and 29 as 100 to 500. Row 1 therefore puts 200 in
    // element 23, which is the level the feud window's case expects to be shown first.
    for (std::size_t row = 0; row < 5; ++row) saved[21 + 2 * row] = std::to_string(100 * (row + 1));
    folder.writeSavedGame(saved);
    folder.writeRoster({Header(), Wrestler("Ace"), Wrestler("Blade")});
    folder.writeManagers("WCW", kAlAndBo);
  }
  WindowContext context(WindowKind kind) {
    return ContextFor(kind, folder.workspace(), main, random);
  }
  Workspace ws() const { return folder.workspace(); }
};

// Returns shared ownership because the lambdas of a probe each keep a copy of the pointer, and the
// editor lives until the last of them goes. A failed load is only reported, as a function with a
// result can't use ASSERT_TRUE.
template <class Editor>
std::shared_ptr<Editor> Loaded(Game& game, WindowKind kind, Outcome (Editor::*load)()) {
  auto editor = std::make_shared<Editor>(game.context(kind));
  EXPECT_TRUE(((*editor).*load)());
  return editor;
}

Probe FeudProbe(Game& game) {
  auto editor = Loaded(game, KindOf<FeudEditor>(), &FeudEditor::LoadFeuds);
  // The braces fill Probe by position, in the order its fields are declared. Apply and refresh
  // have the same type, as have box and onDisk, so swapping two of them would still compile and
  // test the wrong thing.
  return {
      [editor] { EXPECT_TRUE(editor->MoveLevel(1, 500)); },
      [&game] {
        auto other = Loaded(game, KindOf<FeudEditor>(), &FeudEditor::LoadFeuds);
        // An ASSERT in here leaves just the lambda, not the test that called it. The 900 differs
        // from the loaded 200 and the typed 500, so a check can tell the three apart.
        ASSERT_TRUE(other->MoveLevel(1, 900));
        ASSERT_TRUE(other->ApplyFeuds());
      },
      [editor] { return std::to_string(editor->level(1)); },
      [&game] {
        auto feuds = ReadFeuds(game.ws(), game.main.get());
        return feuds ? std::to_string((*feuds)[1].feudLevel) : feuds.error();
      },
      [editor] { return editor->ApplyFeuds(); },
      [editor] { return editor->RefreshFeuds(); },
      [editor](const std::function<Outcome()>& then) { return editor->BeforeLeaving(then); },
      [editor] { return editor->edited(); },
  };
}

Probe TitlesProbe(Game& game) {
  auto editor = Loaded(game, KindOf<TitlesEditor>(), &TitlesEditor::LoadTitles);
  return {
      [editor] { editor->TypeHolder(0, "Ace"); },
      [&game] {
        auto other = Loaded(game, KindOf<TitlesEditor>(), &TitlesEditor::LoadTitles);
        other->TypeHolder(0, "Blade");
        ASSERT_TRUE(other->ApplyTitles());
      },
      [editor] { return editor->holders()[0]; },
      [&game] {
        auto titles = ReadTitleHolders(game.ws(), game.main.get());
        return titles ? titles->titleHolders[0] : titles.error();
      },
      [editor] { return editor->ApplyTitles(); },
      [editor] { return editor->RefreshTitles(); },
      [editor](const std::function<Outcome()>& then) { return editor->BeforeLeaving(then); },
      [editor] { return editor->edited(); },
  };
}

Probe SettingsProbe(Game& game) {
  auto editor =
      Loaded(game, KindOf<FedSettingsEditor>(), &FedSettingsEditor::LoadFederationSettings);
  return {
      [editor] { editor->TypeBox(FedBox::commissioner, "Ours"); },
      [&game] {
        auto other =
            Loaded(game, KindOf<FedSettingsEditor>(), &FedSettingsEditor::LoadFederationSettings);
        other->TypeBox(FedBox::commissioner, "Theirs");
        ASSERT_TRUE(other->ApplyFederationSettings());
      },
      [editor] { return editor->box(FedBox::commissioner); },
      [&game] {
        auto header = ReadHeader(game.ws(), game.main.get());
        return header ? header->commissioner : header.error();
      },
      [editor] { return editor->ApplyFederationSettings(); },
      [editor] { return editor->RefreshFederationSettings(); },
      [editor](const std::function<Outcome()>& then) { return editor->BeforeLeaving(then); },
      [editor] { return editor->edited(); },
  };
}

// The managers editor empties its boxes after an apply, and another window
// can change only the sex without losing the manager's name, so its box
// and file are both shown: "name/sex".
Probe ManagersProbe(Game& game) {
  auto editor = Loaded(game, KindOf<ManagersEditor>(), &ManagersEditor::LoadManagers);
  EXPECT_TRUE(editor->SelectManager(0));
  return {
      [editor] { editor->TypeName("Alan"); },
      [&game] {
        auto other = Loaded(game, KindOf<ManagersEditor>(), &ManagersEditor::LoadManagers);
        ASSERT_TRUE(other->SelectManager(0));
        other->TypeSex("female");
        ASSERT_TRUE(other->ApplyManagerChanges());
      },
      [editor] { return editor->name() + "/" + editor->sex(); },
      [&game] {
        auto managers = ReadManagers(game.ws(), game.main.get());
        if (!managers) return managers.error();
        // The box spells the sex out while the file holds a code, so Al shows as Al/male and is
        // stored as Al/m. front() needs a list that is not empty, which holds while the probes
        // leave both managers in place.
        return managers->front().managerName + "/" + managers->front().sexCode;
      },
      [editor] { return editor->ApplyManagerChanges(); },
      [editor] { return editor->RefreshManagers(); },
      [editor](const std::function<Outcome()>& then) { return editor->BeforeLeaving(then); },
      [editor] { return editor->edited(); },
  };
}

struct WindowCase {
  const char* window;
  Probe (*open)(Game&);
  // The box and the file of the main window's slot as shown, after the edit, after the change
  // elsewhere, and the box after an apply.
  std::string shownBox, shownDisk, typedBox, typedDisk, theirsBox, theirsDisk, appliedBox;
};

// The shown, typed and foreign values differ within a row, so a check can't pass on a stale value.
// In the mansave row the final / is an empty name joined to an empty sex.
const WindowCase kWindows[] = {
    {"fuededit", &FeudProbe, "200", "200", "500", "500", "900", "900", "500"},
    {"titles", &TitlesProbe, "Holder One", "Holder One", "Ace", "Ace", "Blade", "Blade", "Ace"},
    {"fededit", &SettingsProbe, "Commissioner Cole", "Commissioner Cole", "Ours", "Ours", "Theirs",
     "Theirs", "Ours"},
    {"mansave", &ManagersProbe, "Al/male", "Al/m", "Alan/male", "Alan/m", "Al/female", "Al/f", "/"},
};

// Reports a missing question but can't stop the caller, so callers check the pointer again before
// using it. They also keep the Outcome in a local, since the pointer refers to a step held by it.
const AskChoice* Question(const Outcome& outcome) {
  const AskChoice* question = outcome.find<AskChoice>();
  EXPECT_NE(question, nullptr);
  return question;
}

TEST(FederationEdits, AnEditMarksTheWindowAndTypingItBackClearsTheMark) {
  for (const WindowCase& window : kWindows) {
    SCOPED_TRACE(window.window);
    Game game;
    Probe probe = window.open(game);
    EXPECT_FALSE(probe.edited());
    EXPECT_EQ(probe.box(), window.shownBox);
    probe.edit();
    EXPECT_TRUE(probe.edited());
    EXPECT_EQ(probe.box(), window.typedBox);
  }
  Game game;
  auto titles = Loaded(game, KindOf<TitlesEditor>(), &TitlesEditor::LoadTitles);
  titles->TypeHolder(2, "Ace");
  // Holder Three is the text this box was loaded with. The mark goes once the boxes match the
  // record again, although the box was typed in twice; text that can't be written counts as an
  // edit.
  titles->TypeHolder(2, "Holder Three");
  EXPECT_FALSE(titles->edited());
  titles->TypeUnwritable(2, "Combo3: no byte for it");
  EXPECT_TRUE(titles->edited());
}

TEST(FederationEdits, ApplyOverARecordChangedElsewhereAsksOverwriteReloadOrCancel) {
  for (const WindowCase& window : kWindows) {
    // Each number is a position in the question's answers: 0 overwrites, 1 reloads, 2 cancels. The
    // game is built anew for each, since the answers leave different files behind.
    for (std::size_t answer : {0, 1, 2}) {
      SCOPED_TRACE(std::string(window.window) + " answer " + std::to_string(answer));
      Game game;
      Probe probe = window.open(game);
      probe.edit();
      probe.changeElsewhere();
      const Outcome asked = probe.apply();
      const AskChoice* question = Question(asked);
      ASSERT_NE(question, nullptr);
      EXPECT_EQ(question->title, kChangedElsewhereTitle);
      EXPECT_EQ(question->answers, (std::vector<std::string>{"Overwrite", "Reload", "Cancel"}));
      EXPECT_EQ(probe.onDisk(), window.theirsDisk);  // nothing written before the answer
      ASSERT_TRUE(question->answer(answer));
      // Indexed by the answer. For fuededit, with 500 typed over a stored 900: overwriting leaves
      // 500 in both places, reloading shows 900, and cancelling keeps 500 in the box, 900 in the
      // file and the window still marked as edited.
      const struct {
        std::string disk, box;
        bool edited;
      } after[] = {{window.typedDisk, window.appliedBox, false},
                   {window.theirsDisk, window.theirsBox, false},
                   {window.theirsDisk, window.typedBox, true}};
      EXPECT_EQ(probe.onDisk(), after[answer].disk);
      EXPECT_EQ(probe.box(), after[answer].box);
      EXPECT_EQ(probe.edited(), after[answer].edited);
    }
  }
}

TEST(FederationEdits, ApplyOverTheRecordAsShownWritesWithoutAsking) {
  for (const WindowCase& window : kWindows) {
    SCOPED_TRACE(window.window);
    Game game;
    Probe probe = window.open(game);
    probe.edit();
    const Outcome applied = probe.apply();
    EXPECT_TRUE(applied);
    EXPECT_FALSE(applied.has<AskChoice>());
    EXPECT_EQ(probe.onDisk(), window.typedDisk);
    EXPECT_FALSE(probe.edited());
    // A second apply compares with the record as written, so it asks
    // nothing either.
    EXPECT_FALSE(probe.apply().has<AskChoice>());
  }
}

TEST(FederationEdits, EditsNotAppliedAskApplyDiscardOrCancelBeforeTheyGo) {
  for (const WindowCase& window : kWindows) {
    // The enumerator's value serves both as the position in the question's answers and as the
    // index into the table below, so Apply, Discard and Cancel have to stay 0, 1 and 2.
    for (const LeaveAnswer answer :
         {LeaveAnswer::Apply, LeaveAnswer::Discard, LeaveAnswer::Cancel}) {
      SCOPED_TRACE(std::string(window.window) + " answer " +
                   std::to_string(static_cast<int>(answer)));
      Game game;
      Probe probe = window.open(game);
      bool wentOn = false;
      const auto goOn = [&wentOn] {
        wentOn = true;
        return Outcome();
      };
      EXPECT_TRUE(probe.leave(goOn).steps().empty());  // nothing edited: at once
      EXPECT_TRUE(wentOn);
      wentOn = false;
      probe.edit();
      const Outcome asked = probe.leave(goOn);
      EXPECT_FALSE(wentOn);
      const AskChoice* question = Question(asked);
      ASSERT_NE(question, nullptr);
      EXPECT_EQ(question->question, kUnappliedQuestion);
      ASSERT_TRUE(question->answer(static_cast<std::size_t>(answer)));
      // Apply writes and goes on; Discard puts the loaded value back in the box and goes on with
      // the file untouched; Cancel keeps the typed value and doesn't run goOn. For titles the file
      // then holds Ace, Holder One and Holder One.
      const struct {
        std::string disk, box;
        bool wentOn;
      } after[] = {{window.typedDisk, window.appliedBox, true},
                   {window.shownDisk, window.shownBox, true},
                   {window.shownDisk, window.typedBox, false}};
      const auto& expected = after[static_cast<std::size_t>(answer)];
      EXPECT_EQ(probe.onDisk(), expected.disk);
      EXPECT_EQ(probe.box(), expected.box);
      EXPECT_EQ(wentOn, expected.wentOn);
    }
  }
}

TEST(FederationEdits, ARefreshShowsTheFilesAfreshUnlessTheBoxesHoldEdits) {
  for (const WindowCase& window : kWindows) {
    SCOPED_TRACE(window.window);
    {
      Game game;
      Probe probe = window.open(game);
      probe.changeElsewhere();
      const Outcome refreshed = probe.refresh();
      EXPECT_TRUE(refreshed);
      EXPECT_EQ(refreshed.message(), "");
      EXPECT_EQ(probe.box(), window.theirsBox);
      EXPECT_FALSE(probe.edited());
    }
    Game game;
    Probe probe = window.open(game);
    probe.edit();
    // Another change that leaves this record alone says nothing.
    EXPECT_EQ(probe.refresh().message(), "");
    probe.changeElsewhere();
    const Outcome flagged = probe.refresh();
    EXPECT_NE(flagged.warning().find("changed elsewhere"), std::string::npos) << flagged.message();
    EXPECT_EQ(probe.box(), window.typedBox);
    EXPECT_TRUE(probe.edited());
    EXPECT_EQ(probe.onDisk(), window.theirsDisk);
  }
}

// The settings window works on the slot it was opened on: a refresh after
// the main window chose another slot still shows its own.
TEST(FederationEdits, TheSettingsWindowRefreshesItsOwnSlot) {
  Game game;
  game.folder.writeSavedGame(pwtest::SavedGameLines("WWF"), 2);
  auto editor =
      Loaded(game, KindOf<FedSettingsEditor>(), &FedSettingsEditor::LoadFederationSettings);
  game.main.set(SlotId::FromNumber(2).value());
  pwtest::Lines changed = pwtest::SavedGameLines("WCW");
  // Element 0 is the commissioner. The change is made in slot 1 after the main window moved to 2,
  // so seeing it proves both that the file was read again and that the slot was kept.
  changed[0] = "Slot One's Boss";
  game.folder.writeSavedGame(changed);
  ASSERT_TRUE(editor->RefreshFederationSettings());
  EXPECT_EQ(editor->slot(), kFirstSlot);
  EXPECT_EQ(editor->box(FedBox::commissioner), "Slot One's Boss");
  EXPECT_EQ(editor->box(FedBox::title), "First");
}

// A window that follows the main window's slot, kept open with its edits
// while a reload of the main window moved the slot (its close cancelled),
// writes them to the slot they came from and leaves the new one alone.
TEST(FederationEdits, EditsKeptOverAMoveOfTheMainSlotGoWhereTheyCameFrom) {
  const struct {
    const char* window;
    Probe (*open)(Game&);
    std::string typedDisk;
  } windows[] = {{"fuededit", &FeudProbe, "500"}, {"mansave", &ManagersProbe, "Alan/m"}};
  for (const auto& window : windows) {
    SCOPED_TRACE(window.window);
    Game game;
    // Slot 2 gets copies of slot 1's saved game and managers file, so both windows can load there.
    // The two slots start out alike, and the bytes compared below tell which one was written.
    for (const char* file : {"Saved Game/save1.pw1", "Background/wcwmanagers.pw1"}) {
      pwtest::WriteBytes(game.folder.slotFile(2, file),
                         pwtest::ReadBytes(game.folder.slotFile(1, file)));
    }
    game.main.set(SlotId::FromNumber(2).value());
    Probe probe = window.open(game);
    probe.edit();
    game.main.set(kFirstSlot);
    // Both files of slot 1 are joined into one string, taken after the edit and before the apply;
    // a byte the apply changed there would show in the comparison below.
    const std::string slotOne =
        pwtest::ReadBytes(game.folder.slotFile(1, "Saved Game/save1.pw1")) +
        pwtest::ReadBytes(game.folder.slotFile(1, "Background/wcwmanagers.pw1"));
    const Outcome applied = probe.apply();
    EXPECT_TRUE(applied) << applied.message();
    EXPECT_FALSE(applied.has<AskChoice>());
    EXPECT_EQ(pwtest::ReadBytes(game.folder.slotFile(1, "Saved Game/save1.pw1")) +
                  pwtest::ReadBytes(game.folder.slotFile(1, "Background/wcwmanagers.pw1")),
              slotOne);
    // onDisk reads the slot the main window is on, so that has to go back to 2 before the edited
    // record can be checked.
    game.main.set(SlotId::FromNumber(2).value());
    EXPECT_EQ(probe.onDisk(), window.typedDisk);
  }
}

// The titles' choices follow the roster even while the boxes hold edits.
TEST(FederationEdits, TheTitleChoicesFollowTheRosterWhateverTheBoxesHold) {
  Game game;
  auto editor = Loaded(game, KindOf<TitlesEditor>(), &TitlesEditor::LoadTitles);
  editor->TypeHolder(0, "Typed");
  // Cutter takes Blade's place. The refresh offers Vacant first and then the wrestlers in roster
  // order, without the header entry, while the typed holder stays.
  game.folder.writeRoster({Header(), Wrestler("Ace"), Wrestler("Cutter")});
  ASSERT_TRUE(editor->RefreshTitles());
  EXPECT_EQ(editor->choices(), (std::vector<std::string>{"Vacant", "Ace", "Cutter"}));
  EXPECT_EQ(editor->holders()[0], "Typed");
}

class ManagersEdits : public ::testing::Test {
 protected:
  // The editor on the managers Al and Bo.
  std::shared_ptr<ManagersEditor> open() {
    game.folder.writeManagers("WCW", kAlAndBo);
    return Loaded(game, KindOf<ManagersEditor>(), &ManagersEditor::LoadManagers);
  }
  // Names in file order; a file that can't be read gives an empty list, which matches none of the
  // lists the tests expect.
  std::vector<std::string> namesOnDisk() const {
    auto managers = ReadManagers(game.ws(), kFirstSlot);
    std::vector<std::string> names;
    if (managers) {
      for (const ManagerEntry& manager : *managers) names.push_back(manager.managerName);
    }
    return names;
  }
  Game game;
};

TEST_F(ManagersEdits, SelectingAnotherManagerWithEditsAsks) {
  // After Apply the rename is stored and Bo is then selected. After Cancel the selection stays on
  // manager 0 and the box still says Alan, though the file says Al.
  const struct {
    LeaveAnswer answer;
    int selectedAfter;
    std::vector<std::string> onDisk;
    const char* nameBox;
  } cases[] = {
      {LeaveAnswer::Apply, 1, {"Alan", "Bo"}, "Bo"},
      {LeaveAnswer::Discard, 1, {"Al", "Bo"}, "Bo"},
      {LeaveAnswer::Cancel, 0, {"Al", "Bo"}, "Alan"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    auto editor = open();
    ASSERT_TRUE(editor->SelectManager(0));
    editor->TypeName("Alan");
    const Outcome asked = editor->SelectManager(1);
    const AskChoice* question = Question(asked);
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->answer(static_cast<std::size_t>(c.answer)));
    EXPECT_EQ(editor->selected(), std::optional<int>(c.selectedAfter));
    EXPECT_EQ(namesOnDisk(), c.onDisk);
    EXPECT_EQ(editor->name(), c.nameBox);
  }
}

TEST_F(ManagersEdits, ARenameToANameTakenAsksFirst) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    auto editor = open();
    ASSERT_TRUE(editor->SelectManager(1));
    // Bo takes Al's name here. Yes stores two managers called Al, so duplicates are allowed once
    // confirmed; No leaves the file as it was, and answering it still counts as success.
    editor->TypeName("Al");
    const Outcome asked = editor->ApplyManagerChanges();
    const auto* question = asked.find<AskYesNo>();
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->question.find("edited and deleted together"), std::string::npos);
    EXPECT_EQ(namesOnDisk(), (std::vector<std::string>{"Al", "Bo"}));
    ASSERT_TRUE(question->answer(yes));
    EXPECT_EQ(namesOnDisk(), yes ? (std::vector<std::string>{"Al", "Al"})
                                 : (std::vector<std::string>{"Al", "Bo"}));
  }
  auto editor = open();
  ASSERT_TRUE(editor->SelectManager(1));
  editor->TypeName("Cy");
  EXPECT_TRUE(editor->ApplyManagerChanges().steps().empty());
  EXPECT_EQ(namesOnDisk(), (std::vector<std::string>{"Al", "Cy"}));
}

// A manager deleted elsewhere: Reload says he is gone and writes nothing.
TEST_F(ManagersEdits, ReloadOfAManagerDeletedElsewhereSaysSo) {
  auto editor = open();
  ASSERT_TRUE(editor->SelectManager(1));
  editor->TypeSex("male");
  auto other = Loaded(game, KindOf<ManagersEditor>(), &ManagersEditor::LoadManagers);
  ASSERT_TRUE(other->SelectManager(1));
  ASSERT_TRUE(other->DeleteManager());
  const Outcome asked = editor->ApplyManagerChanges();
  const AskChoice* question = Question(asked);
  ASSERT_NE(question, nullptr);
  // Position 1 is Reload. With no record left to show, the outcome is a failure rather than a
  // warning, and the file keeps just Al.
  const Outcome reloaded = question->answer(1);
  EXPECT_FALSE(reloaded);
  EXPECT_NE(reloaded.message().find("Bo is no longer"), std::string::npos);
  EXPECT_EQ(namesOnDisk(), (std::vector<std::string>{"Al"}));
}

// The list is read again on a refresh; the selection stays with its name.
TEST_F(ManagersEdits, ARefreshKeepsTheSelectionByName) {
  auto editor = open();
  ASSERT_TRUE(editor->SelectManager(1));
  // Bo moves from position 1 to 0 and Cy takes position 1. A selection kept by number would end up
  // on Cy; the checks below expect 0 and Bo.
  game.folder.writeManagers("WCW", "Bo\r\nf\r\nCy\r\nm\r\n");
  ASSERT_TRUE(editor->RefreshManagers());
  EXPECT_EQ(editor->names(), (std::vector<std::string>{"Bo", "Cy"}));
  EXPECT_EQ(editor->selected(), std::optional<int>(0));
  EXPECT_EQ(editor->name(), "Bo");
  // Bo gone too: the boxes stay as they were, and say why.
  game.folder.writeManagers("WCW", "Cy\r\nm\r\n");
  const Outcome gone = editor->RefreshManagers();
  EXPECT_EQ(gone.warning(), "Bo is no longer in the managers file.");
  // The selection is cleared although the name box keeps Bo, so a filled box doesn't mean that a
  // manager is selected.
  EXPECT_EQ(editor->selected(), std::nullopt);
  EXPECT_EQ(editor->name(), "Bo");
}

}  // namespace
}  // namespace pwedit
