#include "gui/feud_editor_window.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/clickable_label.h"
#include "gui/level_bar.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "gui/window_habits.h"

namespace pwedit::gui {

namespace {

// As high as its rows: no band of nothing under the apply.
constexpr QSize kOpeningSize(380, 0);

// Control names count from 1: row 0 of "Label" gives Label1.
QString Numbered(const char* name, int row) {
  return QString::fromLatin1(name) + QString::number(row + 1);
}

}  // namespace

FeudEditorWindow::FeudEditorWindow(FeudEditor logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  auto* column = new QVBoxLayout(content());
  for (int row = 0; row < kFeudCount; ++row) {
    auto* name = new ClickableLabel(content());
    name->setObjectName(Numbered("Label", row));
    name->setAlignment(Qt::AlignCenter);
    // A name longer than the screen is wide goes on in a second line.
    name->setWordWrap(true);
    name->setAccessibleDescription("Space, Enter or a click asks whether to delete the feud");
    connect(name, &ClickableLabel::clicked, this, [this, row] { onClicked(row); });
    auto* bar = new LevelBar(content());
    bar->setObjectName(Numbered("HScroll", row));
    bar->setRange(static_cast<int>(kMinFeudLevel), static_cast<int>(kMaxFeudLevel));
    bar->setSingleStep(1);
    bar->setPageStep(100);
    bar->setAccessibleName("Level of feud " + QString::number(row + 1));
    connect(bar, &QScrollBar::valueChanged, this, [this, row](int value) {
      // A disabled bar does not move; should it, the refusal is said.
      if (const Outcome moved = logic_.MoveLevel(row, value); !moved) settle(moved);
      markEdits(logic_.edited(), apply_);
    });
    column->addWidget(name);
    column->addWidget(bar);
    column->addSpacing(4);
    names_[static_cast<std::size_t>(row)] = name;
    bars_[static_cast<std::size_t>(row)] = bar;
  }
  apply_ = new QPushButton(WithShortcutLetters({ScreenText(kFeudApplyCaption)}).front(), content());
  apply_->setObjectName("Command1");
  connect(apply_, &QPushButton::clicked, this, &FeudEditorWindow::onApply);
  column->addSpacing(6);
  keepInView(apply_);
  setPreferredSize(kOpeningSize);
  showState();
}

Outcome FeudEditorWindow::load() { return logic_.LoadFeuds(); }

void FeudEditorWindow::onClicked(int row) { settle(logic_.ClickFeud(row)); }

void FeudEditorWindow::onApply() { settle(logic_.ApplyFeuds()); }

Outcome FeudEditorWindow::refresh() { return logic_.RefreshFeuds(); }

Outcome FeudEditorWindow::leaving(const std::function<Outcome()>& then) {
  return logic_.BeforeLeaving(then);
}

Outcome FeudEditorWindow::showRecord(const RecordToShow& record) {
  return logic_.ShowRecord(record);
}

// A bar shown where the logic stands is not a move of the user's. Longer
// names, from a refresh too, widen the window rather than make it scroll
// sideways.
void FeudEditorWindow::showState() {
  bool renamed = false;
  for (int row = 0; row < kFeudCount; ++row) {
    const auto index = static_cast<std::size_t>(row);
    const QString before = names_[index]->text();
    ShowCaption(names_[index], logic_.name(row));
    renamed = renamed || names_[index]->text() != before;
    names_[index]->setAccessibleName("Feud " + QString::number(row + 1) + ": " +
                                     ScreenText(logic_.name(row)));
    const QSignalBlocker quiet(bars_[index]);
    bars_[index]->setValue(static_cast<int>(logic_.bar(row)));
    bars_[index]->setEnabled(logic_.enabled(row));
  }
  // A feud without a name has its bar disabled: its label takes the focus.
  if (const auto shown = logic_.TakeFocus(); shown && *shown < bars_.size()) {
    QWidget* row = bars_[*shown]->isEnabled() ? static_cast<QWidget*>(bars_[*shown])
                                              : static_cast<QWidget*>(names_[*shown]);
    row->setFocus(Qt::OtherFocusReason);
  }
  markEdits(logic_.edited(), apply_);
  if (!renamed) return;
  // A wrapped label asks for less than its one line, so the window asks
  // for the longest name's line itself.
  int longest = 0;
  for (const ClickableLabel* name : names_) {
    longest = std::max(longest, name->fontMetrics().horizontalAdvance(name->text()));
  }
  const QMargins margins = content()->layout()->contentsMargins();
  const int across = longest + margins.left() + margins.right() +
                     2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  setPreferredSize({std::max(kOpeningSize.width(), across), kOpeningSize.height()});
  GrowToFit(this);
}

}  // namespace pwedit::gui
