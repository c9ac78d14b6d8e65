#include "check/name_table.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace pwedit {

std::uint32_t NameTable::HashOf(std::string_view name) {
  const std::uint64_t hash = std::hash<std::string_view>{}(name);
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// The name whose length stands at `offset`, seven bits a byte, low first.
std::string_view NameTable::nameAt(std::uint64_t offset) const {
  std::size_t length = 0;
  unsigned shift = 0;
  for (;; shift += 7) {
    const auto byte = static_cast<unsigned char>(names_[offset++]);
    length |= static_cast<std::size_t>(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) break;
  }
  return std::string_view(names_).substr(offset, length);
}

// Adds `name` after its length; where the length stands.
std::uint64_t NameTable::keep(std::string_view name) {
  const std::uint64_t offset = names_.size();
  for (std::size_t length = name.size();; length >>= 7) {
    const auto low = static_cast<char>(length & 0x7f);
    if (length < 0x80) {
      names_.push_back(low);
      break;
    }
    names_.push_back(static_cast<char>(low | 0x80));
  }
  names_.append(name);
  return offset;
}

// The slot that holds `name`, or the empty one where it would go.
std::size_t NameTable::find(std::string_view name, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = home(hash);; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (!slot.used()) return at;
    if (slot.hash == hash && nameAt(slot.offset()) == name) return at;
  }
}

// The same for a name kept at `offset`, read only where a slot holds its
// hash: the names lie in the order they were noted, not in the table's.
std::size_t NameTable::findKept(std::uint64_t offset, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = home(hash);; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (!slot.used()) return at;
    if (slot.hash == hash && nameAt(slot.offset()) == nameAt(offset)) return at;
  }
}

void NameTable::rehash(std::size_t size) {
  std::vector<Slot> old(size);
  old.swap(slots_);
  shift_ = 32 - static_cast<unsigned>(std::countr_zero(size));
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.used()) continue;
    std::size_t at = home(slot.hash);
    while (slots_[at].used()) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

NameTable::Slot& NameTable::note(std::string_view name, std::uint32_t hash, bool& fresh) {
  std::size_t at = find(name, hash);
  fresh = !slots_[at].used();
  if (fresh) {
    // Kept at most three quarters full, so that a search meets an empty
    // slot soon.
    if ((used_ + 1) * 4 > slots_.size() * 3) {
      rehash(slots_.size() * 2);
      at = find(name, hash);
    }
    ++used_;
    slots_[at] = {hash, 0, (keep(name) + 1) << 8};
  }
  return slots_[at];
}

std::uint8_t NameTable::add(std::string_view name, unsigned fed) {
  bool fresh = false;
  Slot& slot = note(name, HashOf(name), fresh);
  const std::uint8_t before = slot.feds();
  slot.where |= std::uint64_t{1} << fed;
  return before;
}

void NameTable::reserve(std::size_t names, std::size_t bytes) {
  names_.reserve(bytes);
  // A little over the share of each, for the hash spreads them unevenly.
  const std::size_t each = (names >> kLaterBits) * 9 / 8 + 16;
  for (std::vector<Later>& bucket : later_) bucket.reserve(each);
}

std::uint32_t NameTable::addLater(std::string_view name, unsigned fed) {
  const std::uint32_t hash = HashOf(name);
  later_[hash >> (32 - kLaterBits)].push_back(
      {hash, noted_, ((keep(name) + 1) << 8) | (std::uint64_t{1} << fed)});
  return noted_++;
}

std::vector<NameTable::Again> NameTable::settle() {
  std::size_t size = slots_.size();
  while ((used_ + noted_) * 4 > size * 3) size *= 2;
  if (size != slots_.size()) rehash(size);
  // In the order of their first slots, each bucket's in the order of the
  // notes, so that the notes of one name keep their order.
  std::vector<Again> again;
  for (std::vector<Later>& bucket : later_) {
    for (const Later& later : bucket) {
      Slot& slot = slots_[findKept((later.where >> 8) - 1, later.hash)];
      if (slot.used()) {
        again.push_back({later.note, slot.feds(), nameAt((later.where >> 8) - 1)});
        slot.where |= later.where & 0xff;
      } else {
        slot = {later.hash, 0, later.where};
        ++used_;
      }
    }
    std::vector<Later>().swap(bucket);
  }
  noted_ = 0;
  std::sort(again.begin(), again.end(),
            [](const Again& a, const Again& b) { return a.note < b.note; });
  return again;
}

std::uint32_t NameTable::expect(std::string_view name) const {
  const std::uint32_t hash = HashOf(name);
#if defined(__GNUC__)
  __builtin_prefetch(&slots_[home(hash)]);
#endif
  return hash;
}

std::uint32_t& NameTable::number(std::string_view name, std::uint32_t hash, bool& fresh,
                                 std::uint8_t* feds) {
  Slot& slot = note(name, hash, fresh);
  if (feds) *feds = slot.feds();
  return slot.number;
}

std::uint8_t NameTable::feds(std::string_view name) const {
  const Slot& slot = slots_[find(name, HashOf(name))];
  return slot.used() ? slot.feds() : 0;
}

bool NameTable::contains(std::string_view name) const {
  return slots_[find(name, HashOf(name))].used();
}

}  // namespace pwedit
