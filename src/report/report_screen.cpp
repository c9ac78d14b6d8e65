/*
 * Holds the state behind the report settings screen and writes the page from it. The typed texts
 * live in settings_, while shown_ records what options.dat held and what the boxes said when last
 * shown; comparing the two is how edits are found. LoadReportScreen sets the starting state,
 * typing goes through TypeBox, and HtmlIt hands the texts and check boxes to WriteHtmlReport. The
 * section order takes a separate path: a move is written to arrange.tmp at once, without waiting
 * for HtmlIt.
 */
#include "report/report_screen.h"

#include <algorithm>
#include <utility>

#include "framework/kept_selection.h"
#include "framework/unapplied_edits.h"
#include "gamedata/change.h"

namespace pwedit {

namespace {

bool IsBox(int box) { return box >= 0 && box < kReportBoxCount; }
bool IsCheck(int check) { return check >= 0 && check < kReportCheckCount; }

const ShownWords kSettingsWords{"The report settings in options.dat were", "them", kHtmlItCaption};

}  // namespace

// An entry at either end changes places with the one at the far end, and the middle stays put:
// with Roster, Titles, Fueds, moving Roster up gives Fueds, Titles, Roster.
SectionOrder MovedOrder(SectionOrder order, const std::optional<std::string>& selected, bool up) {
  if (!selected) return order;
  const auto found = std::find(order.begin(), order.end(), *selected);
  if (found == order.end()) return order;
  auto& [a, b, c] = order;
  switch (found - order.begin()) {
    case 0:
      std::swap(a, up ? c : b);
      break;
    case 1:
      std::swap(b, up ? a : c);
      break;
    default:
      std::swap(c, up ? b : a);
      break;
  }
  return order;
}

ReportScreen::ReportScreen(WindowContext context) : context_(std::move(context)) {}

Outcome ReportScreen::LoadReportScreen() {
  context_.slot.load();
  flags_ = {};
  borderBar_ = kBorderBarMin;
  settings_ = {};
  shown_.forget();
  unwritable_.clear();
  placement_ = kDefaultSectionOrder;
  selected_ = 0;
  // Both files are tried before a failure is returned, so the boxes still fill from options.dat
  // when arrange.tmp cannot be written. If both fail, the failure of arrange.tmp is the one
  // returned.
  const Status arranged = WriteSectionOrder(context_.workspace, placement_);
  Result<ReportSettings> kept = ReadReportSettings(context_.workspace);
  if (kept) showSettings(std::move(kept).value());
  PW_TRY(arranged);
  if (!kept) return kept.takeError();
  return {};
}

Outcome ReportScreen::MoveSectionUp() { return Move(Direction::Up); }

Outcome ReportScreen::MoveSectionDown() { return Move(Direction::Down); }

Outcome ReportScreen::Move(Direction direction) {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  std::optional<std::string> entry;
  // The entry's text comes from the list as shown, but it is looked up in arrange.tmp as read now,
  // which may hold another order. The list and selection change only after the write succeeds.
  if (selected_ && *selected_ < placement_.size()) entry = placement_[*selected_];
  PW_ASSIGN(const SectionOrder read, ReadSectionOrder(context_.workspace));
  const SectionOrder moved = MovedOrder(read, entry, direction == Direction::Up);
  PW_TRY(WriteSectionOrder(context_.workspace, moved));
  placement_ = moved;
  selected_.reset();
  return {};
}

void ReportScreen::ShowBorderSize(int value) {
  // A value of 25 becomes 20, and TypeBox then puts that in the border box as if typed.
  borderBar_ = std::clamp(value, kBorderBarMin, kBorderBarMax);
  TypeBox(kBorderBox, std::to_string(borderBar_));
}

Outcome ReportScreen::HtmlIt() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(unwritable_.check());
  // An options.dat that cannot be read now is the page's business: it says
  // why the settings could not be kept, as it always did.
  Result<ReportSettings> onDisk = ReadReportSettings(context_.workspace);
  if (!onDisk) return writeReport();
  return shown_.applyOver(
      *onDisk, kSettingsWords, [this] { return writeReport(); }, [this] { return reloadShown(); });
}

// The boxes then stay as typed, and are next compared with options.dat as
// written.
Outcome ReportScreen::writeReport() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(WriteHtmlReport(context_.workspace, context_.slot.slot(), settings_, flags_));
  // The page is already written here, so a failed read does not fail the call; shown_ then keeps
  // its earlier record.
  if (auto written = ReadReportSettings(context_.workspace)) {
    shown_.show(std::move(written).value(), settings_);
  }
  return Outcome().tell("The page was written to " +
                        PathBytes(ReportPagePath(context_.workspace, settings_)) + ".");
}

Outcome ReportScreen::reloadShown() {
  PW_ASSIGN(ReportSettings kept, ReadReportSettings(context_.workspace));
  showSettings(std::move(kept));
  return {};
}

void ReportScreen::showSettings(ReportSettings settings) {
  settings_ = settings;
  unwritable_.clear();
  shown_.show(std::move(settings), settings_);
}

// Until options.dat has been shown there is nothing to compare with, so nothing counts as an edit.
// Text the files cannot hold counts even though settings_ still has the box's earlier text.
bool ReportScreen::edited() const {
  return shown_.shown() && (unwritable_.any() || shown_.edited(settings_));
}

void ReportScreen::DiscardEdits() {
  if (shown_.shown()) settings_ = shown_.boxes();
  unwritable_.clear();
}

Outcome ReportScreen::BeforeLeaving(const std::function<Outcome()>& then) {
  return AskBeforeLeaving(
      edited(), [this] { return HtmlIt(); }, [this] { DiscardEdits(); }, then);
}

Outcome ReportScreen::ShowFilesAfresh() {
  PW_ASSIGN(const SectionOrder order, ReadSectionOrder(context_.workspace));
  // The old list is copied before placement_ is replaced, because KeptSelection needs both to
  // carry the selection over.
  const std::vector<std::string> before(placement_.begin(), placement_.end());
  placement_ = order;
  selected_ = KeptSelection(before, selected_, {placement_.begin(), placement_.end()});
  PW_ASSIGN(ReportSettings onDisk, ReadReportSettings(context_.workspace));
  if (edited()) return shown_.keepEdits(onDisk, kSettingsWords);
  showSettings(std::move(onDisk));
  return {};
}

void ReportScreen::TypeBox(int box, std::string text) {
  if (!IsBox(box)) return;
  settings_.*kReportBoxes[static_cast<std::size_t>(box)].text = std::move(text);
  unwritable_.typed(box);
}

void ReportScreen::TypeUnwritable(int box, std::string why) {
  if (IsBox(box)) unwritable_.unwritable(box, std::move(why));
}

void ReportScreen::SetCheck(int check, bool on) {
  if (IsCheck(check)) flags_.*kReportChecks[static_cast<std::size_t>(check)].flag = on;
}

const std::string& ReportScreen::boxText(int box) const {
  // The return is a reference, so the empty text for a bad index has to outlive the call.
  static const std::string kNone;
  return IsBox(box) ? settings_.*kReportBoxes[static_cast<std::size_t>(box)].text : kNone;
}

bool ReportScreen::check(int check) const {
  return IsCheck(check) && flags_.*kReportChecks[static_cast<std::size_t>(check)].flag;
}

}  // namespace pwedit
