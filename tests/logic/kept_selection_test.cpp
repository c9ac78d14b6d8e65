/*
 * Checks how a selected place is carried from an old list of names to a new one. The match is by
 * name and by occurrence among equal names, and no match means no selection.
 */
#include "framework/kept_selection.h"

#include <gtest/gtest.h>

namespace pwedit {
namespace {

using Names = std::vector<std::string>;
using Row = std::optional<std::size_t>;

TEST(KeptSelection, FollowsTheRecordNotThePlace) {
  // Place 3 is the second "Bo". In {"Bo", "Ann", "Bo", "Cy"} the second is at 2; with a single
  // "Bo" left there is none.
  const Names before = {"Ann", "Bo", "Cy", "Bo"};
  const struct {
    const char* change;
    Row selected;
    Names after;
    Row kept;
  } cases[] = {
      {"unchanged", 1, before, 1},
      {"one added above", 2, {"New", "Ann", "Bo", "Cy", "Bo"}, 3},
      {"one removed above", 2, {"Bo", "Cy", "Bo"}, 1},
      {"moved up", 2, {"Ann", "Cy", "Bo", "Bo"}, 1},
      {"removed", 2, {"Ann", "Bo", "Bo"}, std::nullopt},
      {"the second of two names stays the second", 3, {"Bo", "Ann", "Bo", "Cy"}, 2},
      {"the second of two names gone with one of them", 3, {"Ann", "Cy", "Bo"}, std::nullopt},
      {"nothing selected", std::nullopt, before, std::nullopt},
      {"a place beyond the list", 9, before, std::nullopt},
      {"all gone", 0, {}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeptSelection(before, c.selected, c.after), c.kept) << c.change;
}

}  // namespace
}  // namespace pwedit
