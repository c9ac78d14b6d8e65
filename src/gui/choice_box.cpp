#include "gui/choice_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <limits>

#include "gui/screen_text.h"

namespace pwedit::gui {

namespace {

QStringList ScreenList(const std::vector<std::string>& entries) {
  QStringList list;
  for (const std::string& entry : entries) list << ScreenText(entry);
  return list;
}

}  // namespace

QComboBox* MakeChoiceBox(QWidget* parent, const std::vector<std::string>& choices) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  // A line of the file can be longer than the 32767 characters a line edit
  // keeps by default.
  combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  combo->addItems(ScreenList(choices));
  combo->setEditText(QString());
  return combo;
}

void SetChoices(QComboBox* box, const std::vector<std::string>& choices) {
  const QSignalBlocker quiet(box);
  const QString shown = box->currentText();
  box->clear();
  box->addItems(ScreenList(choices));
  box->setEditText(shown);
}

void ShowChoiceText(QComboBox* box, const std::string& bytes) {
  const QSignalBlocker quiet(box);
  box->setEditText(ScreenText(bytes));
}

}  // namespace pwedit::gui
