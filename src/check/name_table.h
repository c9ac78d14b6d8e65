#pragma once
// Names gathered in one pass over a slot's files: for each, the
// federations that hold it and a number of the caller's (an entry's
// place). The names are kept one after another in one string, each after
// its length, and found through an open table of 16-byte slots that hold
// the name's hash, the number, the federations and where the name stands:
// a million wrestlers cost their names and about 24 bytes each, and a name
// is looked up without a string made for it.
//
// A table of millions of names is far larger than the cache, and a slot
// asked for at random waits on memory each time. The rosters' names are
// therefore noted first (`addLater`) and put in the table together
// (`settle`) in the order of their slots, which the high bits of the hash
// choose, so that the table is filled from one end to the other.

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
  std::uint8_t add(std::string_view name, unsigned fed);
  // The same, put in the table at the next `settle`: the number of the
  // note, from 0, in the order of the calls.
  std::uint32_t addLater(std::string_view name, unsigned fed);
  // A note of `addLater` whose name was there before it.
  struct Again {
    std::uint32_t note;
    std::uint8_t feds;  // those that held the name before, as bits
    std::string_view name;
  };
  // Puts every name noted since in the table, as `add` one after another
  // would; the notes whose name was there before, in the order of the
  // notes. The names stay good while the table lives.
  std::vector<Again> settle();
  // The federations that hold `name`, as bits; 0 for a name none holds,
  // and for one only given a number.
  std::uint8_t feds(std::string_view name) const;
  // The number of `name`, the name noted (with no federation and the
  // number 0, `fresh`) when it is new; with `feds`, the federations that
  // hold it. Good until the next name is noted.
  std::uint32_t& number(std::string_view name, bool& fresh, std::uint8_t* feds = nullptr) {
    return number(name, HashOf(name), fresh, feds);
  }
  // The same, with the hash `expect` gave for the name.
  std::uint32_t& number(std::string_view name, std::uint32_t hash, bool& fresh,
                        std::uint8_t* feds = nullptr);
  // The hash of `name`, its slot asked of memory ahead of a `number` that
  // follows: names looked up many at once wait on memory together.
  std::uint32_t expect(std::string_view name) const;
  // Whether `name` was noted at all.
  bool contains(std::string_view name) const;
  std::size_t size() const { return used_; }
  // Makes room for about `names` names of `bytes` bytes in all, noted by
  // addLater; room not used is never touched.
  void reserve(std::size_t names, std::size_t bytes);

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t number = 0;
    // (offset in names_ + 1) << 8 | federations; 0 for an empty slot.
    std::uint64_t where = 0;
    bool used() const { return where != 0; }
    std::uint64_t offset() const { return (where >> 8) - 1; }
    std::uint8_t feds() const { return static_cast<std::uint8_t>(where & 0xff); }
  };
  // A name noted for the next settle.
  struct Later {
    std::uint32_t hash;
    std::uint32_t note;
    std::uint64_t where;  // as a slot's, with the one federation
  };
  static std::uint32_t HashOf(std::string_view name);
  std::string_view nameAt(std::uint64_t offset) const;
  std::uint64_t keep(std::string_view name);
  // The first slot a hash asks for: its high bits.
  std::size_t home(std::uint32_t hash) const { return hash >> shift_; }
  std::size_t find(std::string_view name, std::uint32_t hash) const;
  std::size_t findKept(std::uint64_t offset, std::uint32_t hash) const;
  Slot& note(std::string_view name, std::uint32_t hash, bool& fresh);
  void rehash(std::size_t size);

  std::string names_;
  std::vector<Slot> slots_ = std::vector<Slot>(1024);
  unsigned shift_ = 32 - 10;  // 32 less the bits of the table's size
  std::size_t used_ = 0;
  // The names noted for the next settle, by the ten high bits of their
  // hash: the order in which they go into the table.
  static constexpr unsigned kLaterBits = 10;
  std::vector<std::vector<Later>> later_ = std::vector<std::vector<Later>>(1U << kLaterBits);
  std::uint32_t noted_ = 0;
};

}  // namespace pwedit
