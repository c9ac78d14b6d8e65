#pragma once
// Names gathered in one pass over a slot's files: for each, the
// federations that hold it and a number of the caller's (an entry's
// place). The names are kept one after another in one string and found
// through a table of their hashes, so that a million wrestlers cost a few
// bytes each beyond their names, and a name is looked up without a string
// made for it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pwedit {

class NameTable {
 public:
  struct Entry {
    std::uint8_t feds = 0;  // as bits, 1 << fed
    std::uint32_t value = 0;
  };
  // The entry of `name`, made empty when the name is new (`fresh`). Good
  // until the next name is added.
  Entry& at(std::string_view name, bool& fresh);
  // Notes that federation `fed` (0 to 6) holds `name`; what it held before.
  Entry add(std::string_view name, unsigned fed);
  // The federations that hold `name`, as bits; 0 for a name none holds.
  std::uint8_t feds(std::string_view name) const;
  bool contains(std::string_view name) const;

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint64_t offset = 0;  // in names_, of the name's first byte
    std::uint32_t length = 0;
    Entry entry;
    bool used = false;
  };
  std::size_t find(std::string_view name, std::uint64_t hash) const;
  void grow();

  std::string names_;
  std::vector<Slot> slots_ = std::vector<Slot>(1024);
  std::size_t used_ = 0;
};

}  // namespace pwedit
