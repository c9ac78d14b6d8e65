#include "gui/reorder_window.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/hidden_box.h"
#include "gui/name_list.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"

namespace pwedit::gui {

ReorderWindow::ReorderWindow(RosterReorder logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  setWindowTitle(ScreenText(kReorderCaption));
  auto* layout = new QVBoxLayout(content());
  list_ = new NameList("List1", "Wrestlers in roster order", content());
  // The list shows what the user chose already.
  connect(list_, &NameList::rowChosen, this, [this](int row) {
    logic_.Select(static_cast<std::size_t>(row));
    shownFor_ = Shown{logic_.listings(), logic_.selected()};
  });
  connect(list_, &NameList::selectionCleared, this, [this] {
    logic_.Select(std::nullopt);
    shownFor_ = Shown{logic_.listings(), std::nullopt};
  });
  layout->addWidget(list_, 1);
  const QStringList captions = WithShortcutLetters({"Up", "Down"});
  auto* buttons = new QHBoxLayout;
  auto* up = new QPushButton(captions[0], content());
  up->setObjectName("Command1");
  connect(up, &QPushButton::clicked, this, [this] { onMove(true); });
  auto* down = new QPushButton(captions[1], content());
  down->setObjectName("Command2");
  connect(down, &QPushButton::clicked, this, [this] { onMove(false); });
  buttons->addWidget(up);
  buttons->addWidget(down);
  layout->addLayout(buttons);
  movedName_ = HiddenBox("Text1", content());
  loadedCount_ = HiddenBox("Text2", content());
  setPreferredSize({260, 360});
  showState();
}

Outcome ReorderWindow::load() { return logic_.LoadReorderList(); }

Outcome ReorderWindow::refresh() { return logic_.RefreshReorderList(); }

// The name as read from the file, not as shown, so no byte is lost. With
// nothing selected there is no wrestler to move.
void ReorderWindow::onMove(bool up) {
  const auto row = logic_.selected();
  if (!row || *row >= logic_.names().size()) return;
  const std::string name = logic_.names()[*row];
  settle(up ? logic_.MoveWrestlerUp(name) : logic_.MoveWrestlerDown(name));
}

// A long roster's list is drawn again only when the names were read again
// or another wrestler is selected: a refused move on 100,000 names leaves
// it as it is.
void ReorderWindow::showState() {
  const auto row = logic_.selected();
  const Shown now{logic_.listings(), row};
  if (shownFor_ != now) {
    list_->showNames(logic_.names(),
                     row ? std::optional<int>(static_cast<int>(*row)) : std::optional<int>());
    shownFor_ = now;
  }
  movedName_->setText(ScreenText(logic_.movedName()));
  loadedCount_->setText(ScreenText(logic_.loadedCount()));
}

}  // namespace pwedit::gui
