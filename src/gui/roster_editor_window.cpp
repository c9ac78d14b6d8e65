#include "gui/roster_editor_window.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/message_label.h"
#include "gui/roster_box_panel.h"
#include "gui/screen_text.h"

namespace pwedit::gui {

RosterEditorWindow::RosterEditorWindow(RosterEditor logic, QWidget* parent)
    : QWidget(parent), logic_(std::move(logic)) {
  setObjectName(ScreenText(InfoOf(WindowKind::RosterEditor).formName));
  setWindowTitle(ScreenText(kRosterEditorTitle));
  auto* layout = new QVBoxLayout(this);
  auto* sides = new QHBoxLayout;
  sides->addWidget(buildListSide(), 1);
  boxes_ = new RosterBoxPanel(this);
  sides->addWidget(boxes_, 3);
  layout->addLayout(sides);
  message_ = new MessageLabel(this);
  layout->addWidget(message_);
  connect(boxes_->applyButton(), &QPushButton::clicked, this, &RosterEditorWindow::onApply);
  resize(820, 560);
}

QWidget* RosterEditorWindow::buildListSide() {
  auto* side = new QWidget(this);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  list_ = new QListWidget(side);
  list_->setObjectName("List1");
  list_->setAccessibleName("Wrestlers");
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Selection, not clicks: arrow keys show a wrestler as the mouse does.
  connect(list_, &QListWidget::itemSelectionChanged, this, &RosterEditorWindow::onSelectionChanged);
  column->addWidget(list_, 1);
  auto* add = new QPushButton(ScreenText(kAddBlankCaption), side);
  add->setObjectName("Command2");
  connect(add, &QPushButton::clicked, this, &RosterEditorWindow::onAdd);
  column->addWidget(add);
  auto* remove = new QPushButton(ScreenText(kDeleteCaption), side);
  remove->setObjectName("Command3");
  connect(remove, &QPushButton::clicked, this, &RosterEditorWindow::onDelete);
  column->addWidget(remove);
  return side;
}

void RosterEditorWindow::load() {
  (void)logic_.LoadRosterEditor();
  boxes_->setManagerChoices(logic_.managerChoices());
  boxes_->showFrom(logic_);
  showNames();
  showMessage();
}

void RosterEditorWindow::onSelectionChanged() {
  const QList<QListWidgetItem*> chosen = list_->selectedItems();
  if (chosen.isEmpty()) {
    logic_.ClearSelection();
    return;
  }
  // The card position and finisher type keep what they show for a wrestler
  // whose code stands for none of their captions, so they go in first. A box
  // the files cannot hold is about to be replaced and needs no message.
  (void)boxes_->copyTo(logic_);
  logic_.ShowWrestler(list_->row(chosen.front()));
  boxes_->showFrom(logic_);
  showMessage();
}

void RosterEditorWindow::onApply() {
  const Status copied = boxes_->copyTo(logic_);
  if (!copied) {
    message_->say(copied.error() + ". Nothing was written.");
    return;
  }
  (void)logic_.ApplyWrestlerChanges();
  boxes_->showFrom(logic_);
  showNames();
  showMessage();
}

// Adding and deleting leave the boxes as the user left them.
void RosterEditorWindow::onAdd() {
  (void)logic_.AddBlankWrestler();
  showNames();
  showMessage();
}

void RosterEditorWindow::onDelete() {
  (void)logic_.DeleteSelectedWrestler();
  showNames();
  showMessage();
}

void RosterEditorWindow::showNames() {
  const QSignalBlocker quiet(list_);
  if (list_->count() != static_cast<int>(logic_.names().size())) list_->clear();
  for (std::size_t i = 0; i < logic_.names().size(); ++i) {
    const QString name = ScreenText(logic_.names()[i]);
    if (static_cast<int>(i) < list_->count()) {
      list_->item(static_cast<int>(i))->setText(name);
    } else {
      list_->addItem(name);
    }
  }
  list_->clearSelection();
  list_->setCurrentItem(nullptr);
  if (const auto selected = logic_.selected()) list_->setCurrentRow(*selected);
}

void RosterEditorWindow::showMessage() { message_->say(logic_.message()); }

}  // namespace pwedit::gui
