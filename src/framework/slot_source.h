#pragma once
// The main window's current slot, and the one way another window reads it:
// either a copy taken when the window loads, or the main window's slot at
// each operation (see SlotBinding).

#include "framework/window_kind.h"
#include "gamedata/game_folder.h"

namespace pwedit {

// The slot the main window holds ("hid"): slot 1 after every load.
class CurrentSlot {
 public:
  SlotId get() const { return slot_; }
  void set(SlotId slot) { slot_ = slot; }

 private:
  SlotId slot_ = kFirstSlot;
};

class SlotSource {
 public:
  SlotSource(const CurrentSlot& main, SlotBinding binding);
  // The binding of `kind` from the window table.
  SlotSource(const CurrentSlot& main, WindowKind kind);

  // Runs when the window loads: a copying window takes the slot now.
  void load();
  // The slot the window's next operation works on.
  SlotId slot() const;

 private:
  const CurrentSlot* main_;
  SlotBinding binding_;
  SlotId copy_;
};

}  // namespace pwedit
