/*
 * Filters the constant window table by its slot columns into two lists that share no kind, each in
 * table order.
 */
#include "framework/window_table.h"

namespace pwedit {

std::vector<WindowKind> SlotWindows() {
  std::vector<WindowKind> kinds;
  for (const WindowInfo& info : AllWindows()) {
    if (info.closesOnSlotChange) kinds.push_back(info.kind);
  }
  return kinds;
}

std::vector<WindowKind> SlotFollowers() {
  std::vector<WindowKind> kinds;
  for (const WindowInfo& info : AllWindows()) {
    // TradingScreen also stays open but is left out, since CopyOnLoad keeps it on its own slot.
    if (info.binding == SlotBinding::ReadEachOperation && !info.closesOnSlotChange) {
      kinds.push_back(info.kind);
    }
  }
  return kinds;
}

}  // namespace pwedit
