#include "gui/main_window_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/screen_text.h"

namespace pwedit::gui {

namespace {

QString Text(std::string_view text) { return ScreenText(text); }

}  // namespace

MainWindowView::MainWindowView(const MainWindow& logic, QWidget* parent)
    : QMainWindow(parent), logic_(logic) {
  setObjectName("main");
  setWindowTitle(Text(kMainWindowTitle));
  buildMenus();
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(buildSlotFrame());
  layout->addWidget(buildButtons());
  layout->addStretch();
  setCentralWidget(central);
  showState();
}

QGroupBox* MainWindowView::buildSlotFrame() {
  frame_ = new QGroupBox(this);
  frame_->setObjectName("Frame1");
  auto* column = new QVBoxLayout(frame_);
  for (int i = 0; i < 4; ++i) {
    auto* option = new QRadioButton(frame_);
    option->setObjectName(QString("Option%1").arg(i + 1));
    // Arrow keys move the choice as a click does; only the newly chosen
    // button reports.
    connect(option, &QRadioButton::toggled, this, [this, i](bool checked) {
      if (checked) emit slotChosen(i + 1);
    });
    column->addWidget(option);
    options_[static_cast<std::size_t>(i)] = option;
  }
  return frame_;
}

// Two columns row by row; a last button without a partner runs across both.
QWidget* MainWindowView::buildButtons() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  const std::vector<Opener>& buttons = MainButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Opener& opener = buttons[i];
    auto* button = new QPushButton(Text(opener.caption), panel);
    button->setObjectName(Text(opener.control));
    connect(button, &QPushButton::clicked, this, [this, kind = opener.opens] { emit openRequested(kind); });
    const int row = static_cast<int>(i / 2);
    const bool alone = i + 1 == buttons.size() && i % 2 == 0;
    grid->addWidget(button, row, static_cast<int>(i % 2), 1, alone ? 2 : 1);
  }
  return panel;
}

void MainWindowView::buildMenus() {
  for (const Opener& opener : MainMenus()) {
    QAction* entry = menuBar()->addAction(Text(opener.caption));
    entry->setObjectName(Text(opener.control));
    connect(entry, &QAction::triggered, this, [this, kind = opener.opens] { emit openRequested(kind); });
  }
}

void MainWindowView::showState() {
  frame_->setTitle(Text(logic_.frameCaption()));
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const OptionButton& state = logic_.options()[i];
    QRadioButton* option = options_[i];
    const QSignalBlocker quiet(option);
    option->setText(Text(state.caption));
    option->setEnabled(state.enabled);
    option->setChecked(logic_.selectedOption() == static_cast<int>(i) + 1);
  }
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  emit closing();
  QMainWindow::closeEvent(event);
}

}  // namespace pwedit::gui
