/*
 * Makes a hidden, read-only line edit owned by its parent and found by name.
 */
#include "gui/hidden_box.h"

#include <QLineEdit>

namespace pwedit::gui {

QLineEdit* HiddenBox(const char* name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setAccessibleName(name);
  box->setReadOnly(true);
  box->hide();
  return box;
}

}  // namespace pwedit::gui
