// The feud editor driven through its widgets: the five rows it opens with,
// a bar moved by keys, a feud deleted after "Yes" to the real question box
// and kept after "No", and "Apply Change".

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "gui_probe.h"

using namespace pwguitest;
using pwedit::WindowKind;
using pwtest::JoinLines;
using pwtest::SavedGameLines;

namespace {

QWidget* OpenFeuds(pwedit::gui::WindowManager& windows) {
  return OpenFromMain(windows, "Command6", pwedit::KindOf<pwedit::FeudEditor>());
}

QLabel* Name(QWidget* feuds, int row) {
  return Control<QLabel>(feuds, ("Label" + std::to_string(row)).c_str());
}

QScrollBar* Bar(QWidget* feuds, int row) {
  return Control<QScrollBar>(feuds, ("HScroll" + std::to_string(row)).c_str());
}

// Answers the next question box with `yes` and keeps what it asked.
void Answer(bool yes, QString& title, QString& question) {
  WhenDialogOpens([&title, &question, yes](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box);
    title = box->windowTitle();
    question = box->text();
    QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
  });
}

}  // namespace

class FeudEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void showsTheFeudsAndDisablesEmptyRows();
  void deleteAfterYesMoveABarAndApply();
  void asksAboutANameThatLooksLikeMarkupAsItStands();
  void editsAreMarkedAndAskBeforeTheyAreLostOrWriteOverNews();
};

void FeudEditorTest::showsTheFeudsAndDisablesEmptyRows() {
  GuiGame game;
  pwtest::Lines lines = SavedGameLines();
  lines[16] = "";         // feud 2 is empty
  lines[25] = " 20000 ";  // feud 3's level is past the bar's end
  game.writeSavedGame(lines);
  auto windows = StartEditor(game);
  QWidget* feuds = OpenFeuds(*windows);
  QVERIFY(feuds);
  QCOMPARE(feuds->objectName(), QString("fuededit"));
  QCOMPARE(feuds->windowTitle(), QString("Fued Editor - pwedit"));
  const int levels[] = {15, 20, 10600, 40, 50};  // feud 1's stored 10 at the bar's end
  for (int row = 1; row <= 5; ++row) {
    QCOMPARE(Name(feuds, row)->text(), row == 2 ? QString() : "Feud " + QString::number(row));
    QVERIFY(Name(feuds, row)->alignment() & Qt::AlignHCenter);
    QCOMPARE(Bar(feuds, row)->orientation(), Qt::Horizontal);
    QCOMPARE(Bar(feuds, row)->minimum(), 15);
    QCOMPARE(Bar(feuds, row)->maximum(), 10600);
    QCOMPARE(Bar(feuds, row)->value(), levels[row - 1]);
    QCOMPARE(Bar(feuds, row)->isEnabled(), row != 2);
    QVERIFY(!Bar(feuds, row)->accessibleName().isEmpty());
  }
  QVERIFY(MessageOf(feuds).contains("line 22: feud level 10 is outside 15 to 10600"));
  QVERIFY(MessageOf(feuds).contains("line 26: feud level 20000 is outside 15 to 10600"));
}

void FeudEditorTest::deleteAfterYesMoveABarAndApply() {
  GuiGame game;
  game.writeSavedGame(SavedGameLines());
  auto windows = StartEditor(game);
  QPointer<QWidget> feuds = OpenFeuds(*windows);

  QString title;
  QString question;
  Answer(false, title, question);
  QTest::mouseClick(Name(feuds, 2), Qt::LeftButton);
  QCOMPARE(title, QString("Delete Fued?"));
  QCOMPARE(question, QString("Do you want to delete Feud 2?"));
  QCOMPARE(Name(feuds, 2)->text(), QString("Feud 2"));
  QVERIFY(Bar(feuds, 2)->isEnabled());

  // Feud 3 by the keyboard: its label takes the focus, Space asks.
  Answer(true, title, question);
  Name(feuds, 3)->setFocus();
  QTest::keyClick(Name(feuds, 3), Qt::Key_Space);
  QCOMPARE(question, QString("Do you want to delete Feud 3?"));
  QCOMPARE(Name(feuds, 3)->text(), QString());
  QCOMPARE(Bar(feuds, 3)->value(), 15);
  QVERIFY(!Bar(feuds, 3)->isEnabled());

  // Feud 5's bar, reached by Tab from its name: Right raises the level,
  // Left lowers it.
  QScrollBar* fifth = Bar(feuds, 5);
  feuds->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(feuds));
  Name(feuds, 5)->setFocus();
  QTest::keyClick(Name(feuds, 5), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), fifth);
  QTest::keyClick(fifth, Qt::Key_Right);
  QTest::keyClick(fifth, Qt::Key_Right);
  QTest::keyClick(fifth, Qt::Key_Right);
  QTest::keyClick(fifth, Qt::Key_Left);
  QCOMPARE(fifth->value(), 52);
  QCOMPARE(Bytes(ReadBytes(game.slotFile(1, "Saved Game/save1.pw1"))),
           Bytes(JoinLines(SavedGameLines())));

  QVERIFY(Click(feuds, "Command1"));
  pwtest::Lines expected = SavedGameLines();
  expected[17] = "";
  expected[25] = " 15 ";
  expected[29] = " 52 ";
  QCOMPARE(Bytes(ReadBytes(game.slotFile(1, "Saved Game/save1.pw1"))), Bytes(JoinLines(expected)));
  QVERIFY(feuds && feuds->isVisible());
  QCOMPARE(Name(feuds, 3)->text(), QString());
  QCOMPARE(MessageOf(feuds), QString());
}

// A feud's name is the game's text: one that looks like markup is asked
// about with its tags and ampersand shown, not drawn as bold or italic.
void FeudEditorTest::asksAboutANameThatLooksLikeMarkupAsItStands() {
  GuiGame game;
  pwtest::Lines lines = SavedGameLines();
  lines[15] = "<b>Bo</b> & <i>Al</i>";
  game.writeSavedGame(lines);
  auto windows = StartEditor(game);
  QPointer<QWidget> feuds = OpenFeuds(*windows);
  Qt::TextFormat format = Qt::RichText;
  QString question;
  WhenDialogOpens([&format, &question](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    QVERIFY(box);
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(label);
    format = label->textFormat();
    question = label->text();
    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
  });
  QTest::mouseClick(Name(feuds, 1), Qt::LeftButton);
  QCOMPARE(question, QString("Do you want to delete <b>Bo</b> & <i>Al</i>?"));
  QCOMPARE(format, Qt::PlainText);
  QCOMPARE(Name(feuds, 1)->text(), QString("<b>Bo</b> & <i>Al</i>"));
}

// A moved bar marks the window; Apply over feuds changed on disk asks, and
// Reload shows them; closing with a bar moved asks, Cancel keeps the window
// and Discard closes it without writing.
void FeudEditorTest::editsAreMarkedAndAskBeforeTheyAreLostOrWriteOverNews() {
  GuiGame game;
  game.writeSavedGame(SavedGameLines());
  auto windows = StartEditor(game);
  QPointer<QWidget> feuds = OpenFeuds(*windows);
  auto* apply = Control<QPushButton>(feuds, "Command1");
  QScrollBar* second = Bar(feuds, 2);
  second->setFocus();
  QTest::keyClick(second, Qt::Key_Right);
  QCOMPARE(feuds->windowTitle(), QString("Fued Editor - pwedit *"));
  QVERIFY(apply->font().bold());

  pwtest::Lines theirs = SavedGameLines();
  theirs[23] = " 700 ";  // feud 2's level, changed by the game meanwhile
  WriteBytes(game.slotFile(1, "Saved Game/save1.pw1"), JoinLines(theirs));
  QString question;
  AnswerChoice(2, &question);  // Reload
  QVERIFY(Click(feuds, "Command1"));
  QVERIFY(question.contains("Overwrite, reload or cancel?"));
  QCOMPARE(second->value(), 700);
  QCOMPARE(feuds->windowTitle(), QString("Fued Editor - pwedit"));
  QVERIFY(!apply->font().bold());
  QCOMPARE(Bytes(ReadBytes(game.slotFile(1, "Saved Game/save1.pw1"))), Bytes(JoinLines(theirs)));

  QTest::keyClick(second, Qt::Key_Left);
  AnswerChoice(3, &question);  // Cancel
  feuds->close();
  QCOMPARE(question, QString("Apply, discard or cancel?"));
  QVERIFY(feuds && feuds->isVisible());
  QCOMPARE(second->value(), 699);
  // Still the feud editor the program knows: "Fued Editor" brings it back.
  QCOMPARE(OpenFeuds(*windows), feuds.data());
  AnswerChoice(2);  // Discard
  feuds->close();
  QTRY_VERIFY(!feuds);
  QCOMPARE(Bytes(ReadBytes(game.slotFile(1, "Saved Game/save1.pw1"))), Bytes(JoinLines(theirs)));
}

PWEDIT_GUI_TEST_MAIN(FeudEditorTest)
#include "feud_editor_test.moc"
