#pragma once
// Opens and closes the editor's windows. Every window is a plain top-level
// window that never blocks another; there is at most one of each kind, and
// opening one that is open brings it to the front as it is. The manager
// owns the main window's logic, which holds the current save slot.

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "mainwindow/main_window.h"
#include "mainwindow/random_source.h"

class QWidget;

namespace pwedit::gui {

class MainWindowView;

class WindowManager : public QObject {
  Q_OBJECT

 public:
  // `ws` is the folder the program started in, captured once by the caller.
  explicit WindowManager(Workspace ws, QObject* parent = nullptr);
  ~WindowManager() override;

  // Shows the main window and loads it.
  void start();
  // Opens the window of `kind`, or brings it to the front when it is open.
  void open(WindowKind kind);
  // Loads the main window again: the slot returns to 1 and the slot windows close.
  void reloadMainWindow();

  MainWindowView* mainWindow() const { return view_.get(); }
  const MainWindow& mainLogic() const { return logic_; }
  // The open window of `kind`, or nullptr.
  QWidget* window(WindowKind kind) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void chooseSlot(int option);
  void closeWindows(const std::vector<WindowKind>& kinds);
  void closeAll();
  void afterLoad(const std::vector<WindowKind>& toClose);
  QWidget* create(WindowKind kind);
  // A window on the main window's current slot, its logic of type `Logic`.
  template <class Window, class Logic>
  QWidget* createSlotWindow(WindowKind kind);
  QWidget* createFolderChooser(WindowKind kind);
  // Tracks `window` as the open one of `kind`, then loads it.
  template <class Window>
  QWidget* trackAndLoad(WindowKind kind, Window* window);
  void track(WindowKind kind, QWidget* window);

  Workspace ws_;
  RandomSource random_;
  MainWindow logic_;
  std::unique_ptr<MainWindowView> view_;
  std::map<WindowKind, QPointer<QWidget>> open_;
};

}  // namespace pwedit::gui
