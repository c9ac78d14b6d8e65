#pragma once
// The values the editor's choice boxes offer for fields of the game's
// files: what the windows list, and what a check of a save takes as sound.

#include <string>
#include <vector>

namespace pwedit {

// A wrestler's `align` and `style`, as the roster editor offers them.
const std::vector<std::string>& AlignValues();
const std::vector<std::string>& StyleValues();
// A wrestler's `finisherType`: "p" (power move) or "s" (submission).
const std::vector<std::string>& FinisherTypeCodes();
// A wrestler's `carder`: 3, 2 or 1 as a number (" 3 " and "3" alike).
inline constexpr int kCarderCodes[] = {3, 2, 1};

// The header's day of the week, day of the month ("1" to "31") and month,
// as the federation settings editor offers them.
const std::vector<std::string>& DayOfWeekValues();
const std::vector<std::string>& DayOfMonthValues();
const std::vector<std::string>& MonthValues();

}  // namespace pwedit
