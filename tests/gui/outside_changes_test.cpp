// Changes made outside the program, as the game, a text editor or
// pwedit-cli make them: a test writes the files directly, and the open
// windows show the new content once the files are quiet, without being
// told by the program.

#include "gui/outside_changes.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <optional>
#include <string>

#include "gamedata/file_system.h"
#include "gui_probe.h"
#include "probe_window.h"

using namespace pwguitest;
using pwedit::RosterField;
using pwedit::WindowKind;

namespace {

// A roster as the game leaves it, with three wrestlers of distinct morale.
std::vector<Lines> Roster(const std::string& granite = " 80 ") {
  return {Header(), With(Wrestler("Rex Granite"), RosterField::morale, granite),
          With(Wrestler("Vic Tempest"), RosterField::morale, " 70 "),
          With(Wrestler("Ned Nine"), RosterField::morale, " 60 ")};
}

// A text editor's save: the new file written beside the old and renamed
// over it, so the file watched is replaced by another.
void SaveAsAnEditorDoes(const fs::path& file, const std::string& bytes) {
  const fs::path temporary = file.parent_path() / (file.filename().string() + "~");
  WriteBytes(temporary, bytes);
  fs::rename(temporary, file);
}

QString BoxText(QWidget* window, const char* name) {
  auto* box = Control<QLineEdit>(window, name);
  return box ? box->text() : QString("<no box>");
}

QWidget* OpenEditor(pwedit::gui::WindowManager& windows) {
  return OpenFromMain(windows, "Command1", pwedit::KindOf<pwedit::RosterEditor>());
}

// The system's file system, but for one write made by someone else: the
// game saves `file` right after the program renamed its own rewrite onto
// it, before the program has done with the event.
class SavedRightAfterTheRename final : public pwedit::FileSystem {
 public:
  SavedRightAfterTheRename(fs::path file, std::string bytes)
      : file_(std::move(file)), bytes_(std::move(bytes)) {}

  pwedit::Status replace(const fs::path& from, const fs::path& to) override {
    pwedit::Status renamed = system_.replace(from, to);
    if (renamed && !saved_ && fs::equivalent(to, file_)) {
      saved_ = true;
      SaveAsAnEditorDoes(file_, bytes_);
    }
    return renamed;
  }

  pwedit::Result<std::unique_ptr<pwedit::InputFile>> openForReading(const fs::path& path) override {
    return system_.openForReading(path);
  }
  pwedit::Result<bool> isReadOnly(const fs::path& path) override {
    return system_.isReadOnly(path);
  }
  pwedit::Result<std::optional<pwedit::FileMode>> modeOf(const fs::path& path) override {
    return system_.modeOf(path);
  }
  pwedit::Result<std::unique_ptr<pwedit::OutputFile>> createNew(
      const fs::path& path, const pwedit::FileMode& mode) override {
    return system_.createNew(path, mode);
  }
  pwedit::Status remove(const fs::path& path) override { return system_.remove(path); }
  pwedit::Status syncFolder(const fs::path& folder) override { return system_.syncFolder(folder); }
  pwedit::Result<std::vector<fs::path>> listFolder(const fs::path& folder) override {
    return system_.listFolder(folder);
  }
  std::optional<pwedit::FileVersion> versionOf(const fs::path& path) override {
    return system_.versionOf(path);
  }
  pwedit::Status linkFile(const fs::path& existing, const fs::path& link) override {
    return system_.linkFile(existing, link);
  }
  std::optional<std::uint64_t> namesOf(const fs::path& path) override {
    return system_.namesOf(path);
  }
  pwedit::Status syncFile(const fs::path& path) override { return system_.syncFile(path); }
  pwedit::Result<pwedit::FileKind> kindOf(const fs::path& path) override {
    return system_.kindOf(path);
  }
  pwedit::Result<std::unique_ptr<pwedit::InputFile>> openUnlinked(const fs::path& path) override {
    return system_.openUnlinked(path);
  }
  pwedit::Status makeFolder(const fs::path& path) override { return system_.makeFolder(path); }
  pwedit::Status removeFolder(const fs::path& path) override { return system_.removeFolder(path); }

  bool saved() const { return saved_; }

 private:
  pwedit::FileSystem& system_ = pwedit::SystemFileSystem();
  fs::path file_;
  std::string bytes_;
  bool saved_ = false;
};

// Answers the next question with the button `answer` ("answer3": Cancel).
void AnswerNext(const char* answer) {
  WhenDialogOpens([answer](QWidget* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      QTest::mouseClick(box->findChild<QPushButton*>(answer), Qt::LeftButton);
    }
  });
}

}  // namespace

class OutsideChangesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { pwedit::gui::SilenceOffscreenNotices(); }
  void theRosterEditorShowsTheRosterAsChanged();
  void anEditedRosterEditorKeepsItsBoxesAndSaysSo();
  void theClinicShowsTheInjuredAsTheyAreNow();
  void theReorderWindowFollowsAMoveMadeElsewhere();
  void theMainWindowShowsNewSlotTitlesAndKeepsItsSlot();
  void aBurstIsOneRefreshAndTheProgramsOwnWriteNone();
  void aChangeRightAfterTheProgramsOwnIsShown();
};

void OutsideChangesTest::theRosterEditorShowsTheRosterAsChanged() {
  GuiGame game;
  game.writeRoster(Roster());
  auto windows = StartEditor(game);
  QWidget* editor = OpenEditor(*windows);
  SelectRow(editor, 1);
  QCOMPARE(BoxText(editor, "Text12"), QString(" 70 "));

  // A wrestler added above the one selected, whose morale changed too.
  std::vector<Lines> changed = Roster();
  changed[2] = With(changed[2], RosterField::morale, " 99 ");
  changed.insert(changed.begin() + 1, Wrestler("Al Added"));
  WriteBytes(game.roster(), JoinRecords(changed));
  QTRY_COMPARE(ListTexts(editor),
               (QStringList{"Al Added", "Rex Granite", "Vic Tempest", "Ned Nine"}));
  QTRY_COMPARE(BoxText(editor, "Text12"), QString(" 99 "));
  QCOMPARE(SelectedRow(editor), 2);
  QCOMPARE(MessageOf(editor), QString());

  // Saved by a text editor: the file is another one now, and still watched.
  SaveAsAnEditorDoes(game.roster(), JoinRecords(Roster()));
  QTRY_COMPARE(ListTexts(editor), (QStringList{"Rex Granite", "Vic Tempest", "Ned Nine"}));
  QTRY_COMPARE(BoxText(editor, "Text12"), QString(" 70 "));
  SaveAsAnEditorDoes(game.roster(), JoinRecords({Header(), Wrestler("Solo")}));
  QTRY_COMPARE(ListTexts(editor), QStringList{"Solo"});
}

// The boxes are the user's: they stay, the mark stays, and the message line
// says that the wrestler changed elsewhere; a close the user cancelled
// leaves the window followed as before.
void OutsideChangesTest::anEditedRosterEditorKeepsItsBoxesAndSaysSo() {
  GuiGame game;
  game.writeRoster(Roster());
  auto windows = StartEditor(game);
  QWidget* editor = OpenEditor(*windows);
  const QString title = editor->windowTitle();
  SelectRow(editor, 0);
  auto* morale = Control<QLineEdit>(editor, "Text12");
  morale->selectAll();
  QTest::keyClicks(morale, "95");
  QCOMPARE(editor->windowTitle(), title + " *");

  AnswerNext("answer3");
  editor->close();
  QVERIFY(editor->isVisible());
  QCOMPARE(windows->window(pwedit::KindOf<pwedit::RosterEditor>()), editor);

  // The user is typing between the 9 and the 5.
  morale->setFocus();
  morale->setCursorPosition(1);
  WriteBytes(game.roster(), JoinRecords(Roster(" 10 ")));
  QTRY_VERIFY(MessageOf(editor).contains("Rex Granite was changed elsewhere"));
  QCOMPARE(morale->text(), QString("95"));
  QCOMPARE(morale->cursorPosition(), 1);
  QCOMPARE(editor->windowTitle(), title + " *");
  QCOMPARE(SelectedRow(editor), 0);
  QCOMPARE(ReadBytes(game.roster()), JoinRecords(Roster(" 10 ")));
}

void OutsideChangesTest::theClinicShowsTheInjuredAsTheyAreNow() {
  GuiGame game;
  game.writeRoster(
      {Header(), Hurt("Ann Ache", "2"), Hurt("Bo Bruise", "5"), Hurt("Di Sprain", "4")});
  auto windows = StartEditor(game);
  QWidget* clinic = OpenFromMain(*windows, "Command3", pwedit::KindOf<pwedit::InjuryClinic>());
  SelectRow(clinic, 1);
  auto* weeks = Control<QLabel>(clinic, "Label1");
  QCOMPARE(weeks->text(), QString("Out for 5 week(s)"));

  // The game healed Ann and Bo's knee got worse.
  WriteBytes(game.roster(), JoinRecords({Header(), Hurt("Ann Ache", "0"), Hurt("Bo Bruise", "7"),
                                         Hurt("Di Sprain", "4")}));
  QTRY_COMPARE(ListTexts(clinic), (QStringList{"Bo Bruise", "Di Sprain"}));
  QCOMPARE(SelectedRow(clinic), 0);
  QCOMPARE(weeks->text(), QString("Out for 7 week(s)"));

  // Bo healed too: nobody is selected and the weeks are unknown again.
  WriteBytes(game.roster(), JoinRecords({Header(), Hurt("Ann Ache", "0"), Hurt("Bo Bruise", "0"),
                                         Hurt("Di Sprain", "4")}));
  QTRY_COMPARE(ListTexts(clinic), QStringList{"Di Sprain"});
  QCOMPARE(SelectedRow(clinic), -1);
  QCOMPARE(weeks->text(), QString("Out for ???"));
}

void OutsideChangesTest::theReorderWindowFollowsAMoveMadeElsewhere() {
  GuiGame game;
  game.writeRoster(Roster());
  auto windows = StartEditor(game);
  QWidget* reorder = OpenFromMain(*windows, "Command8", pwedit::KindOf<pwedit::RosterReorder>());
  SelectRow(reorder, 2);
  const std::vector<Lines> records = Roster();
  SaveAsAnEditorDoes(game.roster(), JoinRecords({records[0], records[3], records[1], records[2]}));
  QTRY_COMPARE(ListTexts(reorder), (QStringList{"Ned Nine", "Rex Granite", "Vic Tempest"}));
  QCOMPARE(SelectedRow(reorder), 0);
  // Up moves the wrestler selected, where he is now.
  QVERIFY(Click(reorder, "Command2"));
  QCOMPARE(ReadBytes(game.roster()), JoinRecords({records[0], records[1], records[3], records[2]}));
}

void OutsideChangesTest::theMainWindowShowsNewSlotTitlesAndKeepsItsSlot() {
  GuiGame game({"Spring", "No Saved Game", "Autumn", "Winter"});
  game.writeRoster(Roster(), 3);
  auto windows = StartEditor(game);
  QWidget* main = windows->mainWindow();
  auto* second = Control<QRadioButton>(main, "Option2");
  QVERIFY(!second->isEnabled());
  ClickOption(Control<QRadioButton>(main, "Option3"));
  QWidget* editor = OpenEditor(*windows);

  // The game saved into slot 2.
  game.writeTitles({"Spring", "Summer", "Autumn", "Winter"});
  QTRY_COMPARE(ShownText(second->text()), QString("Save 2 : Summer"));
  QVERIFY(second->isEnabled());
  QVERIFY(Control<QRadioButton>(main, "Option3")->isChecked());
  QCOMPARE(windows->window(pwedit::KindOf<pwedit::RosterEditor>()), editor);
  QCOMPARE(windows->mainLogic().currentSlot().get().name(), std::string("save3"));
}

// One rewrite gives the watcher several notices, and a game may write a
// file in several steps: the windows are told once. A change the program
// makes itself is told by the program, once, and never again by the
// watcher.
void OutsideChangesTest::aBurstIsOneRefreshAndTheProgramsOwnWriteNone() {
  GuiGame game;
  game.writeRoster(Roster());
  auto windows = StartEditor(game);
  auto* probe = new ProbeWindow(pwedit::KindOf<pwedit::TitlesEditor>());
  windows->adopt(probe);
  QWidget* editor = OpenEditor(*windows);

  for (const char* morale : {" 1 ", " 2 ", " 3 ", " 4 "}) {
    WriteBytes(game.roster(), JoinRecords(Roster(morale)));
  }
  QTRY_COMPARE(probe->refreshes, 1);
  QTRY_COMPARE(ListTexts(editor), (QStringList{"Rex Granite", "Vic Tempest", "Ned Nine"}));
  QTest::qWait(4 * pwedit::gui::OutsideChanges::kQuietMs);
  QCOMPARE(probe->refreshes, 1);

  SelectRow(editor, 0);
  auto* morale = Control<QLineEdit>(editor, "Text12");
  morale->selectAll();
  QTest::keyClicks(morale, "42");
  QVERIFY(Click(editor, "Command1"));
  QCOMPARE(ReadBytes(game.roster()), JoinRecords(Roster("42")));
  QCOMPARE(probe->refreshes, 2);
  QTest::qWait(4 * pwedit::gui::OutsideChanges::kQuietMs);
  QCOMPARE(probe->refreshes, 2);

  // Written again from outside with the same bytes: nothing to show.
  WriteBytes(game.roster(), JoinRecords(Roster("42")));
  QTest::qWait(4 * pwedit::gui::OutsideChanges::kQuietMs);
  QCOMPARE(probe->refreshes, 2);
}

// The game writes the roster the moment after Apply Changes renamed the
// editor's rewrite onto it: that write is someone else's, and the editor
// shows it once the files are quiet, as it shows any other.
void OutsideChangesTest::aChangeRightAfterTheProgramsOwnIsShown() {
  GuiGame game;
  game.writeRoster(Roster());
  std::vector<Lines> saved = Roster("42");
  saved[3] = Wrestler("Ned Ten");
  SavedRightAfterTheRename files(game.roster(), JoinRecords(saved));
  pwedit::Workspace ws = game.workspace();
  ws.files = &files;
  pwedit::gui::WindowManager windows(ws);
  windows.start();
  QWidget* editor = OpenEditor(windows);
  SelectRow(editor, 0);
  auto* morale = Control<QLineEdit>(editor, "Text12");
  morale->selectAll();
  QTest::keyClicks(morale, "42");
  QVERIFY(Click(editor, "Command1"));
  QVERIFY(files.saved());
  QCOMPARE(ReadBytes(game.roster()), JoinRecords(saved));

  QTRY_COMPARE(ListTexts(editor), (QStringList{"Rex Granite", "Vic Tempest", "Ned Ten"}));
  QCOMPARE(MessageOf(editor), QString());
}

PWEDIT_GUI_TEST_MAIN(OutsideChangesTest)
#include "outside_changes_test.moc"
