// The folder chooser driven through its folder list: opening a folder
// stores it and reloads the main window in the same step.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "gui/main_window_view.h"
#include "gui_probe.h"

using namespace pwguitest;
using pwedit::WindowKind;

namespace {

QTreeWidgetItem* ChildNamed(QTreeWidgetItem* parent, const QString& name) {
  for (int i = 0; parent && i < parent->childCount(); ++i) {
    if (parent->child(i)->text(0) == name) return parent->child(i);
  }
  return nullptr;
}

// The labels from the top of the tree down to `item`.
QStringList Chain(QTreeWidgetItem* item) {
  QStringList labels;
  for (; item; item = item->parent()) labels.prepend(item->text(0));
  return labels;
}

QStringList Parts(const std::filesystem::path& folder) {
  QStringList parts;
  for (const auto& part : folder) parts << QString::fromStdString(part.string());
  return parts;
}

}  // namespace

class FolderChooserTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void opensAFolderHoldingTheGame_data();
  void opensAFolderHoldingTheGame();
};

void FolderChooserTest::opensAFolderHoldingTheGame_data() {
  QTest::addColumn<bool>("byKeyboard");
  QTest::newRow("double-click") << false;
  QTest::newRow("enter") << true;
}

// The remembered folder holds no game but the game's folder inside it; the
// main window starts on "Path is incorrect." and opens the chooser itself.
void FolderChooserTest::opensAFolderHoldingTheGame() {
  QFETCH(bool, byKeyboard);
  GuiGame game;
  const auto browse = game.root() / "browse";
  const auto pw = browse / "PW";
  std::filesystem::create_directories(browse / "Attic");
  game.writeTitles({"Alpha", "No Saved Game", "Gamma", "Delta"}, pw);
  game.writeOptions(browse.string());
  auto windows = StartEditor(game);
  QWidget* main = windows->mainWindow();
  QCOMPARE(Control<QGroupBox>(main, "Frame1")->title(), QString("Path is incorrect."));
  QWidget* chooser = windows->window(pwedit::KindOf<pwedit::FolderChooser>());
  QVERIFY(chooser && chooser->isVisible());

  auto* tree = Control<QTreeWidget>(chooser, "Dir1");
  QCOMPARE(Chain(tree->currentItem()), Parts(browse));
  QTreeWidgetItem* target = ChildNamed(tree->currentItem(), "PW");
  QVERIFY(target && ChildNamed(tree->currentItem(), "Attic"));
  if (byKeyboard) {
    tree->setFocus();
    tree->setCurrentItem(target);
    QTest::keyClick(tree, Qt::Key_Return);
  } else {
    DoubleClick(tree, target);
  }

  QCOMPARE(Control<QGroupBox>(main, "Frame1")->title(), QString("Select Save File to edit"));
  const QStringList captions = {"Save 1 : Alpha", "Save 2 : No Saved Game", "Save 3 : Gamma",
                                "Save 4 : Delta"};
  for (int i = 0; i < 4; ++i) {
    auto* option = main->findChild<QRadioButton*>(QString("Option%1").arg(i + 1));
    QCOMPARE(option->text(), captions[i]);
    QCOMPARE(option->isEnabled(), i != 1);
  }
  // Line 1 is the folder opened; the report's lines are as they were, the
  // last one now ended by CR LF like every line written.
  QCOMPARE(Bytes(ReadBytes(game.work() / "options.dat")),
           Bytes(pw.string() + "\r\n" + std::string(kReportLines) + "\r\n"));
  QCOMPARE(Chain(tree->currentItem()), Parts(pw));
  QVERIFY(windows->window(pwedit::KindOf<pwedit::FolderChooser>())->isVisible());
}

PWEDIT_GUI_TEST_MAIN(FolderChooserTest)
#include "folder_chooser_test.moc"
