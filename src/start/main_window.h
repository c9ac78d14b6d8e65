#pragma once
// What the main window shows and does: the four save slots with their
// titles, the current slot, and the buttons and menus that open the others.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/outcome.h"
#include "framework/random_source.h"
#include "framework/slot_source.h"
#include "framework/window_kind.h"
#include "gamedata/game_folder.h"
#include "gamefolder/folder_chooser.h"

namespace pwedit {

inline constexpr std::string_view kMainWindowTitle = "Promotion Wars Save Editor";
inline constexpr std::string_view kSelectSlotCaption = "Select Save File to edit";
inline constexpr std::string_view kPathIncorrect = "Path is incorrect.";

// A button or menu entry of the main window and the window it opens.
struct Opener {
  std::string_view control;  // object name: "Command1", ..., "ppw", "html"
  std::string_view caption;
  WindowKind opens;
  // The Ctrl key that opens it from any window of the program, if any.
  char ctrlKey = 0;
};

// The buttons, in their order on the screen (two columns, row by row, with
// "Fed Edit" across the bottom), then the two menu entries.
const std::vector<Opener>& MainButtons();
const std::vector<Opener>& MainMenus();
// The entries of the "View" menu: the program's own windows, which the
// game's tools did not have.
inline constexpr std::string_view kViewMenuCaption = "View";
const std::vector<Opener>& ViewMenu();
// The "Tools" menu: what looks over the slot's files as a whole.
inline constexpr std::string_view kToolsMenuCaption = "Tools";
const std::vector<Opener>& ToolsMenu();

struct OptionButton {
  std::string caption;  // "Save1" until a load sets "Save 1 : <title>"
  bool enabled = false;
};

class MainWindow {
 public:
  MainWindow(Workspace ws, RandomSource& random);

  // Reads the game folder and the slot titles afresh and selects slot 1,
  // which closes the slot windows. When either file cannot be read the
  // frame says so and the folder chooser opens.
  Outcome LoadMainWindow();
  // Option button 1 to 4 became selected: sets the current slot and closes
  // the slot windows.
  Outcome ChooseSlot(int option);
  // saveslots.pw1 or options.dat changed elsewhere: the slot titles read
  // afresh, and which slots may be chosen; the current slot and the open
  // windows stay. Titles that cannot be read (a game in the middle of its
  // rewrite) leave everything as it was.
  void RefreshSlotTitles();

  const std::string& frameCaption() const { return frameCaption_; }
  const std::array<OptionButton, 4>& options() const { return options_; }
  // Whether the button or menu entry opening `kind` is enabled: after
  // "Path is incorrect." only the folder chooser opens, every other window
  // reading the game's files that are not there.
  bool opens(WindowKind kind) const { return pathCorrect_ || kind == KindOf<FolderChooser>(); }
  int selectedOption() const { return selectedOption_; }
  // The slot every other window reads ("hid").
  const CurrentSlot& currentSlot() const { return current_; }
  const Workspace& workspace() const { return ws_; }
  RandomSource& random() { return random_; }

 private:
  Workspace ws_;
  void showTitles(const std::optional<SlotTitles>& titles);

  RandomSource& random_;
  CurrentSlot current_;
  std::string frameCaption_;
  bool pathCorrect_ = true;
  std::array<OptionButton, 4> options_;
  int selectedOption_ = 1;
};

}  // namespace pwedit
