#pragma once
// Names gathered in one pass over a slot's files: for each, the
// federations that hold it and a number of the caller's (an entry's
// place). The names are kept one after another in one string, each after
// its length, and found through an open table of 16-byte slots that hold
// a part of the name's hash, the number, the federations and where the
// name stands: a million wrestlers cost their names and about 24 bytes
// each, and a name is looked up without a string made for it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pwedit {

class NameTable {
 public:
  // Notes that federation `fed` (0 to 7) holds `name`; the federations that
  // held it before, as bits (1 << fed).
  std::uint8_t add(std::string_view name, unsigned fed) { return add(name, fed, HashOf(name)); }
  // The same, with the hash `expect` gave for the name.
  std::uint8_t add(std::string_view name, unsigned fed, std::uint32_t hash);
  // The hash of `name`, its slot asked of memory ahead of the add that
  // follows: a table of millions of names is far larger than the cache,
  // and the lines read in between hide the wait.
  std::uint32_t expect(std::string_view name) const;
  // The federations that hold `name`, as bits; 0 for a name none holds,
  // and for one only given a number.
  std::uint8_t feds(std::string_view name) const;
  // The number of `name`, the name noted (with no federation and the
  // number 0, `fresh`) when it is new; with `feds`, the federations that
  // hold it. Good until the next name is noted.
  std::uint32_t& number(std::string_view name, bool& fresh, std::uint8_t* feds = nullptr);
  // Whether `name` was noted at all.
  bool contains(std::string_view name) const;
  std::size_t size() const { return used_; }
  // Makes room for about `names` names of about `bytes` bytes in all, so
  // that the table is not built again and again as it fills.
  void reserve(std::size_t names, std::size_t bytes);

 private:
  struct Slot {
    std::uint32_t hash = 0;  // its low bits place the slot
    std::uint32_t number = 0;
    // (offset in names_ + 1) << 8 | federations; 0 for an empty slot.
    std::uint64_t where = 0;
    bool used() const { return where != 0; }
    std::uint64_t offset() const { return (where >> 8) - 1; }
    std::uint8_t feds() const { return static_cast<std::uint8_t>(where & 0xff); }
  };
  static std::uint32_t HashOf(std::string_view name);
  std::string_view nameAt(std::uint64_t offset) const;
  std::size_t find(std::string_view name, std::uint32_t hash) const;
  Slot& note(std::string_view name, std::uint32_t hash, bool& fresh);
  void grow();
  void rehash(std::size_t size);

  std::string names_;
  std::vector<Slot> slots_ = std::vector<Slot>(1024);
  std::size_t used_ = 0;
};

}  // namespace pwedit
