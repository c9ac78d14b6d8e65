#include "check/name_table.h"

#include <functional>

namespace pwedit {

namespace {

std::uint64_t HashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

}  // namespace

// The slot that holds `name`, or the empty one where it would go.
std::size_t NameTable::find(std::string_view name, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.feds == 0) return at;
    if (slot.hash == hash && slot.length == name.size() &&
        std::string_view(names_).substr(slot.offset, slot.length) == name) {
      return at;
    }
  }
}

void NameTable::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.feds == 0) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].feds != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

NameTable::Seen NameTable::add(std::string_view name, unsigned fed) {
  const std::uint8_t bit = static_cast<std::uint8_t>(1U << fed);
  const std::uint64_t hash = HashOf(name);
  Slot& slot = slots_[find(name, hash)];
  if (slot.feds != 0) {
    const Seen seen{slot.feds, (slot.feds & bit) != 0};
    slot.feds = static_cast<std::uint8_t>(slot.feds | bit);
    return seen;
  }
  slot = {hash, names_.size(), static_cast<std::uint32_t>(name.size()), bit};
  names_.append(name);
  // Kept at most half full, so that a search meets an empty slot soon.
  if (++used_ * 2 > slots_.size()) grow();
  return {};
}

std::uint8_t NameTable::feds(std::string_view name) const {
  return slots_[find(name, HashOf(name))].feds;
}

}  // namespace pwedit
