/*
 * Counts the entries of the selected name that stand before it, then walks the new list until that
 * many have been passed.
 */
#include "framework/kept_selection.h"

#include <algorithm>

namespace pwedit {

std::optional<std::size_t> KeptSelection(const std::vector<std::string>& before,
                                         std::optional<std::size_t> selected,
                                         const std::vector<std::string>& after) {
  if (!selected || *selected >= before.size()) return std::nullopt;
  const std::string& name = before[*selected];
  const auto sameBefore =
      std::count(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(*selected), name);
  std::ptrdiff_t seen = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    // The count moves only on a matching name: for A, B, A with place 2 selected, sameBefore is 1,
    // so the second A is returned.
    if (after[i] == name && seen++ == sameBefore) return i;
  }
  return std::nullopt;
}

}  // namespace pwedit
