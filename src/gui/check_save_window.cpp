#include "gui/check_save_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/screen_text.h"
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

constexpr std::array<const char*, 3> kFilterCaptions = {"Errors", "Warnings", "Notes"};
constexpr std::array<const char*, 3> kFilterNames = {"errors", "warnings", "notes"};

}  // namespace

CheckSaveWindow::CheckSaveWindow(CheckSave logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  setWindowTitle(ScreenText(kCheckSaveTitle));
  auto* layout = new QVBoxLayout(content());

  // The buttons and the filter above the findings, in view on a low screen.
  auto* top = new QHBoxLayout;
  show_ = new QPushButton(ScreenText(kShowCaption), content());
  show_->setObjectName("show");
  connect(show_, &QPushButton::clicked, this, &CheckSaveWindow::onShow);
  fix_ = new QPushButton(ScreenText(kFixCaption), content());
  fix_->setObjectName("fix");
  connect(fix_, &QPushButton::clicked, this, [this] { settle(logic_.FixSelected()); });
  fixAll_ = new QPushButton(ScreenText(kFixAllCaption), content());
  fixAll_->setObjectName("fixAll");
  connect(fixAll_, &QPushButton::clicked, this, [this] { settle(logic_.FixAllSafe()); });
  for (QPushButton* button : {show_, fix_, fixAll_}) top->addWidget(button);
  top->addStretch();
  for (std::size_t i = 0; i < filters_.size(); ++i) {
    auto* box = new QCheckBox(tr(kFilterCaptions[i]), content());
    box->setObjectName(kFilterNames[i]);
    box->setAccessibleName(QString("Show ") + tr(kFilterCaptions[i]).toLower());
    box->setChecked(true);
    connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
      logic_.ShowSeverity(static_cast<Severity>(i), on);
      settle(Outcome());
    });
    top->addWidget(box);
    filters_[i] = box;
  }
  layout->addLayout(top);

  table_ = new QTreeWidget(content());
  table_->setObjectName("findings");
  table_->setAccessibleName("Findings");
  table_->setHeaderLabels({"Severity", "Place", "What", "Fix"});
  table_->setRootIsDecorated(true);
  table_->setUniformRowHeights(true);
  table_->header()->setStretchLastSection(true);
  connect(table_, &QTreeWidget::currentItemChanged, this, &CheckSaveWindow::onSelection);
  connect(table_, &QTreeWidget::itemActivated, this, [this] { onShow(); });
  layout->addWidget(table_, 1);
  // The chosen finding whole, where the columns are too narrow for it.
  detail_ = new QLabel(content());
  detail_->setObjectName("detail");
  detail_->setWordWrap(true);
  detail_->setTextFormat(Qt::PlainText);
  layout->addWidget(detail_);

  setPreferredSize({900, 420});
  // The findings come first from the keyboard, the filter after them.
  setTabOrder(table_, show_);
  table_->setFocus();
}

Outcome CheckSaveWindow::load() { return logic_.CheckSlotFiles(); }

Outcome CheckSaveWindow::refresh() { return logic_.RecheckSlotFiles(); }

void CheckSaveWindow::onSelection() {
  if (showing_) return;
  QTreeWidgetItem* current = table_->currentItem();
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
  for (int column = 0; column < 3; ++column) table_->resizeColumnToContents(column);
  if (selected) table_->setCurrentItem(selected);
  showing_ = false;
  showChosen();
  fixAll_->setEnabled(logic_.anySafe());
  if (rows.empty()) {
    auto* none = new QTreeWidgetItem(table_, {"Nothing found"});
    none->setFirstColumnSpanned(true);
    none->setFlags(Qt::ItemIsEnabled);
  }
}

}  // namespace pwedit::gui
