#include "gui/outside_changes.h"

#include <QApplication>
#include <QStringList>
#include <system_error>

#include "gui/screen_text.h"

namespace pwedit::gui {

namespace {

QStringList Texts(const std::vector<std::filesystem::path>& paths) {
  QStringList texts;
  for (const auto& path : paths) texts << PathText(path);
  return texts;
}

void Forget(QFileSystemWatcher& watcher, const QStringList& paths) {
  if (!paths.isEmpty()) watcher.removePaths(paths);
}

}  // namespace

OutsideChanges::OutsideChanges(OwnWrites& files, ShownFiles shown, QObject* parent)
    : QObject(parent), files_(files), stamps_(files), shown_(std::move(shown)) {
  files_.noteTo(&stamps_);
  quiet_.setSingleShot(true);
  quiet_.setInterval(kQuietMs);
  connect(&quiet_, &QTimer::timeout, this, &OutsideChanges::look);
  const auto noticed = [this] { quiet_.start(); };
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, noticed);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, noticed);
}

void OutsideChanges::watchShown() {
  watch();
  quiet_.start();
}

void OutsideChanges::watch() {
  const std::vector<std::filesystem::path> files = shown_();
  stamps_.watch(files);
  watchAgain(files);
}

OutsideChanges::~OutsideChanges() { files_.noteTo(nullptr); }

// Not while a question is open: the window that asked is in the middle of
// an event, which its answer finishes. The look waits until it is answered.
void OutsideChanges::look() {
  if (QApplication::activeModalWidget()) {
    quiet_.start();
    return;
  }
  // Notices dropped as the files are watched again come before the look.
  watch();
  const std::vector<std::filesystem::path> files = stamps_.changed();
  if (!files.empty()) emit changed(files);
}

// Only what is there can be watched: a file yet to be made is seen by its
// folder.
void OutsideChanges::watchAgain(const std::vector<std::filesystem::path>& files) {
  std::vector<std::filesystem::path> existing;
  for (const auto& file : files) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) existing.push_back(file);
  }
  Forget(watcher_, watcher_.files());
  Forget(watcher_, watcher_.directories());
  const QStringList paths = Texts(existing) + Texts(FoldersToWatch(files));
  if (!paths.isEmpty()) watcher_.addPaths(paths);
}

}  // namespace pwedit::gui
