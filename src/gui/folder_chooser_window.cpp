/*
 * Shows the drives in a box and the folders in a tree, and turns each choice into a call on the
 * chooser logic whose Outcome goes to settle(). showState() refills both widgets from the logic. A
 * tree item carries only its position in entries_, the list the tree was last built from, so the
 * two must be replaced together, as showFolders() does.
 */
#include "gui/folder_chooser_window.h"

#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/screen_text.h"

namespace pwedit::gui {

namespace {

// The item data under this role is the entry's position in entries_.
constexpr int kEntryRole = Qt::UserRole;

}  // namespace

FolderChooserWindow::FolderChooserWindow(FolderChooser logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  setWindowTitle(ScreenText(kFolderChooserTitle));
  auto* layout = new QVBoxLayout(content());
  drives_ = new QComboBox(content());
  drives_->setObjectName("Drive1");
  drives_->setAccessibleName("Drive");
  connect(drives_, &QComboBox::currentIndexChanged, this, &FolderChooserWindow::onDriveChosen);
  layout->addWidget(drives_);
  folders_ = new QTreeWidget(content());
  folders_->setObjectName("Dir1");
  folders_->setAccessibleName("Folders");
  folders_->setHeaderHidden(true);
  folders_->setRootIsDecorated(false);
  // Double-click or Enter opens a folder.
  connect(folders_, &QTreeWidget::itemActivated, this, &FolderChooserWindow::onFolderOpened);
  layout->addWidget(folders_, 1);
  auto* hint = new QLabel(ScreenText(kFolderChooserHint), content());
  hint->setObjectName("Label1");
  hint->setAlignment(Qt::AlignCenter);
  layout->addWidget(hint);
  setPreferredSize({380, 440});
  // The window opens on the folder list: on the drive list one arrow key
  // would move the game folder to another drive.
  folders_->setFocus();
}

Outcome FolderChooserWindow::load() { return logic_.LoadFolderChooser(); }

void FolderChooserWindow::onDriveChosen(int index) {
  // The index counts in the order showDrives() added the drives; Qt reports -1 when the box has no
  // current entry.
  if (index < 0 || static_cast<std::size_t>(index) >= logic_.drives().size()) return;
  settle(logic_.ChangeDrive(logic_.drives()[static_cast<std::size_t>(index)]));
}

void FolderChooserWindow::onFolderOpened(QTreeWidgetItem* item) {
  const auto index = static_cast<std::size_t>(item->data(0, kEntryRole).toULongLong());
  if (index >= entries_.size()) return;
  settle(logic_.OpenFolder(entries_[index].path));
}

void FolderChooserWindow::showState() {
  showDrives();
  showFolders();
}

void FolderChooserWindow::showDrives() {
  // clear() and the first addItem() change the current index; unblocked, they would run
  // onDriveChosen() and switch to the first drive on every redraw.
  const QSignalBlocker quiet(drives_);
  drives_->clear();
  for (const std::string& drive : logic_.drives()) drives_->addItem(PathText(drive));
  // If no entry has this text, the box stays on the first drive.
  drives_->setCurrentText(PathText(logic_.currentDrive()));
}

// The entries come root first, each open folder one level below the one
// before, and the folders inside the folder shown one level below it.
void FolderChooserWindow::showFolders() {
  entries_ = logic_.folderEntries();
  folders_->clear();
  std::vector<QTreeWidgetItem*> parents;
  QTreeWidgetItem* shown = nullptr;
  const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const FolderEntry& entry = entries_[i];
    const auto depth = static_cast<std::size_t>(std::max(entry.depth, 0));
    // Cuts the chain back to the ancestors of this entry. With depths 0, 1, 2, 2 the second 2
    // finds three items, keeps two and hangs under the depth 1 item, beside its sibling. The min()
    // keeps resize() from growing the chain with null parents when a depth skips a level.
    parents.resize(std::min(parents.size(), depth));
    auto* item =
        parents.empty() ? new QTreeWidgetItem(folders_) : new QTreeWidgetItem(parents.back());
    item->setText(0, PathText(entry.label));
    item->setToolTip(0, PathText(entry.path));
    item->setIcon(0, entry.open ? openIcon : closedIcon);
    item->setData(0, kEntryRole, static_cast<qulonglong>(i));
    parents.push_back(item);
    // The last open entry wins, which is the deepest since the entries come root first.
    if (entry.open) shown = item;
  }
  folders_->expandAll();
  if (shown) {
    // Making an item current does not activate it, so onFolderOpened() does not run from here.
    folders_->setCurrentItem(shown);
    folders_->scrollToItem(shown);
  }
}

}  // namespace pwedit::gui
