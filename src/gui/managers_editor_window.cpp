/*
 * Edits the managers: a list with buttons to add and delete, and beside it boxes for the name and
 * sex with a button to apply them. Text typed goes to the logic at once, as bytes or, if it cannot
 * be written, as a reason under the box's number, 0 for the name and 1 for the sex. Buttons and
 * list choices run an operation of the logic and pass its Outcome to settle(). showState() goes
 * the other way and writes the logic's state into the widgets.
 */
#include "gui/managers_editor_window.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/choice_box.h"
#include "gui/hidden_box.h"
#include "gui/name_list.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "gui/typed_text.h"

namespace pwedit::gui {

namespace {

// The captions of the window's own, each with its shortcut letter.
enum Caption { kAdd, kDelete, kName, kSex, kApply };

// The order must match the Caption enum, whose values index this list. The letters are worked out
// over all five captions together, once, at the first call.
const QStringList& Captions() {
  static const QStringList captions =
      WithShortcutLetters({ScreenText(kAddManagerCaption), ScreenText(kDeleteManagerCaption),
                           "Name", "Sex", ScreenText(kManagersApplyCaption)});
  return captions;
}

QPushButton* MakeButton(QWidget* parent, const char* control, Caption caption) {
  auto* button = new QPushButton(Captions()[caption], parent);
  button->setObjectName(QString::fromLatin1(control));
  return button;
}

// The shortcut letter in a label's caption moves the focus to its buddy, so the box has to exist
// before its label is made.
QLabel* MakeLabel(QWidget* parent, QWidget* buddy, Caption caption) {
  auto* label = new QLabel(Captions()[caption], parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

ManagersEditorWindow::ManagersEditorWindow(ManagersEditor logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  auto* row = new QHBoxLayout(content());
  row->addWidget(makeListSide(), 1);
  auto* line = new QFrame(content());
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  row->addWidget(line);
  row->addWidget(makeEditSide(), 1);
  // These two boxes take no part in the layout; showState() fills them with the logic's key and
  // the slot's name.
  key_ = HiddenBox("Text1", content());
  slot_ = HiddenBox("hid", content());
  setPreferredSize({420, 300});
}

QWidget* ManagersEditorWindow::makeListSide() {
  auto* side = new QWidget(content());
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  list_ = new NameList("List1", "Managers", side);
  connect(list_, &NameList::rowChosen, this, &ManagersEditorWindow::onChosen);
  // Goes straight to the logic without settle(), unlike choosing a row.
  connect(list_, &NameList::selectionCleared, this, [this] { logic_.ClearSelection(); });
  column->addWidget(list_, 1);
  QPushButton* add = MakeButton(side, "Command1", kAdd);
  connect(add, &QPushButton::clicked, this, [this] { run(&ManagersEditor::AddManager); });
  column->addWidget(add);
  QPushButton* remove = MakeButton(side, "Command3", kDelete);
  connect(remove, &QPushButton::clicked, this, [this] { run(&ManagersEditor::DeleteManager); });
  column->addWidget(remove);
  return side;
}

QWidget* ManagersEditorWindow::makeEditSide() {
  auto* side = new QWidget(content());
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  name_ = MakeTextBox(side);
  name_->setObjectName("Text2");
  name_->setAccessibleName("Name");
  // textChanged also fires when code sets the text, which is why showState() blocks it. The
  // handler reads apply_ when it runs, and apply_ is still null until the end of this method, so
  // the text must not change before then.
  connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
    PassTyped(
        name_, text, [&](std::string bytes) { logic_.TypeName(std::move(bytes)); },
        [&](std::string why) { logic_.TypeUnwritable(0, std::move(why)); });
    markEdits(logic_.edited(), apply_);
  });
  sex_ = MakeChoiceBox(side, SexChoices());
  sex_->setObjectName("Combo1");
  sex_->setAccessibleName("Sex");
  // Fires for a choice picked from the list as well as for typed text, so both reach the logic the
  // same way. The 1 passed below must stay the number showState() asks about for this box.
  connect(sex_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    PassTyped(
        sex_, text, [&](std::string bytes) { logic_.TypeSex(std::move(bytes)); },
        [&](std::string why) { logic_.TypeUnwritable(1, std::move(why)); });
    markEdits(logic_.edited(), apply_);
  });
  column->addWidget(MakeLabel(side, name_, kName));
  column->addWidget(name_);
  column->addWidget(MakeLabel(side, sex_, kSex));
  column->addWidget(sex_);
  column->addSpacing(6);
  apply_ = MakeButton(side, "Command2", kApply);
  connect(apply_, &QPushButton::clicked, this,
          [this] { run(&ManagersEditor::ApplyManagerChanges); });
  column->addWidget(apply_);
  column->addStretch(1);
  return side;
}

Outcome ManagersEditorWindow::load() { return logic_.LoadManagers(); }

Outcome ManagersEditorWindow::refresh() { return logic_.RefreshManagers(); }

// Hands `then` on instead of calling it, so whether and when to go on is for the logic to decide.
Outcome ManagersEditorWindow::leaving(const std::function<Outcome()>& then) {
  return logic_.BeforeLeaving(then);
}

// With edits not applied the logic asks first; the list then shows the
// entry the logic shows, which Cancel leaves as it was.
void ManagersEditorWindow::onChosen(int row) { settle(logic_.SelectManager(row)); }

// Takes any operation of the logic without arguments that returns an Outcome, so adding, deleting
// and applying share one path to settle().
void ManagersEditorWindow::run(Outcome (ManagersEditor::*operation)()) {
  settle((logic_.*operation)());
}

Outcome ManagersEditorWindow::showRecord(const RecordToShow& record) {
  return logic_.ShowRecord(record);
}

// A box holding text the files cannot hold keeps it in view with its
// message until the user mends it.
void ManagersEditorWindow::showState() {
  list_->showNames(logic_.names(), logic_.selected());
  // Comes after showNames(), so the focus goes to the chosen row of the refilled list.
  if (logic_.TakeFocus()) list_->focusChosen();
  slot_->setText(ScreenText(logic_.slot().name()));
  if (!logic_.unwritable(0)) {
    // Without the blocker, setText() would set off the typing handler and hand the logic its own
    // name back as if the user had typed it.
    const QSignalBlocker quiet(name_);
    name_->setText(ScreenText(logic_.name()));
  }
  if (!logic_.unwritable(1)) ShowChoiceText(sex_, logic_.sex());
  key_->setText(ScreenText(logic_.key()));
  // The blocked name box did not run its handler, so the edit marks are brought up to date here.
  markEdits(logic_.edited(), apply_);
}

}  // namespace pwedit::gui
