#include "gui/name_conflict_window.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/hidden_box.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"

namespace pwedit::gui {

namespace {

// The new name's box is grey while it is locked and white once "No"
// unlocked it; the text stays black on both.
const QColor kLockedBase(128, 128, 128);
const QColor kUnlockedBase(255, 255, 255);

// Changes a copy of the box's own palette, so the colours of its other roles stay as they were.
void ShowBase(QLineEdit* box, const QColor& base) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, Qt::black);
  box->setPalette(palette);
}

}  // namespace

NameConflictWindow::NameConflictWindow(NameConflict logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  auto* column = new QVBoxLayout(content());
  auto* question = new QLabel(content());
  question->setObjectName("Label1");
  question->setAlignment(Qt::AlignCenter);
  question->setWordWrap(true);
  question->setText(ScreenText(kNameConflictQuestion));
  column->addWidget(question);

  const QStringList captions =
      WithShortcutLetters({ScreenText(kConflictYesCaption), ScreenText(kConflictNoCaption),
                           ScreenText(kConflictApplyCaption)});
  auto* answers = new QHBoxLayout;
  auto* yes = new QPushButton(captions[0], content());
  yes->setObjectName("Command1");
  connect(yes, &QPushButton::clicked, this, [this] { settle(logic_.ReplaceFromExport()); });
  auto* no = new QPushButton(captions[1], content());
  no->setObjectName("Command2");
  connect(no, &QPushButton::clicked, this, &NameConflictWindow::onNo);
  answers->addStretch(1);
  answers->addWidget(yes);
  answers->addWidget(no);
  answers->addStretch(1);
  // Yes writes the export over the roster's wrestler: the focus starts on
  // No, so that Enter or Space alone replaces nothing.
  no->setFocus();
  column->addLayout(answers);

  newName_ = new QLineEdit(content());
  newName_->setObjectName("Text5");
  newName_->setAccessibleName("New name of the imported wrestler");
  connect(newName_, &QLineEdit::textEdited, this, &NameConflictWindow::onTyped);
  column->addWidget(newName_);
  apply_ = new QPushButton(captions[2], content());
  apply_->setObjectName("Command3");
  // Enter in the new name's box presses it, once "No" enabled it.
  setEnterButton(apply_);
  connect(apply_, &QPushButton::clicked, this, [this] { settle(logic_.ImportUnderNewName()); });
  column->addWidget(apply_, 0, Qt::AlignHCenter);
  column->addStretch(1);

  slot_ = HiddenBox("Text1", content());
  name_ = HiddenBox("Text2", content());
  path_ = HiddenBox("Text3", content());
  // As high as its controls: no band of nothing under the apply.
  setPreferredSize({420, 0});
  showState();
}

Outcome NameConflictWindow::load() {
  Outcome loaded = logic_.LoadNameConflict();
  const QSignalBlocker quiet(newName_);
  newName_->setText(ScreenText(logic_.newName()));
  return loaded;
}

// The focus goes to the name, which the user is now to type.
void NameConflictWindow::onNo() {
  logic_.PressNo();
  showState();
  newName_->setFocus();
  newName_->selectAll();
}

// Text that FileText cannot turn into bytes is reported to the logic as an error led by the box's
// accessible name, in place of a name.
void NameConflictWindow::onTyped(const QString& text) {
  Result<std::string> bytes = FileText(text);
  if (bytes) {
    logic_.TypeNewName(std::move(bytes).value());
  } else {
    logic_.TypeUnwritable(newName_->accessibleName().toStdString() + ": " + bytes.error());
  }
}

// Leaves the new name's text alone, so pressing "No" keeps what the box holds.
void NameConflictWindow::showState() {
  ShowBase(newName_, logic_.applyEnabled() ? kUnlockedBase : kLockedBase);
  apply_->setEnabled(logic_.applyEnabled());
  slot_->setText(ScreenText(logic_.slotText()));
  name_->setText(ScreenText(logic_.name()));
  path_->setText(PathText(logic_.exportPath()));
}

}  // namespace pwedit::gui
