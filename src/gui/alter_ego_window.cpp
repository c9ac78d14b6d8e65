/*
 * Shows an AlterEgoEditor as two lists, two text boxes and three buttons, and passes what the user
 * does on to it. The editor holds the selections and the texts; showState copies them into the
 * widgets. Choosing an entry or pressing a button hands the editor's outcome to settle, while
 * typing and choosing a wrestler only renew the edit marks.
 */
#include "gui/alter_ego_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/name_list.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "gui/typed_text.h"

namespace pwedit::gui {

namespace {

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// The editor counts rows as std::size_t and the lists take int; no selection stays empty and does
// not turn into row 0.
std::optional<int> Row(std::optional<std::size_t> row) {
  return row ? std::optional<int>(static_cast<int>(*row)) : std::optional<int>();
}

}  // namespace

AlterEgoWindow::AlterEgoWindow(AlterEgoEditor logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  setWindowTitle(ScreenText(kAlterEgoEditorCaption));
  // All five captions go through one call, so that their Alt letters are chosen together. The
  // indexes used below follow this order: change, delete, add, then the two labels.
  const QStringList captions =
      WithShortcutLetters({ScreenText(kChangeAlterEgoCaption), ScreenText(kDeleteAlterEgoCaption),
                           ScreenText(kAddAlterEgoCaption), "Alter ego", "New alter ego"});
  auto* sides = new QHBoxLayout(content());
  sides->addWidget(entriesSide(captions[0], captions[1]), 1);
  auto* line = new QFrame(content());
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  sides->addWidget(line);
  sides->addWidget(wrestlersSide(captions[2]), 1);
  // Each box under the list it belongs to, its label above it.
  boxLabel(alterEgo_, captions[3]);
  boxLabel(newAlterEgo_, captions[4]);
  setPreferredSize({480, 380});
  // Comes after both sides are built, since it uses the lists, boxes and buttons they create.
  showState();
}

QLineEdit* AlterEgoWindow::textBox(const char* name, const QString& accessibleName,
                                   AlterEgoEditor::Box box, QWidget* parent) {
  auto* text = new QLineEdit(parent);
  text->setObjectName(name);
  text->setAccessibleName(accessibleName);
  // Qt sends textEdited for the user's typing but not for setText, so filling a box in showState
  // does not come back here as an edit. Typed text reaches the editor either as bytes or as the
  // reason it cannot be written.
  connect(text, &QLineEdit::textEdited, this, [this, text, box](const QString& typed) {
    PassTyped(
        text, typed, [&](std::string bytes) { logic_.Type(box, std::move(bytes)); },
        [&](std::string why) { logic_.TypeUnwritable(box, std::move(why)); });
    showMarks();
  });
  return text;
}

// The box must already be in its parent's column, and that layout must be a QVBoxLayout, because
// the cast is unchecked. For a box not in the layout, indexOf would give -1 and the label would
// land at the end.
void AlterEgoWindow::boxLabel(QLineEdit* box, const QString& caption) {
  auto* column = static_cast<QVBoxLayout*>(box->parentWidget()->layout());
  auto* label = new QLabel(caption, box->parentWidget());
  label->setBuddy(box);
  column->insertWidget(column->indexOf(box), label);
}

QWidget* AlterEgoWindow::entriesSide(const QString& changeCaption, const QString& deleteCaption) {
  auto* side = new QWidget(content());
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  entries_ = new NameList("List1", "Wrestlers with an alter ego", side);
  connect(entries_, &NameList::rowChosen, this,
          [this](int row) { settle(logic_.SelectEntry(static_cast<std::size_t>(row))); });
  // A cleared list is passed on as no entry, so the editor does not keep a selection the list no
  // longer shows.
  connect(entries_, &NameList::selectionCleared, this,
          [this] { settle(logic_.SelectEntry(std::nullopt)); });
  column->addWidget(entries_, 1);
  alterEgo_ = textBox("Text2", "Alter ego of the selected name", AlterEgoEditor::Text2, side);
  column->addWidget(alterEgo_);
  change_ = Button(changeCaption, "Command2", side);
  connect(change_, &QPushButton::clicked, this, [this] { settle(logic_.ChangeAlterEgo()); });
  column->addWidget(change_);
  QPushButton* remove = Button(deleteCaption, "Command3", side);
  connect(remove, &QPushButton::clicked, this, [this] { settle(logic_.DeleteAlterEgo()); });
  column->addWidget(remove);
  return side;
}

// This side has one button where the other has two, so blank space of a button's height and one
// gap stands in for the second.
QWidget* AlterEgoWindow::wrestlersSide(const QString& addCaption) {
  auto* side = new QWidget(content());
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  wrestlers_ = new NameList("List2", "Wrestlers of the slot", side);
  // There is no outcome to settle here, so the lists and boxes are not filled again.
  connect(wrestlers_, &NameList::rowChosen, this, [this](int row) {
    logic_.SelectWrestler(static_cast<std::size_t>(row));
    showMarks();
  });
  connect(wrestlers_, &NameList::selectionCleared, this, [this] {
    logic_.SelectWrestler(std::nullopt);
    showMarks();
  });
  column->addWidget(wrestlers_, 1);
  newAlterEgo_ =
      textBox("Text1", "New alter ego for the selected wrestler", AlterEgoEditor::Text1, side);
  column->addWidget(newAlterEgo_);
  add_ = Button(addCaption, "Command1", side);
  connect(add_, &QPushButton::clicked, this, [this] { settle(logic_.AddAlterEgo()); });
  column->addWidget(add_);
  // The two halves end level.
  column->addSpacing(add_->sizeHint().height() + column->spacing());
  return side;
}

Outcome AlterEgoWindow::load() { return logic_.LoadAlterEgoScreen(); }

Outcome AlterEgoWindow::refresh() { return logic_.ShowFilesAfresh(); }

// The continuation is not run here; the editor receives it along with the question of leaving.
Outcome AlterEgoWindow::leaving(const std::function<Outcome()>& then) {
  return logic_.BeforeLeaving(then);
}

// At most one button stays emphasised, so the old one is cleared before the mark moves. With only
// Text1 edited, Add is marked; once Text2 is edited too, Add is cleared and Change marked. When no
// edit is left, marked_ is Change and apply falls back to Add, so both are cleared.
void AlterEgoWindow::showMarks() {
  QPushButton* apply = logic_.edited(AlterEgoEditor::Text2) ? change_ : add_;
  if (marked_ != nullptr && marked_ != apply) markEdits(false, marked_);
  marked_ = logic_.edited() ? apply : nullptr;
  markEdits(logic_.edited(), apply);
}

Outcome AlterEgoWindow::showRecord(const RecordToShow& record) { return logic_.ShowRecord(record); }

// The lists are filled before the focus moves to the chosen entry, and the marks come last.
void AlterEgoWindow::showState() {
  entries_->showNames(logic_.entryNames(), Row(logic_.selectedEntry()));
  wrestlers_->showNames(logic_.wrestlers(), Row(logic_.selectedWrestler()));
  if (logic_.TakeFocus()) entries_->focusChosen();
  // Set only when it changed, so the cursor stays where the user typed,
  // and never over text the files cannot hold, which the user is to mend.
  for (auto [box, widget] : {std::pair{AlterEgoEditor::Text1, newAlterEgo_},
                             std::pair{AlterEgoEditor::Text2, alterEgo_}}) {
    // The editor keeps bytes and the widget a QString, so the text is converted before the two are
    // compared.
    const QString text = ScreenText(logic_.text(box));
    if (widget->text() != text && !logic_.HoldsUnwritable(box)) widget->setText(text);
  }
  showMarks();
}

}  // namespace pwedit::gui
