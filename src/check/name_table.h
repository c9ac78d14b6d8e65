#pragma once
// The names of a slot's four federations, gathered in one pass over their
// files: for each name, the federations that hold it. The names are kept
// one after another in one string and found through a table of their
// hashes, so that a million wrestlers cost a few bytes each beyond their
// names, and a name is looked up without a string made for it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pwedit {

class NameTable {
 public:
  // The federations that held the name before, as bits (1 << fed), and
  // whether that one held it already.
  struct Seen {
    std::uint8_t before = 0;
    bool again = false;
  };
  // Notes that federation `fed` (0 to 7) holds `name`.
  Seen add(std::string_view name, unsigned fed);
  // The federations that hold `name`, as bits; 0 for a name none holds.
  std::uint8_t feds(std::string_view name) const;
  bool contains(std::string_view name) const { return feds(name) != 0; }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint64_t offset = 0;  // in names_, of the name's first byte
    std::uint32_t length = 0;
    std::uint8_t feds = 0;  // 0: an empty slot
  };
  std::size_t find(std::string_view name, std::uint64_t hash) const;
  void grow();

  std::string names_;
  std::vector<Slot> slots_ = std::vector<Slot>(1024);
  std::size_t used_ = 0;
};

}  // namespace pwedit
