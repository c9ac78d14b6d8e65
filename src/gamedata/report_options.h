#pragma once
// Lines 2 to 6 of options.dat: the five settings of the HTML report that
// survive from one run to the next, and arrange.tmp, the order of the
// report's three sections while its screen is open.
#include <array>
#include <string>
#include <string_view>

#include "gamedata/paths.h"
#include "gamedata/result.h"

namespace pwedit {

// The texts of the report screen's five boxes, as they stand.
struct ReportSettings {
  std::string reportFileName;
  std::string pageTitle;
  std::string backgroundColour;
  std::string textColour;
  std::string borderSize;
  bool operator==(const ReportSettings&) const = default;
};

inline constexpr std::string_view kArrangeFile = "arrange.tmp";
inline constexpr std::string_view kArrangeTemporary = "arrange.new";

// The three section names in the order the report shows them.
using SectionOrder = std::array<std::string, 3>;
inline const SectionOrder kDefaultSectionOrder = {"Roster", "Titles", "Fueds"};

// Lines 2 to 6 of options.dat as whole lines; a line the file does not
// have is an empty text.
Result<ReportSettings> ReadReportSettings(const Workspace& ws);
// Rewrites options.dat as six lines: its first line as it stands, then the
// five texts. Any further lines are dropped.
Status SaveReportSettings(const Workspace& ws, const ReportSettings& settings);

// The three lines of arrange.tmp; a line it does not have is empty.
Result<SectionOrder> ReadSectionOrder(const Workspace& ws);
Status WriteSectionOrder(const Workspace& ws, const SectionOrder& order);

}  // namespace pwedit
