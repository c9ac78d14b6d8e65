#include "gui/roster_editor_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/name_list.h"
#include "gui/roster_box_panel.h"
#include "gui/screen_text.h"

namespace pwedit::gui {

RosterEditorWindow::RosterEditorWindow(RosterEditor logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  setWindowTitle(ScreenText(kRosterEditorTitle));
  auto* sides = new QHBoxLayout(content());
  sides->addWidget(buildListSide(), 1);
  // On a small screen the boxes scroll on their own, and the list with its
  // buttons stays in view beside them.
  boxes_ = new RosterBoxPanel(content());
  sides->addWidget(boxes_, 3);
  boxes_->onEdit([this](RosterField field, const QString& text) { onBoxEdited(field, text); });
  connect(boxes_->applyButton(), &QPushButton::clicked, this, &RosterEditorWindow::onApply);
  setPreferredSize({820, 560});
}

QWidget* RosterEditorWindow::buildListSide() {
  auto* side = new QWidget(content());
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  list_ = new NameList("List1", "Wrestlers", side);
  connect(list_, &NameList::rowChosen, this, &RosterEditorWindow::onChosen);
  connect(list_, &NameList::rowChosenAgain, this, &RosterEditorWindow::onChosen);
  connect(list_, &NameList::selectionCleared, this, [this] { logic_.ClearSelection(); });
  column->addWidget(list_, 1);
  auto* add = new QPushButton(RosterEditorCaptions()[kAddAt], side);
  add->setObjectName("Command2");
  connect(add, &QPushButton::clicked, this, &RosterEditorWindow::onAdd);
  column->addWidget(add);
  auto* remove = new QPushButton(RosterEditorCaptions()[kDeleteAt], side);
  remove->setObjectName("Command3");
  connect(remove, &QPushButton::clicked, this, &RosterEditorWindow::onDelete);
  column->addWidget(remove);
  return side;
}

Outcome RosterEditorWindow::load() {
  Outcome loaded = logic_.LoadRosterEditor();
  boxes_->setManagerChoices(logic_.managerChoices());
  return loaded;
}

// The logic holds what every box holds, as the user types it; text the
// files cannot hold is named, so "Apply Changes" can refuse it.
void RosterEditorWindow::onBoxEdited(RosterField field, const QString& text) {
  Result<std::string> bytes = FileText(text);
  if (bytes) {
    logic_.TypeBox(field, std::move(bytes).value());
  } else {
    for (const RosterBox& box : RosterBoxes()) {
      if (box.field == field)
        logic_.TypeUnwritable(field, std::string(box.accessibleName()) + ": " + bytes.error());
    }
  }
  markEdits(logic_.edited(), boxes_->applyButton());
}

// With edits not applied the logic asks first; the list then shows the
// entry the logic shows, which Cancel leaves as it was.
void RosterEditorWindow::onChosen(int row) { settle(logic_.ShowWrestler(row)); }

void RosterEditorWindow::onApply() { settle(logic_.ApplyWrestlerChanges()); }

Outcome RosterEditorWindow::refresh() { return logic_.RefreshRosterEditor(); }

Outcome RosterEditorWindow::showRecord(const RecordToShow& record) {
  return logic_.ShowRecord(record);
}

Outcome RosterEditorWindow::leaving(const std::function<Outcome()>& then) {
  return logic_.BeforeLeaving(then);
}

// Adding and deleting leave the boxes as the user left them: the logic
// holds what they hold.
void RosterEditorWindow::onAdd() { settle(logic_.AddBlankWrestler()); }

void RosterEditorWindow::onDelete() { settle(logic_.DeleteSelectedWrestler()); }

void RosterEditorWindow::showState() {
  boxes_->showFrom(logic_);
  list_->showNames(logic_.names(), logic_.selected());
  if (logic_.TakeFocus()) list_->focusChosen();
  markEdits(logic_.edited(), boxes_->applyButton());
}

}  // namespace pwedit::gui
