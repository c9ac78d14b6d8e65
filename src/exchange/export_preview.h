#pragma once
// The text the export and import screen shows for a chosen export file.

#include <string>
#include <string_view>

#include "gamedata/roster_file.h"

namespace pwedit {

// The finisher types the preview names; any other shows nothing after
// "Type : ", not even a line end.
inline constexpr std::string_view kPowerMoveType = "p";
inline constexpr std::string_view kSubmissionType = "s";

// The card position word of a carder line read as a number: "Lower",
// "Middle", "Upper" for 1, 2, 3; empty for anything else.
std::string_view CarderWord(std::string_view carder);

// The preview of `record`: labelled parts, each ended by CR LF, the values
// in the files' bytes.
std::string ExportPreview(const RosterRecord& record);

}  // namespace pwedit
