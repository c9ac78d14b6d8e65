// The injury clinic driven through its widgets: who is listed, the weeks a
// selection shows, and what "Fix Them all" leaves in the roster file.

#include <QAbstractItemView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "gui_probe.h"

using namespace pwguitest;
using pwedit::RosterField;
using pwedit::WindowKind;

namespace {

// Injury lines the clinic lists ("2", " 12 ", "4") and does not ("0", " 0 ").
std::vector<Lines> Patients() {
  // Order counts here: fixThemAllHealsAndCloses finds the injured by their place in this list.
  // With the header at 0, Ann Ache is record 2, Bo Bruise 3 and Di Sprain 5, so a wrestler put in
  // between shifts those numbers.
  return {Header(),
          Hurt("Fit Fred", "0"),
          Hurt("Ann Ache", "2"),
          Hurt("Bo Bruise", " 12 "),
          Hurt("Cy Clear", " 0 "),
          Hurt("Di Sprain", "4")};
}

QWidget* OpenClinic(pwedit::gui::WindowManager& windows) {
  return OpenFromMain(windows, "Command3", pwedit::KindOf<pwedit::InjuryClinic>());
}

QString Weeks(QWidget* clinic) { return Control<QLabel>(clinic, "Label1")->text(); }

}  // namespace

// Each test builds its own GuiGame and starts its own editor on it, so no test needs what another
// one left on disk.
class InjuryClinicTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void listsTheInjuredAndTheirWeeks();
  void fixThemAllHealsAndCloses();
  void reportsAMissingRosterAndStaysOpen();
  void saysADamagedRosterWhenItOpens();
};

void InjuryClinicTest::listsTheInjuredAndTheirWeeks() {
  GuiGame game;
  game.writeRoster(Patients());
  auto windows = StartEditor(game);
  QWidget* clinic = OpenClinic(*windows);
  QCOMPARE(ListTexts(clinic), (QStringList{"Ann Ache", "Bo Bruise", "Di Sprain"}));
  QCOMPARE(Weeks(clinic), QString("Out for ???"));
  QVERIFY(Control<QLabel>(clinic, "Label1")->alignment() & Qt::AlignHCenter);

  QAbstractItemView* list = List(clinic);
  list->setFocus();
  // No row is current yet, so the first Down lands on row 0, Ann Ache, and not on the second
  // patient.
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(Weeks(clinic), QString("Out for 2 week(s)"));
  QTest::keyClick(list, Qt::Key_Down);
  // The weeks are shown as the roster stores them: " 12 " keeps its own blanks inside the
  // caption's, hence two on either side.
  QCOMPARE(Weeks(clinic), QString("Out for  12  week(s)"));
  SelectRow(clinic, 2);
  QCOMPARE(Weeks(clinic), QString("Out for 4 week(s)"));
}

void InjuryClinicTest::fixThemAllHealsAndCloses() {
  GuiGame game;
  game.writeRoster(Patients());
  auto windows = StartEditor(game);
  // Closing may delete the window. The QPointer then turns null, and the last check on it accepts
  // both a deleted clinic and a hidden one.
  QPointer<QWidget> clinic = OpenClinic(*windows);
  QVERIFY(Click(clinic, "Command1"));

  std::vector<Lines> expected = Patients();
  // Cy Clear (record 4) has " 0 " already, while Fit Fred (record 1) must keep his "0" without
  // blanks. Comparing whole files shows a heal that rewrites him too.
  for (std::size_t healed : {2u, 3u, 5u})
    expected[healed] = With(expected[healed], RosterField::injury, " 0 ");
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(JoinRecords(expected)));
  QVERIFY(!windows->window(pwedit::KindOf<pwedit::InjuryClinic>()));
  QVERIFY(!clinic || !clinic->isVisible());

  // Opened again, it has no one left to list.
  QWidget* again = OpenClinic(*windows);
  QVERIFY(again && again->isVisible());
  QCOMPARE(ListTexts(again), QStringList());
}

void InjuryClinicTest::reportsAMissingRosterAndStaysOpen() {
  GuiGame game;
  auto windows = StartEditor(game);
  QWidget* clinic = OpenClinic(*windows);
  auto* message = Control<QLabel>(clinic, "message");
  QVERIFY(message->isVisible() && !message->text().isEmpty());

  // With no roster to heal, the click must neither close the clinic nor create the file.
  QVERIFY(Click(clinic, "Command1"));
  QCOMPARE(windows->window(pwedit::KindOf<pwedit::InjuryClinic>()), clinic);
  QVERIFY(clinic->isVisible() && message->isVisible());
  QVERIFY(!std::filesystem::exists(game.roster()));
}

// A roster whose first record is not the header is said as the clinic
// opens; the injured are still listed and the file is not changed.
void InjuryClinicTest::saysADamagedRosterWhenItOpens() {
  GuiGame game;
  std::vector<Lines> records = Patients();
  // Without the header Fit Fred comes first. He is not injured, so the expected list is the same
  // whether or not the first record is read as a wrestler.
  records.erase(records.begin());
  game.writeRoster(records);
  auto windows = StartEditor(game);
  QWidget* clinic = OpenClinic(*windows);
  QVERIFY(Control<QLabel>(clinic, "message")->isVisible());
  QVERIFY2(MessageOf(clinic).contains("yourfed.pw1"), qPrintable(MessageOf(clinic)));
  QCOMPARE(ListTexts(clinic), (QStringList{"Ann Ache", "Bo Bruise", "Di Sprain"}));
  QCOMPARE(Bytes(ReadBytes(game.roster())), Bytes(JoinRecords(records)));
}

PWEDIT_GUI_TEST_MAIN(InjuryClinicTest)
#include "injury_clinic_test.moc"
