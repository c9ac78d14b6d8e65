// The roster editor driven through its widgets: what a selected wrestler
// shows, and the bytes each button leaves in the roster file.

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/name_list.h"
#include "gui_probe.h"

using namespace pwguitest;
using pwedit::RosterField;
using pwedit::WindowKind;

namespace {

// Bytes that only the code page turns into characters: 0xE9 is "é", 0x93
// and 0x94 the curved quotes, 0x81 one of the five bytes Windows-1252
// leaves unassigned.
const std::string kAccented =
    "Ren\xE9"
    "e \x93"
    "Frost\x94 \x81";
const QString kAccentedShown = QString::fromUtf8("Ren\u00e9e \u201cFrost\u201d \u0081");

// A wrestler with a manager of the federation's file and a style of the
// choice list, so both choice boxes show entries of their lists.
Lines Managed(const std::string& name) {
  return With(With(Wrestler(name), RosterField::manager, "Sly Sam"), RosterField::style,
              "Hardcore");
}

struct EditorGame {
  GuiGame game;
  std::vector<Lines> records = {Header(), Managed("Rex Granite"),
                                With(Managed("Vic Tempest"), RosterField::carder, " 3 "),
                                With(Managed(kAccented), RosterField::tagTeam, "Dock Boys"),
                                With(Managed("Ned Nine"), RosterField::carder, "9")};
  EditorGame() {
    game.writeRoster(records);
    game.writeFederation("WWF", "Sly Sam,m\r\nMiss Vera,f\r\n");
  }
};

// A line of a record as its box shows it.
QString ScreenLine(const Lines& record, RosterField field) {
  return QString::fromStdString(record[static_cast<std::size_t>(field)]);
}

QString BoxText(QWidget* editor, const char* name) {
  if (auto* line = Control<QLineEdit>(editor, name)) return line->text();
  if (auto* combo = Control<QComboBox>(editor, name)) return combo->currentText();
  if (auto* lines = Control<QPlainTextEdit>(editor, name)) return lines->toPlainText();
  return "<no box " + QString(name) + ">";
}

QStringList ComboEntries(QWidget* editor, const char* name) {
  QStringList entries;
  auto* combo = Control<QComboBox>(editor, name);
  for (int i = 0; combo && i < combo->count(); ++i) entries << combo->itemText(i);
  return entries;
}

void Retype(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

QWidget* OpenEditor(pwedit::gui::WindowManager& windows) {
  return OpenFromMain(windows, "Command1", pwedit::KindOf<pwedit::RosterEditor>());
}

}  // namespace

class RosterEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void showsTheSelectedWrestler();
  void labelsEveryBox();
  void tabOrderFollowsTheLayout();
  void applyWritesTheChangedMorale();
  void applyKeepsEveryByteOfTheText();
  void refusesACharacterTheFilesCannotHold();
  void addsAndDeletesWrestlers();
  void reportsAMissingRosterAndStaysUsable();
  void saysADamagedRosterWhenItOpens();
  void anUnmatchedCodeShowsEmptyAndIsKept();
  void everyKindOfEditReachesTheFile_data();
  void everyKindOfEditReachesTheFile();
  void editsNotAppliedAreMarkedAndAskBeforeTheyGo();
  void aClickOnTheSelectedWrestlerShowsHimAgain();
  void everyAnswerShowsTheFilesAsTheyAreAfterIt_data();
  void everyAnswerShowsTheFilesAsTheyAreAfterIt();
};

void RosterEditorTest::showsTheSelectedWrestler() {
  EditorGame fixture;
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  QCOMPARE(ListTexts(editor),
           (QStringList{"Rex Granite", "Vic Tempest", kAccentedShown, "Ned Nine"}));
  QCOMPARE(ComboEntries(editor, "Combo4"), (QStringList{"no", "Sly Sam", "Miss Vera"}));
  QCOMPARE(ComboEntries(editor, "Combo1"),
           (QStringList{"Upper Carder", "Middle Carder", "Lower Carder"}));
  QCOMPARE(ComboEntries(editor, "Combo3"), (QStringList{"Power Move", "Submission"}));
  QCOMPARE(ComboEntries(editor, "Combo5").size(), 9);
  QCOMPARE(BoxText(editor, "Combo1"), QString());

  // The keyboard selects as the mouse does.
  QAbstractItemView* list = List(editor);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(SelectedRow(editor), 1);
  QCOMPARE(BoxText(editor, "Text2"), QString("Vic Tempest"));
  QCOMPARE(BoxText(editor, "Text5"), QString(" 1500 "));
  QCOMPARE(BoxText(editor, "Text7"), ScreenLine(fixture.records[2], RosterField::description));
  QCOMPARE(BoxText(editor, "Text12"), QString(" 80 "));
  QCOMPARE(BoxText(editor, "Combo1"), QString("Upper Carder"));
  QCOMPARE(BoxText(editor, "Combo2"), QString("Heel"));
  QCOMPARE(BoxText(editor, "Combo3"), QString("Power Move"));
  QCOMPARE(BoxText(editor, "Combo4"), QString("Sly Sam"));
  QCOMPARE(BoxText(editor, "Combo5"), QString("Hardcore"));

  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(BoxText(editor, "Text2"), kAccentedShown);
  QCOMPARE(BoxText(editor, "Combo1"), QString("Middle Carder"));

  // A card position that stands for no caption shows an empty box, not what
  // the box showed for the wrestler before, typed text included.
  auto* carder = Control<QComboBox>(editor, "Combo1");
  carder->lineEdit()->clear();
  QTest::keyClicks(carder->lineEdit(), "Lower Carder");
  // The typed text was not applied: Discard to the question lets it go.
  WhenDialogOpens([](QWidget* dialog) {
    if (auto* discard = dialog->findChild<QPushButton*>("answer2")) {
      QTest::mouseClick(discard, Qt::LeftButton);
    }
  });
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(BoxText(editor, "Text2"), QString("Ned Nine"));
  QCOMPARE(BoxText(editor, "Combo1"), QString());
}

void RosterEditorTest::labelsEveryBox() {
  EditorGame fixture;
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  const std::vector<std::pair<const char*, const char*>> labels = {
      {"Name", "Text2"},
      {"Draw", "Text3"},
      {"Entertainment ", "Text4"},
      {"Wages", "Text5"},
      {"Value", "Text6"},
      {"Discription", "Text7"},
      {"Contract Length", "Text8"},
      {"Finsher", "Text9"},
      {"Type of Finsher", "Combo3"},
      {"Tag Team Name", "Text10"},
      {"Injuried for ? weeks", "Text11"},
      {"Morale", "Text12"},
      {"Stable", "Text13"},
      {"Manager", "Combo4"},
      {"Weapon of choice", "Text15"},
      {"Wrestling Style", "Combo5"},
      {"Years till retirement", "Text14"}};
  // Alt and a letter of its own reaches every box with a label, and each
  // button.
  QStringList captions;
  for (const auto& [caption, control] : labels) {
    QLabel* found = nullptr;
    for (QLabel* label : editor->findChildren<QLabel*>()) {
      if (ShownText(label->text()) == caption) found = label;
    }
    QVERIFY2(found, caption);
    QVERIFY2(found->buddy() && found->buddy()->objectName() == control, caption);
    captions << found->text();
  }
  for (const char* button : {"Command1", "Command2", "Command3"}) {
    captions << Control<QPushButton>(editor, button)->text();
  }
  QVERIFY2(LettersAmiss(captions).isEmpty(), qPrintable(LettersAmiss(captions)));
  QCOMPARE(Control<QComboBox>(editor, "Combo1")->accessibleName(), QString("Card position"));
  QCOMPARE(Control<QComboBox>(editor, "Combo2")->accessibleName(), QString("Alignment"));
  for (QWidget* input : editor->findChildren<QWidget*>()) {
    const bool takesInput = qobject_cast<QLineEdit*>(input) || qobject_cast<QComboBox*>(input) ||
                            qobject_cast<QPlainTextEdit*>(input) ||
                            qobject_cast<pwedit::gui::NameList*>(input);
    // The line edit inside an editable choice box is named by the box.
    if (takesInput && !qobject_cast<QComboBox*>(input->parentWidget())) {
      QVERIFY2(!input->accessibleName().isEmpty(), qPrintable(input->objectName()));
    }
  }
  QVERIFY(Control<QPlainTextEdit>(editor, "Text7")->verticalScrollBarPolicy() ==
          Qt::ScrollBarAlwaysOn);
}

void RosterEditorTest::tabOrderFollowsTheLayout() {
  EditorGame fixture;
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  editor->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(editor));
  List(editor)->setFocus();
  const QStringList expected = {"Command2", "Command3", "Text2",  "Text3",   "Text4",  "Text5",
                                "Text6",    "Combo1",   "Combo2", "Text7",   "Text8",  "Text9",
                                "Combo3",   "Text10",   "Text11", "Text12",  "Text13", "Combo4",
                                "Text15",   "Combo5",   "Text14", "Command1"};
  QStringList visited;
  for (int i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    // An editable choice box takes the focus in its line edit.
    if (qobject_cast<QComboBox*>(focused->parentWidget())) focused = focused->parentWidget();
    visited << focused->objectName();
  }
  QCOMPARE(visited, expected);
}

void RosterEditorTest::applyWritesTheChangedMorale() {
  EditorGame fixture;
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  SelectRow(editor, 1);
  Retype(Control<QLineEdit>(editor, "Text12"), "95");
  QVERIFY(Click(editor, "Command1"));

  std::vector<Lines> expected = fixture.records;
  expected[2] = With(expected[2], RosterField::morale, "95");
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(JoinRecords(expected)));
  // The boxes are emptied and the list read again without a selection.
  for (const char* box : {"Text2", "Text12", "Text7", "Combo1", "Combo3", "Combo4"}) {
    QVERIFY2(BoxText(editor, box).isEmpty(), box);
  }
  QCOMPARE(SelectedRow(editor), -1);
  QCOMPARE(ListTexts(editor).size(), static_cast<int>(fixture.records.size()) - 1);
  QVERIFY(!Control<QLabel>(editor, "message")->isVisible());
}

void RosterEditorTest::applyKeepsEveryByteOfTheText() {
  EditorGame fixture;
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  SelectRow(editor, 2);
  auto* description = Control<QPlainTextEdit>(editor, "Text7");
  description->moveCursor(QTextCursor::End);
  Type(description, QString::fromUtf8(" \u00fcber"));
  QTest::keyClick(description, Qt::Key_Return);
  Type(description, QString::fromUtf8("\u20ac5"));
  Retype(Control<QLineEdit>(editor, "Text10"), "");
  QVERIFY(Click(editor, "Command1"));

  // The name comes back byte for byte; the line break becomes a blank, and
  // an empty tag team "no".
  std::vector<Lines> expected = fixture.records;
  const std::string typed =
      " \xFC"
      "ber \x80"
      "5";
  const std::string before = expected[3][static_cast<std::size_t>(RosterField::description)];
  expected[3] = With(expected[3], RosterField::description, before + typed);
  expected[3] = With(expected[3], RosterField::tagTeam, "no");
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(JoinRecords(expected)));
}

void RosterEditorTest::refusesACharacterTheFilesCannotHold() {
  EditorGame fixture;
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  SelectRow(editor, 0);
  auto* name = Control<QLineEdit>(editor, "Text2");
  Type(name, QString::fromUtf8("\u03a9"));
  Retype(Control<QLineEdit>(editor, "Text3"), "77");
  QVERIFY(Click(editor, "Command1"));

  const std::string untouched = JoinRecords(fixture.records);
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(untouched));
  auto* message = Control<QLabel>(editor, "message");
  QVERIFY(message->isVisible());
  QVERIFY2(message->text().contains("U+03A9") && message->text().contains("Name"),
           qPrintable(message->text()));
  QCOMPARE(name->text(), QString::fromUtf8("Rex Granite\u03a9"));

  // Once the character is gone, the same click applies every box.
  QTest::keyClick(name, Qt::Key_Backspace);
  QVERIFY(Click(editor, "Command1"));
  std::vector<Lines> expected = fixture.records;
  expected[1] = With(expected[1], RosterField::draw, "77");
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(JoinRecords(expected)));
  QVERIFY(!message->isVisible());
}

void RosterEditorTest::addsAndDeletesWrestlers() {
  EditorGame fixture;
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  SelectRow(editor, 0);
  const int before = static_cast<int>(ListTexts(editor).size());
  QVERIFY(Click(editor, "Command2"));
  QVERIFY(Click(editor, "Command2"));
  QCOMPARE(ListTexts(editor).size(), before + 2);
  QCOMPARE(ListTexts(editor)[before], QString("Your Wrestler"));
  QCOMPARE(ListTexts(editor)[before + 1], QString("Your Wrestler"));
  QCOMPARE(SelectedRow(editor), -1);
  // Adding leaves the boxes as they were.
  QCOMPARE(BoxText(editor, "Text2"), QString("Rex Granite"));

  // Deleting one entry removes every wrestler of that name.
  SelectRow(editor, before + 1);
  QVERIFY(Click(editor, "Command3"));
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(JoinRecords(fixture.records)));
  QCOMPARE(ListTexts(editor).size(), before);
  QCOMPARE(SelectedRow(editor), -1);
}

void RosterEditorTest::reportsAMissingRosterAndStaysUsable() {
  EditorGame fixture;
  std::filesystem::remove(fixture.game.roster());
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  auto* message = Control<QLabel>(editor, "message");
  QVERIFY(message->isVisible() && !message->text().isEmpty());
  QCOMPARE(ListTexts(editor), QStringList());

  fixture.game.writeRoster(fixture.records);
  QVERIFY(Click(editor, "Command2"));
  QVERIFY(!message->isVisible());
  QCOMPARE(ListTexts(editor).size(), static_cast<int>(fixture.records.size()));
}

// A roster that ends inside a record is said as the editor opens, before
// any button is pressed; the editor lists the whole records and the load
// leaves the file as it was.
void RosterEditorTest::saysADamagedRosterWhenItOpens() {
  EditorGame fixture;
  const std::string damaged =
      JoinRecords(fixture.records) + pwtest::JoinLines(pwtest::Cut(Wrestler("Half"), 7));
  WriteBytes(fixture.game.roster(), damaged);
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  QVERIFY(Control<QLabel>(editor, "message")->isVisible());
  QVERIFY2(MessageOf(editor).contains("yourfed.pw1"), qPrintable(MessageOf(editor)));
  QCOMPARE(ListTexts(editor),
           (QStringList{"Rex Granite", "Vic Tempest", kAccentedShown, "Ned Nine"}));
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(damaged));
}

// A wrestler whose card position and finisher type stand for no caption,
// shown after one whose stand for captions: the boxes show nothing, and
// "Apply Changes" leaves both lines as they were instead of writing the
// other wrestler's codes into them.
void RosterEditorTest::anUnmatchedCodeShowsEmptyAndIsKept() {
  EditorGame fixture;
  fixture.records[4] = With(fixture.records[4], RosterField::finisherType, "x");
  fixture.game.writeRoster(fixture.records);
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  SelectRow(editor, 1);
  QCOMPARE(BoxText(editor, "Combo1"), QString("Upper Carder"));
  QCOMPARE(BoxText(editor, "Combo3"), QString("Power Move"));

  SelectRow(editor, 3);
  QCOMPARE(BoxText(editor, "Text2"), QString("Ned Nine"));
  QCOMPARE(BoxText(editor, "Combo1"), QString());
  QCOMPARE(BoxText(editor, "Combo3"), QString());
  QVERIFY(Click(editor, "Command1"));
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(JoinRecords(fixture.records)));
}

void RosterEditorTest::everyKindOfEditReachesTheFile_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("field");
  QTest::addColumn<QByteArray>("written");
  QTest::newRow("card position picked from its list")
      << "Combo1"
      << "pick Lower Carder" << int(RosterField::carder) << QByteArray(" 1 ");
  QTest::newRow("finisher type picked from its list")
      << "Combo3"
      << "pick Submission" << int(RosterField::finisherType) << QByteArray("s");
  QTest::newRow("manager picked from its list")
      << "Combo4"
      << "pick Miss Vera" << int(RosterField::manager) << QByteArray("Miss Vera");
  QTest::newRow("name pasted") << "Text2"
                               << "paste Rex \"The Rock\" Granite" << int(RosterField::name)
                               << QByteArray("Rex \"The Rock\" Granite");
  QTest::newRow("description pasted") << "Text7"
                                      << "paste Came from the mill" << int(RosterField::description)
                                      << QByteArray("Came from the mill");
  QTest::newRow("weapon typed, then undone")
      << "Text15"
      << "undo steel chair" << int(RosterField::weapon) << QByteArray("chain");
}

// Whatever way the text gets into a box, a click of "Apply Changes" writes
// it: picked from a choice list with the mouse, pasted, or typed and undone.
void RosterEditorTest::everyKindOfEditReachesTheFile() {
  QFETCH(QString, box);
  QFETCH(QString, how);
  QFETCH(int, field);
  QFETCH(QByteArray, written);
  EditorGame fixture;
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  editor->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(editor));
  SelectRow(editor, 0);
  const QString verb = how.section(' ', 0, 0);
  const QString text = how.section(' ', 1);
  if (verb == "pick") {
    auto* combo = Control<QComboBox>(editor, qPrintable(box));
    combo->showPopup();
    QAbstractItemView* choices = combo->view();
    QTRY_VERIFY(choices->isVisible());
    const int row = combo->findText(text);
    QVERIFY(row >= 0);
    const QPoint at = choices->visualRect(choices->model()->index(row, 0)).center();
    QTest::mouseClick(choices->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(!choices->isVisible());
    QCOMPARE(combo->currentText(), text);
  } else {
    QWidget* target = Control<QWidget>(editor, qPrintable(box));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (verb == "paste") {
      QApplication::clipboard()->setText(text);
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(target, text);
      QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(BoxText(editor, qPrintable(box)),
             verb == "paste" ? text : QString::fromLatin1(written));
  }
  QVERIFY(Click(editor, "Command1"));

  std::vector<Lines> expected = fixture.records;
  expected[1] = With(expected[1], static_cast<RosterField>(field), written.toStdString());
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(JoinRecords(expected)));
}

// Edits not applied mark the window; selecting another wrestler asks
// "Apply, discard or cancel?" in a real question box, and Cancel keeps the
// boxes and the selection; a heal in the clinic reaches an unedited editor.
void RosterEditorTest::editsNotAppliedAreMarkedAndAskBeforeTheyGo() {
  EditorGame fixture;
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  const QString title = editor->windowTitle();
  auto* apply = Control<QPushButton>(editor, "Command1");
  SelectRow(editor, 1);
  Retype(Control<QLineEdit>(editor, "Text12"), "95");
  QCOMPARE(editor->windowTitle(), title + " *");
  QVERIFY(apply->font().bold());

  QString question;
  AnswerChoice(3, &question);  // Cancel
  SelectRow(editor, 2);
  QCOMPARE(question, QString("Apply, discard or cancel?"));
  QCOMPARE(SelectedRow(editor), 1);
  QCOMPARE(BoxText(editor, "Text12"), QString("95"));
  QCOMPARE(ReadBytes(fixture.game.roster()), JoinRecords(fixture.records));

  // Typed back as shown: no mark, and another wrestler is shown at once.
  Retype(Control<QLineEdit>(editor, "Text12"), ScreenLine(fixture.records[2], RosterField::morale));
  QCOMPARE(editor->windowTitle(), title);
  QVERIFY(!apply->font().bold());
  SelectRow(editor, 2);
  QCOMPARE(SelectedRow(editor), 2);
}

// A click on the wrestler already selected shows him again: with edits not
// applied it asks first, and Discard puts his record back in the boxes.
void RosterEditorTest::aClickOnTheSelectedWrestlerShowsHimAgain() {
  EditorGame fixture;
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  const QString title = editor->windowTitle();
  SelectRow(editor, 1);
  Retype(Control<QLineEdit>(editor, "Text12"), "95");
  QString question;
  AnswerChoice(2, &question);  // Discard
  QAbstractItemView* list = List(editor);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(1, 0)).center());
  QCOMPARE(question, QString("Apply, discard or cancel?"));
  QCOMPARE(SelectedRow(editor), 1);
  QCOMPARE(BoxText(editor, "Text12"), ScreenLine(fixture.records[2], RosterField::morale));
  QCOMPARE(editor->windowTitle(), title);
  QCOMPARE(ReadBytes(fixture.game.roster()), JoinRecords(fixture.records));
}

void RosterEditorTest::everyAnswerShowsTheFilesAsTheyAreAfterIt_data() {
  QTest::addColumn<bool>("changedElsewhere");
  QTest::addColumn<QStringList>("answers");
  QTest::addColumn<QStringList>("questions");
  const QString leave = "Apply, discard or cancel?";
  const QString rename =
      "Another wrestler is named Vic Tempest. After the rename the two are edited and deleted "
      "together. Rename anyway?";
  const QString changed =
      "Rex Granite was changed elsewhere since the boxes showed him. Overwrite, reload or cancel?";
  QTest::newRow("apply, then the rename")
      << false << QStringList{"1", "yes"} << QStringList{leave, rename};
  QTest::newRow("apply, overwrite, then the rename")
      << true << QStringList{"1", "1", "yes"} << QStringList{leave, changed, rename};
}

// Rex Granite renamed to a name another wrestler has, then another
// wrestler clicked: each question comes from the answer to the one before,
// and once the last is answered the window shows the roster as written,
// with no edits left to mark. An apply that had to ask stops there, with
// nothing selected, and the user goes on afresh.
void RosterEditorTest::everyAnswerShowsTheFilesAsTheyAreAfterIt() {
  QFETCH(bool, changedElsewhere);
  QFETCH(QStringList, answers);
  QFETCH(QStringList, questions);
  EditorGame fixture;
  auto windows = StartEditor(fixture.game);
  QWidget* editor = OpenEditor(*windows);
  const QString title = editor->windowTitle();
  SelectRow(editor, 0);
  Retype(Control<QLineEdit>(editor, "Text2"), "Vic Tempest");
  if (changedElsewhere) {
    std::vector<Lines> changed = fixture.records;
    changed[1] = With(changed[1], RosterField::morale, "12");
    fixture.game.writeRoster(changed);
  }
  QStringList asked;
  AnswerInTurn(answers, &asked);
  SelectRow(editor, 3);

  QCOMPARE(asked, questions);
  std::vector<Lines> written = fixture.records;
  written[1] = With(written[1], RosterField::name, "Vic Tempest");
  QCOMPARE(Bytes(ReadBytes(fixture.game.roster())), Bytes(JoinRecords(written)));
  QCOMPARE(ListTexts(editor),
           (QStringList{"Vic Tempest", "Vic Tempest", kAccentedShown, "Ned Nine"}));
  QCOMPARE(SelectedRow(editor), -1);
  QCOMPARE(BoxText(editor, "Text2"), QString());
  QCOMPARE(editor->windowTitle(), title);
}

PWEDIT_GUI_TEST_MAIN(RosterEditorTest)
#include "roster_editor_test.moc"
