#include "gui/roster_box_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "gui/choice_box.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "gui/window_habits.h"

namespace pwedit::gui {

namespace {

// How many boxes stand in each row where there is room: name across the
// top; draw, entertainment, wages; value, card position, alignment; the
// description; three rows of three; style and years till retirement. The
// boxes alone in a row stand across it whatever the columns.
constexpr std::array<int, 8> kRowWidths = {1, 3, 3, 1, 3, 3, 3, 2};
constexpr int kColumns = 3;

// A choice box asks for room for this many characters, whatever its
// entries (a manager's name may be of any length); its open list shows
// them whole.
constexpr int kChoiceWidth = 10;

// The description's raw text: plain text would turn a no-break space
// (byte A0) into a blank. The file's line writer turns each line break into
// one blank, so paragraph and line separators become plain line breaks.
QString LinesText(const QPlainTextEdit* lines) {
  QString text = lines->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

QString WidgetText(const QWidget* widget) {
  if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
  if (auto* lines = qobject_cast<const QPlainTextEdit*>(widget)) return LinesText(lines);
  return static_cast<const QLineEdit*>(widget)->text();
}

// A box that shows the text already is left alone, so a refresh while the
// user types keeps the cursor where it is. A choice box steps on from the
// entry it shows.
void SetWidgetText(QWidget* widget, const QString& text, const std::string& bytes) {
  if (WidgetText(widget) == text) return;
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    ShowChoiceText(combo, bytes);
  } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
    lines->setPlainText(text);
  } else {
    static_cast<QLineEdit*>(widget)->setText(text);
  }
}

QWidget* MakeLineBox(QWidget* parent) { return MakeTextBox(parent); }

QWidget* MakeLinesBox(QWidget* parent) {
  auto* lines = new QPlainTextEdit(parent);
  lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lines->setTabChangesFocus(true);
  lines->setMinimumHeight(lines->fontMetrics().lineSpacing() * 4);
  return lines;
}

}  // namespace

const QStringList& RosterEditorCaptions() {
  static const QStringList captions = [] {
    QStringList plain = {ScreenText(kApplyCaption), ScreenText(kAddBlankCaption),
                         ScreenText(kDeleteCaption)};
    for (const RosterBox& box : RosterBoxes()) plain << ScreenText(box.label);
    return WithShortcutLetters(plain);
  }();
  return captions;
}

RosterBoxPanel::RosterBoxPanel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  auto* rows = new QWidget;
  grid_ = new QGridLayout(rows);
  makeRows();
  flow(kColumns);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  view_ = new ContentScroller(rows, this);
  view_->setObjectName("boxes");
  column->addWidget(view_, 1);
  apply_ = new QPushButton(RosterEditorCaptions()[kApplyAt], this);
  apply_->setObjectName("Command1");
  // Where it stood as the boxes' last row, within their margins.
  const QMargins margins = grid_->contentsMargins();
  grid_->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
  auto* foot = new QVBoxLayout;
  foot->setContentsMargins(margins.left(), grid_->verticalSpacing(), margins.right(),
                           margins.bottom());
  foot->addWidget(apply_);
  column->addLayout(foot);
}

// Every box with its label, in the order of the screen (which is also the
// order Tab takes).
void RosterBoxPanel::makeRows() {
  std::size_t next = 0;
  for (int width : kRowWidths) {
    for (int column = 0; column < width && next < RosterBoxes().size(); ++column, ++next) {
      const RosterBox& entry = RosterBoxes()[next];
      QWidget* box = makeBox(entry, grid_->parentWidget());
      QLabel* label = nullptr;
      if (!entry.label.empty()) {
        label = new QLabel(RosterEditorCaptions()[kFirstLabelAt + static_cast<int>(next)],
                           grid_->parentWidget());
        label->setBuddy(box);
      }
      boxes_.push_back({&entry, box, label, width == 1});
    }
  }
}

// The labels above their boxes; the description also takes the spare
// height.
void RosterBoxPanel::flow(int columns) {
  if (columns == columns_) return;
  columns_ = columns;
  while (QLayoutItem* item = grid_->takeAt(0)) delete item;
  for (int row = 0; row < grid_->rowCount(); ++row) grid_->setRowStretch(row, 0);
  for (int column = 0; column < kColumns; ++column) {
    grid_->setColumnStretch(column, column < columns ? 1 : 0);
  }
  int labelRow = 0;
  int column = 0;
  for (const Box& box : boxes_) {
    if (column == columns || (box.wide && column > 0)) {
      labelRow += 2;
      column = 0;
    }
    const int span = box.wide ? columns : 1;
    if (box.label) grid_->addWidget(box.label, labelRow, column, 1, span);
    grid_->addWidget(box.widget, labelRow + 1, column, 1, span);
    if (box.entry->field == RosterField::description) grid_->setRowStretch(labelRow + 1, 1);
    column = box.wide ? columns : column + 1;
  }
}

int RosterBoxPanel::widthFor(int columns) const {
  std::array<int, kColumns> widest{};
  int column = 0;
  for (const Box& box : boxes_) {
    if (box.wide) {
      column = 0;
      continue;
    }
    if (column == columns) column = 0;
    int width = box.widget->minimumSizeHint().width();
    if (box.label) width = std::max(width, box.label->sizeHint().width());
    widest[static_cast<std::size_t>(column)] =
        std::max(widest[static_cast<std::size_t>(column)], width);
    ++column;
  }
  const QMargins margins = grid_->contentsMargins();
  int width =
      margins.left() + margins.right() + (columns - 1) * std::max(0, grid_->horizontalSpacing());
  for (int c = 0; c < columns; ++c) width += widest[static_cast<std::size_t>(c)];
  return width;
}

int RosterBoxPanel::columnsFor(int room) const {
  for (int columns = kColumns; columns > 1; --columns) {
    if (widthFor(columns) <= room) return columns;
  }
  return 1;
}

// The room is the view's less a scroll bar up its side, shown or not, so
// that the bar coming or going with the flow changes nothing.
void RosterBoxPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_);
  flow(columnsFor(view_->maximumViewportSize().width() - bar));
}

// Every change of a box, typed, pasted or picked from a list, is reported
// with the box's whole text.
QWidget* RosterBoxPanel::makeBox(const RosterBox& entry, QWidget* parent) {
  QWidget* box = nullptr;
  const RosterField field = entry.field;
  const auto report = [this, field](QWidget* widget) {
    return [this, field, widget] {
      if (edited_) edited_(field, WidgetText(widget));
    };
  };
  switch (entry.kind) {
    case BoxKind::Lines: {
      auto* lines = static_cast<QPlainTextEdit*>(MakeLinesBox(parent));
      connect(lines, &QPlainTextEdit::textChanged, this, report(lines));
      box = lines;
      break;
    }
    case BoxKind::Choice: {
      auto* combo = MakeChoiceBox(parent, entry.choices());
      combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      combo->setMinimumContentsLength(kChoiceWidth);
      connect(combo, &QComboBox::editTextChanged, this, report(combo));
      box = combo;
      break;
    }
    case BoxKind::Line: {
      auto* line = static_cast<QLineEdit*>(MakeLineBox(parent));
      connect(line, &QLineEdit::textChanged, this, report(line));
      box = line;
      break;
    }
  }
  box->setObjectName(ScreenText(entry.control));
  box->setAccessibleName(ScreenText(entry.accessibleName()));
  return box;
}

void RosterBoxPanel::setManagerChoices(const std::vector<std::string>& managers) {
  for (const Box& box : boxes_) {
    if (box.entry->field != RosterField::manager) continue;
    SetChoices(static_cast<QComboBox*>(box.widget), managers);
  }
}

// What the logic holds is shown, not reported back; a box holding text the
// files cannot hold keeps it until the user mends it.
void RosterBoxPanel::showFrom(const RosterEditor& editor) {
  for (const Box& box : boxes_) {
    if (editor.unwritable(box.entry->field)) continue;
    const QSignalBlocker quiet(box.widget);
    const std::string& bytes = editor.box(box.entry->field);
    SetWidgetText(box.widget, ScreenText(bytes), bytes);
  }
}

}  // namespace pwedit::gui
