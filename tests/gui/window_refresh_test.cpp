// After a change, only the windows that show what it changed read again:
// a window is told of a change to a file it read (or looked for), by
// another window or outside the program, and of no other; a window that
// shows only names is not told of a change that kept every name.

#include <QTest>
#include <functional>

#include "gamedata/change.h"
#include "gamedata/managers_file.h"
#include "gamedata/roster_file.h"
#include "gamedata/safe_rewrite.h"
#include "gui_probe.h"

using namespace pwguitest;
using pwedit::KindOf;
using pwedit::Outcome;
using pwedit::Status;
using pwedit::WindowContext;
using pwedit::WindowKind;

namespace {

using Read = std::function<Status(const WindowContext&)>;

// A window that reads through its context what `read` reads, on load and
// on each refresh, and counts the refreshes.
class ReadingWindow : public pwedit::gui::TaskWindow {
 public:
  ReadingWindow(WindowKind kind, WindowContext context, Read read)
      : TaskWindow(kind), context_(std::move(context)), read_(std::move(read)) {}

  Outcome load() override { return read_(context_); }
  Outcome refresh() override {
    ++refreshes;
    return read_(context_);
  }
  void showState() override {}
  // An event of this window whose logic did `change` and returned its
  // outcome.
  void fire(const std::function<Outcome(const WindowContext&)>& change) {
    settle(change(context_));
  }

  int refreshes = 0;

 private:
  WindowContext context_;
  Read read_;
};

template <class T>
Status StatusOf(const pwedit::Result<T>& read) {
  return read ? pwedit::Ok() : Status(read.takeError());
}

Status ReadsRoster(const WindowContext& context) {
  return StatusOf(pwedit::ListRosterNames(context.workspace, context.slot.slot()));
}

Status ReadsManagers(const WindowContext& context) {
  return StatusOf(pwedit::ReadManagers(context.workspace, context.slot.slot()));
}

Status ReadsNothing(const WindowContext&) { return pwedit::Ok(); }

// The file under `path` as `path_of` finds it, written afresh with `bytes`
// through the window's file system, as every change of the program is.
std::function<Outcome(const WindowContext&)> Rewrites(
    pwedit::Result<fs::path> (*path_of)(const pwedit::Workspace&, pwedit::SlotId),
    std::string bytes, bool keepsNames = false) {
  return [=](const WindowContext& context) -> Outcome {
    PW_ASSIGN(const pwedit::Change change, pwedit::BeginChange(context.workspace));
    PW_ASSIGN(const fs::path path, path_of(context.workspace, context.slot.slot()));
    PW_TRY(pwedit::WriteWholeFile(*context.workspace.files, path, "test.tmp",
                                  [&](pwedit::LineWriter& out) {
                                    out.bytes(bytes);
                                    return out.status();
                                  }));
    return keepsNames ? Outcome().keepsNames() : Outcome();
  };
}

struct Editor {
  GuiGame game;
  std::unique_ptr<pwedit::gui::WindowManager> windows;

  Editor() {
    game.writeFederation("WWF", "");
    game.writeRoster({Header(), Wrestler("Rex Granite")});
    windows = StartEditor(game);
  }

  ReadingWindow* open(WindowKind kind, Read read) {
    auto* window = new ReadingWindow(kind, windows->contextFor(kind), std::move(read));
    windows->adopt(window);
    return window;
  }
};

}  // namespace

class WindowRefreshTest : public QObject {
  Q_OBJECT

 private slots:
  void aChangeTellsOnlyTheWindowsThatReadItsFile();
  void aChangeThatKeptEveryNameSkipsTheWindowsShowingOnlyNames();
  void aWindowThatReadNothingOrFailedIsAlwaysTold();
  void anOutsideChangeTellsOnlyTheWindowsThatReadItsFile();
};

void WindowRefreshTest::aChangeTellsOnlyTheWindowsThatReadItsFile() {
  Editor editor;
  ReadingWindow* roster = editor.open(KindOf<pwedit::RosterEditor>(), ReadsRoster);
  ReadingWindow* managers = editor.open(KindOf<pwedit::ManagersEditor>(), ReadsManagers);
  ReadingWindow* writer = editor.open(KindOf<pwedit::FeudEditor>(), ReadsNothing);

  writer->fire(Rewrites(pwedit::ManagersFilePath, ""));
  QCOMPARE(managers->refreshes, 1);
  QCOMPARE(roster->refreshes, 0);

  writer->fire(Rewrites(pwedit::RosterFilePath, JoinRecords({Header(), Wrestler("Vic Tempest")})));
  QCOMPARE(managers->refreshes, 1);
  QCOMPARE(roster->refreshes, 1);
  // The window whose event it was shows its own outcome, as ever.
  QCOMPARE(writer->refreshes, 0);
}

void WindowRefreshTest::aChangeThatKeptEveryNameSkipsTheWindowsShowingOnlyNames() {
  Editor editor;
  // The trading screen shows only the names of the rosters; the injury
  // clinic more of each record.
  ReadingWindow* names = editor.open(KindOf<pwedit::TradingScreen>(), ReadsRoster);
  ReadingWindow* records = editor.open(KindOf<pwedit::InjuryClinic>(), ReadsRoster);
  ReadingWindow* writer = editor.open(KindOf<pwedit::FeudEditor>(), ReadsNothing);
  QVERIFY(KindOf<pwedit::TradingScreen>().info().showsOnlyNames);
  QVERIFY(!KindOf<pwedit::InjuryClinic>().info().showsOnlyNames);

  const std::string hurt = JoinRecords({Header(), Hurt("Rex Granite", " 3 ")});
  writer->fire(Rewrites(pwedit::RosterFilePath, hurt, /*keepsNames=*/true));
  QCOMPARE(records->refreshes, 1);
  QCOMPARE(names->refreshes, 0);

  const std::string renamed = JoinRecords({Header(), Wrestler("Vic Tempest")});
  writer->fire(Rewrites(pwedit::RosterFilePath, renamed));
  QCOMPARE(records->refreshes, 2);
  QCOMPARE(names->refreshes, 1);
}

void WindowRefreshTest::aWindowThatReadNothingOrFailedIsAlwaysTold() {
  Editor editor;
  ReadingWindow* unknown = editor.open(KindOf<pwedit::ReportScreen>(), ReadsNothing);
  // Its roster is not there: once it is, the window must show it.
  fs::remove(editor.game.roster(1));
  ReadingWindow* failed = editor.open(KindOf<pwedit::RosterEditor>(), ReadsRoster);
  ReadingWindow* writer = editor.open(KindOf<pwedit::FeudEditor>(), ReadsNothing);

  writer->fire(Rewrites(pwedit::ManagersFilePath, ""));
  QCOMPARE(unknown->refreshes, 1);
  QCOMPARE(failed->refreshes, 1);
  writer->fire(Rewrites(pwedit::RosterFilePath, JoinRecords({Header(), Wrestler("Ned Nine")})));
  QCOMPARE(failed->refreshes, 2);
  // Read now, it is told only of what it reads.
  writer->fire(Rewrites(pwedit::ManagersFilePath, ""));
  QCOMPARE(failed->refreshes, 2);
  QCOMPARE(unknown->refreshes, 3);
}

void WindowRefreshTest::anOutsideChangeTellsOnlyTheWindowsThatReadItsFile() {
  Editor editor;
  ReadingWindow* roster = editor.open(KindOf<pwedit::RosterEditor>(), ReadsRoster);
  ReadingWindow* managers = editor.open(KindOf<pwedit::ManagersEditor>(), ReadsManagers);

  WriteBytes(editor.game.roster(1), JoinRecords({Header(), Wrestler("Vic Tempest")}));
  QTRY_COMPARE(roster->refreshes, 1);
  QCOMPARE(managers->refreshes, 0);
}

QTEST_MAIN(WindowRefreshTest)
#include "window_refresh_test.moc"
