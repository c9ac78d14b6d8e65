/*
 * Shows the backups of a BackupList and passes a restore on through settle_. A chosen row goes to
 * logic_, which keeps the choice; Restore asks logic_ for an outcome, has settle_ deal with it and
 * then lists the backups anew.
 */
#include "gui/backups_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/message_label.h"
#include "gui/name_list.h"
#include "gui/screen_text.h"
#include "gui/window_habits.h"

namespace pwedit::gui {

BackupsDialog::BackupsDialog(BackupList logic, Settle settle, QWidget* parent)
    : QDialog(parent), logic_(std::move(logic)), settle_(std::move(settle)) {
  setObjectName("backups");
  setWindowTitle(ScreenText(kBackupsCaption));
  auto* layout = new QVBoxLayout(this);
  list_ = new NameList("List1", "Backups", this);
  connect(list_, &NameList::rowChosen, this, [this](int row) { logic_.ChooseBackup(row); });
  connect(list_, &NameList::selectionCleared, this, [this] { logic_.ChooseBackup({}); });
  layout->addWidget(list_, 1);
  auto* room = new MessageRoom(2, this);
  message_ = room->label();
  layout->addWidget(room);
  auto* buttons = new QDialogButtonBox(this);
  // ActionRole keeps the dialog open on a click, so onRestore can refresh the list; Close, with
  // its reject role, ends it through rejected.
  QPushButton* restore =
      buttons->addButton(ScreenText(kRestoreCaption), QDialogButtonBox::ActionRole);
  restore->setObjectName("restore");
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName("close");
  connect(restore, &QPushButton::clicked, this, &BackupsDialog::onRestore);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(560, 320);
  showList(logic_.ListBackups());
}

void BackupsDialog::showList(const Outcome& listed) {
  list_->showNames(logic_.rows(), logic_.chosen());
  message_->say(listed.message());
}

void BackupsDialog::onRestore() {
  const Outcome asked = logic_.RestoreChosen();
  message_->say(asked.message());
  // On failure the list is not read again, as showList would put its own message over the reason
  // shown.
  if (!asked.ok()) return;
  settle_(asked);
  // The answer is taken by now; the list shows a restore's new backup.
  showList(logic_.ListBackups());
}

}  // namespace pwedit::gui
