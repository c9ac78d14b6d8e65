#include "gui/choice_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStringList>
#include <QStringListModel>
#include <QWheelEvent>
#include <limits>
#include <memory>

#include "gui/screen_text.h"

namespace pwedit::gui {

namespace {

QStringList ScreenList(const std::vector<std::string>& entries) {
  QStringList list;
  for (const std::string& entry : entries) list << ScreenText(entry);
  return list;
}

// The entry that is the shown text becomes the current one, so the arrow
// keys and the open list go on from it; with a text that is no entry none
// is current, and Down gives the first.
void MatchShownText(QComboBox* box, const QString& shown) {
  box->setCurrentIndex(box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
  box->setEditText(shown);
}

class ChoiceBox : public QComboBox {
 public:
  explicit ChoiceBox(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  // Left to the form around it, which scrolls.
  void wheelEvent(QWheelEvent* event) override {
    if (!hasFocus()) {
      event->ignore();
      return;
    }
    QComboBox::wheelEvent(event);
  }
};

// Qt names an editable choice box by the text it shows on Linux, where the
// label's relation is to tell what it is; few screen readers follow that,
// so the box's own name is its name and the text shown its value.
class ChoiceBoxAccessible : public QAccessibleWidget {
 public:
  explicit ChoiceBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text kind) const override {
    const auto* box = static_cast<const QComboBox*>(widget());
    if (kind == QAccessible::Name && !box->accessibleName().isEmpty()) return box->accessibleName();
    if (kind == QAccessible::Value || kind == QAccessible::Name) return box->currentText();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* ChoiceBoxAccessibleFor(const QString&, QObject* object) {
  if (auto* box = dynamic_cast<ChoiceBox*>(object)) return new ChoiceBoxAccessible(box);
  return nullptr;
}

}  // namespace

QComboBox* MakeChoiceBox(QWidget* parent, const std::vector<std::string>& choices) {
  static const bool installed = [] {
    QAccessible::installFactory(&ChoiceBoxAccessibleFor);
    return true;
  }();
  (void)installed;
  auto* combo = new ChoiceBox(parent);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  combo->addItems(ScreenList(choices));
  combo->setEditText(QString());
  return combo;
}

QLineEdit* MakeTextBox(QWidget* parent) {
  auto* line = new QLineEdit(parent);
  line->setMaxLength(std::numeric_limits<int>::max());
  return line;
}

void OnTyped(QWidget* box, QObject* context, std::function<void(const QString&)> typed) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) {
    QObject::connect(combo, &QComboBox::editTextChanged, context, std::move(typed));
  } else if (auto* line = qobject_cast<QLineEdit*>(box)) {
    QObject::connect(line, &QLineEdit::textChanged, context, std::move(typed));
  }
}

void SetChoices(QComboBox* box, const std::vector<std::string>& choices) {
  const QSignalBlocker quiet(box);
  // Taken before clear(), which empties the text too.
  const QString shown = box->currentText();
  box->clear();
  box->addItems(ScreenList(choices));
  MatchShownText(box, shown);
}

QStringListModel* MakeSharedChoices(QObject* parent) { return new QStringListModel(parent); }

void ShareChoices(QComboBox* box, QStringListModel* choices) {
  box->setModel(choices);
  if (auto* list = qobject_cast<QListView*>(box->view())) list->setUniformItemSizes(true);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(kSharedChoiceWidth);
  box->setEditText(QString());
}

void SetSharedChoices(QStringListModel* choices, std::span<QComboBox* const> boxes,
                      const std::vector<std::string>& entries) {
  std::vector<QString> shown;
  std::vector<std::unique_ptr<QSignalBlocker>> quiet;
  for (QComboBox* box : boxes) {
    quiet.push_back(std::make_unique<QSignalBlocker>(box));
    shown.push_back(box->currentText());
  }
  choices->setStringList(ScreenList(entries));
  for (std::size_t i = 0; i < boxes.size(); ++i) MatchShownText(boxes[i], shown[i]);
}

void ShowChoiceText(QComboBox* box, const std::string& bytes) {
  const QSignalBlocker quiet(box);
  MatchShownText(box, ScreenText(bytes));
}

}  // namespace pwedit::gui
