#pragma once
// Watches the files the open windows show for changes made outside the
// program (the game, a text editor, pwedit-cli) and says them once a burst
// of them is over. The system's notices only say when to look; what changed
// is FileStamps' to decide. A rewrite by rename replaces a watched file, so
// every look watches the files again, and their folders, which see a file
// created or renamed onto.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

#include "framework/file_stamps.h"

namespace pwedit::gui {

class OutsideChanges : public QObject {
  Q_OBJECT

 public:
  // How long the files must stay quiet before they are looked at, so that a
  // burst of notices (one rewrite gives several) is looked at once.
  static constexpr int kQuietMs = 200;

  // `shown` gives the files the open windows show now.
  using ShownFiles = std::function<std::vector<std::filesystem::path>()>;
  OutsideChanges(FileSystem& files, ShownFiles shown, QObject* parent = nullptr);

  // The files shown may be others now (a window opened or closed, another
  // slot): they are watched, those new taken as they are.
  void watchShown();
  // After a change the program made: the files as they are now are taken as
  // seen, so that its own writes are never taken for someone else's.
  void takeAsSeen();

 signals:
  // Files shown changed outside the program.
  void changed(const std::vector<std::filesystem::path>& files);

 private:
  void look();
  // Watches `files` and their folders afresh.
  void watchAgain(const std::vector<std::filesystem::path>& files);

  QFileSystemWatcher watcher_;
  QTimer quiet_;
  FileStamps stamps_;
  ShownFiles shown_;
};

}  // namespace pwedit::gui
