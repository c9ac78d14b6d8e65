// The titles editor driven through its widgets: the captions and choices
// it opens with, a pick and a typed holder written by "Apply Changes", and
// a slot change closing it.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "gui_probe.h"

using namespace pwguitest;
using pwedit::WindowKind;
using pwtest::JoinLines;
using pwtest::SavedGameLines;

namespace {

// Goes through the main window's Command4 button, as a user would, and hands back the window of
// the titles editor's kind.
QWidget* OpenTitles(pwedit::gui::WindowManager& windows) {
  return OpenFromMain(windows, "Command4", pwedit::KindOf<pwedit::TitlesEditor>());
}

// Titles count from 1 to 5, matching the widget names Combo1 to Combo5. The temporary string lives
// until the full expression ends, so its c_str() stays valid during the lookup.
QComboBox* Box(QWidget* titles, int title) {
  return Control<QComboBox>(titles, ("Combo" + std::to_string(title)).c_str());
}

QString Caption(QWidget* titles, int title) {
  return Control<QLabel>(titles, ("Label" + std::to_string(title)).c_str())->text();
}

// Gives the entries of the drop-down list only; the text in an editable box may match none of
// them.
QStringList Entries(QComboBox* box) {
  QStringList entries;
  for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  return entries;
}

}  // namespace

class TitlesEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void showsCaptionsChoicesAndHolders();
  void aPickAndATypedHolderAreWritten();
  void aMissingSavedGameIsSaidAndNothingIsWritten();
  void editsAreMarkedAndAskBeforeTheyAreLostOrWriteOverNews();
};

void TitlesEditorTest::showsCaptionsChoicesAndHolders() {
  GuiGame game;
  // "Ann Ace" is on the roster twice so that the choices show whether duplicates are kept.
  game.writeRoster({Header(), Wrestler("Ann Ace"), Wrestler("Bo Bell"), Wrestler("Ann Ace", "9")});
  game.writeFedKey("WCW");
  auto windows = StartEditor(game);
  QWidget* titles = OpenTitles(*windows);
  QVERIFY(titles);
  QCOMPARE(titles->windowTitle(), QString("Titles - pwedit"));
  const QStringList captions = {"WCW World Champion", "U.S. Heavyweight Champion",
                                "Television Champion", "Cruiserweight Champion",
                                "Hardcore Champion"};
  const QStringList holders = {"Holder One", "Holder Two", "Holder Three", "Holder Four",
                               "Holder Five"};
  for (int title = 1; title <= 5; ++title) {
    QCOMPARE(Caption(titles, title), captions[title - 1]);
    // Tests the one flag, so the label's vertical alignment does not matter.
    QVERIFY(Control<QLabel>(titles, ("Label" + std::to_string(title)).c_str())->alignment() &
            Qt::AlignHCenter);
    // None of these holders is on the roster, so a box must show a name that its list lacks.
    QCOMPARE(Box(titles, title)->currentText(), holders[title - 1]);
    QCOMPARE(Box(titles, title)->accessibleName(), captions[title - 1]);
    // "Vacant" comes first, then the roster in file order, neither sorted nor stripped of its
    // second "Ann Ace".
    QCOMPARE(Entries(Box(titles, title)), (QStringList{"Vacant", "Ann Ace", "Bo Bell", "Ann Ace"}));
  }
  QCOMPARE(MessageOf(titles), QString());
}

void TitlesEditorTest::aPickAndATypedHolderAreWritten() {
  GuiGame game;
  // The name holds é as the single byte E9, the form in which the files store it.
  game.writeRoster({Header(), Wrestler("Ann Ace"), Wrestler("Jos\xE9")});
  game.writeFedKey("WWF");
  auto windows = StartEditor(game);
  // The pointer turns null by itself if the window is deleted, so it can be tested later without
  // touching a dead object.
  QPointer<QWidget> titles = OpenTitles(*windows);

  // Title 1, holding no entry of its list, picked by keys: Down gives the
  // first entry, "Vacant", and then the first name.
  QComboBox* first = Box(titles, 1);
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Down);
  QCOMPARE(first->currentText(), QString("Vacant"));
  QTest::keyClick(first, Qt::Key_Down);
  QCOMPARE(first->currentText(), QString("Ann Ace"));
  // Title 3 chosen "Vacant"; title 4 typed, a byte above 127 included.
  Box(titles, 3)->setCurrentIndex(0);
  QLineEdit* fourth = Box(titles, 4)->lineEdit();
  fourth->clear();
  Type(fourth, QString::fromUtf8("Jos\u00e9, \"typed\""));
  QVERIFY(Click(titles, "Command1"));

  pwtest::Lines expected = SavedGameLines();
  expected[7] = "Ann Ace";
  expected[9] = "Vacant";
  expected[10] = "Jos\xE9, \"typed\"";
  QCOMPARE(Bytes(ReadBytes(game.slotFile(1, "Saved Game/save1.pw1"))), Bytes(JoinLines(expected)));
  QVERIFY(titles && titles->isVisible());
  QCOMPARE(MessageOf(titles), QString());

  // A slot change on the main window closes it.
  QWidget* main = OpenForm(*windows, "main");
  // No edit is pending after the apply, so the window closes without a question.
  ClickOption(Control<QRadioButton>(main, "Option2"));
  QVERIFY(!windows->window(pwedit::KindOf<pwedit::TitlesEditor>()));
}

// Only a roster is written, so slot 1 has no saved game to read captions or holders from. The
// boxes then start empty under fallback names such as "Title 1", and applying must not create the
// file.
void TitlesEditorTest::aMissingSavedGameIsSaidAndNothingIsWritten() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Ann Ace")});
  auto windows = StartEditor(game);
  QWidget* titles = OpenTitles(*windows);
  QVERIFY(MessageOf(titles).contains("save1.pw1"));
  QCOMPARE(Box(titles, 1)->currentText(), QString());
  QCOMPARE(Box(titles, 1)->accessibleName(), QString("Title 1"));
  Box(titles, 1)->setCurrentIndex(1);
  QVERIFY(Click(titles, "Command1"));
  QVERIFY(MessageOf(titles).contains("Nothing was written"));
  QVERIFY(!fs::exists(game.slotFile(1, "Saved Game/save1.pw1")));
}

// A typed holder marks the window; Apply over holders changed on disk asks
// and Overwrite writes the box; a slot change with a holder typed asks,
// Cancel keeps the window and the slot, Apply writes and lets it close.
void TitlesEditorTest::editsAreMarkedAndAskBeforeTheyAreLostOrWriteOverNews() {
  GuiGame game;
  game.writeRoster({Header(), Wrestler("Ann Ace"), Wrestler("Bo Bell")});
  game.writeFedKey("WWF");
  auto windows = StartEditor(game);
  QPointer<QWidget> titles = OpenTitles(*windows);
  auto* apply = Control<QPushButton>(titles, "Command1");
  QComboBox* first = Box(titles, 1);
  first->lineEdit()->selectAll();
  QTest::keyClicks(first->lineEdit(), "Bo Bell");
  QCOMPARE(titles->windowTitle(), QString("Titles - pwedit *"));
  QVERIFY(apply->font().bold());

  const fs::path saved = game.slotFile(1, "Saved Game/save1.pw1");
  pwtest::Lines theirs = SavedGameLines("WWF");
  theirs[8] = "Ann Ace";  // the second title, changed by the game meanwhile
  // Written after the boxes were filled and before the click, so what Apply finds on disk no
  // longer matches what the window last read.
  WriteBytes(saved, JoinLines(theirs));
  QString question;
  // Choices are numbered from 1 in the order the question names them, and must be set before the
  // click that raises it.
  AnswerChoice(1, &question);  // Overwrite
  QVERIFY(Click(titles, "Command1"));
  QCOMPARE(question, QString("The title holders were changed elsewhere since the boxes showed "
                             "them. Overwrite, reload or cancel?"));
  // Built from the original lines, not from theirs: overwriting writes all the boxes, so the
  // second title goes back from "Ann Ace" to the holder its box still shows.
  pwtest::Lines ours = SavedGameLines("WWF");
  ours[7] = "Bo Bell";
  QCOMPARE(Bytes(ReadBytes(saved)), Bytes(JoinLines(ours)));
  QCOMPARE(titles->windowTitle(), QString("Titles - pwedit"));

  Box(titles, 3)->lineEdit()->selectAll();
  QTest::keyClicks(Box(titles, 3)->lineEdit(), "Vacant");
  QWidget* main = OpenForm(*windows, "main");
  AnswerChoice(3, &question);  // Cancel
  ClickOption(Control<QRadioButton>(main, "Option2"));
  QCOMPARE(question, QString("Apply, discard or cancel?"));
  QVERIFY(titles && titles->isVisible());
  // The click itself would check Option2, so cancelling also has to put the check back on the old
  // slot.
  QVERIFY(Control<QRadioButton>(main, "Option1")->isChecked());
  AnswerChoice(1);  // Apply
  ClickOption(Control<QRadioButton>(main, "Option2"));
  // The window may be deleted only once the event loop runs again, so this waits for the pointer
  // to turn null.
  QTRY_VERIFY(!titles);
  QVERIFY(Control<QRadioButton>(main, "Option2")->isChecked());
  // Added to the earlier expectation, so the file must hold both "Bo Bell" for title 1 and the
  // "Vacant" that was applied on the way out.
  ours[9] = "Vacant";
  QCOMPARE(Bytes(ReadBytes(saved)), Bytes(JoinLines(ours)));
}

PWEDIT_GUI_TEST_MAIN(TitlesEditorTest)
#include "titles_editor_test.moc"
