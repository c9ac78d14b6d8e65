#pragma once
// The order of the trading screen's and the alter-ego editor's lists:
// alphabetical as a reader expects it. Letter case and accents do not set
// names apart ("abe", "Abe" and "Äbe" stand together, before "Al"); names
// that differ only in them follow the order of their bytes, so capitals
// come before small letters and plain letters before accented ones.

#include <string>
#include <string_view>
#include <vector>

namespace pwedit {

// True when `a` is listed before `b`. Names are Windows-1252 bytes.
bool NameBefore(std::string_view a, std::string_view b);

// The names in list order; equal names stay side by side.
std::vector<std::string> SortedNames(std::vector<std::string> names);

}  // namespace pwedit
