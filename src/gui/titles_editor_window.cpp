#include "gui/titles_editor_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/choice_box.h"
#include "gui/hidden_box.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "gui/typed_text.h"

namespace pwedit::gui {

namespace {

// Titles count from zero and form names from one: title 0 gives "Label1" and "Combo1".
QString Numbered(const char* name, int title) {
  return QString::fromLatin1(name) + QString::number(title + 1);
}

}  // namespace

TitlesEditorWindow::TitlesEditorWindow(TitlesEditor logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  auto* column = new QVBoxLayout(content());
  choices_ = MakeSharedChoices(this);
  for (int title = 0; title < kTitleCount; ++title) {
    QLabel* caption = new QLabel(content());
    caption->setObjectName(Numbered("Label", title));
    caption->setAlignment(Qt::AlignCenter);
    QComboBox* holder = MakeChoiceBox(content());
    holder->setObjectName(Numbered("Combo", title));
    // The five boxes offer the same roster: one list, read once.
    ShareChoices(holder, choices_);
    caption->setBuddy(holder);
    connect(holder, &QComboBox::editTextChanged, this,
            [this, title](const QString& text) { onTyped(title, text); });
    column->addWidget(caption);
    column->addWidget(holder);
    captions_[static_cast<std::size_t>(title)] = caption;
    holders_[static_cast<std::size_t>(title)] = holder;
  }
  apply_ =
      new QPushButton(WithShortcutLetters({ScreenText(kTitlesApplyCaption)}).front(), content());
  apply_->setObjectName("Command1");
  connect(apply_, &QPushButton::clicked, this, &TitlesEditorWindow::onApply);
  column->addSpacing(6);
  slot_ = HiddenBox("hid", content());
  keepInView(apply_);
  // As high as its boxes: no band of nothing under the apply.
  setPreferredSize({320, 0});
  showState();
}

Outcome TitlesEditorWindow::load() { return logic_.LoadTitles(); }

Outcome TitlesEditorWindow::refresh() { return logic_.RefreshTitles(); }

Outcome TitlesEditorWindow::leaving(const std::function<Outcome()>& then) {
  return logic_.BeforeLeaving(then);
}

void TitlesEditorWindow::onTyped(int title, const QString& text) {
  PassTyped(
      holders_[static_cast<std::size_t>(title)], text,
      [&](std::string bytes) { logic_.TypeHolder(title, std::move(bytes)); },
      [&](std::string why) { logic_.TypeUnwritable(title, std::move(why)); });
  markEdits(logic_.edited(), apply_);
}

void TitlesEditorWindow::onApply() { settle(logic_.ApplyTitles()); }

Outcome TitlesEditorWindow::showRecord(const RecordToShow& record) {
  return logic_.ShowRecord(record);
}

// A box without a caption (a federation the game does not run) is named
// by its number, so a screen reader still tells the five apart.
void TitlesEditorWindow::showState() {
  slot_->setText(ScreenText(logic_.slot().name()));
  // The list is built again only when the roster gave other names, so a
  // box being typed into keeps its place.
  if (choicesShown_ != logic_.choices()) {
    choicesShown_ = logic_.choices();
    SetSharedChoices(choices_, holders_, choicesShown_);
  }
  for (int title = 0; title < kTitleCount; ++title) {
    const auto index = static_cast<std::size_t>(title);
    const std::string_view caption = logic_.captions()[index];
    ShowCaption(captions_[index], caption);
    holders_[index]->setAccessibleName(caption.empty() ? "Title " + QString::number(title + 1)
                                                       : ScreenText(caption));
    if (!logic_.unwritable(title)) ShowChoiceText(holders_[index], logic_.holders()[index]);
  }
  if (const auto shown = logic_.TakeFocus(); shown && *shown < holders_.size()) {
    holders_[*shown]->setFocus(Qt::OtherFocusReason);
  }
  markEdits(logic_.edited(), apply_);
}

}  // namespace pwedit::gui
