// pwedit-screenshots RUNDIR OUTDIR: opens the main window, the roster
// editor (with a wrestler selected), the injury clinic, the folder
// chooser, the export and import screen (with the first export file of
// RUNDIR dropped on it and imported, which opens the name-conflict dialog),
// the roster reordering, the titles, federation settings, managers (with a
// manager selected) and feud editors, the HTML Roster screen, the trading
// screen (an ECW wrestler clicked) and the alter-ego editor it opens, on the
// game that RUNDIR's options.dat points at, and saves each as a PNG named
// after its form in OUTDIR. Then two of the roster editor at work: its list
// filtered (save-filter.png), the message line saying that the wrestler
// whose boxes hold edits was changed outside the program (save-elsewhere.png),
// and the question Apply Changes asks when the wrestler changed on disk
// since he was shown (save-changed.png).
//
// pwedit-screenshots RUNDIR OUTDIR history: the History window of the main
// window's menu bar, its oldest entry selected (history.png).
//
// pwedit-screenshots RUNDIR OUTDIR checksave: the Check Save window with
// the last finding of the player's roster chosen (checksave.png).

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <cstdio>
#include <filesystem>

#include "gamedata/roster_file.h"
#include "gui/main_window_view.h"
#include "gui/message_label.h"
#include "gui/name_list.h"
#include "gui/offscreen_notices.h"
#include "gui/window_manager.h"
#include "start/window_table.h"

namespace {

using pwedit::WindowKind;
using pwedit::gui::WindowManager;

// Selects the entry `row` of the window's list, as a click would.
void SelectRow(QWidget* window, int row, const char* name = "List1") {
  auto* list = window ? window->findChild<pwedit::gui::NameList*>(name) : nullptr;
  if (list && list->count() > row) list->setCurrentIndex(list->model()->index(row, 0));
}

// Drops the first export file of `folder` onto `window`, as the player
// drags one there, so the screen shows its preview.
void DropExportFile(QWidget* window, const QDir& folder) {
  const QStringList exports = folder.entryList({"*.pwe"}, QDir::Files, QDir::Name);
  if (!window || exports.isEmpty()) return;
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(folder.absoluteFilePath(exports.front()))});
  const QPoint at = window->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
}

void Click(QWidget* window, const char* button) {
  auto* found = window ? window->findChild<QPushButton*>(button) : nullptr;
  if (found) found->click();
}

// Types `text` into the line box `name` of `window`, key by key.
void Type(QWidget* window, const char* name, const QString& text) {
  auto* box = window ? window->findChild<QLineEdit*>(name) : nullptr;
  if (!box) return;
  box->setFocus();
  box->selectAll();
  if (text.isEmpty()) {
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
  }
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
}

bool SavePixmap(const QPixmap& picture, const QDir& out, const QString& name) {
  const QString file = out.filePath(name + ".png");
  const bool saved = !picture.isNull() && picture.save(file);
  QTextStream(stdout) << (saved ? "wrote " : "could not write ") << file << "\n";
  return saved;
}

bool Save(QWidget* window, const QDir& out, const QString& name = {}) {
  if (!window) return false;
  QApplication::processEvents();
  return SavePixmap(window->grab(), out, name.isEmpty() ? window->objectName() : name);
}

// The roster editor filtered by the first three letters of a name.
bool SaveFiltered(QWidget* editor, const QDir& out) {
  auto* list = editor ? editor->findChild<pwedit::gui::NameList*>("List1") : nullptr;
  if (!list || list->count() < 2) return false;
  const QString name = list->model()->index(1, 0).data().toString();
  Type(editor, "List1Filter", name.left(3));
  SelectRow(editor, 0);
  const bool saved = Save(editor, out, "save-filter");
  Type(editor, "List1Filter", "");
  return saved;
}

// Makes the first wrestler's entertainment 1, as the game would, through a
// workspace of its own rather than the program's.
bool ChangeFirstWrestlerOnDisk(const pwedit::Workspace& ws) {
  bool first = true;
  return pwedit::RewriteRoster(ws, *pwedit::SlotId::FromNumber(1),
                               [&first](pwedit::RosterRecord& record, bool&) {
                                 if (pwedit::IsHeaderRecord(record) || !first) return;
                                 record[pwedit::RosterField::ent] = std::string("1");
                                 first = false;
                               })
      .ok();
}

// The first wrestler's morale typed, then the game changing him on disk:
// once the files are quiet the editor keeps the boxes and says so.
bool SaveChangedElsewhere(QWidget* editor, const pwedit::Workspace& ws, const QDir& out) {
  if (!editor) return false;
  SelectRow(editor, 0);
  Type(editor, "Text12", "9");
  if (!ChangeFirstWrestlerOnDisk(ws)) return false;
  auto* line = editor->findChild<pwedit::gui::MessageLabel*>("message");
  QElapsedTimer waited;
  waited.start();
  while (line && !line->message().contains("changed elsewhere") && waited.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(20);
  }
  if (!line || !line->message().contains("changed elsewhere")) return false;
  return Save(editor, out, "save-elsewhere");
}

// The first wrestler's morale typed, the game meanwhile changing his
// entertainment on disk, then Apply Changes: the question, drawn over the
// editor as the player sees it, and answered Cancel.
bool SaveChangedQuestion(QWidget* editor, const pwedit::Workspace& ws, const QDir& out) {
  if (!editor) return false;
  SelectRow(editor, 0);
  Type(editor, "Text12", "9");
  if (!ChangeFirstWrestlerOnDisk(ws)) return false;
  QApplication::processEvents();
  QPixmap picture;
  QTimer::singleShot(0, [&picture] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    QWidget* behind = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    picture = behind ? behind->grab() : QPixmap();
    const QPixmap question = box->grab();
    if (!picture.isNull()) {
      QPainter painter(&picture);
      const QRect at(QPoint((picture.width() - question.width()) / 2,
                            (picture.height() - question.height()) / 3),
                     question.size());
      painter.drawPixmap(at.topLeft(), question);
      painter.setPen(QColor(Qt::darkGray));
      painter.drawRect(at.adjusted(-1, -1, 0, 0));
    }
    box->reject();
  });
  Click(editor, "Command1");
  return SavePixmap(picture, out, "save-changed");
}

// The History window, opened from the menu bar, with its last (oldest)
// entry selected and what restoring it would change beside the table.
bool SaveHistory(WindowManager& windows, const QDir& out) {
  auto* entry = windows.mainWindow()->findChild<QAction*>("history");
  if (!entry) return false;
  bool saved = false;
  QTimer::singleShot(0, [&saved, &out] {
    QWidget* dialog = QApplication::activeModalWidget();
    auto* table = dialog ? dialog->findChild<QTableWidget*>("List1") : nullptr;
    if (!table) return;
    if (table->rowCount() > 0) table->selectRow(table->rowCount() - 1);
    saved = Save(dialog, out);
    dialog->close();
  });
  entry->trigger();
  return saved;
}

// The Check Save window with the last finding of the player's roster
// chosen, so the finding is shown whole under the table.
bool SaveCheckSave(WindowManager& windows, const QDir& out) {
  windows.open(pwedit::KindOf<pwedit::CheckSave>());
  QWidget* check = windows.window(pwedit::KindOf<pwedit::CheckSave>());
  auto* table = check ? check->findChild<QTreeWidget*>("findings") : nullptr;
  if (!table) return false;
  QTreeWidgetItem* chosen = nullptr;
  for (QTreeWidgetItemIterator item(table); *item; ++item) {
    QTreeWidgetItem* file = (*item)->parent();
    if (file && file->text(0) == "Controlled/yourfed.pw1") chosen = *item;
  }
  if (!chosen) return false;
  table->setCurrentItem(chosen);
  return Save(check, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pwedit::gui::SilenceOffscreenNotices();
  const QStringList args = app.arguments();
  const QString mode = args.size() == 4 ? args[3] : QString();
  const bool history = mode == "history";
  const bool checkSave = mode == "checksave";
  if (args.size() != 3 && !history && !checkSave) {
    std::fprintf(stderr, "usage: pwedit-screenshots RUNDIR OUTDIR [history | checksave]\n");
    return 2;
  }
  const QDir out(args[2]);
  if (!out.mkpath(".")) return 1;
  const pwedit::Workspace workspace{std::filesystem::path(args[1].toStdString())};
  WindowManager windows(workspace);
  windows.start();
  if (history) return SaveHistory(windows, out) ? 0 : 1;
  if (checkSave) return SaveCheckSave(windows, out) ? 0 : 1;
  // The chooser first: opening it on a remembered folder reloads the main
  // window, which closes the slot windows.
  for (WindowKind kind :
       {pwedit::KindOf<pwedit::FolderChooser>(), pwedit::KindOf<pwedit::RosterEditor>(),
        pwedit::KindOf<pwedit::InjuryClinic>()}) {
    windows.open(kind);
  }
  SelectRow(windows.window(pwedit::KindOf<pwedit::RosterEditor>()), 0);
  SelectRow(windows.window(pwedit::KindOf<pwedit::InjuryClinic>()), 0);
  // The export and import screen with an export file dropped on it, and the
  // dialog an import of that file opens, as it opens beside the screen.
  windows.open(pwedit::KindOf<pwedit::ExportImport>());
  SelectRow(windows.window(pwedit::KindOf<pwedit::ExportImport>()), 1);
  DropExportFile(windows.window(pwedit::KindOf<pwedit::ExportImport>()), QDir(args[1]));
  Click(windows.window(pwedit::KindOf<pwedit::ExportImport>()), "Command2");
  windows.open(pwedit::KindOf<pwedit::RosterReorder>());
  SelectRow(windows.window(pwedit::KindOf<pwedit::RosterReorder>()), 2);
  // The federation windows; the managers editor with a manager selected.
  for (WindowKind kind :
       {pwedit::KindOf<pwedit::TitlesEditor>(), pwedit::KindOf<pwedit::FedSettingsEditor>(),
        pwedit::KindOf<pwedit::ManagersEditor>(), pwedit::KindOf<pwedit::FeudEditor>()}) {
    windows.open(kind);
  }
  SelectRow(windows.window(pwedit::KindOf<pwedit::ManagersEditor>()), 1);
  windows.open(pwedit::KindOf<pwedit::ReportScreen>());
  // The trading screen with an ECW wrestler clicked, and the alter-ego
  // editor its button opens.
  windows.open(pwedit::KindOf<pwedit::TradingScreen>());
  SelectRow(windows.window(pwedit::KindOf<pwedit::TradingScreen>()), 1, "List3");
  Click(windows.window(pwedit::KindOf<pwedit::TradingScreen>()), "Command1");
  SelectRow(windows.window(pwedit::KindOf<pwedit::AlterEgoEditor>()), 0);
  bool saved = Save(windows.mainWindow(), out);
  for (WindowKind kind :
       {pwedit::KindOf<pwedit::RosterEditor>(), pwedit::KindOf<pwedit::InjuryClinic>(),
        pwedit::KindOf<pwedit::FolderChooser>(), pwedit::KindOf<pwedit::ExportImport>(),
        pwedit::KindOf<pwedit::NameConflict>(), pwedit::KindOf<pwedit::RosterReorder>(),
        pwedit::KindOf<pwedit::TitlesEditor>(), pwedit::KindOf<pwedit::FedSettingsEditor>(),
        pwedit::KindOf<pwedit::ManagersEditor>(), pwedit::KindOf<pwedit::FeudEditor>(),
        pwedit::KindOf<pwedit::ReportScreen>(), pwedit::KindOf<pwedit::TradingScreen>(),
        pwedit::KindOf<pwedit::AlterEgoEditor>()}) {
    saved = Save(windows.window(kind), out) && saved;
  }
  QWidget* editor = windows.window(pwedit::KindOf<pwedit::RosterEditor>());
  saved = SaveFiltered(editor, out) && saved;
  saved = SaveChangedElsewhere(editor, workspace, out) && saved;
  saved = SaveChangedQuestion(editor, workspace, out) && saved;
  return saved ? 0 : 1;
}
