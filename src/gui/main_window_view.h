#pragma once
// The main window on screen: the four save slots in their frame, the
// buttons that open the other windows, and the two menu entries. It shows
// the state of the main window's logic and reports what the user asks for;
// the window manager acts on it.

#include <QMainWindow>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "gui/message_label.h"
#include "start/main_window.h"

class QAction;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace pwedit::gui {

class MainWindowView : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindowView(const MainWindow& logic, QWidget* parent = nullptr);

  // Frame caption, slot captions, which slots can be chosen and which is.
  void showState();
  // The Edit menu's Undo and Redo: their captions (file bytes) and whether
  // each has a change to step over.
  void showEditSteps(const std::string& undo, bool canUndo, const std::string& redo, bool canRedo);
  // The status line: how many errors and warnings the chosen slot has.
  void showCheckCounts(const std::string& line);
  // Shows `message` (UTF-8) on the message line, or clears it.
  void say(const std::string& message, Tone tone = Tone::Amiss);

 signals:
  void slotChosen(int option);
  void openRequested(pwedit::WindowKind kind);
  // The "Backups" entry of the menu bar.
  void historyRequested();
  // The Edit menu is about to show: its captions must name the changes.
  void editMenuOpening();
  // Undo and Redo of the Edit menu.
  void undoRequested();
  void redoRequested();
  void closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // At least as wide as the menu bar's entries side by side: narrower, the
  // last menus hide behind the bar's "»".
  QSize sizeHint() const override;

 private:
  QGroupBox* buildSlotFrame(QWidget* parent);
  QWidget* buildButtons(QWidget* parent, const QStringList& captions);
  void buildMenus(const QStringList& captions);
  void addHistoryEntry(const QString& caption);
  void addEditMenu(const QString& caption);
  void addOpenerMenu(const QString& caption, const char* name, const std::vector<Opener>& entries);

  const MainWindow& logic_;
  QGroupBox* frame_ = nullptr;
  std::array<QRadioButton*, 4> options_{};
  // The buttons and menu entries that open windows, with what they open.
  std::vector<std::pair<QWidget*, WindowKind>> openButtons_;
  std::vector<std::pair<QAction*, WindowKind>> openEntries_;
  MessageLabel* message_ = nullptr;
  QLabel* checkCounts_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
};

}  // namespace pwedit::gui
