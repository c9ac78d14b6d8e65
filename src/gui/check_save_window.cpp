#include "gui/check_save_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "start/check_targets.h"

namespace pwedit::gui {

namespace {

constexpr int kRowRole = Qt::UserRole;

QIcon SeverityIcon(Severity severity) {
  QStyle* style = QApplication::style();
  switch (severity) {
    case Severity::Error:
      return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case Severity::Warning:
      return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case Severity::Note:
      return style->standardIcon(QStyle::SP_MessageBoxInformation);
  }
  return {};
}

// The chosen finding whole, wrapped. A wrapped label makes the height of
// what holds it follow its width, and then the window's content takes the
// findings' whole height however low the screen, cutting off the buttons;
// this one asks its two lines, and the findings give up their height.
class FindingLine : public QLabel {
 public:
  using QLabel::QLabel;
  bool hasHeightForWidth() const override { return false; }
};

constexpr std::array<const char*, 3> kFilterCaptions = {"Errors", "Warnings", "Notes"};

// The filter's boxes, then the buttons, each with a letter of its own for
// Alt: the filter's three first, then Show, Fix, Fix all safe and Close.
const QStringList& MarkedCaptions() {
  static const QStringList marked = WithShortcutLetters(
      {kFilterCaptions[0], kFilterCaptions[1], kFilterCaptions[2], ScreenText(kShowCaption),
       ScreenText(kFixCaption), ScreenText(kFixAllCaption), ScreenText(kCloseCaption)});
  return marked;
}
constexpr qsizetype kFirstButton = 3;
constexpr std::array<const char*, 3> kFilterNames = {"errors", "warnings", "notes"};

}  // namespace

CheckSaveWindow::CheckSaveWindow(CheckSave logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  setWindowTitle(ScreenText(kCheckSaveTitle));
  auto* layout = new QVBoxLayout(content());
  layout->addWidget(buildFilter());

  table_ = new QTreeWidget(content());
  table_->setObjectName("findings");
  table_->setAccessibleName("Findings");
  table_->setHeaderLabels({"Severity", "Place", "What", "Fix"});
  table_->setRootIsDecorated(true);
  table_->setUniformRowHeights(true);
  table_->header()->setStretchLastSection(true);
  table_->installEventFilter(this);
  connect(table_, &QTreeWidget::currentItemChanged, this, &CheckSaveWindow::onSelection);
  connect(table_, &QTreeWidget::itemActivated, this, [this] { onShow(); });
  layout->addWidget(table_, 1);
  layout->addWidget(buildFoot());

  setPreferredSize({900, 420});
  // The keyboard goes as the eye does: the filter, the findings, then the
  // buttons under them.
  QWidget* order[] = {filters_[0], filters_[1], filters_[2], table_, show_, fix_, fixAll_, close_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  table_->setFocus();
}

QWidget* CheckSaveWindow::buildFilter() {
  auto* filter = new QWidget(content());
  auto* row = new QHBoxLayout(filter);
  row->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < filters_.size(); ++i) {
    auto* box = new QCheckBox(MarkedCaptions()[static_cast<qsizetype>(i)], filter);
    box->setObjectName(kFilterNames[i]);
    box->setAccessibleName(QString("Show ") + tr(kFilterCaptions[i]).toLower());
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
      logic_.ShowSeverity(static_cast<Severity>(i), on);
      settle(Outcome());
    });
    row->addWidget(box);
    filters_[i] = box;
  }
  row->addStretch();
  return filter;
}

QWidget* CheckSaveWindow::buildFoot() {
  auto* foot = new QWidget(content());
  auto* column = new QVBoxLayout(foot);
  column->setContentsMargins(0, 0, 0, 0);
  // The chosen finding whole, where the columns are too narrow for it.
  detail_ = new FindingLine(foot);
  detail_->setObjectName("detail");
  detail_->setWordWrap(true);
  detail_->setTextFormat(Qt::PlainText);
  // Its two lines, the finding and its fix, keep their room when empty,
  // so choosing a finding moves nothing.
  detail_->setMinimumHeight(2 * detail_->fontMetrics().lineSpacing());
  column->addWidget(detail_);
  column->addWidget(buildButtons(foot));
  return foot;
}

QWidget* CheckSaveWindow::buildButtons(QWidget* parent) {
  auto* buttons = new QWidget(parent);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  show_ = new QPushButton(MarkedCaptions()[kFirstButton], buttons);
  show_->setObjectName("show");
  connect(show_, &QPushButton::clicked, this, &CheckSaveWindow::onShow);
  fix_ = new QPushButton(MarkedCaptions()[kFirstButton + 1], buttons);
  fix_->setObjectName("fix");
  connect(fix_, &QPushButton::clicked, this, [this] { settle(logic_.FixSelected()); });
  fixAll_ = new QPushButton(MarkedCaptions()[kFirstButton + 2], buttons);
  fixAll_->setObjectName("fixAll");
  connect(fixAll_, &QPushButton::clicked, this, [this] { settle(logic_.FixAllSafe()); });
  close_ = new QPushButton(MarkedCaptions()[kFirstButton + 3], buttons);
  close_->setObjectName("close");
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  for (QPushButton* button : {show_, fix_, fixAll_}) row->addWidget(button);
  row->addStretch();
  row->addWidget(close_);
  return buttons;
}

// The findings taking the focus with none chosen choose the first, so the
// row the keys move from is drawn as chosen from the start.
bool CheckSaveWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::FocusIn && !logic_.selectedFinding()) {
    for (QTreeWidgetItemIterator item(table_); *item; ++item) {
      if ((*item)->data(0, kRowRole).isValid()) {
        table_->setCurrentItem(*item);
        break;
      }
    }
  }
  return TaskWindow::eventFilter(watched, event);
}

Outcome CheckSaveWindow::load() { return logic_.CheckSlotFiles(); }

Outcome CheckSaveWindow::refresh() { return logic_.RecheckSlotFiles(); }

// A file's heading is no finding: the keys pass over it to the next
// finding the way they went (a click on it chooses its first finding), so
// the row chosen is always drawn as chosen.
void CheckSaveWindow::onSelection(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
  if (showing_) return;
  if (current && !current->data(0, kRowRole).isValid() && current->childCount() > 0) {
    const bool up = previous && table_->itemBelow(current) == previous;
    QTreeWidgetItem* next = up ? table_->itemAbove(current) : table_->itemBelow(current);
    if (up && !next) next = previous;
    if (next && next != current) {
      table_->setCurrentItem(next);
      return;
    }
  }
  const QVariant row = current ? current->data(0, kRowRole) : QVariant();
  logic_.Select(row.isValid() ? std::optional<std::size_t>(row.toULongLong()) : std::nullopt);
  showChosen();
}

void CheckSaveWindow::showChosen() {
  const Finding* finding = logic_.selectedFinding();
  show_->setEnabled(finding != nullptr);
  fix_->setEnabled(logic_.canFix());
  detail_->setText(finding ? ScreenText(finding->what + ".\nFix: " + finding->fix) : QString());
}

void CheckSaveWindow::onShow() {
  if (const Finding* finding = logic_.selectedFinding()) {
    settle(ShowFinding(*finding, logic_.slot()));
  }
}

// One group a file, its findings under it in the order of its lines; the
// texts are the files' bytes.
void CheckSaveWindow::showState() {
  // A button that turns off with the focus on it (Fix once its finding is
  // mended) hands the focus to the findings, never on to the next button,
  // where a second press would do something else.
  QPushButton* pressed = nullptr;
  for (QPushButton* button : {show_, fix_, fixAll_}) {
    if (button->hasFocus()) pressed = button;
  }
  showing_ = true;
  for (std::size_t i = 0; i < filters_.size(); ++i) {
    const QSignalBlocker quiet(filters_[i]);
    filters_[i]->setChecked(logic_.shows(static_cast<Severity>(i)));
  }
  table_->clear();
  QTreeWidgetItem* group = nullptr;
  std::string groupFile;
  QTreeWidgetItem* selected = nullptr;
  const auto& rows = logic_.rows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const Finding& finding = *rows[row];
    if (!group || groupFile != finding.fileName) {
      group = new QTreeWidgetItem(table_, {ScreenText(finding.fileName)});
      group->setFirstColumnSpanned(true);
      group->setFlags(Qt::ItemIsEnabled);
      group->setExpanded(true);
      groupFile = finding.fileName;
    }
    auto* item = new QTreeWidgetItem(
        group,
        {QString::fromUtf8(SeverityWord(finding.severity()).data(),
                           static_cast<qsizetype>(SeverityWord(finding.severity()).size())),
         ScreenText(PlaceText(finding.place)), ScreenText(finding.what), ScreenText(finding.fix)});
    item->setIcon(0, SeverityIcon(finding.severity()));
    item->setData(0, kRowRole, QVariant::fromValue(static_cast<qulonglong>(row)));
    if (logic_.selected() == row) selected = item;
  }
  table_->expandAll();
  widenColumns();
  if (selected) table_->setCurrentItem(selected);
  showing_ = false;
  showChosen();
  fixAll_->setEnabled(logic_.anySafe());
  if (rows.empty()) {
    auto* none = new QTreeWidgetItem(table_, {"Nothing found"});
    none->setFirstColumnSpanned(true);
    none->setFlags(Qt::ItemIsEnabled);
  }
  if (pressed && !pressed->isEnabled()) table_->setFocus();
}

// What a finding is runs long; the line under the table says it whole, so
// its column stops at about 50 characters and leaves the fix in view.
void CheckSaveWindow::widenColumns() {
  constexpr int kWhatColumn = 2;
  const int whatAtMost = 50 * table_->fontMetrics().averageCharWidth();
  for (int column = 0; column < 3; ++column) {
    const int before = table_->columnWidth(column);
    table_->resizeColumnToContents(column);
    int wanted = table_->columnWidth(column);
    if (column == kWhatColumn) wanted = std::min(wanted, whatAtMost);
    table_->setColumnWidth(column, std::max(wanted, before));
  }
}

}  // namespace pwedit::gui
