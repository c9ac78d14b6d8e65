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
#include "framework/own_writes.h"

namespace pwedit::gui {

class OutsideChanges : public QObject {
  Q_OBJECT

 public:
  // How long the files must stay quiet before they are looked at, so that a
  // burst of notices (one rewrite gives several) is looked at once.
  static constexpr int kQuietMs = 200;

  // `shown` gives the files the open windows show now; `files` is what the
  // program writes through, which notes each of its writes of a file shown
  // as it puts it in place, so that its own are never taken for someone
  // else's and a write made right after one of them is.
  using ShownFiles = std::function<std::vector<std::filesystem::path>()>;
  OutsideChanges(OwnWrites& files, ShownFiles shown, QObject* parent = nullptr);
  ~OutsideChanges() override;

  // The files shown may be others now (a window opened or closed, another
  // slot, a change made): they are watched, those new taken as they are,
  // and looked at once they are quiet, since watching them again drops the
  // notices not yet read (another program's write right after one of the
  // program's own).
  void watchShown();

 signals:
  // Files shown changed outside the program.
  void changed(const std::vector<std::filesystem::path>& files);

 private:
  void look();
  // Watches the files shown now, and their folders, afresh.
  void watch();
  // Watches `files` and their folders afresh.
  void watchAgain(const std::vector<std::filesystem::path>& files);

  OwnWrites& files_;
  QFileSystemWatcher watcher_;
  QTimer quiet_;
  FileStamps stamps_;
  ShownFiles shown_;
};

}  // namespace pwedit::gui
