#pragma once
// An editable choice box as the game's forms have them: a list of choices
// plus free text, where what is shown is what is written.

#include <QString>
#include <functional>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QObject;
class QStringListModel;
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

// One list of choices shown by several boxes (the titles' holders): one
// model whose entries all have the first one's height, and boxes as wide as
// kSharedChoiceWidth characters whatever their entries, so that neither
// opening a box nor laying it out measures every entry.
inline constexpr int kSharedChoiceWidth = 24;
QStringListModel* MakeSharedChoices(QObject* parent);
void ShareChoices(QComboBox* box, QStringListModel* choices);
// Replaces the shared choices once for every box, each keeping its shown
// text, without reporting a change.
void SetSharedChoices(QStringListModel* choices, std::span<QComboBox* const> boxes,
                      const std::vector<std::string>& entries);

// Shows `bytes` as the box's text, without reporting a change.
void ShowChoiceText(QComboBox* box, const std::string& bytes);

}  // namespace pwedit::gui
