#include "report/html_report.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "gamedata/game_folder.h"
#include "gamedata/roster_file.h"
#include "gamedata/safe_rewrite.h"
#include "gamedata/saved_game_file.h"
#include "gamedata/text.h"
#include "gamedata/written_place.h"

namespace pwedit {
namespace {

// Lines 1 to 15 of the saved game, read before the page is begun, so a
// missing or short file fails before anything is written. The feuds are
// read only where their section is written.
struct SavedGameView {
  HeaderData header;
  TitleHolders titles;
  TagTeamChampions tagTeam;
};

Result<SavedGameView> ReadSavedGameView(const Workspace& ws, SlotId slot) {
  SavedGameView view;
  PW_ASSIGN(view.header, ReadHeader(ws, slot));
  PW_ASSIGN(view.titles, ReadTitleHolders(ws, slot));
  PW_ASSIGN(view.tagTeam, ReadTagTeamChampions(ws, slot));
  return view;
}

// HtmlText also replaces the double quote, so a value cannot end the attribute it is put in.
std::string Quoted(std::string_view value) { return "\"" + HtmlText(value) + "\""; }

// One writer of the page: every line goes through `out`, CR LF after each.
class PageWriter {
 public:
  // All but the slot is kept by reference, so the settings, flags, saved game and line writer must
  // outlive the PageWriter.
  PageWriter(const Workspace& ws, SlotId slot, const ReportSettings& settings,
             const ReportFlags& flags, const SavedGameView& game, LineWriter& out)
      : ws_(ws), slot_(slot), settings_(settings), flags_(flags), game_(game), out_(out) {}

  Status write(const SectionOrder& order) {
    head();
    // The loop variable hides the method of the same name, hence the call through this. The first
    // section that fails ends the page there.
    for (const std::string& section : order) PW_TRY(this->section(section));
    out_.lines(std::array{"</CENTER>", "</BODY>", "</HTML>"});
    return Ok();
  }

 private:
  void head() {
    out_.line("<HTML>");
    out_.line("<TITLE>" + HtmlText(settings_.pageTitle) + "</TITLE>");
    out_.line("<BODY BGCOLOR=" + Quoted(ColourCode(settings_.backgroundColour)) +
              " TEXT=" + Quoted(ColourCode(settings_.textColour)) + ">");
    out_.lines(std::array{"<CENTER>", "<H1>"});
    const std::string commissioner = HtmlText(game_.header.commissioner);
    const std::string fedKey = HtmlText(game_.header.fedKey);
    // At most one of the three tests holds. A commissioner "Smith" with the key "WCW" and both
    // flags set gives "Smith's WCW"; with both flags off the heading stays empty.
    if (flags_.commish && flags_.fed) out_.line(commissioner + "'s " + fedKey);
    if (flags_.commish && !flags_.fed) out_.line(commissioner + "'s fed");
    if (!flags_.commish && flags_.fed) out_.line(fedKey);
    out_.line("</H1>");
  }

  Status section(std::string_view name) {
    // The spelling must stay as it is, since it is compared with the names in the section order. A
    // name that fits no section, or one whose flag is off, writes nothing and counts as done. The
    // roster has no flag of its own.
    if (name == "Fueds" && flags_.feuds) {
      PW_ASSIGN(const Feuds feuds, ReadFeuds(ws_, slot_));
      feudsSection(feuds);
    }
    if (name == "Roster") return rosterSection();
    if (name == "Titles" && flags_.titles) titlesSection();
    return Ok();
  }

  // The columns in their order, each with its flag.
  struct Column {
    bool shown;
    std::string_view heading;
    RosterField field;
  };
  // The heading row and each wrestler's row both walk this array, so a column added or moved here
  // changes in both places at once.
  std::array<Column, 6> columns() const {
    return {{{flags_.draw, "Draw", RosterField::draw},
             {flags_.ent, "Ent", RosterField::ent},
             {flags_.carder, "Carder", RosterField::carder},
             {flags_.align, "Allign", RosterField::align},
             {flags_.finisher, "Finisher", RosterField::finisher},
             {flags_.morale, "Morale", RosterField::morale}}};
  }

  Status rosterSection() {
    out_.lines(std::array{"<CENTER><H1>ROSTER</H1></CENTER>", "<CENTER>"});
    out_.line("<TABLE BORDER=" + Quoted(settings_.borderSize) + ">");
    out_.lines(std::array{"<TR>", "<TD><I><B>Name</B></I></TD>"});
    for (const Column& column : columns()) {
      if (column.shown) out_.line("<TD><I><B>" + std::string(column.heading) + "</B></I></TD>");
    }
    out_.line("</TR>");
    // Only the lines the page shows are read.
    FieldSet shown = RosterFields({RosterField::name});
    for (const Column& column : columns()) {
      if (column.shown) shown.set(static_cast<std::size_t>(column.field));
    }
    PW_TRY(ReadRoster(
        ws_, slot_,
        [&](const RosterRecord& record) {
          if (!IsHeaderRecord(record)) wrestlerRow(record);
          return true;
        },
        shown));
    out_.lines(std::array{"</TABLE>", "</CENTER>"});
    return Ok();
  }

  // The game leaves a wrestler's row open; the page keeps its bytes. The
  // row's lines are made in one string and written together.
  void wrestlerRow(const RosterRecord& record) {
    row_.assign("<TR>\r\n");
    cell(record[RosterField::name]);
    for (const Column& column : columns()) {
      if (!column.shown) continue;
      if (column.field == RosterField::carder) {
        carderCell(record[RosterField::carder]);
      } else {
        cell(record[column.field]);
      }
    }
    out_.bytes(row_);
  }

  // A cell of the roster's table, its value as HTML text, as a line of the
  // row. A line read holds no CR; a lone LF in it becomes a blank, as every
  // line the page writes does.
  void cell(std::string_view value) {
    row_ += "<TD>";
    AppendHtmlText(row_, value, /*blankLineFeeds=*/true);
    row_ += "</TD>\r\n";
  }

  // A card position that is not 1, 2 or 3 (a number or not) has no cell.
  void carderCell(std::string_view carder) {
    static constexpr std::array<std::string_view, 3> kWords = {"Lower", "Middle", "High"};
    // Nearly every card position is a lone digit, told at once.
    const std::string_view digit = TrimBlanks(carder);
    for (std::size_t i = 0; i < kWords.size(); ++i) {
      const char wanted = static_cast<char>('1' + i);
      const bool equal = digit.size() == 1 ? digit.front() == wanted
                                           : NumberEquals(carder, static_cast<long long>(i) + 1);
      if (!equal) continue;
      row_ += "<TD>";
      row_ += kWords[i];
      row_ += "</TD>\r\n";
      return;
    }
  }

  // The text goes out without HtmlText, so pass only captions of the program's own; a name from
  // the game belongs in holderRow.
  void caption(std::string_view text) {
    out_.line("<TR><TD><B><I><CENTER>" + std::string(text) + "</CENTER></B></I></TD></TR>");
  }

  void holderRow(std::string_view text) {
    out_.line("<TR><TD><CENTER>" + HtmlText(text) + "</CENTER></TD></TR>");
  }

  // The captions of the second to fourth titles; none for another key.
  static std::array<std::string_view, 3> MiddleCaptions(std::string_view fedKey) {
    if (fedKey == "WWF") return {"I.C. Champion", "European Champion", "Lightweight Champion"};
    if (fedKey == "WCW") return {"U.S. Champion", "Television Champion", "Cruiserweight Champion"};
    // Three empty captions, which titlesSection takes as the sign to leave the caption rows out.
    return {};
  }

  void titlesSection() {
    const auto& holders = game_.titles.titleHolders;
    out_.line("<CENTER><H1>TITLES</H1></CENTER>");
    out_.line("<TABLE BORDER = " + Quoted("0") + ">");
    caption("World Champion");
    holderRow(holders[0]);
    const auto middle = MiddleCaptions(game_.header.fedKey);
    for (std::size_t i = 0; i < middle.size(); ++i) {
      // Only the caption depends on the key. The holder's row is written in any case, so holders 1
      // to 3 appear even when their titles have no caption.
      if (!middle[i].empty()) caption(middle[i]);
      holderRow(holders[i + 1]);
    }
    caption("Hardcore Champion");
    holderRow(holders[4]);
    caption("Tag Team Champions");
    const TagTeamChampions& tag = game_.tagTeam;
    out_.line("<TR><TD><CENTER>" + HtmlText(tag.tagTeamName) + "  (" + HtmlText(tag.tagPartner1) +
              " and " + HtmlText(tag.tagPartner2) + ")</CENTER></TD></TR>");
    out_.lines(std::array{"</TABLE>", "<BR>"});
  }

  void feudsSection(const Feuds& feuds) {
    out_.line("</CENTER></CENTER></CENTER></CENTER></CENTER></CENTER></CENTER>");
    for (std::size_t i = 0; i < feuds.size(); ++i) {
      const FeudEntry& feud = feuds[i];
      // An entry without a name is an unused place in the list and gets no bar.
      if (feud.feudName.empty()) continue;
      if (i == 0) out_.line("<CENTER><H1>FUEDS</H1></CENTER>");
      feudBlock(feud);
    }
    out_.lines(std::array{"</TABLE>", "</FONT>"});
  }

  void feudBlock(const FeudEntry& feud) {
    const std::string red = Quoted("#FF0000");
    out_.line("<CENTER>" + HtmlText(feud.feudName) + "</CENTER>");
    out_.line("<TABLE BORDER=" + Quoted("0") + " cellspacing=" + Quoted("0") + ">");
    out_.line("<TR>");
    for (long long cell = 0; cell < FeudBarCells(feud.feudLevel); ++cell) {
      // The digit has the colour of its cell, so the cells read as one solid red bar.
      out_.line("<TD BGCOLOR=" + red + "><FONT color=" + red + ">1</FONT></TD>");
    }
    out_.lines(std::array{"</TR>", "</TABLE>"});
  }

  const Workspace& ws_;
  SlotId slot_;
  const ReportSettings& settings_;
  const ReportFlags& flags_;
  const SavedGameView& game_;
  LineWriter& out_;
  std::string row_;  // the lines wrestlerRow() makes
};

}  // namespace

// Names are matched exactly: "White" gives its code, while "white" or a code such as "#00FF00"
// comes back as it was. In that case the result views the caller's text and lasts only as long as
// that text does.
std::string_view ColourCode(std::string_view boxText) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kCodes = {{
      {"White", "#FFFFFF"},
      {"Black", "#000000"},
      {"Blue", "#0000FF"},
      {"Red", "#FF0000"},
      {"Yellow", "#FFFF00"},
  }};
  for (const auto& [name, code] : kCodes) {
    if (boxText == name) return code;
  }
  return boxText;
}

long long FeudBarCells(long long feudLevel) {
  // One cell from level 15 on, and one more for every 141 levels: 15 to 155 give 1, 156 gives 2.
  // The test for less than 15 is needed because division rounds toward zero, so level 14 would
  // otherwise give 1 as well.
  return feudLevel < 15 ? 0 : (feudLevel - 15) / 141 + 1;
}

std::string HtmlText(std::string_view value) {
  std::string text;
  AppendHtmlText(text, value);
  return text;
}

void AppendHtmlText(std::string& text, std::string_view value, bool blankLineFeeds) {
  // Runs of bytes that stand for themselves go in whole: most values are
  // one such run. One look at each byte, where a search for each of the
  // marks would be one call per byte.
  std::size_t run = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::string_view escape;
    switch (value[i]) {
      case '&':
        escape = "&amp;";
        break;
      case '<':
        escape = "&lt;";
        break;
      case '>':
        escape = "&gt;";
        break;
      case '"':
        escape = "&quot;";
        break;
      case '\n':
        if (blankLineFeeds) escape = " ";
        break;
      default:
        break;
    }
    if (escape.empty()) continue;
    text.append(value.substr(run, i - run));
    text.append(escape);
    run = i + 1;
  }
  text.append(value.substr(run));
}

Status WriteHtmlReport(const Workspace& ws, SlotId slot, const ReportSettings& settings,
                       const ReportFlags& flags) {
  const fs::path name(settings.reportFileName);
  if (settings.reportFileName.empty() || !name.has_filename()) {
    return Fail("The report needs a file name, such as roster.html");
  }
  PW_ASSIGN(const SavedGameView game, ReadSavedGameView(ws, slot));
  PW_ASSIGN(const SectionOrder order, ReadSectionOrder(ws));
  const fs::path report = ReportPagePath(ws, settings);
  if (const auto forbidden = ForbiddenPlace(ws, report, "the report")) return Fail(*forbidden);
  PW_TRY(WriteWholeFile(*ws.files, report, TemporaryFor(report), [&](LineWriter& out) {
    return PageWriter(ws, slot, settings, flags, game, out).write(order);
  }));
  if (Status kept = SaveReportSettings(ws, settings); !kept) {
    return Fail(report.string() +
                " was written, but the report settings were not kept: " + kept.error());
  }
  return Ok();
}

fs::path ReportPagePath(const Workspace& ws, const ReportSettings& settings) {
  return ws.folder / fs::path(settings.reportFileName);
}

}  // namespace pwedit
