// The boxes of the roster editor hold whatever a line of the roster holds:
// every byte, lines of any length, and typed text exactly as typed.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "gui_probe.h"

using namespace pwguitest;
using pwedit::RosterField;
using pwedit::WindowKind;

namespace {

// Every byte a line can hold: all but CR and LF, which end it.
std::string EveryByte() {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n') bytes.push_back(static_cast<char>(byte));
  }
  return bytes;
}

// A wrestler whose every line is `fill` behind a letter of its own, so that
// lines swapped between boxes show too. The carder and finisher type lines
// stand for no caption and so are kept as they are.
Lines FilledWrestler(const std::string& fill) {
  Lines lines;
  for (char tag = 'A'; lines.size() < pwedit::kRosterRecordLines; ++tag)
    lines.push_back(tag + fill);
  return lines;
}

// Clears the edit text of the choice box `name` and types `text` into it.
void TypeInto(QWidget* editor, const char* name, const QString& text) {
  QLineEdit* edit = Control<QComboBox>(editor, name)->lineEdit();
  edit->setFocus();
  edit->clear();
  QTest::keyClicks(edit, text);
}

// Where two files first differ: the line, its lengths and the bytes at the
// first differing place; empty when they are the same. Long lines of bytes
// print badly in a comparison of whole files.
QString FirstDifference(const std::string& actual, const std::string& expected) {
  if (actual == expected) return {};
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const auto line =
      std::count(expected.begin(), expected.begin() + static_cast<long>(at), '\n') + 1;
  const auto byteAt = [at](const std::string& bytes) {
    return at < bytes.size() ? QString::number(static_cast<unsigned char>(bytes[at]), 16)
                             : QString("end");
  };
  return QString("line %1 differs at byte %2 of the file: %3 instead of %4")
      .arg(line)
      .arg(at)
      .arg(byteAt(actual), byteAt(expected));
}

struct BoxesGame {
  GuiGame game;
  std::vector<Lines> records;
  std::unique_ptr<pwedit::gui::WindowManager> windows;
  QWidget* editor = nullptr;

  // The editor open on a roster of `wrestler` between two others.
  explicit BoxesGame(const Lines& wrestler)
      : records{Header(), Wrestler("Abe"), wrestler, Wrestler("Cy")} {
    game.writeRoster(records);
    game.writeFederation("WWF", "Sly Sam,m\r\nMiss Vera,f\r\n");
    windows = StartEditor(game);
    editor = OpenFromMain(*windows, "Command1", pwedit::KindOf<pwedit::RosterEditor>());
  }
  void select(int row) const { SelectRow(editor, row); }
  QString differenceFrom(const std::vector<Lines>& expected) const {
    return FirstDifference(ReadBytes(game.roster()), JoinRecords(expected));
  }
};

}  // namespace

class RosterBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void everyByteComesBack();
  void longLinesComeBack();
  void typedChoicesAreWrittenAsTyped();
  void lineBreaksOfTheDescriptionBecomeBlanks();
};

void RosterBoxesTest::everyByteComesBack() {
  BoxesGame fixture(FilledWrestler(EveryByte()));
  fixture.select(1);
  QVERIFY(Click(fixture.editor, "Command1"));
  const QString difference = fixture.differenceFrom(fixture.records);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Longer than the 32767 characters a line edit keeps unless told otherwise.
void RosterBoxesTest::longLinesComeBack() {
  BoxesGame fixture(FilledWrestler(std::string(40000, 'x')));
  fixture.select(1);
  QVERIFY(Click(fixture.editor, "Command1"));
  const QString difference = fixture.differenceFrom(fixture.records);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A caption in small letters is no caption: the carder line stays as it
// was. A manager typed in other letters than the list's is written as typed.
void RosterBoxesTest::typedChoicesAreWrittenAsTyped() {
  const Lines bo =
      With(With(Wrestler("Bo"), RosterField::carder, "2"), RosterField::manager, "Sly Sam");
  BoxesGame fixture(bo);
  fixture.editor->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(fixture.editor));
  fixture.select(1);
  TypeInto(fixture.editor, "Combo1", "upper carder");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  TypeInto(fixture.editor, "Combo4", "sly sam");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QVERIFY(Click(fixture.editor, "Command1"));

  std::vector<Lines> expected = fixture.records;
  expected[2] = With(bo, RosterField::manager, "sly sam");
  const QString difference = fixture.differenceFrom(expected);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Return starts a paragraph, Shift+Return a line; the file's line holds
// neither, so each becomes one blank.
void RosterBoxesTest::lineBreaksOfTheDescriptionBecomeBlanks() {
  BoxesGame fixture(Wrestler("Bo"));
  fixture.select(1);
  auto* description = Control<QPlainTextEdit>(fixture.editor, "Text7");
  description->clear();
  QTest::keyClicks(description, "a");
  QTest::keyClick(description, Qt::Key_Return);
  QTest::keyClicks(description, "b");
  QTest::keyClick(description, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(description, "c");
  QVERIFY(Click(fixture.editor, "Command1"));

  std::vector<Lines> expected = fixture.records;
  expected[2] = With(expected[2], RosterField::description, "a b c");
  const QString difference = fixture.differenceFrom(expected);
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

PWEDIT_GUI_TEST_MAIN(RosterBoxesTest)
#include "roster_boxes_test.moc"
