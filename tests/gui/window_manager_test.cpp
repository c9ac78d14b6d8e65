// The window manager carries out what an event asks: the message on the
// window of the event, then each step in turn, with real dialogs for the
// questions and file choices. Windows of kinds the program does not build
// yet are stood in for by probe windows.

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "gui/name_list.h"
#include "gui_probe.h"
#include "probe_window.h"

using namespace pwguitest;
using pwedit::AskYesNo;
using pwedit::ChooseFile;
using pwedit::CloseThisWindow;
using pwedit::CloseWindows;
using pwedit::HandBack;
using pwedit::OpenWindow;
using pwedit::Outcome;
using pwedit::ReloadMainWindow;
using pwedit::RosterField;
using pwedit::ShowThisWindow;
using pwedit::WindowKind;

// Lets an Outcome travel in a QVariant, which is how Qt Test keeps the columns of a data table.
// The macro has to stand outside any namespace and before the first addColumn<Outcome>.
Q_DECLARE_METATYPE(pwedit::Outcome)

namespace {

struct ManagedGame {
  GuiGame game;
  std::unique_ptr<pwedit::gui::WindowManager> windows;
  ProbeWindow* probe = nullptr;

  // The editor on a roster of two, and a probe standing in for the
  // name-conflict dialog, a window that no change of slot closes.
  ManagedGame() {
    game.writeRoster({Header(), Hurt("Rex Granite", "3"), Wrestler("Vic Tempest")});
    game.writeRoster({Header(), Wrestler("Otto Third")}, 3);
    windows = StartEditor(game);
    probe = adopt(pwedit::KindOf<pwedit::NameConflict>());
  }
  ProbeWindow* adopt(WindowKind kind, Outcome onLoad = {}) const {
    auto* window = new ProbeWindow(kind, std::move(onLoad));
    windows->adopt(window);
    return window;
  }
  bool isOpen(WindowKind kind) const {
    QWidget* window = windows->window(kind);
    return window && window->isVisible();
  }
};

}  // namespace

class WindowManagerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void theMessageGoesToTheWindowOfTheEvent_data();
  void theMessageGoesToTheWindowOfTheEvent();
  void aLoadIsAppliedLikeAnEvent();
  void eachStepDoesItsPart();
  void stepsAreTakenInTheirOrder();
  void reloadingTheMainWindowClosesTheSlotWindows();
  void editsKeptOverAReloadGoToTheirOwnSlot_data();
  void editsKeptOverAReloadGoToTheirOwnSlot();
  void everyBuiltWindowComesFromItsRow();
  void asksWithARealQuestionBox_data();
  void asksWithARealQuestionBox();
  void answersByTheLetterOfEachButton_data();
  void answersByTheLetterOfEachButton();
  void theWindowIsShownAfterEveryAnswerHoweverDeep();
  void choosesWithARealFileDialog_data();
  void choosesWithARealFileDialog();
  void handsAValueToTheOpenWindowOfItsKind();
};

void WindowManagerTest::theMessageGoesToTheWindowOfTheEvent_data() {
  QTest::addColumn<Outcome>("outcome");
  QTest::addColumn<QString>("said");
  QTest::newRow("failure") << Outcome(pwedit::Fail("yourfed.pw1: cannot be read"))
                           << "yourfed.pw1: cannot be read";
  QTest::newRow("warning") << Outcome().warn("yourfed.pw1 ends inside a record")
                           << "yourfed.pw1 ends inside a record";
  QTest::newRow("done") << Outcome() << "";
}

void WindowManagerTest::theMessageGoesToTheWindowOfTheEvent() {
  QFETCH(Outcome, outcome);
  QFETCH(QString, said);
  ManagedGame fixture;
  fixture.windows->open(pwedit::KindOf<pwedit::RosterEditor>());
  QWidget* editor = fixture.windows->window(pwedit::KindOf<pwedit::RosterEditor>());
  // A message left by an earlier event goes when the next one has none.
  fixture.probe->fire(Outcome(pwedit::Fail("earlier")));
  fixture.windows->applyMain(Outcome(pwedit::Fail("earlier")));

  fixture.probe->fire(outcome);
  QCOMPARE(MessageOf(fixture.probe), said);
  QCOMPARE(Control<QLabel>(fixture.probe, "message")->isVisible(), !said.isEmpty());
  QCOMPARE(MessageOf(editor), QString());
  QCOMPARE(MessageOf(fixture.windows->mainWindow()), QString("earlier"));
  fixture.windows->applyMain(outcome);
  QCOMPARE(MessageOf(fixture.windows->mainWindow()), said);
}

void WindowManagerTest::aLoadIsAppliedLikeAnEvent() {
  ManagedGame fixture;
  ProbeWindow* opened =
      fixture.adopt(pwedit::KindOf<pwedit::FeudEditor>(),
                    Outcome()
                        .warn("save1.pw1 ends inside a feud")
                        .then(OpenWindow{pwedit::KindOf<pwedit::InjuryClinic>(), {}}));
  QVERIFY(opened->isVisible());
  QCOMPARE(MessageOf(opened), QString("save1.pw1 ends inside a feud"));
  QVERIFY(fixture.isOpen(pwedit::KindOf<pwedit::InjuryClinic>()));
  QCOMPARE(ListTexts(fixture.windows->window(pwedit::KindOf<pwedit::InjuryClinic>())),
           QStringList{"Rex Granite"});
}

void WindowManagerTest::eachStepDoesItsPart() {
  ManagedGame fixture;
  fixture.probe->fire(Outcome().then(OpenWindow{pwedit::KindOf<pwedit::RosterEditor>(), {}}));
  QVERIFY(fixture.isOpen(pwedit::KindOf<pwedit::RosterEditor>()));
  QCOMPARE(ListTexts(fixture.windows->window(pwedit::KindOf<pwedit::RosterEditor>())),
           (QStringList{"Rex Granite", "Vic Tempest"}));
  fixture.probe->fire(Outcome().then(OpenWindow{pwedit::KindOf<pwedit::InjuryClinic>(), {}}));
  QVERIFY(fixture.isOpen(pwedit::KindOf<pwedit::InjuryClinic>()));

  // The probe went behind the windows it opened; it comes back to the front.
  QVERIFY(
      QTest::qWaitForWindowActive(fixture.windows->window(pwedit::KindOf<pwedit::InjuryClinic>())));
  fixture.probe->fire(Outcome().then(ShowThisWindow{}));
  QVERIFY(QTest::qWaitForWindowActive(fixture.probe));

  fixture.probe->fire(Outcome().then(CloseWindows{{pwedit::KindOf<pwedit::RosterEditor>()}}));
  QVERIFY(!fixture.windows->window(pwedit::KindOf<pwedit::RosterEditor>()));
  QVERIFY(fixture.isOpen(pwedit::KindOf<pwedit::InjuryClinic>()));

  QPointer<ProbeWindow> probe = fixture.probe;
  probe->fire(Outcome().then(CloseThisWindow{}));
  QVERIFY(!fixture.windows->window(pwedit::KindOf<pwedit::NameConflict>()));
  QVERIFY(!probe || !probe->isVisible());
  QVERIFY(fixture.isOpen(pwedit::KindOf<pwedit::InjuryClinic>()));
}

// The same two steps in the other order leave the other state.
void WindowManagerTest::stepsAreTakenInTheirOrder() {
  ManagedGame fixture;
  const OpenWindow open{pwedit::KindOf<pwedit::RosterEditor>(), {}};
  const CloseWindows close{{pwedit::KindOf<pwedit::RosterEditor>()}};
  fixture.probe->fire(Outcome().then(open).then(close));
  QVERIFY(!fixture.isOpen(pwedit::KindOf<pwedit::RosterEditor>()));
  fixture.probe->fire(Outcome().then(close).then(open));
  QVERIFY(fixture.isOpen(pwedit::KindOf<pwedit::RosterEditor>()));
}

void WindowManagerTest::reloadingTheMainWindowClosesTheSlotWindows() {
  ManagedGame fixture;
  QWidget* main = fixture.windows->mainWindow();
  ClickOption(main->findChild<QRadioButton*>("Option3"));
  fixture.windows->open(pwedit::KindOf<pwedit::RosterEditor>());
  QCOMPARE(ListTexts(fixture.windows->window(pwedit::KindOf<pwedit::RosterEditor>())),
           QStringList{"Otto Third"});

  fixture.probe->fire(Outcome().then(ReloadMainWindow{}));
  QCOMPARE(fixture.windows->mainLogic().currentSlot().get().name(), std::string("save1"));
  QVERIFY(main->findChild<QRadioButton*>("Option1")->isChecked());
  QVERIFY(!fixture.isOpen(pwedit::KindOf<pwedit::RosterEditor>()));
  QVERIFY(fixture.isOpen(pwedit::KindOf<pwedit::NameConflict>()));
}

// A reload (after the federation settings are applied, a folder chosen)
// selects slot 1; edits not applied in slot 3's roster editor are asked
// about first, and Apply writes them to slot 3, never to slot 1's wrestler
// of the same name. Cancel keeps the editor and its slot.
void WindowManagerTest::editsKeptOverAReloadGoToTheirOwnSlot_data() {
  // The numbers are the ones AnswerChoice takes for the buttons of the question: 1 applies and 3
  // cancels. The test's own branch below relies on the same two values.
  QTest::addColumn<int>("answer");
  QTest::newRow("apply") << 1;
  QTest::newRow("cancel") << 3;
}

void WindowManagerTest::editsKeptOverAReloadGoToTheirOwnSlot() {
  QFETCH(int, answer);
  ManagedGame fixture;
  const std::vector<Lines> first = {Header(), Wrestler("Otto Third"), Wrestler("Rex Granite")};
  const std::vector<Lines> third = {Header(), Wrestler("Otto Third")};
  fixture.game.writeRoster(first);
  QWidget* main = fixture.windows->mainWindow();
  ClickOption(main->findChild<QRadioButton*>("Option3"));
  fixture.windows->open(pwedit::KindOf<pwedit::RosterEditor>());
  QWidget* editor = fixture.windows->window(pwedit::KindOf<pwedit::RosterEditor>());
  SelectRow(editor, 0);
  auto* morale = Control<QLineEdit>(editor, "Text12");
  morale->selectAll();
  QTest::keyClick(morale, Qt::Key_Delete);
  QTest::keyClicks(morale, "95");

  QString question;
  AnswerChoice(answer, &question);
  fixture.probe->fire(Outcome().then(ReloadMainWindow{}));
  QCOMPARE(question, QString("Apply, discard or cancel?"));
  QCOMPARE(fixture.game.rosterBytes(1), JoinRecords(first));
  if (answer == 1) {
    QCOMPARE(fixture.game.rosterBytes(3),
             JoinRecords({Header(), With(third[1], RosterField::morale, "95")}));
    QVERIFY(!fixture.isOpen(pwedit::KindOf<pwedit::RosterEditor>()));
    QVERIFY(main->findChild<QRadioButton*>("Option1")->isChecked());
  } else {
    QCOMPARE(fixture.game.rosterBytes(3), JoinRecords(third));
    QVERIFY(fixture.isOpen(pwedit::KindOf<pwedit::RosterEditor>()));
    QCOMPARE(morale->text(), QString("95"));
    QCOMPARE(fixture.windows->mainLogic().currentSlot().get().name(), std::string("save3"));
    QVERIFY(main->findChild<QRadioButton*>("Option3")->isChecked());
  }
}

// A row that built the wrong window would show under another form name.
void WindowManagerTest::everyBuiltWindowComesFromItsRow() {
  GuiGame game;
  auto windows = StartEditor(game);
  QStringList opened, table;
  for (pwedit::WindowKind kind : pwedit::AllWindows()) {
    const std::string_view name = kind.info().formName;
    table << QString::fromLatin1(name.data(), name.size());
    windows->open(kind);
    auto* window = qobject_cast<pwedit::gui::TaskWindow*>(windows->window(kind));
    if (!window) continue;
    QCOMPARE(window->kind(), kind);
    QCOMPARE(window->objectName(), table.back());
    opened << window->objectName();
  }
  // Every window of the table is built, each by its own Qt class.
  QCOMPARE(opened, table);
  QVERIFY(table.contains("save") && table.contains("yesno") && table.contains("checksave") &&
          table.contains("rostertable"));
}

void WindowManagerTest::asksWithARealQuestionBox_data() {
  QTest::addColumn<bool>("yes");
  QTest::newRow("yes") << true;
  QTest::newRow("no") << false;
}

void WindowManagerTest::asksWithARealQuestionBox() {
  QFETCH(bool, yes);
  ManagedGame fixture;
  QString title;
  QString question;
  WhenDialogOpens([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box);
    title = box->windowTitle();
    question = box->text();
    // Enter alone answers No.
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
  });
  std::vector<bool> answers;
  // The feud's caption comes from the files: byte E9 is "é".
  fixture.probe->fire(Outcome().then(AskYesNo{
      "Delete Fued?", "Do you want to delete Ren\xE9 vs Rex?", [&](bool answer) {
        answers.push_back(answer);
        return answer ? Outcome().then(OpenWindow{pwedit::KindOf<pwedit::InjuryClinic>(), {}})
                      : Outcome().warn("kept");
      }}));

  QCOMPARE(title, QString("Delete Fued?"));
  QCOMPARE(question, QString::fromUtf8("Do you want to delete Ren\u00e9 vs Rex?"));
  QCOMPARE(answers, std::vector<bool>{yes});
  QCOMPARE(fixture.isOpen(pwedit::KindOf<pwedit::InjuryClinic>()), yes);
  QCOMPARE(MessageOf(fixture.probe), yes ? QString() : QString("kept"));
}

void WindowManagerTest::answersByTheLetterOfEachButton_data() {
  QTest::addColumn<QStringList>("answers");  // empty: a yes/no question
  QTest::addColumn<int>("pressed");
  for (int pressed : {0, 1}) {
    QTest::addRow("yes/no %d", pressed) << QStringList() << pressed;
  }
  for (int pressed : {0, 1, 2}) {
    QTest::addRow("edits not applied %d", pressed)
        << QStringList{"Apply", "Discard", "Cancel"} << pressed;
    QTest::addRow("changed elsewhere %d", pressed)
        << QStringList{"Overwrite", "Reload", "Cancel"} << pressed;
  }
  // Answers from the files: an "&" of their own is no marker.
  QTest::addRow("file text") << QStringList{"Keep R&R", "Rename"} << 1;
}

// Alt and the letter each button shows gives that button's answer; no two
// buttons of a question share a letter.
void WindowManagerTest::answersByTheLetterOfEachButton() {
  QFETCH(QStringList, answers);
  QFETCH(int, pressed);
  ManagedGame fixture;
  QStringList captions;
  WhenDialogOpens([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (!box) return;
    for (QAbstractButton* button : box->buttons()) captions << button->text();
    QAbstractButton* target =
        answers.isEmpty() ? box->button(pressed == 0 ? QMessageBox::Yes : QMessageBox::No)
                          : box->findChild<QPushButton*>(QString("answer%1").arg(pressed + 1));
    const QChar letter = target ? ShortcutLetter(target->text()) : QChar();
    // A letter reaches the buttons of the window in front.
    box->activateWindow();
    if (!letter.isNull() && QTest::qWaitForWindowActive(box)) {
      QTest::keyClick(box, letter.toLatin1(), Qt::AltModifier);
    }
    // The button clicks itself a moment later; a letter that reached no
    // button leaves the box open: close it.
    if (!QTest::qWaitFor([box] { return !box->isVisible(); }, 1000)) box->reject();
  });
  int answered = -1;
  if (answers.isEmpty()) {
    fixture.probe->fire(Outcome().then(AskYesNo{"Sure?", "Go on?", [&](bool yes) {
                                                  answered = yes ? 0 : 1;
                                                  return Outcome();
                                                }}));
  } else {
    std::vector<std::string> given;
    for (const QString& answer : answers) given.push_back(answer.toStdString());
    fixture.probe->fire(
        Outcome().then(pwedit::AskChoice{"Which?", "Which one?", given, [&](std::size_t answer) {
                                           answered = static_cast<int>(answer);
                                           return Outcome();
                                         }}));
  }
  QCOMPARE(captions.size(), answers.isEmpty() ? 2 : answers.size());
  QVERIFY2(LettersAmiss(captions).isEmpty(), qPrintable(LettersAmiss(captions)));
  QCOMPARE(answered, pressed);
}

// Three questions, each asked by the answer to the one before: the window
// shows its logic's state before each question and after the last answer.
void WindowManagerTest::theWindowIsShownAfterEveryAnswerHoweverDeep() {
  ManagedGame fixture;
  std::vector<int> shownBefore;
  const std::function<Outcome(int)> ask = [&](int depth) -> Outcome {
    if (depth == 3) return Outcome().warn("answered");
    return Outcome().then(
        AskYesNo{"Deep", "Question " + std::to_string(depth + 1), [&, depth](bool) {
                   shownBefore.push_back(fixture.probe->shows);
                   return ask(depth + 1);
                 }});
  };
  QStringList questions;
  AnswerInTurn({"yes", "no", "yes"}, &questions);
  const int before = fixture.probe->shows;
  fixture.probe->fire(ask(0));

  QCOMPARE(questions, (QStringList{"Question 1", "Question 2", "Question 3"}));
  QCOMPARE(shownBefore, (std::vector<int>{before + 1, before + 2, before + 3}));
  QCOMPARE(fixture.probe->shows, before + 4);
  QCOMPARE(MessageOf(fixture.probe), QString("answered"));
}

void WindowManagerTest::choosesWithARealFileDialog_data() {
  QTest::addColumn<bool>("choose");
  QTest::newRow("a file chosen") << true;
  QTest::newRow("cancelled") << false;
}

void WindowManagerTest::choosesWithARealFileDialog() {
  QFETCH(bool, choose);
  ManagedGame fixture;
  // The file lies outside the folder the dialog opens on, so choosing it takes the dialog
  // somewhere else. This gives the check of the current folder at the end something to catch.
  const auto elsewhere = fixture.game.root() / "exports";
  WriteBytes(elsewhere / "Rex Granite.pwe", "Rex Granite\r\n");
  const QString folderBefore = QDir::currentPath();
  QString title;
  QString name;
  QStringList filters;
  QString openedOn;
  WhenDialogOpens([&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    // A dialog of another type is closed, so that the event can finish and the test fails on its
    // comparisons and does not hang.
    if (!files) {
      dialog->close();
      return;
    }
    title = files->windowTitle();
    name = files->objectName();
    filters = files->nameFilters();
    openedOn = files->directory().absolutePath();
    // The names "buttonBox" and "fileNameEdit" belong to the dialog Qt draws itself; a dialog of
    // the platform has no such children to find.
    auto* buttons = files->findChild<QDialogButtonBox*>("buttonBox");
    if (!choose || !buttons) {
      files->reject();
      return;
    }
    // The file picked in the dialog.
    // Its whole path typed into the file name box and confirmed, as Open
    // does: the path does not wait for the dialog's background read of the
    // folder, which a busy machine can hold up past any wait.
    files->findChild<QLineEdit*>("fileNameEdit")
        ->setText(QString::fromStdString((elsewhere / "Rex Granite.pwe").string()));
    // QFileDialog makes accept() protected while QDialog has it public. The cast gets at it, and
    // as the function is virtual, the file dialog's own version still runs.
    static_cast<QDialog*>(files)->accept();
    // A dialog that does not take the path stays open and would hold up the event for good.
    // Rejecting it turns that into a failed comparison.
    if (files->isVisible()) files->reject();
  });
  // Keeps two cases apart: a callback never run leaves the list empty, while a cancelled dialog
  // adds one entry without a value.
  std::vector<std::optional<std::string>> chosen;
  fixture.probe->fire(Outcome().then(ChooseFile{"Import", "Promotion Wars Export (*.pwe)",
                                                [&](std::optional<std::string> path) {
                                                  chosen.push_back(path);
                                                  return Outcome().warn(path ? "read " + *path
                                                                             : "nothing chosen");
                                                },
                                                "CommonDialog1"}));

  QCOMPARE(title, QString("Import"));
  QCOMPARE(name, QString("CommonDialog1"));
  QCOMPARE(filters, QStringList{"Promotion Wars Export (*.pwe)"});
  // Both sides go through QDir, so that a different spelling of the same folder does not count as
  // a difference.
  QCOMPARE(openedOn, QDir(QString::fromStdString(fixture.game.work().string())).absolutePath());
  QCOMPARE(chosen.size(), std::size_t{1});
  if (choose) {
    QCOMPARE(QString::fromStdString(chosen.front().value_or("<none>")),
             QString::fromStdString((elsewhere / "Rex Granite.pwe").string()));
  } else {
    QVERIFY(!chosen.front());
  }
  QCOMPARE(MessageOf(fixture.probe),
           choose ? "read " + QString::fromStdString(*chosen.front()) : "nothing chosen");
  // Browsing to a file must not move the process's current folder, or relative paths used later
  // would point somewhere else.
  QCOMPARE(QDir::currentPath(), folderBefore);
}

void WindowManagerTest::handsAValueToTheOpenWindowOfItsKind() {
  ManagedGame fixture;
  ProbeWindow* exporter = fixture.adopt(pwedit::KindOf<pwedit::ExportImport>());
  fixture.probe->fire(Outcome().then(
      HandBack{pwedit::KindOf<pwedit::ExportImport>(), "Rex Granite II", std::nullopt}));
  QCOMPARE(exporter->received, std::vector<std::string>{"Rex Granite II"});
  // The receiver's outcome is its own: its message shows on it.
  QCOMPARE(MessageOf(exporter), QString("received Rex Granite II"));
  QCOMPARE(MessageOf(fixture.probe), QString());
  QVERIFY(fixture.probe->received.empty());

  // A value for a window that is not open goes nowhere.
  exporter->close();
  fixture.probe->fire(
      Outcome().then(HandBack{pwedit::KindOf<pwedit::ExportImport>(), "again", std::nullopt}));
  QVERIFY(!fixture.windows->window(pwedit::KindOf<pwedit::ExportImport>()));
}

// The generated code of the test class is included after it for the same reason as in any source
// file that declares a Q_OBJECT class itself: it needs the full declaration.
PWEDIT_GUI_TEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
