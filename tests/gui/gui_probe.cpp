#include "gui_probe.h"

#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace pwguitest {

std::unique_ptr<pwedit::gui::WindowManager> StartEditor(const GuiGame& game) {
  auto windows = std::make_unique<pwedit::gui::WindowManager>(game.workspace());
  windows->start();
  return windows;
}

bool Click(QWidget* window, const char* name) {
  auto* button = Control<QPushButton>(window, name);
  if (!button) return false;
  QTest::mouseClick(button, Qt::LeftButton);
  return true;
}

QWidget* OpenFromMain(pwedit::gui::WindowManager& windows, const char* button,
                      pwedit::WindowKind kind) {
  if (!Click(windows.mainWindow(), button)) return nullptr;
  return windows.window(kind);
}

QStringList ListTexts(QWidget* window) {
  QStringList texts;
  if (auto* list = Control<QListWidget>(window, "List1")) {
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  }
  return texts;
}

int VisibleWindowsNamed(const QString& name) {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->objectName() == name) ++count;
  }
  return count;
}

void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void ClickOption(QWidget* option) {
  QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(option->height() / 2, option->height() / 2));
}

void DoubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
  const QPoint centre = tree->visualItemRect(item).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

QByteArray Bytes(const std::string& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace pwguitest
