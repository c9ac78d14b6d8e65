/*
 * Checks the main window together with the tables that describe the other windows and the slot
 * they share. LoadMainWindow finds the game folder through options.dat, reads four titles from
 * saveslots.pw1 into the option captions, goes back to slot 1 and returns steps that close the
 * slot windows, and open the folder chooser if a file could not be read. ChooseSlot then moves the
 * shared current slot. Other windows see that slot through their binding, either as a copy taken
 * on load or read anew for each operation.
 */
#include "start/main_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "logic/game_fixture.h"
#include "roster/injury_clinic.h"
#include "roster/roster_editor.h"
#include "start/window_table.h"

namespace pwedit {
namespace {

using pwtest::Closed;
using pwtest::CrLf;
using pwtest::GameFolder;
using pwtest::OpensChooser;
using pwtest::Wrestler;
using pwtest::WriteBytes;

using Kinds = std::vector<WindowKind>;
using pwtest::Sorted;

// The seven windows of the game's tools that a change of slot closes, and
// the Roster Table, which shows the slot's roster as the roster editor does.
const Kinds kSlotWindows =
    Sorted({KindOf<InjuryClinic>(), KindOf<FeudEditor>(), KindOf<ReportScreen>(),
            KindOf<ExportImport>(), KindOf<ManagersEditor>(), KindOf<RosterEditor>(),
            KindOf<TitlesEditor>(), KindOf<RosterTable>()});

TEST(WindowTable, FormNamesBindingsAndSlotWindows) {
  using enum SlotBinding;
  // Binding and closing are independent. The trading screen, the fed settings editor and the alter
  // ego editor copy the slot and are not closed when it changes, so they go on with the slot they
  // loaded.
  const struct {
    WindowKind kind;
    std::string_view form;
    SlotBinding binding;
  } rows[] = {
      {KindOf<RosterEditor>(), "save", ReadEachOperation},
      {KindOf<ManagersEditor>(), "mansave", ReadEachOperation},
      {KindOf<InjuryClinic>(), "doctor", CopyOnLoad},
      {KindOf<TitlesEditor>(), "titles", CopyOnLoad},
      {KindOf<ExportImport>(), "impsave", CopyOnLoad},
      {KindOf<FeudEditor>(), "fuededit", ReadEachOperation},
      {KindOf<TradingScreen>(), "traderos", CopyOnLoad},
      {KindOf<RosterReorder>(), "reorder", ReadEachOperation},
      {KindOf<FedSettingsEditor>(), "fededit", CopyOnLoad},
      {KindOf<FolderChooser>(), "pathfind", None},
      {KindOf<ReportScreen>(), "html22", ReadEachOperation},
      {KindOf<AlterEgoEditor>(), "alterego", CopyOnLoad},
      {KindOf<NameConflict>(), "yesno", None},
      {KindOf<CheckSave>(), "checksave", ReadEachOperation},
      {KindOf<RosterTable>(), "rostertable", ReadEachOperation},
  };
  // That the table holds every window declared, and nothing else, is the
  // window table's own test; here each of these keeps its row.
  const Kinds slotWindows = SlotWindows();
  // The closing rule is held in two places, the flag in each window's info and the list from
  // SlotWindows(). Both are compared with kSlotWindows, so a window added to one and not the other
  // fails here.
  for (const auto& row : rows) {
    const WindowInfo& info = row.kind.info();
    EXPECT_EQ(std::count(AllWindows().begin(), AllWindows().end(), row.kind), 1) << row.form;
    EXPECT_EQ(info.formName, row.form);
    EXPECT_EQ(info.binding, row.binding) << row.form;
    const bool closes = std::count(kSlotWindows.begin(), kSlotWindows.end(), row.kind) > 0;
    EXPECT_EQ(info.closesOnSlotChange, closes) << row.form;
    EXPECT_EQ(std::count(slotWindows.begin(), slotWindows.end(), row.kind) > 0, closes) << row.form;
  }
  // The Check Save window follows the main window's slot and checks it.
  EXPECT_EQ(SlotFollowers(), (Kinds{KindOf<RosterReorder>(), KindOf<CheckSave>()}));
}

TEST(SlotSource, CopyKeepsTheSlotOfItsLastLoadAndReadingFollowsTheMainWindow) {
  // A new CurrentSlot stands at slot 1 without being set, which is what the first load copies.
  CurrentSlot main;
  SlotSource copying(main, KindOf<InjuryClinic>());
  SlotSource reading(main, KindOf<RosterEditor>());
  copying.load();
  main.set(*SlotId::FromNumber(3));
  // The copy still says slot 1 after main has moved to 3, and only the second load below brings it
  // up to date. The reading source needs no load at all.
  EXPECT_EQ(copying.slot().name(), "save1");
  EXPECT_EQ(reading.slot().name(), "save3");
  copying.load();
  EXPECT_EQ(copying.slot().name(), "save3");
}

TEST(MainButtons, ScreenOrderAndWhatTheyOpen) {
  // The order is that of the screen, not of the control numbers: Command5 comes before Command3.
  // Changing a row means changing the control, the caption and the window it opens together.
  const std::vector<Opener> expected = {
      {"Command1", "Roster Stats", KindOf<RosterEditor>()},
      {"Command2", "Managers", KindOf<ManagersEditor>()},
      {"Command5", "Import/Export Wrestlers", KindOf<ExportImport>()},
      {"Command3", "The Doctor (injuries)", KindOf<InjuryClinic>()},
      {"Command4", "Titles", KindOf<TitlesEditor>()},
      {"Command6", "Fued Editor", KindOf<FeudEditor>()},
      {"Command7", "Trading Rosters", KindOf<TradingScreen>()},
      {"Command8", "Re Order Roster", KindOf<RosterReorder>()},
      {"Command10", "Fed Edit", KindOf<FedSettingsEditor>()},
      {"ppw", "Set Path of PW", KindOf<FolderChooser>()},
      {"html", "HTMLize", KindOf<ReportScreen>()},
  };
  // Buttons and menus are joined into one list, buttons first, to be compared with the expected
  // rows in a single pass.
  std::vector<Opener> all = MainButtons();
  all.insert(all.end(), MainMenus().begin(), MainMenus().end());
  // Stops the test on a different count, since the loop below indexes expected by the positions of
  // all.
  ASSERT_EQ(all.size(), expected.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].control, expected[i].control);
    EXPECT_EQ(all[i].caption, expected[i].caption);
    EXPECT_EQ(all[i].opens, expected[i].opens) << expected[i].control;
  }
}

// What one slot option should show: its text, and whether it can be chosen.
struct Captioned {
  std::string caption;
  bool enabled;
};

// Index 0 is the option for slot 1. The checks do not stop at the first difference, so a failure
// reports every option that is wrong.
void ExpectOptions(const MainWindow& window, const std::array<Captioned, 4>& expected) {
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(window.options()[i].caption, expected[i].caption);
    EXPECT_EQ(window.options()[i].enabled, expected[i].enabled) << expected[i].caption;
  }
}

TEST(LoadMainWindow, TitlesCaptionsAndEmptySlots) {
  // A caption is built as "Save", the slot number, " : " and the title unchanged. The option is
  // enabled unless the title marks the slot as empty, so even a blank title gives an enabled "Save
  // 4 : ".
  const struct {
    std::vector<std::string_view> titles;
    std::array<Captioned, 4> options;
  } cases[] = {
      {{"Road to Glory", "No Saved Game", "No Saved Game", "Last Stand"},
       {{{"Save 1 : Road to Glory", true},
         {"Save 2 : No Saved Game", false},
         {"Save 3 : No Saved Game", false},
         {"Save 4 : Last Stand", true}}}},
      // Only the exact text marks an empty slot.
      {{"No Saved Game", "no saved game", "No Saved Game ", ""},
       {{{"Save 1 : No Saved Game", false},
         {"Save 2 : no saved game", true},
         {"Save 3 : No Saved Game ", true},
         {"Save 4 : ", true}}}},
      {{"No Saved Game", "No Saved Game", "No Saved Game", "No Saved Game"},
       {{{"Save 1 : No Saved Game", false},
         {"Save 2 : No Saved Game", false},
         {"Save 3 : No Saved Game", false},
         {"Save 4 : No Saved Game", false}}}},
  };
  for (const auto& c : cases) {
    // Each case gets a folder of its own, so no titles file or slot is carried over from the case
    // before.
    GameFolder game;
    std::string bytes;
    // One line for each title. The blank title becomes an empty line, which must still count as
    // the fourth title.
    for (std::string_view title : c.titles) bytes += std::string(title) + "\r\n";
    WriteBytes(game.game() / "saveslots.pw1", bytes);
    RandomSource random;
    MainWindow window(game.workspace(), random);
    const Outcome loaded = window.LoadMainWindow();
    EXPECT_EQ(Closed(loaded), Sorted(SlotWindows()));
    EXPECT_EQ(window.frameCaption(), "Select Save File to edit");
    ExpectOptions(window, c.options);
    EXPECT_FALSE(OpensChooser(loaded));
    // Slot 1 is selected after a load even where its option is disabled, as in the second and
    // third cases.
    EXPECT_EQ(window.selectedOption(), 1);
    EXPECT_EQ(window.currentSlot().get().name(), "save1");
  }
}

TEST(LoadMainWindow, PathIsIncorrectWhenEitherFileCannotBeRead) {
  // The captions without a loaded game have neither the space before the number nor a title, so
  // they cannot be confused with those of a slot that was read.
  const std::array<Captioned, 4> unloaded = {
      {{"Save1", false}, {"Save2", false}, {"Save3", false}, {"Save4", false}}};
  // The first three break the way to the game folder: options.dat missing, empty, or naming a
  // folder that does not exist. The last two break the titles file inside a folder that is found.
  const std::function<void(const GameFolder&)> breakages[] = {
      [](const GameFolder& g) { fs::remove(g.work() / "options.dat"); },
      [](const GameFolder& g) { WriteBytes(g.work() / "options.dat", ""); },
      [](const GameFolder& g) { WriteBytes(g.work() / "options.dat", "/no/such/game\r\n"); },
      [](const GameFolder& g) { fs::remove(g.game() / "saveslots.pw1"); },
      [](const GameFolder& g) {
        // Three titles where four are needed. The file is refused as a whole; the three that can
        // be read are not shown.
        WriteBytes(g.game() / "saveslots.pw1", CrLf({"a", "b", "c"}));
      },
  };
  for (const auto& breakage : breakages) {
    GameFolder game;
    breakage(game);
    RandomSource random;
    MainWindow window(game.workspace(), random);
    const Outcome loaded = window.LoadMainWindow();
    // A failed load closes the slot windows and returns to slot 1 just as a successful one does.
    // Only the captions, the disabled options and the chooser differ.
    EXPECT_EQ(Closed(loaded), Sorted(SlotWindows()));
    EXPECT_EQ(window.frameCaption(), "Path is incorrect.");
    ExpectOptions(window, unloaded);
    EXPECT_TRUE(OpensChooser(loaded));
    EXPECT_EQ(window.selectedOption(), 1);
    EXPECT_EQ(window.currentSlot().get().name(), "save1");
  }
}

TEST(LoadMainWindow, AReloadShowsTheFilesAsTheyAreNow) {
  GameFolder game;
  RandomSource random;
  MainWindow window(game.workspace(), random);
  (void)window.LoadMainWindow();
  (void)window.ChooseSlot(3);

  // Slot 3 was chosen from good titles. The failed reload must drop both, so neither an old title
  // nor the old slot survives.
  fs::remove(game.game() / "saveslots.pw1");
  (void)window.LoadMainWindow();
  EXPECT_EQ(window.frameCaption(), "Path is incorrect.");
  EXPECT_EQ(window.options()[2].caption, "Save3");
  EXPECT_EQ(window.currentSlot().get().name(), "save1");

  // The same window recovers once the file is back, with no need to build a new one.
  WriteBytes(game.game() / "saveslots.pw1", CrLf({"A", "No Saved Game", "C", "D"}));
  EXPECT_FALSE(OpensChooser(window.LoadMainWindow()));
  EXPECT_EQ(window.frameCaption(), "Select Save File to edit");
  ExpectOptions(window, {{{"Save 1 : A", true},
                          {"Save 2 : No Saved Game", false},
                          {"Save 3 : C", true},
                          {"Save 4 : D", true}}});
}

// The game saved into a slot: the titles follow, the slot chosen stays
// and nothing is closed; a titles file that cannot be read changes nothing.
TEST(RefreshSlotTitles, ShowsTheTitlesNowAndKeepsTheSlot) {
  GameFolder game;
  RandomSource random;
  MainWindow window(game.workspace(), random);
  (void)window.LoadMainWindow();
  (void)window.ChooseSlot(3);
  // Slot 2 becomes empty and the other titles change while slot 3 is selected. A full load would
  // show the same captions but would go back to slot 1.
  WriteBytes(game.game() / "saveslots.pw1", CrLf({"A", "No Saved Game", "C", "D"}));
  window.RefreshSlotTitles();
  const std::array<Captioned, 4> titled = {{{"Save 1 : A", true},
                                            {"Save 2 : No Saved Game", false},
                                            {"Save 3 : C", true},
                                            {"Save 4 : D", true}}};
  ExpectOptions(window, titled);
  EXPECT_EQ(window.currentSlot().get().name(), "save3");
  EXPECT_EQ(window.selectedOption(), 3);

  fs::remove(game.game() / "saveslots.pw1");
  // The same missing file makes LoadMainWindow show "Path is incorrect."; a refresh keeps the last
  // good captions and the frame caption instead.
  window.RefreshSlotTitles();
  ExpectOptions(window, titled);
  EXPECT_EQ(window.frameCaption(), "Select Save File to edit");
}

TEST(LoadMainWindow, ReseedsTheRandomSource) {
  GameFolder game;
  // Holds the sequence that random would give if the load left it alone, as both start from the
  // same seed. The load must replace that seed, so the draws have to differ.
  RandomSource seeded;
  seeded.seed(12345);
  RandomSource random;
  random.seed(12345);
  MainWindow window(game.workspace(), random);
  (void)window.LoadMainWindow();
  std::vector<double> fromSeed, afterLoad;
  // Whole runs of four draws are compared, so one value that happens to agree does not fail the
  // test.
  for (int i = 0; i < 4; ++i) {
    fromSeed.push_back(seeded.next());
    afterLoad.push_back(window.random().next());
  }
  EXPECT_NE(fromSeed, afterLoad);
}

TEST(RandomSource, ValuesFromZeroUpToOne) {
  RandomSource random;
  random.seedFromTimeOfDay();
  // Each starts at the opposite end of the range, so the draws themselves must bring them to their
  // limits.
  double smallest = 1, largest = 0;
  // The seed depends on the time, so the test must hold for practically any sequence. The chance
  // that 10000 even draws all miss the lowest hundredth is 0.99 to the power 10000, about 2 in 10
  // to the 44th.
  for (int i = 0; i < 10000; ++i) {
    const double value = random.next();
    ASSERT_GE(value, 0.0);
    ASSERT_LT(value, 1.0);
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  // Spread over the range, not stuck in a corner of it.
  EXPECT_LT(smallest, 0.01);
  EXPECT_GT(largest, 0.99);
}

TEST(ChooseSlot, SetsTheSlotAndClosesTheSlotWindows) {
  GameFolder game;
  RandomSource random;
  MainWindow window(game.workspace(), random);
  (void)window.LoadMainWindow();
  // The window starts on slot 1 and each option differs from the one before, so every call is a
  // real change, ending with the return to slot 1.
  for (int option : {3, 4, 2, 1}) {
    EXPECT_EQ(Closed(window.ChooseSlot(option)), Sorted(SlotWindows()));
    EXPECT_EQ(window.selectedOption(), option);
    EXPECT_EQ(window.currentSlot().get().name(), "save" + std::to_string(option));
  }
  (void)window.ChooseSlot(2);
  // Numbers outside 1 to 4 are ignored: no window is closed and the slot stays. Slot 2 was chosen
  // first so that a fall back to slot 1 would be noticed.
  for (int option : {0, 5, -1}) {
    EXPECT_TRUE(window.ChooseSlot(option).steps().empty());
    EXPECT_EQ(window.selectedOption(), 2);
    EXPECT_EQ(window.currentSlot().get().name(), "save2");
  }
}

TEST(ChooseSlot, WindowsSeeTheSlotTheirBindingGivesThem) {
  GameFolder game;
  // The two slots hold different names and weeks, so each result below tells which slot was read.
  game.writeRoster({pwtest::Header(), pwtest::With(Wrestler("One"), RosterField::injury, "2")}, 1);
  game.writeRoster({pwtest::Header(), pwtest::With(Wrestler("Three"), RosterField::injury, "4")},
                   3);
  RandomSource random;
  MainWindow window(game.workspace(), random);
  (void)window.LoadMainWindow();

  InjuryClinic clinic(
      ContextFor(KindOf<InjuryClinic>(), game.workspace(), window.currentSlot(), random));
  // The clinic copies slot 1 here. This has to come before the choice of slot 3, or the copy would
  // be of that slot.
  ASSERT_TRUE(clinic.ListInjured());
  (void)window.ChooseSlot(3);
  // The clinic keeps its copy; a roster editor opened now works on slot 3.
  ASSERT_TRUE(clinic.ShowInjury("One"));
  EXPECT_EQ(clinic.label(), "Out for 2 week(s)");
  RosterEditor editor(
      ContextFor(KindOf<RosterEditor>(), game.workspace(), window.currentSlot(), random));
  ASSERT_TRUE(editor.LoadRosterEditor());
  EXPECT_EQ(editor.names(), std::vector<std::string>{"Three"});
  // A reload of the main window brings every reading window back to slot 1.
  (void)window.LoadMainWindow();
  // The editor loaded slot 3 and has not been loaded again. Because it reads the slot for each
  // operation, the blank wrestler is added to the roster of slot 1, and its list now shows One in
  // place of Three.
  ASSERT_TRUE(editor.AddBlankWrestler());
  EXPECT_EQ(editor.names(), (std::vector<std::string>{"One", "Your Wrestler"}));
}

}  // namespace
}  // namespace pwedit
