#pragma once
// A hidden value box of a form ("hid", "Text1"): never shown, read only,
// named for tests and screen readers alike.

class QLineEdit;
class QWidget;

namespace pwedit::gui {

QLineEdit* HiddenBox(const char* name, QWidget* parent);

}  // namespace pwedit::gui
