#pragma once
// The game folder of the logic tests, and the fixture of a window opened on
// it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/outcome.h"
#include "framework/window_context.h"
#include "gamedata/paths.h"
#include "gamedata/roster_file.h"
#include "gamefolder/folder_chooser.h"
#include "support/game_lines.h"
#include "support/record_lines.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace pwtest {

// The shared builder over a temporary folder of the test's own: options.dat
// in `work/` points at `game/`, whose four slots have titles.
class GameFolder : public OwnTempFolder, public TestGame {
 public:
  GameFolder() : TestGame(tmp.path() / "work", tmp.path() / "game") {
    writeOptions();
    writeTitles({"First", "Second", "Third", "Fourth"});
  }
};

// The context of a window of `kind` opened on `ws` from a main window on
// slot 1.
inline pwedit::WindowContext Context(pwedit::WindowKind kind, const pwedit::Workspace& ws) {
  static const pwedit::CurrentSlot main;
  static pwedit::RandomSource random;
  return pwedit::ContextFor(kind, ws, main, random);
}

inline std::vector<pwedit::WindowKind> Sorted(std::vector<pwedit::WindowKind> kinds) {
  std::sort(kinds.begin(), kinds.end());
  return kinds;
}

// The windows an outcome closes, in order of kind.
inline std::vector<pwedit::WindowKind> Closed(const pwedit::Outcome& outcome) {
  std::vector<pwedit::WindowKind> kinds;
  for (const pwedit::Step& step : outcome.steps()) {
    if (const auto* close = std::get_if<pwedit::CloseWindows>(&step))
      kinds.insert(kinds.end(), close->kinds.begin(), close->kinds.end());
  }
  return Sorted(kinds);
}

inline bool Reloads(const pwedit::Outcome& outcome) {
  return outcome.has<pwedit::ReloadMainWindow>();
}

inline bool OpensChooser(const pwedit::Outcome& outcome) {
  const auto* open = outcome.find<pwedit::OpenWindow>();
  return open != nullptr && open->kind == pwedit::KindOf<pwedit::FolderChooser>();
}

// A window that follows the main window's slot, on a game whose roster a
// test writes; `load` is the window's own load.
template <class Window, pwedit::Outcome (Window::*load)()>
class WindowTest : public ::testing::Test {
 protected:
  // The window on slot 1 once the roster there holds `records`.
  Window open(const std::vector<Lines>& records) {
    game.writeRoster(records);
    Window window(pwedit::ContextFor(pwedit::KindOf<Window>(), game.workspace(), main, random));
    EXPECT_TRUE((window.*load)());
    return window;
  }

  GameFolder game;
  pwedit::CurrentSlot main;
  pwedit::RandomSource random;
};

}  // namespace pwtest
