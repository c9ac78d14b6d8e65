/*
 * Holds the main window's state and the tables of what its buttons and menus open. A load reads
 * the titles, shows them and chooses slot 1; a refresh shares the reading and showing but leaves
 * the slot alone. showTitles sets the frame caption, the option buttons and pathCorrect_ together,
 * and `opens` answers from the last. Windows are opened and closed through the returned Outcome,
 * not here.
 */
#include "start/main_window.h"

#include "start/window_table.h"

namespace pwedit {

namespace {

// No space before the number, unlike the loaded form: 1 gives "Save1", where TitledCaption with
// the title "ECW" gives "Save 1 : ECW".
std::string UnloadedCaption(int number) { return "Save" + std::to_string(number); }

std::string TitledCaption(int number, const std::string& title) {
  return "Save " + std::to_string(number) + " : " + title;
}

// The titles of the remembered game folder, or nothing when either file
// cannot be read.
std::optional<SlotTitles> ReadTitles(const Workspace& ws) {
  // The folder comes first because the titles are read from it.
  auto folder = ReadGamePath(ws);
  if (!folder) return std::nullopt;
  auto titles = ReadSlotTitles(ws, *folder);
  if (!titles) return std::nullopt;
  return *titles;
}

}  // namespace

// Built at the first call and kept, so the returned reference stays good for callers that hold it.
const std::vector<Opener>& MainButtons() {
  static const std::vector<Opener> buttons = {
      {"Command1", "Roster Stats", KindOf<RosterEditor>()},
      {"Command2", "Managers", KindOf<ManagersEditor>()},
      {"Command5", "Import/Export Wrestlers", KindOf<ExportImport>()},
      {"Command3", "The Doctor (injuries)", KindOf<InjuryClinic>()},
      {"Command4", "Titles", KindOf<TitlesEditor>()},
      {"Command6", "Fued Editor", KindOf<FeudEditor>()},
      {"Command7", "Trading Rosters", KindOf<TradingScreen>()},
      {"Command8", "Re Order Roster", KindOf<RosterReorder>()},
      {"Command10", "Fed Edit", KindOf<FedSettingsEditor>()},
  };
  return buttons;
}

const std::vector<Opener>& MainMenus() {
  static const std::vector<Opener> menus = {
      {"ppw", "Set Path of PW", KindOf<FolderChooser>()},
      {"html", "HTMLize", KindOf<ReportScreen>()},
  };
  return menus;
}

// The fourth value is the row's Ctrl key, here Ctrl+T; rows without one, as in MainButtons, get 0.
const std::vector<Opener>& ViewMenu() {
  static const std::vector<Opener> entries = {
      {"rosterTable", "Roster Table", KindOf<RosterTable>(), 'T'},
  };
  return entries;
}

const std::vector<Opener>& ToolsMenu() {
  static const std::vector<Opener> entries = {
      {"checkSave", kCheckSaveTitle, KindOf<CheckSave>(), 'K'},
  };
  return entries;
}

MainWindow::MainWindow(Workspace ws, RandomSource& random)
    : ws_(std::move(ws)), random_(random), frameCaption_(kSelectSlotCaption) {
  // Until the first load all four buttons are enabled, and pathCorrect_ starts true to match.
  for (int i = 0; i < 4; ++i) options_[i] = {UnloadedCaption(i + 1), true};
}

// One reading of the titles decides both what is shown and whether the folder chooser opens. The
// chooser is added behind the closing of the slot windows that ChooseSlot returns, so it comes
// after it.
Outcome MainWindow::LoadMainWindow() {
  random_.seedFromTimeOfDay();
  const std::optional<SlotTitles> titles = ReadTitles(ws_);
  showTitles(titles);
  // Slot 1 after every load, even when its button is disabled.
  Outcome chosen = ChooseSlot(1);
  // The way out of an incorrect path.
  if (!titles) chosen.then(OpenWindow{KindOf<FolderChooser>(), {}});
  return chosen;
}

void MainWindow::RefreshSlotTitles() {
  // A failed read must not reach showTitles, which would take it for a wrong path and disable all
  // four slots.
  if (const std::optional<SlotTitles> titles = ReadTitles(ws_)) showTitles(titles);
}

void MainWindow::showTitles(const std::optional<SlotTitles>& titles) {
  frameCaption_ = titles ? kSelectSlotCaption : kPathIncorrect;
  pathCorrect_ = titles.has_value();
  for (int i = 0; i < 4; ++i) {
    if (titles) {
      // Index 0 is slot 1. A slot titled kEmptySlotTitle still shows that title but cannot be
      // chosen.
      options_[i] = {TitledCaption(i + 1, (*titles)[i]), (*titles)[i] != kEmptySlotTitle};
    } else {
      options_[i] = {UnloadedCaption(i + 1), false};
    }
  }
}

// A number that is no slot changes nothing and closes nothing. Choosing the current slot again
// still closes the slot windows, which LoadMainWindow relies on when slot 1 was already chosen.
Outcome MainWindow::ChooseSlot(int option) {
  const std::optional<SlotId> slot = SlotId::FromNumber(option);
  if (!slot) return {};
  selectedOption_ = option;
  current_.set(*slot);
  return Outcome().then(CloseWindows{SlotWindows()});
}

}  // namespace pwedit
