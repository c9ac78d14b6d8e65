#pragma once
// The contract line of a wrestler who joins the player's federation: the
// calendar's month followed by the year his contract ends.

#include <optional>
#include <string>
#include <string_view>

namespace pwedit {

// `month` followed directly by `year` plus the years text, with a sign
// position in front (a blank, or "-" for a sum below 0) and no blank after.
// The years text is a decimal number of any length, blanks around it
// ignored ("0003" is 3); the sum is exact, and a fraction stays, in its
// shortest form ("1.50" years after 2001 give " 2002.5").
// Nothing when the years text is no number.
std::optional<std::string> ContractEndText(std::string_view month, long long year,
                                           std::string_view years);

}  // namespace pwedit
