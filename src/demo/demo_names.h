#pragma once
// The invented people, moves and places of the demo game. Every name in the
// lists is made up; none belongs to a real wrestler.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace pwedit::demo {

struct DemoManager {
  std::string_view name;
  std::string_view sexCode;
};

std::span<const std::string_view> RingMonikers();
std::span<const std::string_view> AlterEgoNames();
std::span<const std::string_view> Finishers();
std::span<const std::string_view> Weapons();
std::span<const std::string_view> Stables();
std::span<const std::string_view> Descriptions();
std::span<const std::string_view> Styles();
std::span<const std::string_view> Months();
std::span<const std::string_view> Arenas();
std::span<const std::string_view> Towns();
std::span<const std::string_view> MatchEndings();
std::span<const DemoManager> WwfSlotManagers();
std::span<const DemoManager> WcwSlotManagers();

// The k-th wrestler of the demo's pool; distinct names for every k below
// kWrestlerPoolSize.
inline constexpr std::size_t kWrestlerPoolSize = 160;
std::string WrestlerName(std::size_t k);

// The entry `i` of `list`, wrapping round at its end.
template <class T>
const T& Cycle(std::span<const T> list, std::size_t i) {
  return list[i % list.size()];
}

}  // namespace pwedit::demo
