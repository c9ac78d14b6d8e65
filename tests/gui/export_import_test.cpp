// The export and import screen and the name-conflict dialog driven through
// their widgets: the list and "Export", "Choose File" through the real file
// dialog, a dropped export file, "Import", and the dialog's "Yes", "No" and
// "Apply".

#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "exchange/export_preview.h"
#include "gui_probe.h"

using namespace pwguitest;
using pwedit::WindowKind;

namespace {

const Lines kRex = With(Wrestler("Rex Granite"), pwedit::RosterField::finisherType, "s");

QWidget* OpenExportImport(pwedit::gui::WindowManager& windows) {
  return OpenFromMain(windows, "Command5", pwedit::KindOf<pwedit::ExportImport>());
}

QString Preview(QWidget* window) {
  auto* box = Control<QPlainTextEdit>(window, "Text1");
  return box ? box->toPlainText() : QString("<missing>");
}

// The preview as the box shows it: its lines broken at LF alone.
QString ShownPreview(const Lines& record) {
  return QString::fromLatin1(pwedit::ExportPreview(pwtest::ToRosterRecord(record)))
      .replace("\r\n", "\n");
}

// Drags `file` onto `window` and drops it there; true when the window took
// the drag.
bool Drop(QWidget* window, const fs::path& file) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
  const QPoint at = window->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  return drop.isAccepted();
}

QWidget* ConflictDialog(pwedit::gui::WindowManager& windows) {
  QWidget* dialog = windows.window(pwedit::KindOf<pwedit::NameConflict>());
  return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Rex Granite's export file dropped on the screen and imported into a
// roster that has a wrestler of his name already: the name-conflict dialog
// is open (nullptr when it did not open).
struct OpenConflict {
  std::unique_ptr<pwedit::gui::WindowManager> windows;
  QWidget* screen = nullptr;
  QWidget* dialog = nullptr;
  fs::path file;
};

OpenConflict ImportRexInto(GuiGame& game, const std::vector<Lines>& roster) {
  OpenConflict opened;
  game.writeRoster(roster);
  opened.file = game.root() / "Rex Granite.pwe";
  WriteBytes(opened.file, JoinRecords({kRex}));
  opened.windows = StartEditor(game);
  opened.screen = OpenExportImport(*opened.windows);
  if (Drop(opened.screen, opened.file) && Click(opened.screen, "Command2")) {
    opened.dialog = ConflictDialog(*opened.windows);
  }
  return opened;
}

}  // namespace

class ExportImportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void exportWritesTheSelectedWrestler();
  void aFileChosenInTheDialogIsPreviewedAndImported();
  void aDroppedExportFileIsChosen();
  void noThenApplyImportsUnderTheTypedName();
  void enterInTheNewNameBoxPressesApplyOnceNoEnabledIt();
  void enterAsTheDialogOpensAnswersNo();
  void yesReplacesAndTheFrameWritesNothing();
  void aNameAppliedAfterTheScreenMovedToAnotherSlotStaysOffItsList();
  void aChangeElsewhereKeepsTheSelectionAndAFileChangedSincePreviewIsNotImported();
};

void ExportImportTest::exportWritesTheSelectedWrestler() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Ace"), kRex});
  auto windows = StartEditor(game);
  QWidget* screen = OpenExportImport(*windows);
  QVERIFY(screen);
  QCOMPARE(screen->objectName(), QString("impsave"));
  QCOMPARE(screen->windowTitle(), QString("Export and Import - pwedit"));
  QCOMPARE(ListTexts(screen), (QStringList{"Ace", "Rex Granite"}));
  QCOMPARE(Control<QLineEdit>(screen, "hid")->text(), QString("save1"));
  QVERIFY(!Control<QLineEdit>(screen, "hid")->isVisible());
  for (const auto& [name, caption] :
       {std::pair{"Command1", "Export"}, std::pair{"Command3", "Choose File"},
        std::pair{"Command2", "Import"}}) {
    QCOMPARE(ShownText(Control<QPushButton>(screen, name)->text()), QString(caption));
  }
  QVERIFY(Click(screen, "Command1"));
  QVERIFY(MessageOf(screen).contains("Select a wrestler"));
  QVERIFY(MessageDrawnInRed(screen));
  SelectRow(screen, 1);
  QVERIFY(Click(screen, "Command1"));
  QCOMPARE(MessageOf(screen),
           "Rex Granite was exported to " +
               QString::fromStdString((game.work() / "Rex Granite.pwe").string()) + ".");
  // Said as done, not in the red of a refusal.
  QVERIFY(!MessageDrawnInRed(screen));
  QCOMPARE(Bytes(ReadBytes(game.work() / "Rex Granite.pwe")), Bytes(JoinRecords({kRex})));
  QCOMPARE(ListTexts(screen), (QStringList{"Ace", "Rex Granite"}));
}

void ExportImportTest::aFileChosenInTheDialogIsPreviewedAndImported() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Ace")});
  const fs::path file = game.root() / "elsewhere" / "Rex Granite.pwe";
  WriteBytes(file, JoinRecords({kRex}));
  auto windows = StartEditor(game);
  QWidget* screen = OpenExportImport(*windows);
  QVERIFY(Click(screen, "Command2"));
  QVERIFY(MessageOf(screen).contains("Choose an export file first"));

  const QString folderBefore = QDir::currentPath();
  QStringList filters;
  QString dialogName;
  WhenDialogOpens([&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    auto* buttons = files ? files->findChild<QDialogButtonBox*>("buttonBox") : nullptr;
    if (!buttons) {
      dialog->close();
      return;
    }
    filters = files->nameFilters();
    dialogName = files->objectName();
    // Its whole path typed into the file name box and confirmed, as Open
    // does: the path does not wait for the dialog's background read of the
    // folder, which a busy machine can hold up past any wait.
    files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file.string()));
    static_cast<QDialog*>(files)->accept();
    if (files->isVisible()) files->reject();
  });
  QVERIFY(Click(screen, "Command3"));
  QCOMPARE(filters, QStringList{"Promotion Wars Export (*.pwe)"});
  QCOMPARE(dialogName, QString("CommonDialog1"));
  QCOMPARE(Preview(screen), ShownPreview(kRex));
  QCOMPARE(QDir::currentPath(), folderBefore);
  QCOMPARE(MessageOf(screen), QString());

  QVERIFY(Click(screen, "Command2"));
  QCOMPARE(ListTexts(screen), (QStringList{"Ace", "Rex Granite"}));
  QCOMPARE(Bytes(game.rosterBytes()), Bytes(JoinRecords({Header(), Wrestler("Ace"), kRex})));
  QVERIFY(!ConflictDialog(*windows));
}

void ExportImportTest::aDroppedExportFileIsChosen() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Ace")});
  auto windows = StartEditor(game);
  QWidget* screen = OpenExportImport(*windows);
  const fs::path other = game.root() / "notes.txt";
  WriteBytes(other, JoinRecords({kRex}));
  QVERIFY(!Drop(screen, other));
  QCOMPARE(Preview(screen), QString());
  // Windows writes the extension in capitals as often as not.
  const fs::path file = game.root() / "REX.PWE";
  WriteBytes(file, JoinRecords({kRex}));
  QVERIFY(Drop(screen, file));
  QCOMPARE(Preview(screen), ShownPreview(kRex));
  QVERIFY(Click(screen, "Command2"));
  QCOMPARE(ListTexts(screen), (QStringList{"Ace", "Rex Granite"}));
  QCOMPARE(Bytes(game.rosterBytes()), Bytes(JoinRecords({Header(), Wrestler("Ace"), kRex})));
}

void ExportImportTest::noThenApplyImportsUnderTheTypedName() {
  GuiGame game;
  auto [windows, screen, dialog, file] =
      ImportRexInto(game, {Header(), Wrestler("Rex Granite"), Wrestler("Ace")});
  QVERIFY(dialog);
  QCOMPARE(dialog->objectName(), QString("yesno"));
  QCOMPARE(Bytes(game.rosterBytes()),
           Bytes(JoinRecords({Header(), Wrestler("Rex Granite"), Wrestler("Ace")})));
  QVERIFY(Control<QLabel>(dialog, "Label1")->text().startsWith("Name is already present"));
  auto* newName = Control<QLineEdit>(dialog, "Text5");
  auto* apply = Control<QPushButton>(dialog, "Command3");
  QCOMPARE(newName->text(), QString("Rex Granite"));
  QCOMPARE(newName->palette().color(QPalette::Base), QColor(128, 128, 128));
  QVERIFY(!apply->isEnabled());
  QCOMPARE(Control<QLineEdit>(dialog, "Text1")->text(), QString("save1"));
  QCOMPARE(Control<QLineEdit>(dialog, "Text2")->text(), QString("Rex Granite"));
  QCOMPARE(Control<QLineEdit>(dialog, "Text3")->text(), QString::fromStdString(file.string()));
  // The screen stays usable while the dialog is open.
  SelectRow(screen, 1);
  QCOMPARE(SelectedRow(screen), 1);

  QVERIFY(Click(dialog, "Command2"));
  QCOMPARE(newName->palette().color(QPalette::Base), QColor(255, 255, 255));
  QVERIFY(apply->isEnabled());
  newName->selectAll();
  Type(newName, QString::fromLatin1("Rex, \"the Second\" Andr\xE9"));
  QTest::mouseClick(apply, Qt::LeftButton);
  QTRY_VERIFY(!ConflictDialog(*windows));
  QCOMPARE(ListTexts(screen), (QStringList{"Rex Granite", "Ace",
                                           QString::fromLatin1("Rex, \"the Second\" Andr\xE9")}));
  Lines renamed = kRex;
  renamed[0] = "Rex, \"the Second\" Andr\xE9";
  QCOMPARE(Bytes(game.rosterBytes()),
           Bytes(JoinRecords({Header(), Wrestler("Rex Granite"), Wrestler("Ace"), renamed})));
}

// Yes would write the export over the roster's wrestler: the dialog opens
// with the focus on No, so that Enter alone replaces nothing and goes on to
// the new name.
void ExportImportTest::enterAsTheDialogOpensAnswersNo() {
  GuiGame game;
  const std::vector<Lines> roster = {Header(), Wrestler("Rex Granite")};
  auto [windows, screen, dialog, file] = ImportRexInto(game, roster);
  QVERIFY(dialog);
  dialog->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(dialog));
  QCOMPARE(QApplication::focusWidget(), Control<QWidget>(dialog, "Command2"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QVERIFY(ConflictDialog(*windows));
  QCOMPARE(Bytes(game.rosterBytes()), Bytes(JoinRecords(roster)));
  QVERIFY(Control<QPushButton>(dialog, "Command3")->isEnabled());
  QCOMPARE(QApplication::focusWidget(), Control<QWidget>(dialog, "Text5"));
}

// The dialog's one box takes Enter as its Apply, as every one-line box of
// the program does; before "No" Apply is disabled and Enter does nothing.
void ExportImportTest::enterInTheNewNameBoxPressesApplyOnceNoEnabledIt() {
  GuiGame game;
  const std::vector<Lines> roster = {Header(), Wrestler("Rex Granite")};
  auto [windows, screen, dialog, file] = ImportRexInto(game, roster);
  QVERIFY(dialog);
  auto* newName = Control<QLineEdit>(dialog, "Text5");
  newName->setFocus();
  QTest::keyClick(newName, Qt::Key_Return);
  QVERIFY(ConflictDialog(*windows));
  QCOMPARE(Bytes(game.rosterBytes()), Bytes(JoinRecords(roster)));

  QVERIFY(Click(dialog, "Command2"));
  QCOMPARE(dialog->focusWidget(), newName);
  Type(newName, "Rex Again");
  QTest::keyClick(newName, Qt::Key_Return);
  QTRY_VERIFY(!ConflictDialog(*windows));
  Lines renamed = kRex;
  renamed[0] = "Rex Again";
  QCOMPARE(Bytes(game.rosterBytes()),
           Bytes(JoinRecords({Header(), Wrestler("Rex Granite"), renamed})));
}

void ExportImportTest::yesReplacesAndTheFrameWritesNothing() {
  GuiGame game;
  const std::vector<Lines> roster = {Header(), Wrestler("Rex Granite"), Wrestler("Ace")};
  auto opened = ImportRexInto(game, roster);
  auto& windows = opened.windows;
  QWidget* screen = opened.screen;
  QVERIFY(opened.dialog);
  opened.dialog->close();
  QTRY_VERIFY(!ConflictDialog(*windows));
  QCOMPARE(Bytes(game.rosterBytes()), Bytes(JoinRecords(roster)));

  // A second "Import" while the dialog is open gives one dialog, anew.
  QVERIFY(Click(screen, "Command2"));
  QVERIFY(Click(ConflictDialog(*windows), "Command2"));
  Type(Control<QLineEdit>(ConflictDialog(*windows), "Text5"), "typed");
  QVERIFY(Click(screen, "Command2"));
  QCOMPARE(VisibleWindowsNamed("yesno"), 1);
  QWidget* dialog = ConflictDialog(*windows);
  QCOMPARE(Control<QLineEdit>(dialog, "Text5")->text(), QString("Rex Granite"));
  QVERIFY(!Control<QPushButton>(dialog, "Command3")->isEnabled());
  QVERIFY(dialog);
  QVERIFY(Click(dialog, "Command1"));
  QTRY_VERIFY(!ConflictDialog(*windows));
  QCOMPARE(Bytes(game.rosterBytes()), Bytes(JoinRecords({Header(), kRex, Wrestler("Ace")})));
  QCOMPARE(ListTexts(screen), (QStringList{"Rex Granite", "Ace"}));
}

// The dialog writes to the slot of the import that opened it; a screen
// opened again on another slot meanwhile shows that slot's roster, which
// the name did not join.
void ExportImportTest::aNameAppliedAfterTheScreenMovedToAnotherSlotStaysOffItsList() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Otto Third")}, 3);
  auto [windows, screen, dialog, file] = ImportRexInto(game, {Header(), Wrestler("Rex Granite")});
  QVERIFY(dialog);
  screen->close();
  auto* third = windows->mainWindow()->findChild<QRadioButton*>("Option3");
  QVERIFY(third);
  ClickOption(third);
  QCOMPARE(windows->mainLogic().currentSlot().get().name(), std::string("save3"));
  QVERIFY(ConflictDialog(*windows));
  screen = OpenExportImport(*windows);
  QCOMPARE(Control<QLineEdit>(screen, "hid")->text(), QString("save3"));

  QVERIFY(Click(dialog, "Command2"));
  Type(Control<QLineEdit>(dialog, "Text5"), "Rex Again");
  QVERIFY(Click(dialog, "Command3"));
  QTRY_VERIFY(!ConflictDialog(*windows));
  Lines renamed = kRex;
  renamed[0] = "Rex Again";
  QCOMPARE(Bytes(game.rosterBytes()),
           Bytes(JoinRecords({Header(), Wrestler("Rex Granite"), renamed})));
  QCOMPARE(Bytes(game.rosterBytes(3)), Bytes(JoinRecords({Header(), Wrestler("Otto Third")})));
  QCOMPARE(ListTexts(screen), QStringList{"Otto Third"});
}

// The roster changed outside the program: the list shows it and keeps the
// selected wrestler. An export file written over since its preview is not
// imported in its place; the preview shows it anew, and Import takes that.
void ExportImportTest::aChangeElsewhereKeepsTheSelectionAndAFileChangedSincePreviewIsNotImported() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Ace"), kRex});
  auto windows = StartEditor(game);
  QWidget* screen = OpenExportImport(*windows);
  SelectRow(screen, 1);
  game.writeRoster({Header(), Wrestler("Bo"), Wrestler("Ace"), kRex});
  QTRY_COMPARE(ListTexts(screen), (QStringList{"Bo", "Ace", "Rex Granite"}));
  QCOMPARE(SelectedRow(screen), 2);

  const fs::path file = game.root() / "elsewhere" / "Cy New.pwe";
  WriteBytes(file, JoinRecords({Wrestler("Cy New")}));
  QVERIFY(Drop(screen, file));
  QCOMPARE(Preview(screen), ShownPreview(Wrestler("Cy New")));
  WriteBytes(file, JoinRecords({Wrestler("Dee Other")}));
  const std::string roster = ReadBytes(game.roster());
  QVERIFY(Click(screen, "Command2"));
  QVERIFY(MessageOf(screen).contains("changed since its preview was shown"));
  QCOMPARE(ReadBytes(game.roster()), roster);
  QCOMPARE(Preview(screen), ShownPreview(Wrestler("Dee Other")));
  QVERIFY(Click(screen, "Command2"));
  QCOMPARE(MessageOf(screen), QString());
  QCOMPARE(ListTexts(screen), (QStringList{"Bo", "Ace", "Rex Granite", "Dee Other"}));
}

PWEDIT_GUI_TEST_MAIN(ExportImportTest)
#include "export_import_test.moc"
