/*
 * Picks windows by what their own rows declare, in the table's order, so a new window needs no
 * change here.
 */
#include "start/window_table.h"

namespace pwedit {

std::vector<WindowKind> SlotWindows() {
  std::vector<WindowKind> kinds;
  for (WindowKind kind : AllWindows()) {
    if (kind.info().closesOnSlotChange) kinds.push_back(kind);
  }
  return kinds;
}

std::vector<WindowKind> SlotFollowers() {
  std::vector<WindowKind> kinds;
  for (WindowKind kind : AllWindows()) {
    const WindowInfo& info = kind.info();
    // The second test keeps a window out of both lists at once.
    if (info.binding == SlotBinding::ReadEachOperation && !info.closesOnSlotChange) {
      kinds.push_back(kind);
    }
  }
  return kinds;
}

}  // namespace pwedit
