#pragma once
// An editable choice box as the game's forms have them: a list of choices
// plus free text, where what is shown is what is written.

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QObject;
class QWidget;

namespace pwedit::gui {

// Editable, and without a completer: the completer's case-blind matching
// would turn typed text into an entry of the list ("upper carder" into
// "Upper Carder"), and typed text must be written as typed. Starts empty.
// The mouse wheel changes it only once it has the focus, so scrolling a
// form over it scrolls the form; a screen reader hears it by its
// accessible name, whatever it shows.
QComboBox* MakeChoiceBox(QWidget* parent, const std::vector<std::string>& choices = {});

// A one-line text box that keeps a value of any length: a line of the file
// can be longer than the 32767 characters a line edit keeps by default.
QLineEdit* MakeTextBox(QWidget* parent);

// Calls `typed` with every change of the text of `box` (a text box or an
// editable choice box), typed, pasted or picked.
void OnTyped(QWidget* box, QObject* context, std::function<void(const QString&)> typed);

// Replaces the choices (file bytes) and keeps the shown text, without
// reporting a change.
void SetChoices(QComboBox* box, const std::vector<std::string>& choices);

// Shows `bytes` as the box's text, without reporting a change.
void ShowChoiceText(QComboBox* box, const std::string& bytes);

}  // namespace pwedit::gui
