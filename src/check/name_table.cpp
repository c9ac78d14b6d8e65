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
    if (!slot.used) return at;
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
    if (!slot.used) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].used) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

NameTable::Entry& NameTable::at(std::string_view name, bool& fresh) {
  const std::uint64_t hash = HashOf(name);
  std::size_t at = find(name, hash);
  fresh = !slots_[at].used;
  if (fresh) {
    // Kept at most half full, so that a search meets an empty slot soon.
    if ((used_ + 1) * 2 > slots_.size()) {
      grow();
      at = find(name, hash);
    }
    ++used_;
    slots_[at] = {hash, names_.size(), static_cast<std::uint32_t>(name.size()), {}, true};
    names_.append(name);
  }
  return slots_[at].entry;
}

NameTable::Entry NameTable::add(std::string_view name, unsigned fed) {
  bool fresh = false;
  Entry& entry = at(name, fresh);
  const Entry before = entry;
  entry.feds = static_cast<std::uint8_t>(entry.feds | (1U << fed));
  return before;
}

std::uint8_t NameTable::feds(std::string_view name) const {
  const Slot& slot = slots_[find(name, HashOf(name))];
  return slot.used ? slot.entry.feds : 0;
}

bool NameTable::contains(std::string_view name) const {
  return slots_[find(name, HashOf(name))].used;
}

}  // namespace pwedit
