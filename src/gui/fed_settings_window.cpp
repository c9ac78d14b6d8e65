/*
 * Builds one labelled box for each entry of a table and passes every change of text to the logic,
 * which holds the values and knows whether anything is edited. In the other direction showState()
 * writes the logic's texts into the boxes with their signals held back, so that the window's own
 * writes don't return as typing. load() shows the values first and fills the choice lists after.
 * Applying, refreshing, leaving and showing a record are left to the logic.
 */
#include "gui/fed_settings_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "gui/choice_box.h"
#include "gui/hidden_box.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "gui/typed_text.h"

namespace pwedit::gui {

namespace {

// Each box: its form name, the label above it, where it stands in the grid
// of two columns, and whether it is a choice box.
struct BoxPlace {
  FedBox box;
  const char* control;
  std::string_view label;
  // Counted in pairs of a label and the box under it, not in rows of the grid: row 3 here is grid
  // rows 6 and 7.
  int row;
  int column;
  int span;
  bool choice;
};

// The entries must stand in the numeric order of FedBox, because PlaceOf() and the captions are
// looked up by that number. An entry out of its place would give a box the label, position or kind
// of another.
constexpr BoxPlace kPlaces[] = {
    {FedBox::title, "Text1", "Save file name", 0, 0, 2, false},
    {FedBox::commissioner, "Text2", "Commish's name", 1, 0, 2, false},
    {FedBox::dayOfWeek, "Combo1", "Day of week", 2, 0, 1, true},
    {FedBox::dayOfMonth, "Combo2", "Day of month", 3, 0, 1, true},
    {FedBox::month, "Combo3", "Month", 3, 1, 1, true},
    {FedBox::year, "Text3", "Year", 4, 0, 1, false},
    {FedBox::bankAccount, "Text4", "Fed's bank account $", 4, 1, 1, false},
};

const BoxPlace& PlaceOf(FedBox box) { return kPlaces[static_cast<std::size_t>(box)]; }

const std::vector<std::string>& ChoicesOf(FedBox box) {
  // Static because the function returns a reference, which has to stay valid after the call for a
  // text box as well.
  static const std::vector<std::string> none;
  switch (box) {
    case FedBox::dayOfWeek:
      return DayOfWeekChoices();
    case FedBox::dayOfMonth:
      return DayOfMonthChoices();
    case FedBox::month:
      return MonthChoices();
    default:
      return none;
  }
}

}  // namespace

FedSettingsWindow::FedSettingsWindow(FedSettingsEditor logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  setWindowTitle(ScreenText(kFedSettingsCaption));
  auto* grid = new QGridLayout(content());
  QStringList plain;
  for (const BoxPlace& place : kPlaces) plain << ScreenText(place.label);
  // The apply caption is added after all labels, so each label keeps the number of its box and
  // captions.back() is the button's.
  plain << ScreenText(kFedSettingsApplyCaption);
  // Alt and a letter of a label goes to its box.
  const QStringList captions = WithShortcutLetters(plain);
  for (const BoxPlace& place : kPlaces) {
    QWidget* box = makeBox(place.box);
    auto* label = new QLabel(captions[static_cast<int>(place.box)], content());
    label->setBuddy(box);
    // Labels take the even grid rows and boxes the odd ones below. Month, at row 3 and column 1,
    // has its label in grid row 6 and its box in row 7, to the right of the day of month.
    grid->addWidget(label, 2 * place.row, place.column, 1, place.span);
    grid->addWidget(box, 2 * place.row + 1, place.column, 1, place.span);
  }
  apply_ = new QPushButton(captions.back(), content());
  apply_->setObjectName("Command1");
  connect(apply_, &QPushButton::clicked, this, &FedSettingsWindow::onApply);
  // The last boxes stand in grid row 9, so rowCount() is 10, and that unused row becomes a gap of
  // 6 pixels below them.
  grid->setRowMinimumHeight(grid->rowCount(), 6);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  slot_ = HiddenBox("hid", content());
  keepInView(apply_);
  // As high as its boxes: no band of nothing under the apply.
  setPreferredSize({380, 0});
}

// Every change of a box, typed, pasted or picked, reaches the logic.
QWidget* FedSettingsWindow::makeBox(FedBox box) {
  const BoxPlace& place = PlaceOf(box);
  // A choice box starts without entries here; load() fills its list.
  QWidget* widget = place.choice ? static_cast<QWidget*>(MakeChoiceBox(content()))
                                 : static_cast<QWidget*>(MakeTextBox(content()));
  OnTyped(widget, this, [this, box](const QString& text) { onTyped(box, text); });
  widget->setObjectName(QString::fromLatin1(place.control));
  widget->setAccessibleName(ScreenText(place.label));
  // onTyped() finds the box through this array, so it must be stored before its text first
  // changes; nothing between the connection above and this line changes it.
  boxes_[static_cast<std::size_t>(box)] = widget;
  return widget;
}

// The choices come after the values, so a value outside them is shown as
// the file holds it.
Outcome FedSettingsWindow::load() {
  // The outcome is kept but not tested before the rest: after a failed load too, the boxes show
  // what the logic holds and the lists are filled.
  Outcome loaded = logic_.LoadFederationSettings();
  showState();
  for (const BoxPlace& place : kPlaces) {
    if (place.choice) {
      // The cast holds because makeBox() makes a choice box exactly where the table's choice is
      // true.
      SetChoices(static_cast<QComboBox*>(boxes_[static_cast<std::size_t>(place.box)]),
                 ChoicesOf(place.box));
    }
  }
  return loaded;
}

void FedSettingsWindow::onTyped(FedBox box, const QString& text) {
  // Text that can be written reaches the logic as bytes; for text that can't, the logic is told
  // the reason instead, and showState() then leaves that box alone.
  PassTyped(
      boxes_[static_cast<std::size_t>(box)], text,
      [&](std::string bytes) { logic_.TypeBox(box, std::move(bytes)); },
      [&](std::string why) { logic_.TypeUnwritable(box, std::move(why)); });
  // Comes after the logic has heard of the change, so that edited() already counts it.
  markEdits(logic_.edited(), apply_);
}

void FedSettingsWindow::onApply() { settle(logic_.ApplyFederationSettings()); }

Outcome FedSettingsWindow::refresh() { return logic_.RefreshFederationSettings(); }

Outcome FedSettingsWindow::leaving(const std::function<Outcome()>& then) {
  return logic_.BeforeLeaving(then);
}

Outcome FedSettingsWindow::showRecord(const RecordToShow& record) {
  return logic_.ShowRecord(record);
}

void FedSettingsWindow::showState() {
  slot_->setText(ScreenText(logic_.slot().name()));
  for (const BoxPlace& place : kPlaces) {
    QWidget* widget = boxes_[static_cast<std::size_t>(place.box)];
    const std::string& text = logic_.box(place.box);
    // What was typed here never became the logic's text, so writing that text back would wipe out
    // what the user still has to correct.
    if (logic_.unwritable(place.box)) continue;
    if (place.choice) {
      // ShowChoiceText() holds back the box's signals itself, so only the text boxes need a
      // blocker here.
      ShowChoiceText(static_cast<QComboBox*>(widget), text);
    } else if (auto* line = static_cast<QLineEdit*>(widget); line->text() != ScreenText(text)) {
      // A box that already shows its text keeps the place typed at.
      const QSignalBlocker quiet(widget);
      line->setText(ScreenText(text));
    }
  }
  // The number is a position in boxes_, that is, in FedBox order; one past the end moves no focus.
  if (const auto shown = logic_.TakeFocus(); shown && *shown < boxes_.size()) {
    boxes_[*shown]->setFocus(Qt::OtherFocusReason);
  }
  markEdits(logic_.edited(), apply_);
}

}  // namespace pwedit::gui
