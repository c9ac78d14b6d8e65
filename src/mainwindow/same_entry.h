#pragma once
// A list shown afresh keeps its selected entry: the same name, and where
// several entries have it, the same one of them by count. Lists hold names
// only, so that is all that tells a wrestler from another.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pwedit {

// The place in `now` of the entry `selected` of `before`; nothing when
// nothing was selected, or that name is gone, or fewer entries have it now.
std::optional<std::size_t> SameEntry(const std::vector<std::string>& before,
                                     std::optional<std::size_t> selected,
                                     const std::vector<std::string>& now);

}  // namespace pwedit
