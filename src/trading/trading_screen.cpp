/*
 * Holds one column per federation, each with its sorted names, a selected row and the name and
 * years texts that a move into the player's federation uses. A refresh reads the key and all
 * columns again; Transfer builds a request from the source column, lets TransferWrestler do the
 * move and refreshes. TransferNamed makes the same move from a name without filling the lists, and
 * falls back to the listed way when its direct reading finds no wrestler. The key in fedKey_ is
 * shared by reading, headings, captions and transfers, so the slot has to be loaded and the key
 * read before the others mean anything.
 */
#include "trading/trading_screen.h"

#include <algorithm>

#include "framework/kept_selection.h"
#include "gamedata/background_file.h"
#include "gamedata/change.h"
#include "gamedata/roster_file.h"
#include "gamedata/saved_game_file.h"
#include "trading/alter_ego_editor.h"
#include "trading/name_order.h"
#include "trading/transfer_engine.h"

namespace pwedit {

namespace {

// Also the order in which messages about the columns are joined.
constexpr TradeFed kRefreshOrder[] = {TradeFed::YourFed, TradeFed::Ecw, TradeFed::OtherBig,
                                      TradeFed::OtherIndy};

// The key must match exactly, capitals included.
bool IsBigFedKey(std::string_view fedKey) { return fedKey == "WWF" || fedKey == "WCW"; }

// The big federation the player does not run, by name; nothing for a key
// the game does not know.
std::optional<std::string> OtherBigName(const std::optional<std::string>& fedKey) {
  // A key that was not read and one that is neither of the two end alike, with nothing; callers
  // supply their own text for it.
  if (!fedKey || !IsBigFedKey(*fedKey)) return std::nullopt;
  return *fedKey == "WWF" ? "WCW" : "WWF";
}

std::string Joined(const std::vector<std::string>& messages) {
  std::string joined;
  for (const std::string& message : messages) joined += (joined.empty() ? "" : "\n") + message;
  return joined;
}

std::string NoOtherBigFed(const Workspace& ws, SlotId slot, std::string_view fedKey) {
  const auto file = SavedGameFilePath(ws, slot);
  return (file ? file->string() + ": " : std::string()) + "line 2: the federation \"" +
         std::string(fedKey) +
         "\" is neither WWF nor WCW, so there is no other big federation to list or trade with";
}

Outcome NothingMoved(const TransferReport& report) {
  return Fail("Nothing was moved: " + report.reason + ".");
}

}  // namespace

std::optional<TransferButton> ButtonFor(TradeFed from, TradeFed to) {
  for (const TransferButton& button : kTransferButtons) {
    if (button.from == from && button.to == to) return button;
  }
  return std::nullopt;
}

TradingScreen::TradingScreen(WindowContext context) : context_(std::move(context)) {}

Outcome TradingScreen::LoadTradingScreen() {
  // A refresh alone does not load the slot, so it stays on the one loaded here or in
  // TransferNamed.
  context_.slot.load();
  return RefreshTradingScreen();
}

// Two kinds of trouble are kept apart: a file that cannot be read is the returned error and gives
// no names, while damage goes to `warnings` and the names that were read are still returned.
Result<std::vector<std::string>> TradingScreen::ReadNames(
    TradeFed fed, std::vector<std::string>& warnings) const {
  const Workspace& ws = context_.workspace;
  // One pass lists the names and finds the damage the screen says.
  std::vector<std::string> names;
  Status damage;
  if (fed == TradeFed::YourFed) {
    PW_TRY(ReadRoster(
        ws, slot(),
        [&](const RosterRecord& record) {
          // Header records are left out of the list, but the visitor returns true for them too, so
          // the reading goes on.
          if (!IsHeaderRecord(record)) names.push_back(record[RosterField::name]);
          return true;
        },
        RosterFields({RosterField::name}), &damage));
  } else {
    const auto file = BackgroundFileForKey(fed, fedKey_.value_or(""));
    // An empty column without a message of its own: the refresh has already reported the missing
    // or unknown key.
    if (!file) return names;
    PW_TRY(VisitBackgroundNames(
        ws, slot(), *file, [&](const std::string& name) { names.push_back(name); }, &damage));
  }
  if (!damage.ok()) warnings.push_back(damage.error());
  return names;
}

Outcome TradingScreen::RefreshTradingScreen() {
  const Workspace& ws = context_.workspace;
  // The years text is left alone, so it outlasts a refresh and a transfer.
  for (TradeColumn& column : columns_) {
    column.nameToUse.clear();
    column.selected.reset();
  }
  // Only the name box loses its mark, since only its text was cleared. A years box holding
  // unwritable text must stay refused.
  for (UnwritableBoxes& boxes : unwritable_) boxes.typed(static_cast<int>(Box::Name));
  std::vector<std::string> problems;
  std::vector<std::string> warnings;
  if (auto key = ReadFedKey(ws, slot())) {
    fedKey_ = std::move(key).value();
    if (!IsBigFedKey(*fedKey_)) warnings.push_back(NoOtherBigFed(ws, slot(), *fedKey_));
  } else {
    // An old key must not outlive a failed read, or headings and captions would go on naming its
    // federations.
    fedKey_.reset();
    problems.push_back(key.error());
  }
  for (TradeFed fed : kRefreshOrder) {
    auto names = ReadNames(fed, warnings);
    if (!names) problems.push_back(names.error());
    // A column that cannot be read is emptied instead of keeping old names; the others are filled
    // all the same.
    columnOf(fed).names =
        names ? SortedNames(std::move(names).value()) : std::vector<std::string>();
  }
  if (!problems.empty()) {
    // Once there is a problem the outcome is a failure, and the warnings follow in the same
    // message so that they are not lost.
    problems.insert(problems.end(), warnings.begin(), warnings.end());
    return Fail(Joined(problems));
  }
  return warnings.empty() ? Outcome() : Outcome().warn(Joined(warnings));
}

Outcome TradingScreen::SelectWrestler(TradeFed fed, std::optional<std::size_t> row) {
  TradeColumn& column = columnOf(fed);
  if (row && *row >= column.names.size()) row.reset();
  column.selected = row;
  // Deselecting leaves the name box and its choices as they were. The player's own column has no
  // such box to fill.
  if (!row || fed == TradeFed::YourFed) return {};
  return ShowNameChoices(fed, column.names[*row]);
}

Outcome TradingScreen::ShowRecord(const RecordToShow& record) {
  if (record.name.empty()) return {};
  // A record without a federation is looked for in the player's own.
  const TradeFed fed = record.fed.value_or(TradeFed::YourFed);
  const std::vector<std::string>& names = column(fed).names;
  const auto found = std::find(names.begin(), names.end(), record.name);
  if (found == names.end()) {
    return Fail("no wrestler named \"" + record.name + "\" in " + heading(fed));
  }
  // The focus is asked for only once the name is found, so a failed search leaves it where it was.
  focus_.ask(ColumnOf(fed));
  return SelectWrestler(fed, static_cast<std::size_t>(found - names.begin()));
}

Outcome TradingScreen::ShowNameChoices(TradeFed fed, std::string_view name) {
  if (fed == TradeFed::YourFed) return {};
  TradeColumn& column = columnOf(fed);
  // Box and mark are cleared before the lookup, so a wrestler who cannot be read does not leave
  // the previous one's name to be used in a transfer.
  column.nameToUse.clear();
  unwritable_[ColumnOf(fed)].typed(static_cast<int>(Box::Name));
  PW_ASSIGN(const bool found, readNameChoices(fed, name));
  if (found) column.nameToUse = column.nameChoices.front();
  return {};
}

// Fills only the choices and leaves the name box alone, which lets ShowFilesAfresh renew them
// under a typed name. False means the file was read but holds no such record, and the choices are
// then empty.
Result<bool> TradingScreen::readNameChoices(TradeFed fed, std::string_view name) {
  TradeColumn& column = columnOf(fed);
  column.nameChoices.clear();
  // The column's file is found afresh: the other big one by the key as the
  // saved game holds it now.
  PW_ASSIGN(const std::string_view file, BackgroundFileOf(context_.workspace, slot(), fed));
  PW_ASSIGN(const auto found, FindBackgroundRecord(context_.workspace, slot(), file, name));
  if (!found) return false;
  const BackgroundRecord& record = *found;
  // The record's own name goes first, and ShowNameChoices relies on that when it takes the front.
  column.nameChoices.push_back(record[BackgroundField::name]);
  // The text "no" stands for having no alter ego: a record "A" with alter ego "B" offers A and B,
  // one with "no" offers A alone.
  if (record[BackgroundField::alterEgo] != "no") {
    column.nameChoices.push_back(record[BackgroundField::alterEgo]);
  }
  return true;
}

Outcome TradingScreen::ShowFilesAfresh() {
  // Whole copies are taken because the refresh clears the selections, name texts and marks that
  // are put back below.
  const std::array<TradeColumn, kTradeColumns> before = columns_;
  const std::array<UnwritableBoxes, kTradeColumns> typed = unwritable_;
  Outcome refreshed = RefreshTradingScreen();
  for (TradeFed fed : kRefreshOrder) {
    const std::size_t at = ColumnOf(fed);
    TradeColumn& column = columns_[at];
    column.selected = KeptSelection(before[at].names, before[at].selected, column.names);
    if (fed == TradeFed::YourFed) continue;
    // The selected wrestler is gone. The refresh has emptied the name box already, but it does not
    // touch the choices.
    if (!column.selected) {
      column.nameChoices.clear();
      continue;
    }
    // The text goes back as it was, typed or chosen, even if the choices read next no longer
    // contain it.
    column.nameToUse = before[at].nameToUse;
    unwritable_[at] = typed[at];
    auto found = readNameChoices(fed, column.names[*column.selected]);
    // A failure already held is kept, so a later column does not replace the first message.
    if (!found && refreshed.ok()) refreshed = found.takeError();
  }
  return refreshed;
}

void TradingScreen::TypeName(TradeFed fed, std::string text) {
  if (fed == TradeFed::YourFed) return;
  columnOf(fed).nameToUse = std::move(text);
  unwritable_[ColumnOf(fed)].typed(static_cast<int>(Box::Name));
}

void TradingScreen::TypeYears(TradeFed fed, std::string text) {
  if (fed == TradeFed::YourFed) return;
  columnOf(fed).years = std::move(text);
  unwritable_[ColumnOf(fed)].typed(static_cast<int>(Box::Years));
}

void TradingScreen::TypeUnwritable(TradeFed fed, Box box, std::string why) {
  unwritable_[ColumnOf(fed)].unwritable(static_cast<int>(box), std::move(why));
}

Outcome TradingScreen::Transfer(const TransferButton& button) {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  const TradeColumn& source = column(button.from);
  if (!source.selected) {
    return Fail("Nothing was moved: no wrestler of " + heading(button.from) + " is selected.");
  }
  // Only a move into the player's federation takes the two boxes.
  if (button.to == TradeFed::YourFed) PW_TRY(unwritable_[ColumnOf(button.from)].check());
  const TransferRequest request{button.from, button.to, source.names[*source.selected],
                                source.nameToUse, source.years};
  const auto report =
      TransferWrestler(context_.workspace, slot(), fedKey_.value_or(""), request, *context_.random);
  if (!report) {
    // A write that failed may have changed a file: the lists show what the
    // files now hold, and the message says what went wrong.
    (void)RefreshTradingScreen();
    return report.takeError();
  }
  // There is no refresh on this way out, so the selection and both boxes stay for another try.
  if (!report->moved) return NothingMoved(*report);
  // He moved: a file that cannot be listed afterwards is said, but does not
  // make the move a failure.
  Outcome refreshed = RefreshTradingScreen();
  // Failure becomes a warning here, so the caller still sees the move as done.
  if (!refreshed.ok()) return Outcome().warn(refreshed.message());
  return refreshed;
}

Outcome TradingScreen::TransferNamed(TradeFed from, TradeFed to, const std::string& name,
                                     const std::optional<std::string>& nameToUse,
                                     const std::optional<std::string>& years) {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  context_.slot.load();
  // A move into the player's federation needs the calendar too: the one
  // reading of the saved game gives both.
  auto read = ReadFedKeyAndCalendar(context_.workspace, slot());
  // Without the key and calendar the direct way ends, but the listed one may still work for a file
  // that does not depend on the key.
  if (!read) return transferListed(from, to, name, nameToUse, years);
  // Stored although no column is filled.
  fedKey_ = read->fedKey;
  auto found = FindSourceWrestler(context_.workspace, slot(), *fedKey_, from, name);
  // Not found, or his file unreadable: the screen says why, as it would.
  if (!found || !*found) return transferListed(from, to, name, nameToUse, years);
  // Selecting him fills the name box with his name, which a typed name
  // replaces; the player's own column has neither box.
  const bool boxes = from != TradeFed::YourFed;
  const TransferRequest request{
      from, to, name, boxes ? nameToUse.value_or(name) : std::string(),
      boxes ? years.value_or(std::string(kYearsAtStart)) : std::string(kYearsAtStart)};
  // The record and calendar read above are handed over along with the request, all within the one
  // Change begun at the top.
  const auto report = TransferWrestler(context_.workspace, slot(), *fedKey_, request,
                                       *context_.random, std::move(*found), &read->calendar);
  if (!report) return report.takeError();
  if (!report->moved) return NothingMoved(*report);
  return {};
}

Outcome TradingScreen::transferListed(TradeFed from, TradeFed to, const std::string& name,
                                      const std::optional<std::string>& nameToUse,
                                      const std::optional<std::string>& years) {
  // A file that cannot be read empties only its own column, as on the
  // screen: the other columns still trade.
  const Outcome loaded = LoadTradingScreen();
  // The names were filled by the load just above, and the match is byte for byte.
  const auto& names = column(from).names;
  const auto listed = std::find(names.begin(), names.end(), name);
  if (listed == names.end()) {
    // When the load failed, its message is returned in place of a plain "no wrestler", since the
    // unread file may be the reason he is missing. If he is listed, the failure does not matter
    // and the move goes on.
    if (!loaded.ok()) return loaded;
    return Fail("no wrestler named \"" + name + "\" in " + heading(from) +
                "'s list; nothing was moved");
  }
  const std::size_t row = static_cast<std::size_t>(listed - names.begin());
  // Selecting comes before typing, because it overwrites the name box with his own name.
  if (Outcome selected = SelectWrestler(from, row); !selected.ok()) return selected;
  if (nameToUse) TypeName(from, *nameToUse);
  // Without a years text the column keeps the one it has.
  if (years) TypeYears(from, *years);
  return Transfer(*ButtonFor(from, to));
}

Outcome TradingScreen::OpenAlterEgoEditor() const {
  // The window is not opened here: the outcome carries the step for the caller to act on.
  return Outcome().then(OpenWindow{KindOf<AlterEgoEditor>(), {}});
}

std::string TradingScreen::heading(TradeFed fed) const {
  switch (fed) {
    case TradeFed::YourFed:
      // An unknown key is still shown as read; "Your Fed" appears only when none was read.
      return fedKey_.value_or("Your Fed");
    case TradeFed::OtherBig:
      // With the key "WWF" this is "WCW", and the other way round; both names stand for a key that
      // settles neither.
      return OtherBigName(fedKey_).value_or("WCW or WWF");
    case TradeFed::Ecw:
      return "ECW";
    case TradeFed::OtherIndy:
      break;
  }
  return "Other/Indy";
}

std::string TradingScreen::caption(const TransferButton& button) const {
  switch (button.to) {
    case TradeFed::Ecw:
      return "ECW";
    case TradeFed::OtherIndy:
      return "Indy/Other";
    case TradeFed::OtherBig:
      return OtherBigName(fedKey_).value_or("W??");
    case TradeFed::YourFed:
      break;
  }
  // yftran1 shows the key as read; the other two only a key the game runs.
  if (fedKey_ && (button.from == TradeFed::OtherBig || IsBigFedKey(*fedKey_))) return *fedKey_;
  return "Y";
}

}  // namespace pwedit
