#pragma once
// The HTML roster report: one static page of the slot's roster, title
// holders and feuds, in the section order of arrange.tmp.
#include <string>
#include <string_view>

#include "gamedata/game_folder.h"
#include "gamedata/report_options.h"
#include "gamedata/result.h"

namespace pwedit {

// The report screen's ten check boxes; each starts checked.
struct ReportFlags {
  bool draw = true;
  bool ent = true;
  bool carder = true;
  bool align = true;
  bool finisher = true;
  bool morale = true;
  bool commish = true;
  bool fed = true;
  bool titles = true;
  bool feuds = true;
  bool operator==(const ReportFlags&) const = default;
};

// The code written for a colour box's text: the five names of the colour
// lists by exact comparison, any other text as it is.
std::string_view ColourCode(std::string_view boxText);
// The cells of a feud's bar: none below 15, then one per 141 from 15 on.
long long FeudBarCells(long long feudLevel);
// A value made safe to stand in the page: '&', '<', '>' and '"' become
// their character references, every other byte stays.
std::string HtmlText(std::string_view value);
// The same put after `text`; with `blankLineFeeds`, a lone LF (which a
// line read may hold) becomes a blank too.
void AppendHtmlText(std::string& text, std::string_view value, bool blankLineFeeds = false);

// Writes the page to `settings.reportFileName` (a relative name is taken
// from the working folder) through a temporary beside it, so an earlier
// page stays whole until the new one is complete, then stores the five
// settings in options.dat. A game file that is missing or short, a name
// that gives no file or names a place in the game folder, one of the
// editor's own files or the history it keeps, or a page that cannot be
// written, fails naming it and leaves the page and options.dat as they
// were.
Status WriteHtmlReport(const Workspace& ws, SlotId slot, const ReportSettings& settings,
                       const ReportFlags& flags);
// The file the page of `settings` goes to.
fs::path ReportPagePath(const Workspace& ws, const ReportSettings& settings);

}  // namespace pwedit
