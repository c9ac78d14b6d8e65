// The trading screen and the alter-ego editor driven through their widgets:
// the captions a slot's federation sets, an ECW wrestler brought into the
// player's federation under his alter ego for the years typed, and an alter
// ego added in the editor the screen opens.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "gui_probe.h"

using namespace pwguitest;
using pwedit::WindowKind;
using pwtest::BackgroundHeader;
using pwtest::BackgroundWrestler;
using pwtest::SavedGameLines;

namespace {

// Asks for the common base class of item views, so the tests depend on neither the concrete list
// class nor its row layout.
QAbstractItemView* ListNamed(QWidget* window, const char* name) {
  return Control<QAbstractItemView>(window, name);
}

// Reads column 0 of the view's model in its row order, which for these windows is sorted by name
// rather than in file order.
QStringList Texts(QAbstractItemView* list) {
  QStringList texts;
  for (int i = 0; i < list->model()->rowCount(); ++i) {
    texts << list->model()->index(i, 0).data().toString();
  }
  return texts;
}

// Clicks the entry `text` of a list where it is drawn.
bool ClickEntry(QAbstractItemView* list, const QString& text) {
  // The first match wins when two entries share a name. The cast narrows the index to the int that
  // the model takes for a row.
  const int row = static_cast<int>(Texts(list).indexOf(text));
  if (row < 0) return false;
  // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
  // not to the list itself. Nothing is scrolled here, so the entry has to be in view already.
  const QRect place = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
  return true;
}

QString CaptionOf(QWidget* window, const char* name) {
  if (auto* label = Control<QLabel>(window, name)) return ShownText(label->text());
  if (auto* button = Control<QPushButton>(window, name)) return ShownText(button->text());
  return "<none>";
}

// The row of the selected entry of `list`, or -1.
int SelectedIn(QAbstractItemView* list) {
  // selectedRows lists the rows that are selected in full. With several selected, only the first
  // one listed would be reported.
  const QModelIndexList rows = list->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

// A "WWF" slot of March 2001.
void WriteSlot(const GuiGame& game) {
  Lines saved = SavedGameLines("WWF");
  saved[5] = "2001";
  game.writeSavedGame(saved);
  game.writeRoster({Header(), Wrestler("Rex Granite")});
  Lines masked = BackgroundWrestler("Dino Mite");
  masked[8] = "The Mask";
  game.writeBackground("ecw.pw1", {BackgroundHeader(), masked, BackgroundWrestler("Al Sabu")});
  game.writeBackground("wcw.pw1", {BackgroundWrestler("Cy Storm")});
  game.writeBackground("otherbig.pw1", {BackgroundWrestler("Indy Ian")});
}

}  // namespace

class TradingScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void captionsFollowTheSlotsFederation();
  void anEcwWrestlerArrivesUnderHisAlterEgo();
  void theAlterEgoEditorOpensBesideTheScreenAndAdds();
  void aSlotChangeLeavesTheScreenOnItsSlot();
  void textTheFilesCannotHoldStaysShownUntilMended();
  void aChangeElsewhereKeepsEachSelectedWrestlerAndTheTypedName();
  void theAlterEgoEditorKeepsItsEditsAndAsksBeforeWritingOverAChange();
};

void TradingScreenTest::captionsFollowTheSlotsFederation() {
  GuiGame game;
  WriteSlot(game);
  auto windows = StartEditor(game);
  QWidget* screen = OpenFromMain(*windows, "Command7", pwedit::KindOf<pwedit::TradingScreen>());
  QVERIFY(screen);
  QCOMPARE(screen->windowTitle(), QString("Trading Rosters"));
  // With a "WWF" slot, the player's federation gives its name to Label1 and the yftran buttons,
  // while Label2 and the wwtran buttons read WCW.
  const std::pair<const char*, const char*> captions[] = {{"Label1", "WWF"},
                                                          {"Label2", "WCW"},
                                                          {"Label3", "ECW"},
                                                          {"Label4", "Other/Indy"},
                                                          {"Command1", "Alter Ego Editor"},
                                                          {"ecwtran1", "ECW"},
                                                          {"wwtran1", "WCW"},
                                                          {"indytran1", "Indy/Other"},
                                                          {"yftran1", "WWF"},
                                                          {"ecwtran2", "ECW"},
                                                          {"indytran2", "Indy/Other"},
                                                          {"yftran2", "WWF"},
                                                          {"wwtran2", "WCW"},
                                                          {"indytran3", "Indy/Other"},
                                                          {"yftran3", "WWF"},
                                                          {"wwtran3", "WCW"},
                                                          {"ecwtran3", "ECW"},
                                                          {"Label7", "How many years?"},
                                                          {"Label5", "How many years?"},
                                                          {"Label6", "How many years?"}};
  for (const auto& [name, caption] : captions) QCOMPARE(CaptionOf(screen, name), QString(caption));
  // Alt and a letter of its own reaches each list, each years box and the
  // alter-ego editor; each list's filter box has a name of its own.
  QStringList reached;
  // The raw text is taken here, not CaptionOf, because LettersAmiss needs the marks that set each
  // caption's Alt letter.
  for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"}) {
    reached << Control<QLabel>(screen, name)->text();
  }
  reached << Control<QPushButton>(screen, "Command1")->text();
  QVERIFY2(LettersAmiss(reached).isEmpty(), qPrintable(LettersAmiss(reached)));
  QStringList filters;
  for (const char* name : {"List1Filter", "List2Filter", "List3Filter", "List4Filter"}) {
    filters << Control<QLineEdit>(screen, name)->accessibleName();
  }
  QCOMPARE(filters, (QStringList{"Filter WWF wrestlers", "Filter WCW wrestlers",
                                 "Filter ECW wrestlers", "Filter Other/Indy wrestlers"}));
  QCOMPARE(Texts(ListNamed(screen, "List2")), QStringList{"Cy Storm"});
  // The header record of the ECW file is not listed as a wrestler, and the names are sorted
  // although the file has Dino Mite first.
  QCOMPARE(Texts(ListNamed(screen, "List3")), (QStringList{"Al Sabu", "Dino Mite"}));
  for (const char* years : {"cont0", "cont1", "cont2"}) {
    // Each years box starts at 5, the length used for a move if the user types nothing.
    QCOMPARE(Control<QLineEdit>(screen, years)->text(), QString("5"));
    QVERIFY(!Control<QLineEdit>(screen, years)->accessibleName().isEmpty());
  }
  QCOMPARE(Control<QComboBox>(screen, "Combo3")->accessibleName(), QString("Name to use, ECW"));
  QCOMPARE(Control<QLineEdit>(screen, "hid")->text(), QString("save1"));
  // A button with nothing selected in its column says so on the message line.
  QVERIFY(Click(screen, "yftran2"));
  QCOMPARE(MessageOf(screen), QString("Nothing was moved: no wrestler of ECW is selected."));
}

// Follows one move from end to end: selecting a wrestler fills the name box, the name and years
// chosen there shape the new roster record, and the old record leaves the ECW file.
void TradingScreenTest::anEcwWrestlerArrivesUnderHisAlterEgo() {
  GuiGame game;
  WriteSlot(game);
  auto windows = StartEditor(game);
  QWidget* screen = OpenFromMain(*windows, "Command7", pwedit::KindOf<pwedit::TradingScreen>());
  QVERIFY(screen);
  // Selecting him fills Combo3 with his own name, already chosen, and then his alter ego.
  QVERIFY(ClickEntry(ListNamed(screen, "List3"), "Dino Mite"));
  auto* name = Control<QComboBox>(screen, "Combo3");
  QCOMPARE(name->currentText(), QString("Dino Mite"));
  QCOMPARE(name->count(), 2);
  QCOMPARE(name->itemText(1), QString("The Mask"));
  // The alter ego chosen with the arrow key, as a player would.
  name->setFocus(Qt::TabFocusReason);
  QTest::keyClick(name, Qt::Key_Down);
  QCOMPARE(name->currentText(), QString("The Mask"));
  auto* years = Control<QLineEdit>(screen, "cont1");
  years->setFocus(Qt::TabFocusReason);
  // Typing replaces a selection; without it the 3 would join the 5 already in the box.
  years->selectAll();
  QTest::keyClicks(years, "3");
  QVERIFY(Click(screen, "yftran2"));

  QCOMPARE(MessageOf(screen), QString());
  QCOMPARE(Texts(ListNamed(screen, "List1")), (QStringList{"Rex Granite", "The Mask"}));
  QCOMPARE(Texts(ListNamed(screen, "List2")), QStringList{"Cy Storm"});
  QCOMPARE(Texts(ListNamed(screen, "List3")), QStringList{"Al Sabu"});
  QCOMPARE(Texts(ListNamed(screen, "List4")), QStringList{"Indy Ian"});
  // A finished move empties the name box, since its wrestler has left the list, but the years stay
  // for the next move.
  QCOMPARE(name->currentText(), QString());
  QCOMPARE(years->text(), QString("3"));
  // The record as it stood before the move, built again the way WriteSlot builds it, so that the
  // expected roster entry can be put together from its fields.
  Lines masked = BackgroundWrestler("Dino Mite");
  masked[8] = "The Mask";
  const Lines& b = masked;
  // A background record has 16 fields and a roster record 19, so the fields shift. The alter ego
  // takes the place of the name, fields 1 to 6 keep their positions, field 7 is dropped and field
  // 9 moves to position 7. The contract date is March 2001 plus the 3 years typed, hence "March
  // 2004". Positions 11 to 14 get fixed starting values, and fields 12 to 15 close the record.
  const Lines arrived = {"The Mask", b[1],         b[2],  b[3],  b[4],  b[5],   b[6],
                         b[9],       "March 2004", b[10], b[11], " 0 ", " 80 ", "no",
                         "no",       b[12],        b[13], b[14], b[15]};
  // The arrival is appended after the wrestlers already on the roster.
  QCOMPARE(Bytes(ReadBytes(game.roster())),
           Bytes(JoinRecords({Header(), Wrestler("Rex Granite"), arrived})));
  // Only his record goes; the header and the other wrestler stay as they were.
  QCOMPARE(Bytes(ReadBytes(game.slotFile(1, "Background/ecw.pw1"))),
           Bytes(JoinRecords({BackgroundHeader(), BackgroundWrestler("Al Sabu")})));
}

// Adds, changes and deletes an alter ego in turn, comparing the whole file after each step. The
// file holds two lines for each entry, the name and then the alter ego.
void TradingScreenTest::theAlterEgoEditorOpensBesideTheScreenAndAdds() {
  GuiGame game;
  WriteSlot(game);
  game.writeAlterEgos({{"Zed", "Z"}});
  auto windows = StartEditor(game);
  QWidget* screen = OpenFromMain(*windows, "Command7", pwedit::KindOf<pwedit::TradingScreen>());
  QVERIFY(Click(screen, "Command1"));
  QWidget* editor = windows->window(pwedit::KindOf<pwedit::AlterEgoEditor>());
  QVERIFY(editor && editor->isVisible());
  // The editor must not be modal, so that trading can go on while it is open.
  QVERIFY(screen->isVisible() && !editor->isModal());
  QCOMPARE(editor->windowTitle(), QString("Form1"));
  // One sorted list is gathered from the slot's roster and all three background files.
  QCOMPARE(Texts(ListNamed(editor, "List2")),
           (QStringList{"Al Sabu", "Cy Storm", "Dino Mite", "Indy Ian", "Rex Granite"}));
  QVERIFY(ClickEntry(ListNamed(editor, "List2"), "Rex Granite"));
  auto* newEgo = Control<QLineEdit>(editor, "Text1");
  newEgo->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(newEgo, "Stone Cold");
  QVERIFY(Click(editor, "Command1"));
  QCOMPARE(MessageOf(editor), QString());
  // The list sorts Rex Granite ahead of Zed, while the file keeps the new pair at its end.
  QCOMPARE(Texts(ListNamed(editor, "List1")), (QStringList{"Rex Granite", "Zed"}));
  QCOMPARE(Bytes(ReadBytes(game.work() / "alterego.dat")),
           Bytes(pwtest::JoinLines({"Zed", "Z", "Rex Granite", "Stone Cold"})));
  // A click on a name shows its alter ego; a changed one is written.
  QVERIFY(ClickEntry(ListNamed(editor, "List1"), "Zed"));
  auto* ego = Control<QLineEdit>(editor, "Text2");
  QCOMPARE(ego->text(), QString("Z"));
  ego->setFocus(Qt::TabFocusReason);
  ego->selectAll();
  QTest::keyClicks(ego, "Zorro");
  QVERIFY(Click(editor, "Command2"));
  // The changed entry keeps its place in the file; only its second line differs.
  QCOMPARE(Bytes(ReadBytes(game.work() / "alterego.dat")),
           Bytes(pwtest::JoinLines({"Zed", "Zorro", "Rex Granite", "Stone Cold"})));
  // Zed is still selected from the change before, so he is the one deleted, and both his lines go.
  QVERIFY(Click(editor, "Command3"));
  QCOMPARE(Texts(ListNamed(editor, "List1")), QStringList{"Rex Granite"});
  QCOMPARE(Bytes(ReadBytes(game.work() / "alterego.dat")),
           Bytes(pwtest::JoinLines({"Rex Granite", "Stone Cold"})));
}

// The main window moves to slot 3; the screen stays open and goes on
// trading the wrestlers of slot 1.
void TradingScreenTest::aSlotChangeLeavesTheScreenOnItsSlot() {
  GuiGame game;
  WriteSlot(game);
  // Slot 3 gets a roster of its own, so a move made in the wrong slot would show in its file.
  game.writeRoster({Header(), Wrestler("Otto Third")}, 3);
  auto windows = StartEditor(game);
  QPointer<QWidget> screen =
      OpenFromMain(*windows, "Command7", pwedit::KindOf<pwedit::TradingScreen>());
  QVERIFY(screen);
  ClickOption(windows->mainWindow()->findChild<QRadioButton*>("Option3"));
  QCOMPARE(windows->mainLogic().currentSlot().get().name(), std::string("save3"));
  QVERIFY(screen && screen->isVisible());
  // The main window now stands on save3, yet the screen still names the slot it was opened for.
  QCOMPARE(Control<QLineEdit>(screen, "hid")->text(), QString("save1"));
  QVERIFY(ClickEntry(ListNamed(screen, "List1"), "Rex Granite"));
  // indytran1 takes the wrestler selected in List1 and adds him to the Other/Indy list.
  QVERIFY(Click(screen, "indytran1"));
  QCOMPARE(MessageOf(screen), QString());
  QCOMPARE(Texts(ListNamed(screen, "List4")), (QStringList{"Indy Ian", "Rex Granite"}));
  // Rex Granite was the only wrestler of slot 1, so just the header is left.
  QCOMPARE(Bytes(ReadBytes(game.roster(1))), Bytes(JoinRecords({Header()})));
  QCOMPARE(Bytes(ReadBytes(game.roster(3))),
           Bytes(JoinRecords({Header(), Wrestler("Otto Third")})));
}

// A refused button leaves a box with a character the files have no byte
// for (U+0100) as the user typed it, to be mended, in both windows.
void TradingScreenTest::textTheFilesCannotHoldStaysShownUntilMended() {
  GuiGame game;
  WriteSlot(game);
  game.writeAlterEgos({{"Zed", "Z"}, {"Ace", "A"}});
  auto windows = StartEditor(game);
  QWidget* screen = OpenFromMain(*windows, "Command7", pwedit::KindOf<pwedit::TradingScreen>());
  QVERIFY(screen);
  // Taken before the first refused press, to show afterwards that the roster did not change by a
  // single byte.
  const std::string roster = ReadBytes(game.roster());
  const QString unwritable(QChar(0x100));
  QVERIFY(ClickEntry(ListNamed(screen, "List3"), "Al Sabu"));
  auto* name = Control<QComboBox>(screen, "Combo3");
  auto* years = Control<QLineEdit>(screen, "cont1");
  // Both boxes get the character, so either one alone is enough to have the move refused. The
  // casts give the two pointers the one type that the braced list needs.
  for (QWidget* box : {static_cast<QWidget*>(name), static_cast<QWidget*>(years)}) {
    box->setFocus(Qt::TabFocusReason);
    // End puts the cursor behind the existing text, so the character is added to it: "Al Sabu" and
    // "5" each gain one at the end.
    QTest::keyClick(box, Qt::Key_End);
    Type(box, unwritable);
  }
  // Pressed twice, because a first refusal that altered the boxes might let the second press
  // through with a different name or number of years.
  for (int press = 0; press < 2; ++press) {
    QVERIFY(Click(screen, "yftran2"));
    QVERIFY(MessageOf(screen).contains("U+0100"));
    QCOMPARE(name->currentText(), "Al Sabu" + unwritable);
    QCOMPARE(years->text(), "5" + unwritable);
  }
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(roster));
  // Mended, the move goes ahead under the mended name and years.
  for (QWidget* box : {static_cast<QWidget*>(name), static_cast<QWidget*>(years)}) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Backspace);
  }
  QVERIFY(Click(screen, "yftran2"));
  QCOMPARE(MessageOf(screen), QString());
  QCOMPARE(Texts(ListNamed(screen, "List1")), (QStringList{"Al Sabu", "Rex Granite"}));

  QVERIFY(Click(screen, "Command1"));
  QWidget* editor = windows->window(pwedit::KindOf<pwedit::AlterEgoEditor>());
  QVERIFY(editor);
  QVERIFY(ClickEntry(ListNamed(editor, "List1"), "Zed"));
  auto* ego = Control<QLineEdit>(editor, "Text2");
  ego->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ego, Qt::Key_End);
  Type(ego, unwritable);
  QVERIFY(Click(editor, "Command2"));
  QVERIFY(MessageOf(editor).contains("U+0100"));
  QCOMPARE(ego->text(), "Z" + unwritable);
  // The refused change leaves both entries as they were, still in the order written and not in
  // list order.
  QCOMPARE(Bytes(ReadBytes(game.work() / "alterego.dat")),
           Bytes(pwtest::JoinLines({"Zed", "Z", "Ace", "A"})));
  // A click on another name asks about the edit not applied; once it is
  // discarded the box shows that name's alter ego from the file.
  AnswerChoice(2);  // Discard
  QVERIFY(ClickEntry(ListNamed(editor, "List1"), "Ace"));
  QCOMPARE(ego->text(), QString("A"));
}

// The files changed outside the program while the screen is open: each
// list shows them and keeps its selected wrestler, and the name typed for
// a move stays.
void TradingScreenTest::aChangeElsewhereKeepsEachSelectedWrestlerAndTheTypedName() {
  GuiGame game;
  WriteSlot(game);
  auto windows = StartEditor(game);
  QWidget* screen = OpenFromMain(*windows, "Command7", pwedit::KindOf<pwedit::TradingScreen>());
  QVERIFY(ClickEntry(ListNamed(screen, "List1"), "Rex Granite"));
  QVERIFY(ClickEntry(ListNamed(screen, "List3"), "Dino Mite"));
  auto* name = Control<QComboBox>(screen, "Combo3");
  QCOMPARE(name->currentText(), QString("Dino Mite"));
  name->lineEdit()->setFocus();
  name->lineEdit()->selectAll();
  Type(name->lineEdit(), "Masked");

  // Ace sorts ahead of Rex Granite and pushes him from row 0 to row 1. A selection kept by row
  // number would end up on Ace.
  game.writeRoster({Header(), Wrestler("Ace"), Wrestler("Rex Granite")});
  Lines masked = BackgroundWrestler("Dino Mite");
  masked[8] = "The Mask";
  // Abe has the same effect here: Dino Mite moves from row 1 to row 2 of the sorted list. His
  // record also sits at a different place in the file than before.
  game.writeBackground("ecw.pw1", {BackgroundHeader(), BackgroundWrestler("Abe"), masked,
                                   BackgroundWrestler("Al Sabu")});
  // The screen learns of the change through the event loop some time after the write, so the check
  // is repeated until the list catches up or the wait runs out.
  QTRY_COMPARE(Texts(ListNamed(screen, "List3")), (QStringList{"Abe", "Al Sabu", "Dino Mite"}));
  QTRY_COMPARE(Texts(ListNamed(screen, "List1")), (QStringList{"Ace", "Rex Granite"}));
  QCOMPARE(SelectedIn(ListNamed(screen, "List1")), 1);
  QCOMPARE(SelectedIn(ListNamed(screen, "List3")), 2);
  // Refilling the list must not refill the name box, which would put "Dino Mite" back over the
  // typed name.
  QCOMPARE(name->currentText(), QString("Masked"));
  QCOMPARE(MessageOf(screen), QString());

  QVERIFY(Click(screen, "yftran2"));
  QCOMPARE(MessageOf(screen), QString());
  // The move takes Dino Mite out of the reloaded ECW list and brings him in under the typed name,
  // so the kept selection still points at the right record.
  QCOMPARE(Texts(ListNamed(screen, "List1")), (QStringList{"Ace", "Masked", "Rex Granite"}));
  QCOMPARE(Texts(ListNamed(screen, "List3")), (QStringList{"Abe", "Al Sabu"}));
}

// Text2 typed and not applied marks the editor; a change of the entry
// outside the program keeps it and says so; Change then asks, and
// Overwrite writes it; closing with an edit asks, and Cancel keeps the
// window open.
void TradingScreenTest::theAlterEgoEditorKeepsItsEditsAndAsksBeforeWritingOverAChange() {
  GuiGame game;
  WriteSlot(game);
  game.writeAlterEgos({{"Rex Granite", "Rock"}});
  auto windows = StartEditor(game);
  QWidget* screen = OpenFromMain(*windows, "Command7", pwedit::KindOf<pwedit::TradingScreen>());
  QVERIFY(Click(screen, "Command1"));
  QPointer<QWidget> editor = windows->window(pwedit::KindOf<pwedit::AlterEgoEditor>());
  QVERIFY(editor);
  // Kept so that the later checks can compare against the title without its star, whatever the
  // title is.
  const QString title = editor->windowTitle();
  auto* change = Control<QPushButton>(editor, "Command2");
  QVERIFY(ClickEntry(ListNamed(editor, "List1"), "Rex Granite"));
  auto* ego = Control<QLineEdit>(editor, "Text2");
  QCOMPARE(ego->text(), QString("Rock"));
  ego->setFocus();
  ego->selectAll();
  Type(ego, "Stone");
  QCOMPARE(editor->windowTitle(), title + " *");
  QVERIFY(change->font().bold());

  // The entry on disk goes from "Rock", which the box was filled from, to "Boulder", while "Stone"
  // is typed but not applied. Three values are now in play, and only the user can choose between
  // them.
  game.writeAlterEgos({{"Rex Granite", "Boulder"}});
  // The notice arrives through the event loop, so the test waits for it. Once it shows, the editor
  // has seen the new file, and the next checks prove that the typed text outlived that.
  QTRY_VERIFY(MessageOf(editor).contains("Rex Granite was changed elsewhere"));
  QCOMPARE(ego->text(), QString("Stone"));
  QCOMPARE(editor->windowTitle(), title + " *");

  QString question;
  AnswerChoice(1, &question);  // Overwrite
  QVERIFY(Click(editor, "Command2"));
  QVERIFY(question.contains("Overwrite, reload or cancel?"));
  // Overwriting puts "Stone" in the file in place of "Boulder".
  QCOMPARE(Bytes(ReadBytes(game.work() / "alterego.dat")),
           Bytes(pwtest::JoinLines({"Rex Granite", "Stone"})));
  QCOMPARE(editor->windowTitle(), title);
  // The star and the bold button both go once nothing is left to apply.
  QVERIFY(!change->font().bold());

  // One more letter makes an edit pending again, so that closing has something to ask about.
  Type(ego, "s");
  AnswerChoice(3, &question);  // Cancel
  // The question is asked and answered within close(), so its text can be checked on the next
  // line.
  editor->close();
  QCOMPARE(question, QString("Apply, discard or cancel?"));
  QVERIFY(editor->isVisible());
  AnswerChoice(2);  // Discard
  editor->close();
  // Closing may hide the window or delete it, and the null test comes first so that a deleted one
  // is not touched.
  QTRY_VERIFY(!editor || !editor->isVisible());
  // The letter typed after the overwrite was discarded, so the file still holds "Stone".
  QCOMPARE(Bytes(ReadBytes(game.work() / "alterego.dat")),
           Bytes(pwtest::JoinLines({"Rex Granite", "Stone"})));
}

// Supplies the program's main for this class. The moc file has to be included after it because a
// class with Q_OBJECT is defined in this source file and not in a header.
PWEDIT_GUI_TEST_MAIN(TradingScreenTest)
#include "trading_screen_test.moc"
