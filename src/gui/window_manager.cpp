#include "gui/window_manager.h"

#include <QEvent>
#include <QWidget>

#include "gui/folder_chooser_window.h"
#include "gui/injury_clinic_window.h"
#include "gui/main_window_view.h"
#include "gui/roster_editor_window.h"

namespace pwedit::gui {

namespace {

void BringToFront(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

WindowManager::WindowManager(Workspace ws, QObject* parent)
    : QObject(parent), ws_(std::move(ws)), logic_(ws_, random_),
      view_(std::make_unique<MainWindowView>(logic_)) {
  connect(view_.get(), &MainWindowView::slotChosen, this, &WindowManager::chooseSlot);
  connect(view_.get(), &MainWindowView::openRequested, this, &WindowManager::open);
  connect(view_.get(), &MainWindowView::closing, this, &WindowManager::closeAll);
}

WindowManager::~WindowManager() {
  for (auto& [kind, window] : open_) delete window.data();
}

void WindowManager::start() {
  view_->show();
  reloadMainWindow();
}

void WindowManager::reloadMainWindow() { afterLoad(logic_.LoadMainWindow()); }

void WindowManager::chooseSlot(int option) { afterLoad(logic_.ChooseSlot(option)); }

void WindowManager::afterLoad(const std::vector<WindowKind>& toClose) {
  closeWindows(toClose);
  view_->showState();
  if (logic_.wantsFolderChooser()) open(WindowKind::FolderChooser);
}

void WindowManager::open(WindowKind kind) {
  if (QWidget* window = this->window(kind)) {
    BringToFront(window);
    return;
  }
  // Windows whose tasks are not built yet open nothing.
  if (QWidget* window = create(kind)) BringToFront(window);
}

QWidget* WindowManager::create(WindowKind kind) {
  using Create = QWidget* (WindowManager::*)(WindowKind);
  // One entry a window that opens; a new window is one more entry.
  static const std::map<WindowKind, Create> creators = {
      {WindowKind::RosterEditor, &WindowManager::createSlotWindow<RosterEditorWindow, RosterEditor>},
      {WindowKind::InjuryClinic, &WindowManager::createSlotWindow<InjuryClinicWindow, InjuryClinic>},
      {WindowKind::FolderChooser, &WindowManager::createFolderChooser},
  };
  const auto found = creators.find(kind);
  return found == creators.end() ? nullptr : (this->*found->second)(kind);
}

template <class Window, class Logic>
QWidget* WindowManager::createSlotWindow(WindowKind kind) {
  return trackAndLoad(kind, new Window(Logic(ws_, SlotSource(logic_.currentSlot(), kind))));
}

QWidget* WindowManager::createFolderChooser(WindowKind kind) {
  auto* window = new FolderChooserWindow(FolderChooser(ws_));
  connect(window, &FolderChooserWindow::reloadRequested, this, &WindowManager::reloadMainWindow);
  return trackAndLoad(kind, window);
}

// Each window is tracked before it loads: loading the folder chooser may
// reload the main window, which must find the chooser open.
template <class Window>
QWidget* WindowManager::trackAndLoad(WindowKind kind, Window* window) {
  track(kind, window);
  window->load();
  return window;
}

void WindowManager::track(WindowKind kind, QWidget* window) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->installEventFilter(this);
  open_[kind] = window;
}

QWidget* WindowManager::window(WindowKind kind) const {
  const auto found = open_.find(kind);
  return found == open_.end() ? nullptr : found->second.data();
}

// A window the user closes is forgotten at once, before Qt deletes it.
bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close) {
    std::erase_if(open_, [watched](const auto& entry) { return entry.second.data() == watched; });
  }
  return QObject::eventFilter(watched, event);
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
