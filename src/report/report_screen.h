#pragma once
// The HTML report's settings screen ("html22", "HTML Roster"): the five
// boxes kept in options.dat, the ten check boxes of columns, headings and
// sections, the section order "Placement" kept in arrange.tmp, and
// "HTML IT!!!", which writes the page.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/changed_elsewhere.h"
#include "framework/outcome.h"
#include "framework/unwritable_boxes.h"
#include "framework/window_context.h"
#include "gamedata/report_options.h"
#include "report/html_report.h"

namespace pwedit {

inline constexpr std::string_view kReportCaption = "HTML Roster";
inline constexpr std::string_view kHtmlItCaption = "HTML IT!!!";
inline constexpr std::string_view kPlacementCaption = "Placement";
inline constexpr std::string_view kMoveUpCaption = "^";
inline constexpr std::string_view kMoveDownCaption = "v";
// What both colour boxes offer, in this order.
inline constexpr std::array<std::string_view, 5> kColourChoices = {"Black", "White", "Blue", "Red",
                                                                   "Yellow"};
// The border bar's range.
inline constexpr int kBorderBarMin = 0;
inline constexpr int kBorderBarMax = 20;

// The five boxes whose texts options.dat keeps, in the order of its lines.
struct ReportBox {
  std::string_view control;
  std::string_view caption;
  std::string ReportSettings::*text;
};
inline constexpr int kReportBoxCount = 5;
inline constexpr std::array<ReportBox, kReportBoxCount> kReportBoxes = {{
    {"Text1", "Filename ", &ReportSettings::reportFileName},
    {"Text3", "Title", &ReportSettings::pageTitle},
    {"Combo1", "Background Color", &ReportSettings::backgroundColour},
    {"Combo2", "Text Color", &ReportSettings::textColour},
    {"Text2", "Table Border Size", &ReportSettings::borderSize},
}};
// The box the border bar feeds.
inline constexpr int kBorderBox = 4;

// The ten check boxes, Check1 to Check10; `key` is the command line's
// name for each.
struct ReportCheck {
  std::string_view control;
  std::string_view caption;
  std::string_view key;
  bool ReportFlags::*flag;
};
inline constexpr int kReportCheckCount = 10;
inline constexpr std::array<ReportCheck, kReportCheckCount> kReportChecks = {{
    {"Check1", "Draw Rate", "draw", &ReportFlags::draw},
    {"Check2", "Entertainment Rate", "ent", &ReportFlags::ent},
    {"Check3", "Lower/Middle/High Carder", "carder", &ReportFlags::carder},
    {"Check4", "Face/Heel", "align", &ReportFlags::align},
    {"Check5", "Finisher", "finisher", &ReportFlags::finisher},
    {"Check6", "Morale Rating", "morale", &ReportFlags::morale},
    {"Check7", "Show Commish name", "commish", &ReportFlags::commish},
    {"Check8", "Show Fed Name", "fed", &ReportFlags::fed},
    {"Check9", "Show Titles", "titles", &ReportFlags::titles},
    {"Check10", "Show Fueds", "feuds", &ReportFlags::feuds},
}};

class ReportScreen {
 public:
  static constexpr WindowInfo kWindow{"html22", SlotBinding::ReadEachOperation, true,
                                      "HTML Roster"};
  explicit ReportScreen(WindowContext context);

  // Every check box on, the bar at 0, the order "Roster", "Titles",
  // "Fueds" shown and written to arrange.tmp with "Roster" selected, and
  // the five boxes from lines 2 to 6 of options.dat (a line the file lacks
  // is an empty box).
  Outcome LoadReportScreen();
  // "^" and "v": the selected entry's text against the three lines of
  // arrange.tmp, one exchange at most, arrange.tmp written again, the list
  // shown from it with nothing selected.
  Outcome MoveSectionUp();
  Outcome MoveSectionDown();
  // The bar moved to `value`: the border box shows it as decimal text.
  void ShowBorderSize(int value);
  // "HTML IT!!!": the page for the main window's slot, then the five texts
  // kept in options.dat. When those lines of options.dat changed on disk
  // since the boxes showed them, asks first whether to overwrite, reload or
  // cancel.
  Outcome HtmlIt();
  // Edits not applied: the five boxes differ from options.dat as shown.
  // The check boxes and the bar's place are kept nowhere, so they are none.
  bool edited() const;
  // The five boxes as options.dat was shown.
  void DiscardEdits();
  // Runs `then` once the edits not applied are applied ("HTML IT!!!") or
  // discarded.
  Outcome BeforeLeaving(const std::function<Outcome()>& then);
  // The files changed elsewhere: the five boxes show options.dat afresh
  // unless they hold edits, which are kept and the change said; the list
  // shows arrange.tmp, its selected entry kept.
  Outcome ShowFilesAfresh();

  // The user typed into box `box` (an index of kReportBoxes): file bytes.
  void TypeBox(int box, std::string text);
  // The user typed into box `box` text the files cannot hold; "HTML IT!!!"
  // refuses until the box is typed again. `why` names the problem.
  void TypeUnwritable(int box, std::string why);
  // The user ticked or cleared check box `check` (an index of kReportChecks).
  void SetCheck(int check, bool on);
  // The user selected the entry `row` of the list, or none.
  void Select(std::optional<std::size_t> row) { selected_ = row; }

  const ReportSettings& settings() const { return settings_; }
  const std::string& boxText(int box) const;
  const ReportFlags& flags() const { return flags_; }
  bool check(int check) const;
  const SectionOrder& placement() const { return placement_; }
  std::optional<std::size_t> selected() const { return selected_; }
  int borderBar() const { return borderBar_; }

 private:
  enum class Direction { Up, Down };
  Outcome Move(Direction direction);
  Outcome writeReport();
  Outcome reloadShown();
  void showSettings(ReportSettings settings);

  WindowContext context_;
  ReportSettings settings_;
  ReportFlags flags_;
  SectionOrder placement_ = kDefaultSectionOrder;
  std::optional<std::size_t> selected_;
  int borderBar_ = kBorderBarMin;
  UnwritableBoxes unwritable_;
  // Lines 2 to 6 of options.dat as read when shown, and the boxes as they
  // showed them.
  ShownRecord<ReportSettings, ReportSettings> shown_;
};

// The exchange of "^" (up) or "v" (down) for the entry `selected` of
// `order`: the first line equal to it decides, as the table of moves says.
// Nothing selected, or a text no line holds, exchanges nothing.
SectionOrder MovedOrder(SectionOrder order, const std::optional<std::string>& selected, bool up);

}  // namespace pwedit
