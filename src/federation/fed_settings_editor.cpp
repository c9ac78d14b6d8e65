#include "federation/fed_settings_editor.h"

#include "federation/slot_title_file.h"
#include "gamedata/change.h"
#include "gamedata/saved_game_file.h"

namespace pwedit {

namespace {

std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> numbers;
  for (int n = from; n <= to; ++n) numbers.push_back(std::to_string(n));
  return numbers;
}

constexpr std::string_view kNotRead =
    "The slot title or the header could not be read when the window opened. Nothing was written.";

}  // namespace

std::optional<FedBox> FedBoxByName(std::string_view name) {
  for (std::size_t i = 0; i < kFedBoxNames.size(); ++i) {
    if (kFedBoxNames[i] == name) return static_cast<FedBox>(i);
  }
  return std::nullopt;
}

const std::vector<std::string>& DayOfWeekChoices() {
  static const std::vector<std::string> days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};
  return days;
}

const std::vector<std::string>& DayOfMonthChoices() {
  static const std::vector<std::string> days = Numbers(1, 31);
  return days;
}

const std::vector<std::string>& MonthChoices() {
  static const std::vector<std::string> months = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
  return months;
}

FedSettingsEditor::FedSettingsEditor(WindowContext context) : context_(std::move(context)) {}

// Both files are read before either is shown, so a window that opened on a
// file it could not read never writes its empty boxes over the other.
Outcome FedSettingsEditor::LoadFederationSettings() {
  context_.slot.load();
  const Workspace& ws = context_.workspace;
  boxes_ = {};
  loaded_ = false;
  unwritable_.clear();
  PW_ASSIGN(const std::string gameFolder, ReadGamePath(ws));
  PW_ASSIGN(const SlotTitles titles, ReadSlotTitles(ws, gameFolder));
  PW_ASSIGN(const HeaderData header, ReadHeader(ws, slot()));
  boxes_ = {titles[static_cast<std::size_t>(slot().number() - 1)],
            header.commissioner,
            header.dayOfWeek,
            header.dayOfMonth,
            header.month,
            header.year,
            header.bankAccount};
  loaded_ = true;
  return {};
}

void FedSettingsEditor::TypeBox(FedBox box, std::string text) {
  boxes_[Index(box)] = std::move(text);
  unwritable_.typed(static_cast<int>(box));
}

void FedSettingsEditor::TypeUnwritable(FedBox box, std::string why) {
  unwritable_.unwritable(static_cast<int>(box), std::move(why));
}

Status FedSettingsEditor::writeHeader() const {
  HeaderData header;
  header.commissioner = box(FedBox::commissioner);
  header.dayOfWeek = box(FedBox::dayOfWeek);
  header.dayOfMonth = box(FedBox::dayOfMonth);
  header.month = box(FedBox::month);
  header.year = box(FedBox::year);
  header.bankAccount = box(FedBox::bankAccount);
  return WriteHeader(context_.workspace, slot(), header);
}

// The title goes first, as the main window will show it. Should the header
// then fail, the old title is put back, so the slot never shows a title
// whose header change was lost.
Outcome FedSettingsEditor::ApplyFederationSettings() {
  const Workspace& ws = context_.workspace;
  PW_ASSIGN(const Change change, BeginChange(ws));
  if (!loaded_) return Fail(std::string(kNotRead));
  PW_TRY(unwritable_.check());
  // Both files must still be readable before either is changed.
  PW_ASSIGN(const std::string gameFolder, ReadGamePath(ws));
  PW_ASSIGN(const SlotTitles before, ReadSlotTitles(ws, gameFolder));
  PW_TRY(ReadHeader(ws, slot()));
  PW_TRY(WriteSlotTitle(ws, slot(), box(FedBox::title)));
  if (const Status header = writeHeader(); !header.ok()) {
    const std::string& oldTitle = before[static_cast<std::size_t>(slot().number() - 1)];
    const Status undone = WriteSlotTitle(ws, slot(), oldTitle);
    if (!undone.ok()) {
      return Fail(header.error() +
                  ". The slot title was written but could not be put back: " + undone.error());
    }
    return Fail(header.error() + ". Nothing was written.");
  }
  return Outcome().then(ReloadMainWindow{}).then(ShowThisWindow{});
}

}  // namespace pwedit
