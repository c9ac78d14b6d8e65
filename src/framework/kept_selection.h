#pragma once
// A list shown afresh keeps its selection on the same record, not on the
// same place: a wrestler added, removed or moved above the selected one
// leaves the selection where it was.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pwedit {

// The entry of `after` that is the entry `selected` of `before`: the same
// name, with as many entries of that name before it, so two wrestlers of
// one name stay apart. Nothing when `after` no longer holds it.
std::optional<std::size_t> KeptSelection(const std::vector<std::string>& before,
                                         std::optional<std::size_t> selected,
                                         const std::vector<std::string>& after);

}  // namespace pwedit
