#pragma once
// What a window is, in the words every window's logic and the program
// share. Each window's logic class declares its own row once:
//
//   static constexpr WindowInfo kWindow{"save", SlotBinding::ReadEachOperation, true,
//                                       "Roster Editor"};
//
// and its kind is that row (KindOf<RosterEditor>()). The list of every
// window stands above the windows (start/window_table.h), so this layer
// names none of them.

#include <compare>
#include <ostream>
#include <string_view>

namespace pwedit {

// How a window learns the slot it works on.
enum class SlotBinding {
  None,               // works on no slot
  CopyOnLoad,         // copies the main window's slot when it loads, keeps the copy
  ReadEachOperation,  // reads the main window's slot at every operation
};

struct WindowInfo {
  std::string_view formName;  // the window's object name, one per window
  SlotBinding binding;
  bool closesOnSlotChange;
  // What the window is, its title where the game's form gives no caption.
  std::string_view title;
  // Of the rosters it shows, the window shows only the names (and how many
  // there are): a change that kept every name asks nothing of it.
  bool showsOnlyNames = false;
};
// Said in a row for its last member.
inline constexpr bool kShowsOnlyNames = true;

// One window of the editor, told by the row its logic declares. Kinds are
// ordered by form name, so a list of them reads the same in every run.
class WindowKind {
 public:
  constexpr explicit WindowKind(const WindowInfo& info) : info_(&info) {}

  constexpr const WindowInfo& info() const { return *info_; }

  friend constexpr bool operator==(WindowKind a, WindowKind b) { return a.info_ == b.info_; }
  friend constexpr std::strong_ordering operator<=>(WindowKind a, WindowKind b) {
    return a.info_->formName <=> b.info_->formName;
  }
  // A test's failure names the window.
  friend std::ostream& operator<<(std::ostream& out, WindowKind kind) {
    return out << kind.info_->formName;
  }

 private:
  const WindowInfo* info_;
};

// The kind of the window whose logic is `Logic`: a class without its row
// does not compile here.
template <class Logic>
constexpr WindowKind KindOf() {
  return WindowKind(Logic::kWindow);
}

// After a window's title, where the form gives none, so the desktop's
// list of windows tells them apart from other programs'.
inline constexpr std::string_view kProgramName = "pwedit";

}  // namespace pwedit
