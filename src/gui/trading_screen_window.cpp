/*
 * Lays out four federations side by side, each with a list of wrestlers and the buttons that
 * transfer the selected one elsewhere; all but YourFed also get a name box and a years box. Typing
 * goes to the logic through PassTyped, while selections and button presses run a logic operation
 * whose outcome goes to settle. Either way the logic holds the state, and showState copies it back
 * into the controls. Columns are found by ColumnOf and transfer buttons by their index in
 * kTransferButtons, so both numberings must stay in step with the arrays here.
 */
#include "gui/trading_screen_window.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/choice_box.h"
#include "gui/hidden_box.h"
#include "gui/name_list.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "gui/typed_text.h"

namespace pwedit::gui {

namespace {

// The form names of each computer federation's boxes, by column.
constexpr const char* kNameBoxes[] = {"", "Combo2", "Combo3", "Combo4"};
constexpr const char* kYearsBoxes[] = {"", "cont0", "cont1", "cont2"};
constexpr const char* kYearsLabels[] = {"", "Label7", "Label5", "Label6"};

// Object names count from one: column 0 gives "Label1" and "List1".
QString Numbered(const char* name, std::size_t column) {
  return QString::fromLatin1(name) + QString::number(column + 1);
}

// The VLine shape matters beyond looks: when a narrow screen stacks the row, TaskWindow turns
// frames of this shape, standing directly in the row, into HLine.
QFrame* Separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

TradingScreenWindow::TradingScreenWindow(TradingScreen logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  setWindowTitle(ScreenText(kTradingCaption));
  auto* row = new QHBoxLayout(content());
  for (TradeFed fed : {TradeFed::YourFed, TradeFed::OtherBig, TradeFed::Ecw, TradeFed::OtherIndy}) {
    if (fed != TradeFed::YourFed) row->addWidget(Separator(content()));
    row->addWidget(makeColumn(fed), 1);
  }
  stackWhereNarrow(row);
  slot_ = HiddenBox("hid", content());
  // Tall enough for some twenty-five names in each list.
  setPreferredSize({760, 640});
  // Comes last because showState writes to the lists, boxes, buttons and slot_ built above.
  showState();
}

// Fills the column's entry in columns_ as it builds. For YourFed the name, yearsLabel and years
// pointers are not set here, and the other methods test for null before using them.
QWidget* TradingScreenWindow::makeColumn(TradeFed fed) {
  const std::size_t index = ColumnOf(fed);
  Column& column = columns_[index];
  auto* side = new QWidget(content());
  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(0, 0, 0, 0);
  column.heading = new QLabel(side);
  column.heading->setObjectName(Numbered("Label", index));
  column.heading->setAlignment(Qt::AlignCenter);
  layout->addWidget(column.heading);
  column.list = new NameList(Numbered("List", index), QString(), side);
  column.heading->setBuddy(column.list);
  connect(column.list, &NameList::rowChosen, this,
          [this, fed](int row) { onChosen(fed, static_cast<std::size_t>(row)); });
  connect(column.list, &NameList::selectionCleared, this,
          [this, fed] { onChosen(fed, std::nullopt); });
  layout->addWidget(column.list, 1);
  if (fed == TradeFed::YourFed) {
    editor_ = new QPushButton(ScreenText(kAlterEgoButtonCaption), side);
    editor_->setObjectName("Command1");
    connect(editor_, &QPushButton::clicked, this, [this] { settle(logic_.OpenAlterEgoEditor()); });
    layout->addWidget(editor_);
  } else {
    column.name = MakeChoiceBox(side);
    column.name->setObjectName(kNameBoxes[index]);
    connect(column.name, &QComboBox::editTextChanged, this, [this, fed](const QString& text) {
      PassTyped(
          columns_[ColumnOf(fed)].name, text,
          [&](std::string bytes) { logic_.TypeName(fed, std::move(bytes)); },
          [&](std::string why) {
            logic_.TypeUnwritable(fed, TradingScreen::Box::Name, std::move(why));
          });
    });
    layout->addWidget(column.name);
    column.yearsLabel = new QLabel(ScreenText(kYearsCaption), side);
    column.yearsLabel->setObjectName(kYearsLabels[index]);
    column.years = new QLineEdit(side);
    column.years->setObjectName(kYearsBoxes[index]);
    column.yearsLabel->setBuddy(column.years);
    // textEdited reports the user's typing alone, so the setText in showState does not come back
    // here as an edit.
    connect(column.years, &QLineEdit::textEdited, this, [this, fed](const QString& text) {
      PassTyped(
          columns_[ColumnOf(fed)].years, text,
          [&](std::string bytes) { logic_.TypeYears(fed, std::move(bytes)); },
          [&](std::string why) {
            logic_.TypeUnwritable(fed, TradingScreen::Box::Years, std::move(why));
          });
    });
    auto* years = new QHBoxLayout;
    years->addWidget(column.yearsLabel);
    years->addWidget(column.years, 1);
    layout->addLayout(years);
  }
  // Each button is stored under its index in the whole table, not its place in this column. An
  // entry whose `from` matched no column would get no button, yet showCaptions and showState use
  // every one.
  for (std::size_t b = 0; b < kTransferButtons.size(); ++b) {
    if (kTransferButtons[b].from != fed) continue;
    auto* button = new QPushButton(side);
    // Built from pointer and length, so the name need not end in a null character.
    button->setObjectName(QString::fromLatin1(
        kTransferButtons[b].name.data(), static_cast<qsizetype>(kTransferButtons[b].name.size())));
    connect(button, &QPushButton::clicked, this, [this, b] { onTransfer(b); });
    layout->addWidget(button);
    buttons_[b] = button;
  }
  return side;
}

// Letters are dealt out in one call for the whole window, so no two captions share one: two
// captions reading "Years" could become "&Years" and "Y&ears".
void TradingScreenWindow::showCaptions() {
  constexpr std::array kFeds = {TradeFed::YourFed, TradeFed::OtherBig, TradeFed::Ecw,
                                TradeFed::OtherIndy};
  // Starts from unmarked text each time; a caption read back from its control would already carry
  // a marker, which would then be taken for a plain "&".
  QStringList plain;
  for (TradeFed fed : kFeds) plain << ScreenText(logic_.heading(fed));
  for (TradeFed fed : kFeds) {
    if (columns_[ColumnOf(fed)].yearsLabel) plain << ScreenText(kYearsCaption);
  }
  plain << ScreenText(kAlterEgoButtonCaption);
  for (const TransferButton& button : kTransferButtons) plain << ScreenText(logic_.caption(button));
  const QStringList marked = WithShortcutLetters(plain);
  // Must read in the order `plain` was filled: headings at 0 to 3, years labels at 4 to 6, the
  // editor button at 7, transfer buttons from 8.
  qsizetype next = 0;
  for (TradeFed fed : kFeds) columns_[ColumnOf(fed)].heading->setText(marked[next++]);
  for (TradeFed fed : kFeds) {
    if (QLabel* label = columns_[ColumnOf(fed)].yearsLabel) label->setText(marked[next++]);
  }
  editor_->setText(marked[next++]);
  for (QPushButton* button : buttons_) button->setText(marked[next++]);
}

Outcome TradingScreenWindow::load() { return logic_.LoadTradingScreen(); }

Outcome TradingScreenWindow::refresh() { return logic_.ShowFilesAfresh(); }

// An empty `row` means the selection was cleared.
void TradingScreenWindow::onChosen(TradeFed fed, std::optional<std::size_t> row) {
  settle(logic_.SelectWrestler(fed, row));
}

void TradingScreenWindow::onTransfer(std::size_t button) {
  settle(logic_.Transfer(kTransferButtons[button]));
}

// The focus moves later, when showState collects it with TakeFocus.
Outcome TradingScreenWindow::showRecord(const RecordToShow& record) {
  return logic_.ShowRecord(record);
}

// Captions and accessible names follow the headings the last refresh set,
// so a screen reader names each column's boxes and buttons by federation.
void TradingScreenWindow::showState() {
  for (TradeFed fed : {TradeFed::YourFed, TradeFed::OtherBig, TradeFed::Ecw, TradeFed::OtherIndy}) {
    const Column& column = columns_[ColumnOf(fed)];
    const TradeColumn& state = logic_.column(fed);
    const QString heading = ScreenText(logic_.heading(fed));
    column.list->setListName(heading + " wrestlers");
    const auto row = state.selected;
    column.list->showNames(state.names,
                           row ? std::optional<int>(static_cast<int>(*row)) : std::optional<int>());
    // YourFed has a list but no boxes, so its turn ends here.
    if (column.name == nullptr) continue;
    column.name->setAccessibleName("Name to use, " + heading);
    SetChoices(column.name, state.nameChoices);
    // A box holding text the files cannot hold shows it until it is mended.
    if (!logic_.HoldsUnwritable(fed, TradingScreen::Box::Name)) {
      ShowChoiceText(column.name, state.nameToUse);
    }
    column.years->setAccessibleName("How many years, " + heading);
    const QString years = ScreenText(state.years);
    // Equal text is left alone because setText would send the caret to the end: someone inserting
    // a digit in the middle of a number keeps their place.
    if (column.years->text() != years && !logic_.HoldsUnwritable(fed, TradingScreen::Box::Years)) {
      column.years->setText(years);
    }
  }
  // Waits until the loop has filled the lists, so the row to focus is already there and selected.
  if (const auto shown = logic_.TakeFocus(); shown && *shown < columns_.size()) {
    columns_[*shown].list->focusChosen();
  }
  // Repeated on each showing because headings and button captions come from the logic and may have
  // changed, which can also shift the shortcut letters.
  showCaptions();
  for (std::size_t b = 0; b < kTransferButtons.size(); ++b) {
    const TransferButton& button = kTransferButtons[b];
    buttons_[b]->setAccessibleName("Move the selected " + ScreenText(logic_.heading(button.from)) +
                                   " wrestler to " + ScreenText(logic_.heading(button.to)));
  }
  slot_->setText(ScreenText(logic_.slot().name()));
}

}  // namespace pwedit::gui
