/*
 * Drives the editor's windows as a user would and reads back what they show, for tests to compare
 * with what they expect. Controls are found by object name, and input arrives as simulated mouse
 * and key events, except that list rows are chosen through the selection model. A modal dialog
 * holds up the code that opens it, so its answer must be arranged before the action that brings it
 * up: WhenDialogOpens starts a timer for this, and AnswerChoice and AnswerInTurn build on it.
 */
#include "gui_probe.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "gui/message_label.h"

namespace pwguitest {

std::unique_ptr<pwedit::gui::WindowManager> StartEditor(const GuiGame& game) {
  auto windows = std::make_unique<pwedit::gui::WindowManager>(game.workspace());
  windows->start();
  return windows;
}

QWidget* OpenForm(pwedit::gui::WindowManager& windows, const QString& form) {
  for (pwedit::WindowKind kind : pwedit::AllWindows()) {
    const std::string_view name = kind.info().formName;
    if (QString::fromLatin1(name.data(), name.size()) != form) continue;
    windows.open(kind);
    return windows.window(kind);
  }
  // Reached for "main" and equally for a name no window has, so a misspelt form yields the main
  // window, not nullptr.
  return windows.mainWindow();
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

QAbstractItemView* List(QWidget* window) { return Control<QAbstractItemView>(window, "List1"); }

QStringList ListTexts(QWidget* window) {
  QStringList texts;
  if (QAbstractItemView* list = List(window)) {
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i) texts << model->index(i, 0).data().toString();
  }
  return texts;
}

void SelectRow(QWidget* window, int row) {
  QAbstractItemView* list = List(window);
  // The list must exist here; unlike ListTexts, this does not check for nullptr.
  list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect);
}

int SelectedRow(QWidget* window) {
  const QModelIndexList rows = List(window)->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

QString ShownText(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Steps over a marker to the character it governs: "R&D" gives "RD", "A && B" gives "A & B",
    // and a lone "&" at the end is dropped.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    if (caption[i] != u'&' || (i > 0 && caption[i - 1] == u'&')) shown += caption[i];
  }
  return shown;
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
    // The text of the event carries the character, so no key code is needed.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

void ClickOption(QWidget* option) {
  QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier,
                    QPoint(option->height() / 2, option->height() / 2));
}

void DoubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
  // The rectangle is in viewport coordinates, so the clicks go to the viewport and not to the tree
  // itself.
  const QPoint centre = tree->visualItemRect(item).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void WhenDialogOpens(std::function<void(QWidget* dialog)> answer) {
  auto* poll = new QTimer(qApp);
  auto tries = std::make_shared<int>(0);
  // The dialog's own event loop keeps this timer running while the opener waits. It gives up on
  // tick 501, after about five seconds, without calling the answer, so anything the answer
  // captures by reference must live that long.
  QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, answer] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog || ++*tries > 500) {
      // Stopped before answering, so that an event loop entered by the answer cannot fire this
      // poll again.
      poll->stop();
      poll->deleteLater();
      if (dialog) answer(dialog);
    }
  });
  poll->start(10);
}

void AnswerChoice(int answer, QString* question) {
  WhenDialogOpens([answer, question](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box);
    if (question) *question = box->text();
    auto* button = box->findChild<QPushButton*>(QString("answer%1").arg(answer));
    // A failed QVERIFY returns at once, so the box is closed first; left open, it would keep its
    // opener waiting.
    if (!button) box->reject();
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
  });
}

void AnswerInTurn(const QStringList& answers, QStringList* questions) {
  if (answers.isEmpty()) return;
  WhenDialogOpens([answers, questions](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box);
    questions->append(box->text());
    const QString answer = answers.front();
    QAbstractButton* button = answer == "yes"  ? box->button(QMessageBox::Yes)
                              : answer == "no" ? box->button(QMessageBox::No)
                                               : box->findChild<QPushButton*>("answer" + answer);
    if (!button) box->reject();
    QVERIFY(button);
    // The next question opens once this one is answered.
    AnswerInTurn(answers.mid(1), questions);
    QTest::mouseClick(button, Qt::LeftButton);
  });
}

QChar ShortcutLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1].toLower();
    // Skips the second half of "&&", so "A && &Bold" yields "b".
    ++i;
  }
  return {};
}

QString LettersAmiss(const QStringList& captions) {
  QMap<QChar, QString> taken;
  for (const QString& caption : captions) {
    const QChar letter = ShortcutLetter(caption);
    if (letter.isNull()) return caption + " has no shortcut letter";
    if (taken.contains(letter)) return caption + " has the letter of " + taken[letter];
    taken[letter] = caption;
  }
  return {};
}

QString MessageOf(QWidget* window) {
  auto* line = Control<pwedit::gui::MessageLabel>(window, "message");
  return line ? line->message() : QString("<none>");
}

bool MessageDrawnInRed(QWidget* window) {
  auto* line = Control<pwedit::gui::MessageLabel>(window, "message");
  if (!line || !line->isVisible()) return false;
  const QImage drawn = line->grab().toImage();
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor ink = drawn.pixelColor(x, y);
      // One clearly red pixel is enough: (200, 50, 50) passes, while white fails because 255 is
      // not above 510.
      if (ink.red() > 100 && ink.red() > 2 * ink.green() && ink.red() > 2 * ink.blue()) return true;
    }
  }
  return false;
}

QByteArray Bytes(const std::string& bytes) {
  // Passing the size keeps zero bytes and whatever follows them.
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace pwguitest
