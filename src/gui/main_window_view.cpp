#include "gui/main_window_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "check/check_save.h"
#include "gui/message_label.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "gui/window_habits.h"
#include "start/edit_steps.h"
#include "start/history_list.h"

namespace pwedit::gui {

namespace {

QString Text(std::string_view text) { return ScreenText(text); }

// The menu entries, then the buttons: one set of shortcut letters for the
// whole window, the menu bar's first.
QStringList MarkedCaptions() {
  QStringList captions;
  for (const Opener& opener : MainMenus()) captions << Text(opener.caption);
  captions << Text(kHistoryCaption) << Text(kEditMenuCaption) << Text(kViewMenuCaption);
  for (const Opener& opener : MainButtons()) captions << Text(opener.caption);
  // The Tools menu last, so that it takes a letter none of the others had.
  captions << Text(kToolsMenuCaption);
  return WithShortcutLetters(captions);
}

}  // namespace

MainWindowView::MainWindowView(const MainWindow& logic, QWidget* parent)
    : QMainWindow(parent), logic_(logic) {
  setObjectName("main");
  setWindowTitle(Text(kMainWindowTitle));
  const QStringList captions = MarkedCaptions();
  const auto menuCount = static_cast<qsizetype>(MainMenus().size());
  buildMenus(captions.first(menuCount));
  addHistoryEntry(captions[menuCount]);
  addEditMenu(captions[menuCount + 1]);
  addOpenerMenu(captions[menuCount + 2], "view", ViewMenu());
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(buildSlotFrame(central));
  layout->addWidget(buildButtons(central, captions.sliced(menuCount + 3, MainButtons().size())));
  addOpenerMenu(captions.last(), "tools", ToolsMenu());
  layout->addStretch();
  auto* room = new MessageRoom(1, central);
  message_ = room->label();
  layout->addWidget(room);
  setCentralWidget(new ContentScroller(central, this));
  // The counts stand in the status line from the start, so the first size
  // taken leaves room for them; as a widget of the line of its own, not
  // its passing message, which a menu's tips wipe out.
  checkCounts_ = new QLabel(this);
  checkCounts_->setObjectName("checkCounts");
  statusBar()->addPermanentWidget(checkCounts_, 1);
  GiveWindowHabits(this);
  showState();
}

QGroupBox* MainWindowView::buildSlotFrame(QWidget* parent) {
  frame_ = new QGroupBox(parent);
  frame_->setObjectName("Frame1");
  auto* column = new QVBoxLayout(frame_);
  for (int i = 0; i < 4; ++i) {
    auto* option = new QRadioButton(frame_);
    option->setObjectName(QString("Option%1").arg(i + 1));
    // Arrow keys move the choice as a click does; only the newly chosen
    // button reports.
    connect(option, &QRadioButton::toggled, this, [this, i](bool checked) {
      // The button that loses the choice is toggled too, with checked false. Slots are numbered
      // from 1, as selectedOption() counts them.
      if (checked) emit slotChosen(i + 1);
    });
    column->addWidget(option);
    options_[static_cast<std::size_t>(i)] = option;
  }
  return frame_;
}

// Two columns row by row; a last button without a partner runs across both.
QWidget* MainWindowView::buildButtons(QWidget* parent, const QStringList& captions) {
  auto* panel = new QWidget(parent);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  const std::vector<Opener>& buttons = MainButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Opener& opener = buttons[i];
    auto* button = new QPushButton(captions[static_cast<qsizetype>(i)], panel);
    button->setObjectName(Text(opener.control));
    connect(button, &QPushButton::clicked, this,
            [this, kind = opener.opens] { emit openRequested(kind); });
    openButtons_.emplace_back(button, opener.opens);
    const int row = static_cast<int>(i / 2);
    const bool alone = i + 1 == buttons.size() && i % 2 == 0;
    grid->addWidget(button, row, static_cast<int>(i % 2), 1, alone ? 2 : 1);
  }
  return panel;
}

void MainWindowView::buildMenus(const QStringList& captions) {
  const std::vector<Opener>& menus = MainMenus();
  for (std::size_t i = 0; i < menus.size(); ++i) {
    QAction* entry = menuBar()->addAction(captions[static_cast<qsizetype>(i)]);
    entry->setObjectName(Text(menus[i].control));
    connect(entry, &QAction::triggered, this,
            [this, kind = menus[i].opens] { emit openRequested(kind); });
    openEntries_.emplace_back(entry, menus[i].opens);
  }
}

void MainWindowView::addHistoryEntry(const QString& caption) {
  QAction* entry = menuBar()->addAction(caption);
  entry->setObjectName("history");
  connect(entry, &QAction::triggered, this, &MainWindowView::historyRequested);
}

// Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo.
void MainWindowView::addEditMenu(const QString& caption) {
  QMenu* edit = menuBar()->addMenu(caption);
  edit->setObjectName("edit");
  undo_ = edit->addAction(Text(kUndoCaption));
  undo_->setObjectName("undo");
  undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_ = edit->addAction(Text(kRedoCaption));
  redo_->setObjectName("redo");
  redo_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  for (QAction* step : {undo_, redo_}) {
    step->setShortcutContext(Qt::ApplicationShortcut);
    step->setEnabled(false);
  }
  connect(edit, &QMenu::aboutToShow, this, &MainWindowView::editMenuOpening);
  connect(undo_, &QAction::triggered, this, &MainWindowView::undoRequested);
  connect(redo_, &QAction::triggered, this, &MainWindowView::redoRequested);
}

// A menu of openers, each also reached by its Ctrl key from any window.
void MainWindowView::addOpenerMenu(const QString& caption, const char* name,
                                   const std::vector<Opener>& entries) {
  QMenu* menu = menuBar()->addMenu(caption);
  menu->setObjectName(name);
  for (const Opener& opener : entries) {
    QAction* entry = menu->addAction(Text(opener.caption));
    entry->setObjectName(Text(opener.control));
    if (opener.ctrlKey) {
      entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(opener.ctrlKey)));
      entry->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(entry, &QAction::triggered, this,
            [this, kind = opener.opens] { emit openRequested(kind); });
    openEntries_.emplace_back(entry, opener.opens);
  }
}

void MainWindowView::showCheckCounts(const std::string& line) {
  checkCounts_->setText(ScreenText(line));
  checkCounts_->setAccessibleName(checkCounts_->text());
}

void MainWindowView::showEditSteps(const std::string& undo, bool canUndo, const std::string& redo,
                                   bool canRedo) {
  // A caption names a wrestler as the files hold him; an "&" in it is shown.
  undo_->setText(ScreenText(undo).replace('&', "&&"));
  undo_->setEnabled(canUndo);
  redo_->setText(ScreenText(redo).replace('&', "&&"));
  redo_->setEnabled(canRedo);
}

// The slot titles come from saveslots.pw1 and are shown exactly.
void MainWindowView::showState() {
  ShowCaption(frame_, logic_.frameCaption());
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const OptionButton& state = logic_.options()[i];
    QRadioButton* option = options_[i];
    const QSignalBlocker quiet(option);
    ShowCaption(option, state.caption);
    option->setEnabled(state.enabled);
    option->setChecked(logic_.selectedOption() == static_cast<int>(i) + 1);
  }
  for (auto [button, kind] : openButtons_) button->setEnabled(logic_.opens(kind));
  for (auto [entry, kind] : openEntries_) entry->setEnabled(logic_.opens(kind));
}

QSize MainWindowView::sizeHint() const {
  return QMainWindow::sizeHint().expandedTo({menuBar()->sizeHint().width(), 0});
}

void MainWindowView::say(const std::string& message, Tone tone) { message_->say(message, tone); }

void MainWindowView::closeEvent(QCloseEvent* event) {
  // Sent before the base class handles the event, so directly connected listeners run while the
  // window is still open.
  emit closing();
  QMainWindow::closeEvent(event);
}

}  // namespace pwedit::gui
