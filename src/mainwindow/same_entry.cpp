/*
 * Finds a list entry again by its name and its rank among equal names, counted in the old list and
 * counted off in the new one.
 */
#include "mainwindow/same_entry.h"

#include <algorithm>

namespace pwedit {

std::optional<std::size_t> SameEntry(const std::vector<std::string>& before,
                                     std::optional<std::size_t> selected,
                                     const std::vector<std::string>& now) {
  if (!selected || *selected >= before.size()) return std::nullopt;
  const std::string& name = before[*selected];
  const auto selectedAt = before.begin() + static_cast<std::ptrdiff_t>(*selected);
  // How many entries of the name come before the selected one.
  auto earlier = std::count(before.begin(), selectedAt, name);
  for (std::size_t at = 0; at < now.size(); ++at) {
    // With A, B, A before and the second A selected, earlier is 1: the first A in now brings it to
    // 0, the next A is returned.
    if (now[at] == name && earlier-- == 0) return at;
  }
  return std::nullopt;
}

}  // namespace pwedit
