#include "gui/injury_clinic_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/message_label.h"
#include "gui/screen_text.h"

namespace pwedit::gui {

InjuryClinicWindow::InjuryClinicWindow(InjuryClinic logic, QWidget* parent)
    : QWidget(parent), logic_(std::move(logic)) {
  setObjectName(ScreenText(InfoOf(WindowKind::InjuryClinic).formName));
  setWindowTitle(QString());
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setAccessibleName("Injured wrestlers");
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(list_, &QListWidget::itemSelectionChanged, this, &InjuryClinicWindow::onSelectionChanged);
  layout->addWidget(list_, 1);
  weeks_ = new QLabel(this);
  weeks_->setObjectName("Label1");
  weeks_->setAlignment(Qt::AlignCenter);
  layout->addWidget(weeks_);
  auto* heal = new QPushButton(ScreenText(kHealAllCaption), this);
  heal->setObjectName("Command1");
  connect(heal, &QPushButton::clicked, this, &InjuryClinicWindow::onHealAll);
  layout->addWidget(heal);
  message_ = new MessageLabel(this);
  layout->addWidget(message_);
  resize(240, 280);
}

void InjuryClinicWindow::load() {
  (void)logic_.ListInjured();
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const std::string& name : logic_.names()) list_->addItem(ScreenText(name));
  showState();
}

void InjuryClinicWindow::onSelectionChanged() {
  const QList<QListWidgetItem*> chosen = list_->selectedItems();
  if (chosen.isEmpty()) return;
  const auto row = static_cast<std::size_t>(list_->row(chosen.front()));
  // The name as read from the file, not as shown, so no byte is lost.
  if (row < logic_.names().size()) logic_.ShowInjury(logic_.names()[row]);
  showState();
}

void InjuryClinicWindow::onHealAll() {
  if (logic_.HealAll()) {
    close();
    return;
  }
  showState();
}

void InjuryClinicWindow::showState() {
  weeks_->setText(ScreenText(logic_.label()));
  message_->say(logic_.message());
}

}  // namespace pwedit::gui
