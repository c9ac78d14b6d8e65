#include "gui/roster_box_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <array>

#include "gui/choice_box.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "gui/window_habits.h"

namespace pwedit::gui {

namespace {

// How many boxes stand in each row: name across the top; draw, entertainment,
// wages; value, card position, alignment; the description; three rows of
// three; style and years till retirement.
constexpr std::array<int, 8> kRowWidths = {1, 3, 3, 1, 3, 3, 3, 2};
constexpr int kColumns = 3;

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
  auto* grid = new QGridLayout(rows);
  std::size_t next = 0;
  for (int width : kRowWidths) addRow(grid, next, width);
  for (int column = 0; column < kColumns; ++column) grid->setColumnStretch(column, 1);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* view = new ContentScroller(rows, this);
  view->setObjectName("boxes");
  column->addWidget(view, 1);
  apply_ = new QPushButton(RosterEditorCaptions()[kApplyAt], this);
  apply_->setObjectName("Command1");
  // Where it stood as the boxes' last row, within their margins.
  const QMargins margins = grid->contentsMargins();
  grid->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
  auto* foot = new QVBoxLayout;
  foot->setContentsMargins(margins.left(), grid->verticalSpacing(), margins.right(),
                           margins.bottom());
  foot->addWidget(apply_);
  column->addLayout(foot);
}

// One row of boxes: the labels above, the boxes below them. A box alone in
// its row takes the whole width; the description also takes the spare height.
void RosterBoxPanel::addRow(QGridLayout* grid, std::size_t& next, int width) {
  const int labelRow = grid->rowCount();
  for (int column = 0; column < width && next < RosterBoxes().size(); ++column, ++next) {
    const RosterBox& entry = RosterBoxes()[next];
    QWidget* box = makeBox(entry, grid->parentWidget());
    const int span = width == 1 ? kColumns : 1;
    if (!entry.label.empty()) {
      auto* label = new QLabel(RosterEditorCaptions()[kFirstLabelAt + static_cast<int>(next)],
                               grid->parentWidget());
      label->setBuddy(box);
      grid->addWidget(label, labelRow, column, 1, span);
    }
    grid->addWidget(box, labelRow + 1, column, 1, span);
    if (entry.field == RosterField::description) grid->setRowStretch(labelRow + 1, 1);
  }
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
  boxes_.push_back({&entry, box});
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
