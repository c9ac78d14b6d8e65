#pragma once
// Opens and closes the editor's windows and carries out what their events
// ask for. Every window is a plain top-level window that never blocks
// another; there is at most one of each kind, and opening one that is open
// brings it to the front as it is. The manager owns the main window's
// logic, which holds the current save slot, and builds every task window
// from one table.

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/file_traffic.h"
#include "framework/outcome.h"
#include "framework/random_source.h"
#include "framework/window_context.h"
#include "gamedata/history_guard.h"
#include "gui/outside_changes.h"
#include "gui/task_window.h"
#include "start/check_counts.h"
#include "start/edit_steps.h"
#include "start/main_window.h"

class QWidget;

namespace pwedit::gui {

class MainWindowView;

class WindowManager : public QObject, public OutcomeSink {
  Q_OBJECT

 public:
  // `ws` is the folder the program started in, captured once by the caller.
  explicit WindowManager(Workspace ws, QObject* parent = nullptr);
  ~WindowManager() override;

  // Shows the main window and loads it.
  void start();
  // Opens the window of `kind` with `args`, or brings it to the front when
  // it is open.
  void open(WindowKind kind, const WindowArgs& args = {});
  // Loads the main window again: the slot returns to 1 and the slot windows close.
  void reloadMainWindow();
  // Shows the backups kept, to restore one.
  void showHistory();

  // What an event of the window `from` asks: its message on that window's
  // message line, then each step in turn.
  void apply(WindowKind from, const Outcome& outcome) override;
  // The same for an event of the main window.
  void applyMain(const Outcome& outcome);

  // Takes a window built elsewhere as the open window of its kind, loads it
  // and shows it.
  void adopt(TaskWindow* window);
  // The context a window of `kind` opened now is built on.
  WindowContext contextFor(WindowKind kind, const WindowArgs& args = {});

  MainWindowView* mainWindow() const { return view_.get(); }
  const MainWindow& mainLogic() const { return logic_; }
  // The open window of `kind`, or nullptr.
  QWidget* window(WindowKind kind) const;

 private:
  // The window whose event it was: a task window's kind, or the main window.
  using From = std::optional<WindowKind>;

  void run(From from, const Outcome& outcome);
  void take(From from, const Step& step);
  QWidget* windowOf(From from) const;
  TaskWindow* taskWindow(WindowKind kind) const;
  void chooseSlot(int option);
  void closeWindows(const std::vector<WindowKind>& kinds);
  // The open windows that follow the main window's slot and show another
  // load it again, as they would open on the slot it holds now.
  void followSlot();
  void forget(TaskWindow* window);
  void closeAll();
  // After an event whose steps changed files, every other open window that
  // shows one of them is told (TaskWindow::refresh).
  void tellOthers(From from);
  // Calls refresh of every open window but that of `except` that shows
  // what `changes` changed.
  void refreshWindows(From except, const FileChanges& changes);
  // Whether the window of `kind` shows what `changes` changed: a file it
  // read (or looked for), unless every name was kept and it shows only
  // names. A window that read nothing yet, or whose last outcome failed,
  // is always told.
  bool shows(WindowKind kind, const FileChanges& changes) const;
  // What was read since the last outcome is the reading of `from`, whose
  // `outcome` this is; the changes made since are its own.
  void noteReading(From from, const Outcome& outcome);
  // Files the windows show changed outside the program: every open window
  // showing one of them is told, and the main window shows the slot titles
  // as they are now.
  void showOutsideChanges(const std::vector<std::filesystem::path>& files);
  // The slots the open windows show: the main window's, and the one each
  // window was opened on.
  std::vector<SlotId> shownSlots() const;
  void askYesNo(From from, const AskYesNo& question);
  void askChoice(From from, const AskChoice& question);
  // Asks every open slot window about its edits not applied; false after
  // a Cancel.
  bool slotWindowsMayLeave();
  void chooseFile(From from, const ChooseFile& choice);
  void handBack(const HandBack& value);
  // Opens the window on the record's slot, or has the open one select it;
  // one open on another slot is closed first, asking about its edits, and
  // stays as it was after a Cancel.
  void showRecord(const ShowRecord& show);
  // Tracks `window` as the open one of its kind, loads it, shows it and
  // applies what the load asks.
  void track(TaskWindow* window);

  // Undo (or redo) of the main window's slot, then every window shows the
  // files afresh.
  void stepHistory(bool undo);
  // The Edit menu says whether an undo and a redo can be done now, and
  // names what each would step over as it opens (nameEditSteps).
  void showEditSteps();
  void nameEditSteps();
  // The main window's status line: the errors and warnings of its slot.
  void showCheckCounts();

  // Under the history: notes the program's own writes of the files shown.
  OwnWrites own_;
  // Every change of the run passes it, and is preceded by its slot's
  // entry in the history.
  std::unique_ptr<HistoryGuard> guard_;
  Workspace ws_;
  // The task windows' file system, over the guard: what each of them reads
  // and what their changes write. The main window, the history and the
  // watcher read past it, so their reading is no window's.
  std::unique_ptr<FileTraffic> traffic_;
  Workspace windowWs_;
  RandomSource random_;
  MainWindow logic_;
  std::unique_ptr<MainWindowView> view_;
  std::map<WindowKind, QPointer<TaskWindow>> open_;
  std::size_t changesSeen_ = 0;
  // What each open window has read since it opened, and whether its last
  // outcome failed.
  struct Reading {
    FilesRead files;
    bool failed = false;
  };
  std::map<WindowKind, Reading> reading_;
  // The changes not yet told: how many there were when last noted, and
  // whether every outcome that made them kept the names.
  std::size_t changesNoted_ = 0;
  bool namesKept_ = true;
  std::map<WindowKind, SlotId> openedOn_;
  std::unique_ptr<OutsideChanges> outside_;
  EditSteps edit_;
  // What the Edit menu was last shown for, and last named for: the
  // changes and the slot.
  std::optional<std::pair<std::size_t, int>> editShownFor_;
  std::optional<std::pair<std::size_t, int>> editNamedFor_;
  std::optional<std::pair<std::size_t, int>> checkShownFor_;
  CheckCounts checkCounts_;
};

}  // namespace pwedit::gui
