// pwedit: the desktop editor. It takes no arguments of its own; the folder
// it starts in is its working folder, read once here and handed on.

#include <QApplication>
#include <filesystem>

#include "gui/window_habits.h"
#include "gui/window_manager.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("pwedit");
  app.setWindowIcon(pwedit::gui::ProgramIcon());
  std::error_code ec;
  const std::filesystem::path start = std::filesystem::current_path(ec);
  pwedit::gui::WindowManager windows(pwedit::Workspace{start});
  windows.start();
  return app.exec();
}
