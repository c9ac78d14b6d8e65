#pragma once
// What the GUI tests share: the program's windows started on a test's own
// working folder, lookups of controls by their names, and the test main.

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "gui/main_window_view.h"
#include "gui/offscreen_notices.h"
#include "gui/window_manager.h"
#include "gui_game.h"
#include "start/window_table.h"

class QAbstractItemView;
class QTreeWidget;
class QTreeWidgetItem;

namespace pwguitest {

// The window manager on `game`'s working folder, started: the main window
// is shown and loaded.
std::unique_ptr<pwedit::gui::WindowManager> StartEditor(const GuiGame& game);

// The control `name` of `window`, or nullptr.
template <class Widget>
Widget* Control(QWidget* window, const char* name) {
  return window ? window->findChild<Widget*>(QString::fromLatin1(name)) : nullptr;
}

// The window of the form `form` ("main", or a task window's form name such
// as "save"), opened from the main window where it is not open.
QWidget* OpenForm(pwedit::gui::WindowManager& windows, const QString& form);

// Clicks the push button `name` of `window`; false when there is none.
bool Click(QWidget* window, const char* name);

// Clicks the main window's button `button` and returns the window of `kind`
// it opened, or nullptr.
QWidget* OpenFromMain(pwedit::gui::WindowManager& windows, const char* button,
                      pwedit::WindowKind kind);

// The list `List1` of `window`, or nullptr.
QAbstractItemView* List(QWidget* window);

// The texts of the entries of the list `List1` of `window`.
QStringList ListTexts(QWidget* window);

// Selects the entry `row` of `List1` as a click on it does.
void SelectRow(QWidget* window, int row);
// The row of the selected entry of `List1`, or -1.
int SelectedRow(QWidget* window);

// A caption as it is shown: Qt draws "&&" as "&" and a lone "&" as the
// underline of the letter after it.
QString ShownText(const QString& caption);

// The letter Alt takes a caption's shortcut on, in small letters, or none.
QChar ShortcutLetter(const QString& caption);

// Every caption of `captions` has a shortcut letter, and no two the same;
// else what is amiss.
QString LettersAmiss(const QStringList& captions);

// The visible top-level windows with the object name `name`.
int VisibleWindowsNamed(const QString& name);

// Types `text` into `widget` one key at a time; unlike QTest::keyClicks it
// takes characters beyond ASCII.
void Type(QWidget* widget, const QString& text);

// Clicks a radio button where its circle is: a click beside its caption
// does not count.
void ClickOption(QWidget* option);

// Double-clicks `item` of a tree as the mouse does: press and release, then
// the second press.
void DoubleClick(QTreeWidget* tree, QTreeWidgetItem* item);

// Runs `answer` on the next modal dialog once it is open (a question box, a
// file dialog), so a test can answer it as the user would.
void WhenDialogOpens(std::function<void(QWidget* dialog)> answer);

// Answers the next question of several answers with its button `answer`
// (1 for the first: "Overwrite", "Apply") and keeps its text in `question`.
void AnswerChoice(int answer, QString* question = nullptr);

// Answers the questions that open one after another, each with the
// button of its answer in turn: "yes" or "no" for a yes/no question, else
// the number of the answer of a question of several (as AnswerChoice).
// Each question's text is added to `questions`.
void AnswerInTurn(const QStringList& answers, QStringList* questions);

// The text of the message line of `window` as said, or "<none>".
QString MessageOf(QWidget* window);

// True when the message line of `window` draws its text in red, as a
// refusal or a failure reads; what an event did is drawn otherwise.
bool MessageDrawnInRed(QWidget* window);

// A file's bytes as a QByteArray, so a failed comparison prints both sides.
QByteArray Bytes(const std::string& bytes);

}  // namespace pwguitest

// Each GUI test runs on the offscreen platform, whoever starts it. The test
// classes silence the platform's notices in initTestCase, once Qt Test has
// installed its own message handler.
#define PWEDIT_GUI_TEST_MAIN(TestClass)      \
  int main(int argc, char** argv) {          \
    qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app(argc, argv);            \
    app.setQuitOnLastWindowClosed(false);    \
    TestClass test;                          \
    return QTest::qExec(&test, argc, argv);  \
  }
