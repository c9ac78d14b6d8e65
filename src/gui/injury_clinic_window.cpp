/*
 * Lists the injured wrestlers, shows the injury line of the chosen one and heals them all at the
 * press of a button. Choosing and healing run on the logic and hand their Outcome to settle(),
 * while showState() redraws the list and the label from what the logic holds.
 */
#include "gui/injury_clinic_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/name_list.h"
#include "gui/screen_text.h"

namespace pwedit::gui {

InjuryClinicWindow::InjuryClinicWindow(InjuryClinic logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  auto* layout = new QVBoxLayout(content());
  list_ = new NameList("List1", "Injured wrestlers", content());
  connect(list_, &NameList::rowChosen, this, &InjuryClinicWindow::onChosen);
  // Only the logic is told; this handler does not redraw the label.
  connect(list_, &NameList::selectionCleared, this, [this] { logic_.Select(std::nullopt); });
  layout->addWidget(list_, 1);
  weeks_ = new QLabel(content());
  weeks_->setObjectName("Label1");
  weeks_->setAlignment(Qt::AlignCenter);
  layout->addWidget(weeks_);
  auto* heal = new QPushButton(ScreenText(kHealAllCaption), content());
  heal->setObjectName("Command1");
  connect(heal, &QPushButton::clicked, this, &InjuryClinicWindow::onHealAll);
  layout->addWidget(heal);
  setPreferredSize({240, 280});
  showWeeks();
}

Outcome InjuryClinicWindow::load() { return logic_.ListInjured(); }

Outcome InjuryClinicWindow::refresh() { return logic_.RefreshInjured(); }

// The name as read from the file, not as shown, so no byte is lost.
void InjuryClinicWindow::onChosen(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= logic_.names().size()) return;
  // Stored before the lookup, so that a later showState() finds the row in selected() and marks it
  // again.
  logic_.Select(static_cast<std::size_t>(row));
  settle(logic_.ShowInjury(logic_.names()[static_cast<std::size_t>(row)]));
}

void InjuryClinicWindow::onHealAll() { settle(logic_.HealAll()); }

void InjuryClinicWindow::showState() {
  const auto row = logic_.selected();
  // The test is on the optional, not its value: row 0 is a choice like the others, and no choice
  // stays empty.
  list_->showNames(logic_.names(),
                   row ? std::optional<int>(static_cast<int>(*row)) : std::optional<int>());
  showWeeks();
}

// The caption holds the injury line as the file has it.
void InjuryClinicWindow::showWeeks() { ShowCaption(weeks_, logic_.label()); }

}  // namespace pwedit::gui
