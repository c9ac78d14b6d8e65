/*
 * The binding decides where slot() looks: at the copy that load() refreshes, or through the
 * pointer at the main window's slot, which must therefore outlive this object.
 */
#include "framework/slot_source.h"

namespace pwedit {

// The copy is filled here too, so slot() has a value before the first load().
SlotSource::SlotSource(const CurrentSlot& main, SlotBinding binding)
    : main_(&main), binding_(binding), copy_(main.get()) {}

SlotSource::SlotSource(const CurrentSlot& main, WindowKind kind)
    : SlotSource(main, kind.info().binding) {}

void SlotSource::load() {
  if (binding_ == SlotBinding::CopyOnLoad) copy_ = main_->get();
}

SlotId SlotSource::slot() const {
  return binding_ == SlotBinding::CopyOnLoad ? copy_ : main_->get();
}

}  // namespace pwedit
