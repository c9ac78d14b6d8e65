/*
 * Puts the roster beside the preview of the chosen file and turns clicks, selections and dropped
 * files into calls on the logic it owns. The logic holds the names, the selected position, the
 * preview text and the slot; showState() copies them into the widgets, which are therefore all
 * built before it first runs. Export, Choose File, Import and a drop each hand the logic's outcome
 * to settle(). A name handed back by another window comes in through receive(), which redraws the
 * screen itself.
 */
#include "gui/export_import_window.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "gamedata/export_file.h"
#include "gui/hidden_box.h"
#include "gui/name_list.h"
#include "gui/screen_text.h"
#include "gui/shortcut_letters.h"

namespace pwedit::gui {

namespace {

// The first local export file among what is dragged, or an empty text.
QString DroppedExportFile(const QMimeData* data) {
  // A URL that is no local file gives an empty path, so it can never be returned as a find. The
  // case of the extension doesn't matter, and of several export files dragged together the first
  // one is taken and the others are ignored.
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    const QString file = url.toLocalFile();
    if (file.endsWith(ScreenText(kExportExtension), Qt::CaseInsensitive)) return file;
  }
  return {};
}

// The preview's lines end in CR LF; the box breaks lines at LF alone.
QString PreviewText(const std::string& preview) {
  // toPlainText() gives line breaks back as LF, so showState() can compare its result with this
  // text. With CR LF left in, the two would differ on every redraw and the preview would be set
  // anew each time.
  return ScreenText(preview).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

ExportImportWindow::ExportImportWindow(ExportImport logic, QWidget* parent)
    : TaskWindow(KindOf<Logic>(), parent), logic_(std::move(logic)) {
  setAcceptDrops(true);
  auto* sides = new QHBoxLayout(content());
  // The three captions get their letters in one call and come back in the same order: 0 is Export,
  // 1 Choose File, 2 Import. A changed order here has to be followed in the two calls that use
  // them.
  const QStringList captions = WithShortcutLetters(
      {ScreenText(kExportCaption), ScreenText(kChooseFileCaption), ScreenText(kImportCaption)});
  sides->addWidget(listSide(captions[0]), 1);
  auto* line = new QFrame(content());
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  sides->addWidget(line);
  sides->addWidget(fileSide(captions[1], captions[2]), 2);
  slot_ = HiddenBox("hid", content());
  setPreferredSize({560, 420});
  showState();
}

QWidget* ExportImportWindow::listSide(const QString& exportCaption) {
  auto* side = new QWidget(content());
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  list_ = new NameList("List1", "Wrestlers to export", side);
  // A row of the list and a position among the logic's names are the same number: it goes to
  // Select() as it is, and showState() gives selected() back as the row. A cleared selection has
  // its own signal and becomes nullopt, since a row of -1 cast to size_t would be a huge position.
  connect(list_, &NameList::rowChosen, this,
          [this](int row) { logic_.Select(static_cast<std::size_t>(row)); });
  connect(list_, &NameList::selectionCleared, this, [this] { logic_.Select(std::nullopt); });
  column->addWidget(list_, 1);
  QPushButton* exporting = Button(exportCaption, "Command1", side);
  connect(exporting, &QPushButton::clicked, this, &ExportImportWindow::onExport);
  column->addWidget(exporting);
  return side;
}

QWidget* ExportImportWindow::fileSide(const QString& chooseCaption, const QString& importCaption) {
  auto* side = new QWidget(content());
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  QPushButton* choose = Button(chooseCaption, "Command3", side);
  connect(choose, &QPushButton::clicked, this, &ExportImportWindow::onChooseFile);
  column->addWidget(choose, 0, Qt::AlignRight);
  preview_ = new QPlainTextEdit(side);
  preview_->setObjectName("Text1");
  preview_->setAccessibleName("Preview of the chosen export file");
  preview_->setReadOnly(true);
  // The preview takes no drops itself, so a file dragged over it goes to the window, whose
  // dropEvent() chooses it.
  preview_->setAcceptDrops(false);
  preview_->setTabChangesFocus(true);
  preview_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  preview_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  column->addWidget(preview_, 1);
  QPushButton* import = Button(importCaption, "Command2", side);
  connect(import, &QPushButton::clicked, this, &ExportImportWindow::onImport);
  column->addWidget(import, 0, Qt::AlignRight);
  return side;
}

Outcome ExportImportWindow::load() { return logic_.LoadExportImport(); }

Outcome ExportImportWindow::refresh() { return logic_.ShowFilesAfresh(); }

// An imported name comes last in the list, where the player is shown it.
Outcome ExportImportWindow::receive(const HandBack& value) {
  // The logic can turn the name down for this slot; then nothing is redrawn and the result is
  // still an empty Outcome.
  if (!logic_.AddImportedName(value.slot, value.value)) return {};
  // The list has to hold the new name before it is scrolled, or the bottom would be that of the
  // old list.
  showState();
  list_->scrollToBottom();
  return {};
}

void ExportImportWindow::onExport() { settle(logic_.ExportWrestler()); }

void ExportImportWindow::onChooseFile() { settle(logic_.ChooseExportFile()); }

void ExportImportWindow::onImport() {
  // The number of names, not the outcome, tells whether one was added: from 40 to 41 the list
  // scrolls to its end, while at 40 again it isn't scrolled here. The second count is read after
  // settle(), so a name added during that call counts too.
  const std::size_t before = logic_.names().size();
  const Outcome imported = logic_.ImportWrestler();
  settle(imported);
  if (logic_.names().size() > before) list_->scrollToBottom();
}

void ExportImportWindow::dragEnterEvent(QDragEnterEvent* event) {
  // A drag without an export file is not accepted on entry, so Qt sends no drop for it.
  if (!DroppedExportFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ExportImportWindow::dropEvent(QDropEvent* event) {
  const QString file = DroppedExportFile(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  // The file goes the way of one picked in the dialog, except that its path is already known and
  // is passed on as bytes.
  settle(logic_.ShowChosenFile(PathBytes(file)));
}

void ExportImportWindow::showState() {
  const auto row = logic_.selected();
  list_->showNames(logic_.names(),
                   row ? std::optional<int>(static_cast<int>(*row)) : std::optional<int>());
  // Set only when it changed, so the preview keeps its scroll position.
  const QString preview = PreviewText(logic_.preview());
  if (preview_->toPlainText() != preview) preview_->setPlainText(preview);
  slot_->setText(ScreenText(logic_.slot().name()));
}

}  // namespace pwedit::gui
