/*
 * Builds the report settings window and keeps its widgets in step with logic_, which holds the
 * settings. Typing, ticking a check box and choosing a row go straight into the logic without a
 * redraw, while moving the border bar also calls showState, and the three buttons pass the logic's
 * Outcome to settle(). In the other direction showState copies the logic's state into the widgets.
 * The constructor makes every widget first, as showState uses them all without testing for null.
 */
#include "gui/report_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "gui/choice_box.h"
#include "gui/level_bar.h"
#include "gui/name_list.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"

namespace pwedit::gui {

namespace {

QString Text(std::string_view text) { return ScreenText(text); }

// The captions of the window in the order their shortcut letters are
// given: "HTML IT!!!" first, as the window's task, then the list and its
// buttons, the boxes and the check boxes.
QStringList Captions() {
  QStringList captions;
  captions << Text(kHtmlItCaption) << Text(kPlacementCaption) << Text(kMoveUpCaption)
           << Text(kMoveDownCaption);
  for (const ReportBox& box : kReportBoxes) captions << Text(box.caption);
  for (const ReportCheck& check : kReportChecks) captions << Text(check.caption);
  return captions;
}
// Places in the list Captions() returns, so both must change together. Four captions come before
// the boxes (0 to 3), hence 4 for the first box; with five boxes the check boxes start at 4 + 5 =
// 9.
constexpr int kHtmlItAt = 0;
constexpr int kPlacementAt = 1;
constexpr int kFirstBoxCaption = 4;
constexpr int kFirstCheckCaption = kFirstBoxCaption + kReportBoxCount;

// The control's name decides the kind: "Combo1" gives a choice box, "Text1" a line box. A name
// shorter than five characters is simply compared whole. `box` must be a valid index into
// kReportBoxes.
bool IsChoiceBox(int box) {
  const std::string_view control = kReportBoxes[static_cast<std::size_t>(box)].control;
  return control.substr(0, 5) == "Combo";
}

QPushButton* Button(std::string_view control, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(Text(control));
  return button;
}

}  // namespace

ReportWindow::ReportWindow(ReportScreen logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  setWindowTitle(Text(kReportCaption));
  // Letters are given to all captions in one call, since the buttons, boxes and check boxes share
  // one window; the make functions then pick theirs by place.
  const QStringList captions = WithShortcutLetters(Captions());
  auto* column = new QVBoxLayout(content());
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addLayout(makeBoxes(captions));
  left->addLayout(makeChecks(captions));
  left->addStretch(1);
  top->addLayout(left, 3);
  top->addLayout(makePlacement(captions), 1);
  column->addLayout(top, 1);
  stackWhereNarrow(top);
  htmlIt_ = Button("Command1", captions[kHtmlItAt], content());
  connect(htmlIt_, &QPushButton::clicked, this, &ReportWindow::onHtmlIt);
  keepInView(htmlIt_);
  setPreferredSize({520, 420});
  showState();
}

// Each caption above its box; the border bar beside the border box.
QLayout* ReportWindow::makeBoxes(const QStringList& captions) {
  auto* grid = new QGridLayout;
  // Box n takes grid row n and caption kFirstBoxCaption + n: box 2 stands in row 2 with
  // captions[6].
  for (int box = 0; box < kReportBoxCount; ++box) {
    QWidget* widget = makeBox(box);
    auto* label = new QLabel(captions[kFirstBoxCaption + box], content());
    label->setBuddy(widget);
    grid->addWidget(label, box, 0);
    grid->addWidget(widget, box, 1);
  }
  borderBar_ = new LevelBar(content());
  borderBar_->setObjectName("HScroll1");
  borderBar_->setAccessibleName(Text(kReportBoxes[kBorderBox].caption) + " bar");
  borderBar_->setRange(kBorderBarMin, kBorderBarMax);
  borderBar_->setSingleStep(1);
  borderBar_->setPageStep(1);
  borderBar_->setMinimumWidth(120);
  // Connected only after setRange, which may itself move the value into the range and emit
  // valueChanged; showState would then run while the check boxes and the list are still null.
  connect(borderBar_, &QScrollBar::valueChanged, this, [this](int value) {
    logic_.ShowBorderSize(value);
    showState();
  });
  grid->addWidget(borderBar_, kBorderBox, 2);
  grid->setColumnStretch(1, 1);
  return grid;
}

// Makes one box and keeps it in boxes_ under its index. It is either a choice box or a line box,
// which showState relies on when it casts. Both branches are cast to QWidget* because the two
// pointer types have no common type for the conditional.
QWidget* ReportWindow::makeBox(int box) {
  const ReportBox& entry = kReportBoxes[static_cast<std::size_t>(box)];
  QWidget* widget =
      IsChoiceBox(box)
          ? static_cast<QWidget*>(MakeChoiceBox(
                content(), std::vector<std::string>(kColourChoices.begin(), kColourChoices.end())))
          : static_cast<QWidget*>(MakeTextBox(content()));
  OnTyped(widget, this, [this, box](const QString& text) { onTyped(box, text); });
  widget->setObjectName(Text(entry.control));
  // Also the name onTyped puts before an error, so blanks around the caption are cut off.
  widget->setAccessibleName(Text(entry.caption).trimmed());
  boxes_[static_cast<std::size_t>(box)] = widget;
  return widget;
}

// The columns' six check boxes, then the heading's and the sections' four.
QLayout* ReportWindow::makeChecks(const QStringList& captions) {
  auto* grid = new QGridLayout;
  constexpr int kColumnChecks = 6;
  for (int check = 0; check < kReportCheckCount; ++check) {
    const ReportCheck& entry = kReportChecks[static_cast<std::size_t>(check)];
    auto* box = new QCheckBox(captions[kFirstCheckCaption + check], content());
    box->setObjectName(Text(entry.control));
    box->setAccessibleName(Text(entry.caption));
    connect(box, &QCheckBox::toggled, this, [this, check](bool on) { logic_.SetCheck(check, on); });
    // Fills downwards, six to a column: check 5 goes to row 5, column 0, check 6 to row 0, column
    // 1, and check 9 to row 3, column 1.
    grid->addWidget(box, check % kColumnChecks, check / kColumnChecks);
    checks_[static_cast<std::size_t>(check)] = box;
  }
  return grid;
}

// "Placement" over the list, "^" and "v" beside it.
QLayout* ReportWindow::makePlacement(const QStringList& captions) {
  list_ = new NameList("List1", Text(kPlacementCaption), content());
  connect(list_, &NameList::rowChosen, this,
          [this](int row) { logic_.Select(static_cast<std::size_t>(row)); });
  connect(list_, &NameList::selectionCleared, this, [this] { logic_.Select(std::nullopt); });
  list_->setMinimumWidth(100);
  auto* label = new QLabel(captions[kPlacementAt], content());
  label->setBuddy(list_);
  QPushButton* up = Button("Command2", captions[kPlacementAt + 1], content());
  // The caption is only a sign, so a screen reader is given words instead.
  up->setAccessibleName("Move up");
  connect(up, &QPushButton::clicked, this, [this] { onMove(true); });
  QPushButton* down = Button("Command3", captions[kPlacementAt + 2], content());
  down->setAccessibleName("Move down");
  connect(down, &QPushButton::clicked, this, [this] { onMove(false); });
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(up);
  buttons->addWidget(down);
  buttons->addStretch(1);
  auto* beside = new QHBoxLayout;
  beside->addWidget(list_, 1);
  beside->addLayout(buttons);
  auto* placement = new QVBoxLayout;
  placement->addWidget(label);
  placement->addLayout(beside, 1);
  return placement;
}

Outcome ReportWindow::load() {
  Outcome loaded = logic_.LoadReportScreen();
  {
    // The bar is set whether or not loading succeeded. Unblocked, its valueChanged would reach
    // ShowBorderSize as if the user had moved the bar.
    const QSignalBlocker quiet(borderBar_);
    borderBar_->setValue(logic_.borderBar());
  }
  return loaded;
}

// Text that FileText can turn into the file's bytes is stored; otherwise the logic is told the box
// is unwritable, with a message of the form "name: error". The boxes are not redrawn here, only
// the edit marks.
void ReportWindow::onTyped(int box, const QString& text) {
  Result<std::string> bytes = FileText(text);
  if (bytes) {
    logic_.TypeBox(box, std::move(bytes).value());
  } else {
    logic_.TypeUnwritable(
        box, boxes_[static_cast<std::size_t>(box)]->accessibleName().toStdString() + ": " +
                 bytes.error());
  }
  markEdits(logic_.edited(), htmlIt_);
}

void ReportWindow::onHtmlIt() { settle(logic_.HtmlIt()); }

Outcome ReportWindow::refresh() { return logic_.ShowFilesAfresh(); }

// Handed on as it is: the window itself neither runs `then` nor asks the user anything.
Outcome ReportWindow::leaving(const std::function<Outcome()>& then) {
  return logic_.BeforeLeaving(then);
}

void ReportWindow::onMove(bool up) {
  settle(up ? logic_.MoveSectionUp() : logic_.MoveSectionDown());
}

// What the logic holds is shown, not reported back. A box is set only
// where its text differs, so the place of the cursor in the box being
// typed into stays.
void ReportWindow::showState() {
  for (int box = 0; box < kReportBoxCount; ++box) {
    QWidget* widget = boxes_[static_cast<std::size_t>(box)];
    const QString text = ScreenText(logic_.boxText(box));
    // The texts are compared as shown on screen, but a choice box is given the logic's own bytes.
    // Whatever is not a combo box is a line edit, as makeBox makes no third kind.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      if (combo->currentText() != text) ShowChoiceText(combo, logic_.boxText(box));
    } else if (auto* line = static_cast<QLineEdit*>(widget); line->text() != text) {
      const QSignalBlocker quiet(line);
      line->setText(text);
    }
  }
  for (int check = 0; check < kReportCheckCount; ++check) {
    QCheckBox* box = checks_[static_cast<std::size_t>(check)];
    // toggled is also emitted when code changes the state, so without this each differing box
    // would call SetCheck.
    const QSignalBlocker quiet(box);
    box->setChecked(logic_.check(check));
  }
  const SectionOrder& placement = logic_.placement();
  // No selection stays an empty optional instead of becoming row 0.
  const auto row = logic_.selected();
  list_->showNames(std::vector<std::string>(placement.begin(), placement.end()),
                   row ? std::optional<int>(static_cast<int>(*row)) : std::optional<int>());
  // Buttons can change the edited state too, not just typing, so the marks are brought up to date
  // here as well.
  markEdits(logic_.edited(), htmlIt_);
}

}  // namespace pwedit::gui
