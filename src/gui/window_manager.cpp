#include "gui/window_manager.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "check/check_save.h"
#include "gamedata/change.h"
#include "gamedata/history_restore.h"
#include "gui/history_dialog.h"
#include "gui/main_window_view.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"
#include "gui/window_factory.h"
#include "gui/window_habits.h"
#include "start/window_table.h"

namespace pwedit::gui {

namespace {

void BringToFront(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

template <class... Takes>
struct Visitor : Takes... {
  using Takes::operator()...;
};

}  // namespace

WindowManager::WindowManager(Workspace ws, QObject* parent)
    : QObject(parent),
      // A change of the working folder's own files belongs to the main
      // window's slot.
      own_(*ws.files),
      guard_(std::make_unique<HistoryGuard>(ws.folder, own_,
                                            [this] { return logic_.currentSlot().get(); })),
      ws_(guard_->workspace()),
      traffic_(std::make_unique<FileTraffic>(*guard_)),
      windowWs_{ws_.folder, traffic_.get()},
      logic_(ws_, random_),
      view_(std::make_unique<MainWindowView>(logic_)),
      edit_(ws_, [this] { return slotWindowsMayLeave(); }) {
  connect(view_.get(), &MainWindowView::slotChosen, this, &WindowManager::chooseSlot);
  connect(view_.get(), &MainWindowView::openRequested, this,
          [this](WindowKind kind) { open(kind); });
  connect(view_.get(), &MainWindowView::closing, this, &WindowManager::closeAll);
  connect(view_.get(), &MainWindowView::historyRequested, this, &WindowManager::showHistory);
  connect(view_.get(), &MainWindowView::editMenuOpening, this, &WindowManager::nameEditSteps);
  connect(view_.get(), &MainWindowView::undoRequested, this, [this] { stepHistory(true); });
  connect(view_.get(), &MainWindowView::redoRequested, this, [this] { stepHistory(false); });
  outside_ =
      std::make_unique<OutsideChanges>(own_, [this] { return ShownFiles(ws_, shownSlots()); });
  connect(outside_.get(), &OutsideChanges::changed, this, &WindowManager::showOutsideChanges);
}

WindowManager::~WindowManager() {
  for (auto& [kind, window] : open_) delete window.data();
}

// The main window is loaded before it is first shown, so it opens at the
// size its slot titles need; the windows the load opens come after it.
void WindowManager::start() {
  // A restore a crash cut off part-way is finished (or rolled back) before
  // anything is shown; what killed runs left of the history is tidied.
  if (auto change = BeginChange(ws_)) {
    if (Status finished = FinishInterruptedRestore(ws_); !finished) view_->say(finished.error());
    (void)TidyHistory(ws_);
  }
  const Outcome loaded = logic_.LoadMainWindow();
  view_->showState();
  view_->show();
  run(std::nullopt, loaded);
  outside_->watchShown();
}

// A reload chooses slot 1 and closes the slot windows: they ask about
// their edits not applied first, while the slot they show is still the
// chosen one, so an Apply writes to it. After Cancel the windows and their
// slot stay, and the main window only reads its titles again.
void WindowManager::reloadMainWindow() {
  if (!slotWindowsMayLeave()) {
    logic_.RefreshSlotTitles();
    applyMain(Outcome());
    return;
  }
  applyMain(logic_.LoadMainWindow());
}

bool WindowManager::slotWindowsMayLeave() {
  for (WindowKind kind : SlotWindows()) {
    TaskWindow* window = taskWindow(kind);
    if (window && !window->mayLeave()) return false;
  }
  return true;
}

// A restore's question and steps are the main window's.
void WindowManager::showHistory() {
  HistoryDialog dialog(
      HistoryList(ws_, [this] { return slotWindowsMayLeave(); }),
      [this](const Outcome& outcome) { applyMain(outcome); }, view_.get());
  FitToScreen(&dialog);
  dialog.exec();
}

// The windows with edits not applied are asked first (EditSteps); the
// windows that stay show the files afresh, as after any change.
void WindowManager::stepHistory(bool undo) {
  const SlotId slot = logic_.currentSlot().get();
  const Outcome stepped = undo ? edit_.Undo(slot) : edit_.Redo(slot);
  logic_.RefreshSlotTitles();
  applyMain(stepped);
}

// After every change the menu is told only whether each step can be done:
// what the undo steps over is told as the menu opens (nameEditSteps).
void WindowManager::showEditSteps() {
  const std::pair<std::size_t, int> now{guard_->changes(), logic_.currentSlot().get().number()};
  if (editShownFor_ == now) return;
  editShownFor_ = now;
  edit_.Look(logic_.currentSlot().get(), editNamedFor_ == now);
  view_->showEditSteps(edit_.undoCaption(), edit_.canUndo(), edit_.redoCaption(), edit_.canRedo());
}

void WindowManager::nameEditSteps() {
  const std::pair<std::size_t, int> now{guard_->changes(), logic_.currentSlot().get().number()};
  if (editShownFor_ == now && editNamedFor_ == now) return;
  editShownFor_ = editNamedFor_ = now;
  edit_.Look(logic_.currentSlot().get());
  view_->showEditSteps(edit_.undoCaption(), edit_.canUndo(), edit_.redoCaption(), edit_.canRedo());
}

// The windows a slot change closes ask about their edits not applied
// first; after Cancel the slot stays as it was.
void WindowManager::chooseSlot(int option) {
  if (!slotWindowsMayLeave()) {
    view_->showState();
    return;
  }
  applyMain(logic_.ChooseSlot(option));
}

void WindowManager::open(WindowKind kind, const WindowArgs& args) {
  if (QWidget* window = this->window(kind)) {
    BringToFront(window);
    return;
  }
  if (TaskWindow* made = MakeWindow(kind, contextFor(kind, args))) {
    track(made);
  }
}

void WindowManager::adopt(TaskWindow* window) { track(window); }

WindowContext WindowManager::contextFor(WindowKind kind, const WindowArgs& args) {
  return ContextFor(kind, windowWs_, logic_.currentSlot(), random_, args);
}

// A window is tracked before it loads: loading the folder chooser may
// reload the main window, which must find the chooser open.
void WindowManager::track(TaskWindow* window) {
  const WindowKind kind = window->kind();
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &TaskWindow::closed, this, [this, window] { forget(window); });
  window->setOutcomeSink(this);
  window->setScreen(view_->screen());
  open_[kind] = window;
  openedOn_.insert_or_assign(kind, logic_.currentSlot().get());
  reading_.erase(kind);
  const QPointer<TaskWindow> loaded = window;
  (void)traffic_->takeRead();
  const Outcome outcome = window->load();
  // Drawn before it is first shown, so it opens laid out for what it shows.
  if (loaded) loaded->showState();
  if (loaded) BringToFront(loaded);
  apply(kind, outcome);
  outside_->watchShown();
}

void WindowManager::apply(WindowKind from, const Outcome& outcome) { run(from, outcome); }

void WindowManager::applyMain(const Outcome& outcome) {
  view_->showState();
  // Longer slot titles widen the window rather than make it scroll.
  GrowToFit(view_.get());
  run(std::nullopt, outcome);
  followSlot();
  // Another slot shows other files.
  outside_->watchShown();
}

// A window that reads the slot at each operation would go on with the new
// slot's files under the old slot's list.
void WindowManager::followSlot() {
  const SlotId slot = logic_.currentSlot().get();
  for (WindowKind kind : SlotFollowers()) {
    TaskWindow* window = taskWindow(kind);
    const auto shown = openedOn_.find(kind);
    if (!window || (shown != openedOn_.end() && shown->second == slot)) continue;
    openedOn_.insert_or_assign(kind, slot);
    (void)traffic_->takeRead();
    run(kind, window->load());
  }
}

// Every outcome of a task window passes here, an answer's too, so the
// window shows its logic's state as it is after each of them.
void WindowManager::run(From from, const Outcome& outcome) {
  noteReading(from, outcome);
  if (!from) {
    view_->showState();
    view_->say(outcome.message(), ToneOf(outcome));
  } else if (TaskWindow* window = taskWindow(*from)) {
    window->showState();
    window->say(outcome.message(), ToneOf(outcome));
  }
  for (const Step& step : outcome.steps()) take(from, step);
  tellOthers(from);
  showEditSteps();
  showCheckCounts();
}

// Looked at again only when something was written, or the slot changed,
// since; checked again only when a file the check reads is at another
// version.
void WindowManager::showCheckCounts() {
  const std::pair<std::size_t, int> now{guard_->changes(), logic_.currentSlot().get().number()};
  if (checkShownFor_ == now) return;
  checkShownFor_ = now;
  view_->showCheckCounts(checkCounts_.line(ws_, logic_.currentSlot().get()));
}

// Reads and changes come before the outcome that reports them: those of an
// answer before the answer's outcome, which is run before the question's
// outcome goes on.
void WindowManager::noteReading(From from, const Outcome& outcome) {
  FilesRead read = traffic_->takeRead();
  if (from) {
    Reading& window = reading_[*from];
    window.files.add(read);
    window.failed = !outcome.ok();
  }
  if (guard_->changes() != changesNoted_) {
    changesNoted_ = guard_->changes();
    namesKept_ = namesKept_ && outcome.namesKept();
  }
}

void WindowManager::tellOthers(From from) {
  if (guard_->changes() == changesSeen_) return;
  changesSeen_ = guard_->changes();
  outside_->watchShown();
  FileChanges changes{traffic_->takeWritten(), namesKept_};
  namesKept_ = true;
  refreshWindows(from, changes);
}

void WindowManager::refreshWindows(From except, const FileChanges& changes) {
  std::vector<WindowKind> kinds;
  for (const auto& [kind, window] : open_) {
    if (window && (!except || kind != *except) && shows(kind, changes)) kinds.push_back(kind);
  }
  for (WindowKind kind : kinds) {
    TaskWindow* window = taskWindow(kind);
    if (!window) continue;
    (void)traffic_->takeRead();
    run(kind, window->refresh());
  }
}

// A change the file system did not see name its files (there is none, but
// it would be no reason to leave a window stale) tells every window.
bool WindowManager::shows(WindowKind kind, const FileChanges& changes) const {
  const auto found = reading_.find(kind);
  if (changes.files.empty() || found == reading_.end()) return true;
  const Reading& window = found->second;
  if (window.failed || window.files.empty()) return true;
  if (!window.files.touchedBy(changes.files)) return false;
  return !(changes.namesKept && kind.info().showsOnlyNames);
}

// A window with edits not applied keeps them and says that its record
// changed elsewhere (TaskWindow::refresh).
void WindowManager::showOutsideChanges(const std::vector<std::filesystem::path>& files) {
  editShownFor_.reset();
  editNamedFor_.reset();
  checkShownFor_.reset();
  checkCounts_.forget();
  logic_.RefreshSlotTitles();
  view_->showState();
  GrowToFit(view_.get());
  refreshWindows(std::nullopt, FileChanges{files, false});
  // With no window open to pass an outcome through, the Edit menu and the
  // counts would stay as they were before the change.
  showEditSteps();
  showCheckCounts();
}

std::vector<SlotId> WindowManager::shownSlots() const {
  std::vector<SlotId> shown = {logic_.currentSlot().get()};
  for (const auto& [kind, slot] : openedOn_) {
    if (taskWindow(kind) && std::find(shown.begin(), shown.end(), slot) == shown.end()) {
      shown.push_back(slot);
    }
  }
  return shown;
}

void WindowManager::take(From from, const Step& step) {
  std::visit(Visitor{
                 [&](const CloseWindows& close) { closeWindows(close.kinds); },
                 [&](const CloseThisWindow&) {
                   if (QWidget* window = windowOf(from)) window->close();
                 },
                 [&](const ReloadMainWindow&) { reloadMainWindow(); },
                 [&](const ShowThisWindow&) {
                   if (QWidget* window = windowOf(from)) BringToFront(window);
                 },
                 [&](const OpenWindow& opening) { open(opening.kind, opening.args); },
                 [&](const AskYesNo& question) { askYesNo(from, question); },
                 [&](const AskChoice& question) { askChoice(from, question); },
                 [&](const ChooseFile& choice) { chooseFile(from, choice); },
                 [&](const HandBack& value) { handBack(value); },
                 [&](const ShowRecord& show) { showRecord(show); },
             },
             step);
}

// The question's title and text are made from the game's files (a feud's
// caption), so they come as file bytes.
void WindowManager::askYesNo(From from, const AskYesNo& question) {
  QMessageBox box(QMessageBox::Question, ScreenText(question.title), ScreenText(question.question),
                  QMessageBox::Yes | QMessageBox::No, windowOf(from));
  box.setObjectName("question");
  // A name that looks like markup is shown as it stands, tags and all.
  box.setTextFormat(Qt::PlainText);
  // Every yes/no question asks before something is replaced or deleted
  // (a feud, a name merged with another, the files a backup restores):
  // Enter alone must not do it.
  box.setDefaultButton(QMessageBox::No);
  // Alt and a letter answers, as the buttons of every window do.
  const QStringList captions = WithShortcutLetters({"Yes", "No"});
  box.button(QMessageBox::Yes)->setText(captions[0]);
  box.button(QMessageBox::No)->setText(captions[1]);
  const bool yes = box.exec() == QMessageBox::Yes;
  run(from, question.answer(yes));
}

// One button per answer, named "answer1" onwards, each with its letter;
// Esc gives the last.
void WindowManager::askChoice(From from, const AskChoice& question) {
  QMessageBox box(QMessageBox::Question, ScreenText(question.title), ScreenText(question.question),
                  QMessageBox::NoButton, windowOf(from));
  box.setObjectName("question");
  QStringList plain;
  for (const std::string& answer : question.answers) plain << ScreenText(answer);
  const QStringList captions = WithShortcutLetters(plain);
  std::vector<QAbstractButton*> buttons;
  for (std::size_t i = 0; i < question.answers.size(); ++i) {
    const bool last = i + 1 == question.answers.size();
    QPushButton* button = box.addButton(captions[static_cast<qsizetype>(i)],
                                        last ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    button->setObjectName(QString("answer%1").arg(i + 1));
    buttons.push_back(button);
  }
  if (buttons.empty()) return;
  box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
  box.setEscapeButton(buttons.back());
  box.exec();
  const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  const std::size_t answer = chosen == buttons.end()
                                 ? buttons.size() - 1
                                 : static_cast<std::size_t>(chosen - buttons.begin());
  run(from, question.answer(answer));
}

// The dialog opens on the working folder and leaves the process's current
// folder where it was, whatever folder the user browses to.
void WindowManager::chooseFile(From from, const ChooseFile& choice) {
  const QString before = QDir::currentPath();
  QFileDialog dialog(windowOf(from), MessageText(choice.title), PathText(ws_.folder),
                     MessageText(choice.filter));
  dialog.setObjectName(choice.control.empty() ? QStringLiteral("chooseFile")
                                              : QString::fromStdString(choice.control));
  dialog.setAcceptMode(choice.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(choice.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Its buttons stay on a small screen.
  FitToScreen(&dialog);
  std::optional<std::string> chosen;
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    chosen = PathBytes(dialog.selectedFiles().front());
  }
  QDir::setCurrent(before);
  run(from, choice.chosen(chosen));
}

// A value for a window that is not open goes nowhere.
void WindowManager::handBack(const HandBack& value) {
  TaskWindow* window = taskWindow(value.to);
  if (!window) return;
  (void)traffic_->takeRead();
  run(value.to, window->receive(value));
}

void WindowManager::showRecord(const ShowRecord& show) {
  const auto shownOn = openedOn_.find(show.kind);
  if (QWidget* open = taskWindow(show.kind);
      open && shownOn != openedOn_.end() && shownOn->second != show.slot && !open->close()) {
    return;
  }
  const bool opening = !taskWindow(show.kind);
  open(show.kind, WindowArgs{show.slot, "", ""});
  const QPointer<TaskWindow> window = taskWindow(show.kind);
  if (!window) return;
  // What the window said as it opened (a damaged file, a level out of its
  // bar's range) stays said where selecting the record says nothing.
  const QString said = opening ? window->messageLine()->message() : QString();
  const Tone tone = window->messageLine()->tone();
  (void)traffic_->takeRead();
  const Outcome selected = window->showRecord(show.record);
  run(show.kind, selected);
  if (window && selected.message().empty() && !said.isEmpty()) {
    window->say(said.toUtf8().toStdString(), tone);
  }
}

QWidget* WindowManager::window(WindowKind kind) const { return taskWindow(kind); }

TaskWindow* WindowManager::taskWindow(WindowKind kind) const {
  const auto found = open_.find(kind);
  return found == open_.end() ? nullptr : found->second.data();
}

QWidget* WindowManager::windowOf(From from) const {
  if (!from) return view_.get();
  return taskWindow(*from);
}

// A window the user closes is forgotten at once, before Qt deletes it; one
// whose close the user cancelled stays.
void WindowManager::forget(TaskWindow* window) {
  std::erase_if(open_, [window](const auto& entry) { return entry.second.data() == window; });
  std::erase_if(reading_, [this](const auto& entry) { return !taskWindow(entry.first); });
  outside_->watchShown();
}

void WindowManager::closeWindows(const std::vector<WindowKind>& kinds) {
  for (WindowKind kind : kinds) {
    if (QWidget* window = this->window(kind)) window->close();
  }
}

// Closing the main window ends the program, so every other window goes too.
void WindowManager::closeAll() {
  std::vector<WindowKind> kinds;
  for (const auto& [kind, window] : open_) kinds.push_back(kind);
  closeWindows(kinds);
}

}  // namespace pwedit::gui
