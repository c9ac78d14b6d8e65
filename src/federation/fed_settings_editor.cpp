#include "federation/fed_settings_editor.h"

#include "federation/slot_title_file.h"
#include "framework/unapplied_edits.h"
#include "gamedata/change.h"
#include "gamedata/field_values.h"
#include "gamedata/saved_game_file.h"

namespace pwedit {

namespace {

constexpr std::string_view kNotRead =
    "The slot title or the header could not be read when the window opened. Nothing was written.";

const ShownWords kSettingsWords{"The federation settings were", "them", kFedSettingsApplyCaption};

// The seven boxes' values as the files hold them: the slot's title and the
// header but for its federation, which the window does not show.
Result<std::array<std::string, kFedBoxCount>> ReadSettings(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const std::string gameFolder, ReadGamePath(ws));
  PW_ASSIGN(const SlotTitles titles, ReadSlotTitles(ws, gameFolder));
  PW_ASSIGN(const HeaderData header, ReadHeader(ws, slot));
  return std::array<std::string, kFedBoxCount>{titles[static_cast<std::size_t>(slot.number() - 1)],
                                               header.commissioner,
                                               header.dayOfWeek,
                                               header.dayOfMonth,
                                               header.month,
                                               header.year,
                                               header.bankAccount};
}

}  // namespace

std::optional<FedBox> FedBoxByName(std::string_view name) {
  for (std::size_t i = 0; i < kFedBoxNames.size(); ++i) {
    if (kFedBoxNames[i] == name) return static_cast<FedBox>(i);
  }
  return std::nullopt;
}

const std::vector<std::string>& DayOfWeekChoices() { return DayOfWeekValues(); }

const std::vector<std::string>& DayOfMonthChoices() { return DayOfMonthValues(); }

const std::vector<std::string>& MonthChoices() { return MonthValues(); }

FedSettingsEditor::FedSettingsEditor(WindowContext context) : context_(std::move(context)) {}

// Both files are read before either is shown, so a window that opened on a
// file it could not read never writes its empty boxes over the other.
Outcome FedSettingsEditor::LoadFederationSettings() {
  context_.slot.load();
  return readSettings();
}

Outcome FedSettingsEditor::readSettings() {
  boxes_ = {};
  loaded_ = false;
  unwritable_.clear();
  shown_.forget();
  PW_ASSIGN(boxes_, ReadSettings(context_.workspace, slot()));
  loaded_ = true;
  shown_.show(boxes_, boxes_);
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
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  if (!loaded_) return Fail(std::string(kNotRead));
  PW_TRY(unwritable_.check());
  PW_ASSIGN(const Boxes onDisk, ReadSettings(context_.workspace, slot()));
  return shown_.applyOver(
      onDisk, kSettingsWords, [this] { return writeSettings(); },
      [this] { return readSettings(); });
}

Outcome FedSettingsEditor::writeSettings() {
  const Workspace& ws = context_.workspace;
  PW_ASSIGN(const Change change, BeginChange(ws));
  // Both files must still be readable before either is changed.
  PW_ASSIGN(const Boxes before, ReadSettings(ws, slot()));
  PW_TRY(WriteSlotTitle(ws, slot(), box(FedBox::title)));
  if (const Status header = writeHeader(); !header.ok()) {
    const std::string& oldTitle = before[Index(FedBox::title)];
    const Status undone = WriteSlotTitle(ws, slot(), oldTitle);
    if (!undone.ok()) {
      return Fail(header.error() +
                  ". The slot title was written but could not be put back: " + undone.error());
    }
    return Fail(header.error() + ". Nothing was written.");
  }
  // The boxes stay as they are; the next apply compares the files with
  // what was written (a command applies once).
  if (context_.onScreen) {
    const Result<Boxes> written = ReadSettings(ws, slot());
    shown_.show(written ? *written : boxes_, boxes_);
  }
  return Outcome().then(ReloadMainWindow{}).then(ShowThisWindow{});
}

bool FedSettingsEditor::edited() const {
  return shown_.shown() && (unwritable_.any() || shown_.edited(boxes_));
}

void FedSettingsEditor::DiscardEdits() {
  boxes_ = shown_.boxes();
  unwritable_.clear();
}

Outcome FedSettingsEditor::BeforeLeaving(const std::function<Outcome()>& then) {
  return AskBeforeLeaving(
      edited(), [this] { return ApplyFederationSettings(); }, [this] { DiscardEdits(); }, then);
}

Outcome FedSettingsEditor::RefreshFederationSettings() {
  if (!edited()) return readSettings();
  PW_ASSIGN(const Boxes onDisk, ReadSettings(context_.workspace, slot()));
  return shown_.keepEdits(onDisk, kSettingsWords);
}

Outcome FedSettingsEditor::ShowRecord(const RecordToShow& record) {
  if (record.row && *record.row < static_cast<std::size_t>(kFedBoxCount)) focus_.ask(*record.row);
  return {};
}

}  // namespace pwedit
