// window_bench FOLDER [RUNS [GROUP]]: the roster editor's events on the roster of
// the working folder FOLDER, each timed from the event to the window drawn
// again, paired with a bare Qt program doing the least the same event
// needs on the same widgets: a QListWidget with uniform item sizes filled
// by one addItems from a memchr split of the file, and beside it the 19
// boxes of a wrestler (line, choice and several-line boxes, as the editor
// has them) in a grid. Selecting fills the boxes from the record the split
// holds; a change copies the file through a synced temporary, renames it,
// and changes the one row and the boxes. Prints a line per event: the
// medians and the median ratio of the pairs, and the longest single event.
// The titles editor's opening and its first box's list, the same way,
// against five boxes sharing one list; the trading screen's opening and a
// move, against four plain lists; the reordering's Up on a roster longer
// than a move can take, against a list whose Up reads up to the record
// past the limit. A move and an apply once more as the program makes them,
// through the window manager (each change recorded in the history, the
// other windows told): with that window alone, and with the titles editor,
// the roster editor and the trading screen open together, where each other
// window that shows a file changed reads it again; each against the bare
// program's move or apply. After the move alone, the main window's Edit
// menu opened (it names the change then), against a bare menu of two
// entries. Run on the offscreen platform by bench/run_bench.py.

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QSize>
#include <QStringListModel>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/choice_box.h"
#include "gui/main_window_view.h"
#include "gui/name_list.h"
#include "gui/offscreen_notices.h"
#include "gui/reorder_window.h"
#include "gui/roster_editor_window.h"
#include "gui/screen_text.h"
#include "gui/titles_editor_window.h"
#include "gui/trading_screen_window.h"
#include "gui/window_manager.h"
#include "qt_timing.h"
#include "reorder/roster_reorder.h"
#include "roster/roster_choices.h"

namespace {

namespace fs = std::filesystem;

using bench::Alternate;
using bench::Click;
using bench::Milliseconds;
using bench::Report;
using bench::RosterOf;
using bench::SelectLast;

// The roster by a plain split: the file's bytes, where each line begins,
// and the names, every 19th line but the header's.
struct Split {
  std::string bytes;
  std::vector<std::size_t> lines;
  QStringList names;
};

Split SplitRoster(const fs::path& file) {
  Split split;
  std::ifstream in(file, std::ios::binary);
  split.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const std::string_view bytes = split.bytes;
  for (std::size_t at = 0; at < bytes.size();) {
    const void* found = std::memchr(bytes.data() + at, '\r', bytes.size() - at);
    const std::size_t end = found ? static_cast<const char*>(found) - bytes.data() : bytes.size();
    const std::size_t line = split.lines.size();
    split.lines.push_back(at);
    if (line % 19 == 0 && line != 0) {
      split.names.push_back(pwedit::gui::ScreenText(bytes.substr(at, end - at)));
    }
    at = end + 2;
  }
  split.lines.push_back(bytes.size() + 2);
  return split;
}

// Line `field` of the record of list row `row`, as the split found it.
QString RecordLine(const Split& split, int row, std::size_t field) {
  const std::size_t line = (static_cast<std::size_t>(row) + 1) * 19 + field;
  if (line + 1 >= split.lines.size()) return {};
  const std::size_t at = split.lines[line];
  return pwedit::gui::ScreenText(
      std::string_view(split.bytes).substr(at, split.lines[line + 1] - 2 - at));
}

// cat f > t && sync t && mv t f && sync dir, in-process.
void CopyAndRename(const fs::path& file) {
  const fs::path temporary = file.string() + ".bare";
  fs::copy_file(file, temporary, fs::copy_options::overwrite_existing);
  const int out = open(temporary.c_str(), O_WRONLY);
  fsync(out);
  close(out);
  fs::rename(temporary, file);
  const int folder = open(file.parent_path().c_str(), O_RDONLY);
  fsync(folder);
  close(folder);
}

struct Events {
  std::vector<double> open, select, apply, add, remove;
};

// `size` becomes the size the window took when shown.
void RunEditor(const fs::path& folder, Events& times, QSize& size) {
  bench::Opened<pwedit::gui::RosterEditorWindow> opened(folder);
  auto& window = *opened.window;
  window.resize(820, 560);
  times.open.push_back(Milliseconds(
      [&] {
        (void)window.load();
        window.showState();
        window.show();
      },
      window));
  size = window.size();
  auto* list = window.findChild<pwedit::gui::NameList*>("List1");
  times.select.push_back(Milliseconds(
      [&] { list->setCurrentIndex(list->model()->index(list->count() - 1, 0)); }, window));
  // "Apply Changes", "Add" and "Delete", their captions marked with their
  // Alt letters.
  times.apply.push_back(Click(window, "Command1"));
  times.add.push_back(Click(window, "Command2"));
  SelectLast(window, "List1");
  times.remove.push_back(Click(window, "Command3"));
}

// The bare program's window: the same widgets as the editor's, in plain Qt
// and a plain layout. The list on the left, a filter box above it and two
// buttons under it; on the right a grid of three columns holding a label
// and a box for each of the 19 fields, of the kind the editor gives it,
// and an apply button.
struct BareWindow {
  QWidget window;
  QListWidget* list = nullptr;
  std::vector<std::pair<std::size_t, QWidget*>> boxes;  // field, box

  BareWindow() {
    auto* sides = new QHBoxLayout(&window);
    auto* column = new QVBoxLayout;
    column->addWidget(new QLineEdit(&window));
    list = new QListWidget(&window);
    list->setUniformItemSizes(true);
    column->addWidget(list, 1);
    column->addWidget(new QPushButton("Add", &window));
    column->addWidget(new QPushButton("Delete", &window));
    sides->addLayout(column, 1);
    auto* grid = new QGridLayout;
    int place = 0;
    for (const pwedit::RosterBox& entry : pwedit::RosterBoxes()) {
      const int row = place / 3 * 2;
      const int col = place % 3;
      ++place;
      grid->addWidget(new QLabel(pwedit::gui::ScreenText(entry.accessibleName()), &window), row,
                      col);
      grid->addWidget(makeBox(entry), row + 1, col);
    }
    grid->addWidget(new QPushButton("Apply", &window), grid->rowCount(), 0, 1, 3);
    sides->addLayout(grid, 3);
  }

  QWidget* makeBox(const pwedit::RosterBox& entry) {
    QWidget* box = nullptr;
    if (entry.kind == pwedit::BoxKind::Lines) {
      box = new QPlainTextEdit(&window);
    } else if (entry.kind == pwedit::BoxKind::Choice) {
      auto* combo = new QComboBox(&window);
      combo->setEditable(true);
      for (const std::string& choice : entry.choices()) {
        combo->addItem(pwedit::gui::ScreenText(choice));
      }
      box = combo;
    } else {
      box = new QLineEdit(&window);
    }
    boxes.emplace_back(static_cast<std::size_t>(entry.field), box);
    return box;
  }

  // The boxes showing `row`'s record, or empty for no row.
  void show(const Split& split, std::optional<int> row) {
    for (const auto& [field, box] : boxes) {
      const QString text = row ? RecordLine(split, *row, field) : QString();
      if (auto* combo = qobject_cast<QComboBox*>(box)) {
        combo->setEditText(text);
      } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        lines->setPlainText(text);
      } else {
        static_cast<QLineEdit*>(box)->setText(text);
      }
    }
  }
};

// Each event does the least it needs: select fills the boxes from the
// record held since the split; apply, add and delete copy the file through
// a synced temporary and rename it, and change the one row and the boxes as
// the editor does (apply empties the boxes and the selection, add appends
// a row, delete removes the selected one; both leave the boxes).
// The window has the size `size`, the editor's.
void RunBare(const fs::path& folder, Events& times, QSize size) {
  const fs::path roster = RosterOf(folder);
  BareWindow bare;
  bare.window.resize(size);
  QListWidget* list = bare.list;
  Split split;
  times.open.push_back(Milliseconds(
      [&] {
        split = SplitRoster(roster);
        list->addItems(split.names);
        bare.window.show();
      },
      bare.window));
  const int last = list->count() - 1;
  times.select.push_back(Milliseconds(
      [&] {
        list->setCurrentRow(last);
        bare.show(split, last);
      },
      bare.window));
  times.apply.push_back(Milliseconds(
      [&] {
        CopyAndRename(roster);
        list->item(last)->setText(RecordLine(split, last, 0));
        list->clearSelection();
        bare.show(split, std::nullopt);
      },
      bare.window));
  times.add.push_back(Milliseconds(
      [&] {
        CopyAndRename(roster);
        list->addItem("Your Wrestler");
        list->clearSelection();
      },
      bare.window));
  list->setCurrentRow(list->count() - 1);
  QApplication::processEvents();
  times.remove.push_back(Milliseconds(
      [&] {
        CopyAndRename(roster);
        delete list->takeItem(list->currentRow());
      },
      bare.window));
}

// The titles editor: opening it on the roster (five holder boxes offering
// "Vacant" and every wrestler) and opening the first box's list.
void RunTitles(const fs::path& folder, std::vector<double>& open, std::vector<double>& drop) {
  bench::Opened<pwedit::gui::TitlesEditorWindow> opened(folder);
  auto& window = *opened.window;
  open.push_back(Milliseconds(
      [&] {
        (void)window.load();
        window.showState();
        window.show();
      },
      window));
  auto* box = window.findChild<QComboBox*>("Combo1");
  drop.push_back(Milliseconds([&] { box->showPopup(); }, window));
  box->hidePopup();
}

// The bare titles window: five editable choice boxes under five labels,
// sharing one list of "Vacant" and the split's names with uniform item
// sizes, each as wide as the editor's.
void RunBareTitles(const fs::path& folder, std::vector<double>& open, std::vector<double>& drop) {
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  auto* model = new QStringListModel(&window);
  std::vector<QComboBox*> boxes;
  for (int title = 0; title < 5; ++title) {
    column->addWidget(new QLabel("Title", &window));
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->setModel(model);
    static_cast<QListView*>(combo->view())->setUniformItemSizes(true);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(pwedit::gui::kSharedChoiceWidth);
    column->addWidget(combo);
    boxes.push_back(combo);
  }
  column->addWidget(new QPushButton("Apply Changes", &window));
  open.push_back(Milliseconds(
      [&] {
        Split split = SplitRoster(RosterOf(folder));
        split.names.prepend("Vacant");
        model->setStringList(split.names);
        for (QComboBox* combo : boxes) combo->setEditText("Holder");
        window.show();
      },
      window));
  drop.push_back(Milliseconds([&] { boxes.front()->showPopup(); }, window));
  boxes.front()->hidePopup();
}

// Every `size`th line of a file from line `first` on, as shown text, in the
// order of their bytes: a list a bare program sorts.
QStringList SortedLines(const fs::path& file, std::size_t size, std::size_t first) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string_view> names;
  std::size_t line = 0;
  for (std::size_t at = 0; at < bytes.size(); ++line) {
    const void* found = std::memchr(bytes.data() + at, '\r', bytes.size() - at);
    const std::size_t end = found ? static_cast<const char*>(found) - bytes.data() : bytes.size();
    if (line >= first && (line - first) % size == 0) {
      names.push_back(std::string_view(bytes).substr(at, end - at));
    }
    at = end + 2;
  }
  std::sort(names.begin(), names.end());
  QStringList list;
  for (const std::string_view name : names) list.push_back(pwedit::gui::ScreenText(name));
  return list;
}

fs::path BackgroundOf(const fs::path& folder, const char* file) {
  return folder / "game" / "save1" / "Background" / file;
}

// The trading screen: opening it on the four federations, and moving the
// last wrestler of ECW's list into the roster (his row selected, then
// "yftran2").
void RunTrading(const fs::path& folder, std::vector<double>& open, std::vector<double>& move) {
  bench::Opened<pwedit::gui::TradingScreenWindow> opened(folder);
  auto& window = *opened.window;
  open.push_back(Milliseconds(
      [&] {
        (void)window.load();
        window.showState();
        window.show();
      },
      window));
  SelectLast(window, "List3");
  move.push_back(Click(window, "yftran2"));
}

// The bare trading window: four lists with uniform item sizes side by side,
// each filled from a split of its file in byte order; a move copies the two
// files through synced temporaries and moves the one row.
void RunBareTrading(const fs::path& folder, std::vector<double>& open, std::vector<double>& move) {
  QWidget window;
  auto* row = new QHBoxLayout(&window);
  std::array<QListWidget*, 4> lists{};
  for (QListWidget*& list : lists) {
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel("Federation", &window));
    list = new QListWidget(&window);
    list->setUniformItemSizes(true);
    column->addWidget(list, 1);
    for (int b = 0; b < 3; ++b) column->addWidget(new QPushButton("Move", &window));
    row->addLayout(column, 1);
  }
  window.resize(720, 440);
  const fs::path files[] = {BackgroundOf(folder, "wcw.pw1"), BackgroundOf(folder, "ecw.pw1"),
                            BackgroundOf(folder, "otherbig.pw1")};
  open.push_back(Milliseconds(
      [&] {
        lists[0]->addItems(SortedLines(RosterOf(folder), 19, 19));
        for (std::size_t i = 0; i < 3; ++i) lists[i + 1]->addItems(SortedLines(files[i], 16, 0));
        window.show();
      },
      window));
  QListWidget* ecw = lists[2];
  ecw->setCurrentRow(ecw->count() - 1);
  QApplication::processEvents();
  move.push_back(Milliseconds(
      [&] {
        CopyAndRename(RosterOf(folder));
        CopyAndRename(files[1]);
        QListWidgetItem* moved = ecw->takeItem(ecw->currentRow());
        lists[0]->addItem(moved);
      },
      window));
}

// The reordering: opening it on the roster, and Up on its last wrestler,
// which a roster longer than a move can take refuses once the record past
// the limit is read.
void RunReorder(const fs::path& folder, std::vector<double>& up) {
  bench::Opened<pwedit::gui::ReorderWindow> opened(folder);
  auto& window = *opened.window;
  (void)window.load();
  window.showState();
  window.show();
  SelectLast(window, "List1");
  up.push_back(Click(window, "Command1"));
}

// The bare reordering: the split's names in a list with uniform item sizes,
// two buttons and a message line; Up reads the file up to the record past
// the limit, as a refusal must, and says so on the line.
void RunBareReorder(const fs::path& folder, std::vector<double>& up) {
  QWidget window;
  auto* column = new QVBoxLayout(&window);
  auto* list = new QListWidget(&window);
  list->setUniformItemSizes(true);
  column->addWidget(list, 1);
  column->addWidget(new QPushButton("Up", &window));
  column->addWidget(new QPushButton("Down", &window));
  auto* message = new QLabel(&window);
  column->addWidget(message);
  window.resize(260, 360);
  list->addItems(SplitRoster(RosterOf(folder)).names);
  window.show();
  list->setCurrentRow(list->count() - 1);
  QApplication::processEvents();
  up.push_back(Milliseconds(
      [&] {
        std::ifstream in(RosterOf(folder), std::ios::binary);
        std::string line;
        std::size_t lines = 0;
        const std::size_t most = (pwedit::kReorderLimit + 1) * 19;
        while (lines < most && std::getline(in, line, '\n')) ++lines;
        message->setText(lines == most ? "The roster holds more records than a move can take"
                                       : QString());
      },
      window));
}

using pwedit::KindOf;

// The program on the working folder `folder`, with the windows of `kinds`
// opened as the main window opens them.
std::unique_ptr<pwedit::gui::WindowManager> Opened(const fs::path& folder,
                                                   const std::vector<pwedit::WindowKind>& kinds) {
  // The history trusts the recorded version of a file written more than
  // two seconds before a change and compares the bytes of one written
  // since: every managed event waits that long, so that each pays the
  // history the same and the figures differ by what the windows do.
  QThread::msleep(2100);
  auto windows = std::make_unique<pwedit::gui::WindowManager>(pwedit::Workspace{folder});
  windows->start();
  for (pwedit::WindowKind kind : kinds) windows->open(kind);
  QApplication::processEvents();
  return windows;
}

const std::vector<pwedit::WindowKind> kThreeWindows = {KindOf<pwedit::TitlesEditor>(),
                                                       KindOf<pwedit::RosterEditor>(),
                                                       KindOf<pwedit::TradingScreen>()};

// The last of ECW's list moved into the roster, as in RunTrading.
// With `menu`, the main window's Edit menu is opened after the move: it
// names the change the undo would step over as it opens.
void MoveManaged(const fs::path& folder, const std::vector<pwedit::WindowKind>& kinds,
                 std::vector<double>& move, std::vector<double>* menu = nullptr) {
  const auto windows = Opened(folder, kinds);
  QWidget& window = *windows->window(KindOf<pwedit::TradingScreen>());
  SelectLast(window, "List3");
  move.push_back(Click(window, "yftran2"));
  if (!menu) return;
  QWidget& main = *windows->mainWindow();
  auto* edit = main.findChild<QMenu*>("edit");
  menu->push_back(Milliseconds([&] { edit->popup(main.mapToGlobal(QPoint(0, 0))); }, *edit));
  edit->hide();
}

// The bare Edit menu: two entries, their captions as they are.
void BareEditMenu(std::vector<double>& menu) {
  QMainWindow main;
  QMenu* edit = main.menuBar()->addMenu("Edit");
  edit->addAction("Undo Trade: Someone, ECW to your federation");
  edit->addAction("Redo");
  main.show();
  QApplication::processEvents();
  menu.push_back(Milliseconds([&] { edit->popup(main.mapToGlobal(QPoint(0, 0))); }, *edit));
  edit->hide();
}

// The last wrestler selected, then Apply, as in RunEditor.
void ApplyManaged(const fs::path& folder, const std::vector<pwedit::WindowKind>& kinds,
                  std::vector<double>& apply) {
  const auto windows = Opened(folder, kinds);
  QWidget& window = *windows->window(KindOf<pwedit::RosterEditor>());
  SelectLast(window, "List1");
  apply.push_back(Click(window, "Command1"));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pwedit::gui::SilenceOffscreenNotices();
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_bench FOLDER [RUNS [GROUP]]\n");
    return 2;
  }
  const fs::path folder = argv[1];
  const int runs = argc > 2 ? std::stoi(argv[2]) : 5;
  // One group of events alone (editor, titles, trading, reorder, managed),
  // for a profile of it.
  const std::string only = argc > 3 ? argv[3] : "";
  const auto wanted = [&](std::string_view group) { return only.empty() || only == group; };
  // The editor's size once shown, which the bare window takes.
  QSize size(820, 560);
  if (wanted("editor")) {
    Events editor, bare;
    Alternate(
        runs, [&] { RunEditor(folder, editor, size); }, [&] { RunBare(folder, bare, size); });
    Report("open", editor.open, bare.open);
    Report("select", editor.select, bare.select);
    Report("apply", editor.apply, bare.apply);
    Report("add", editor.add, bare.add);
    Report("delete", editor.remove, bare.remove);
  }
  if (wanted("titles")) {
    std::vector<double> titlesOpen, titlesDrop, bareOpen, bareDrop;
    Alternate(
        runs, [&] { RunTitles(folder, titlesOpen, titlesDrop); },
        [&] { RunBareTitles(folder, bareOpen, bareDrop); });
    Report("titles_open", titlesOpen, bareOpen);
    Report("titles_list", titlesDrop, bareDrop);
  }
  if (wanted("trading")) {
    std::vector<double> tradingOpen, tradingMove, bareTradingOpen, bareTradingMove;
    Alternate(
        runs, [&] { RunTrading(folder, tradingOpen, tradingMove); },
        [&] { RunBareTrading(folder, bareTradingOpen, bareTradingMove); });
    Report("trading_open", tradingOpen, bareTradingOpen);
    Report("trading_move", tradingMove, bareTradingMove);
  }
  if (wanted("reorder")) {
    std::vector<double> reorderUp, bareReorderUp;
    Alternate(
        runs, [&] { RunReorder(folder, reorderUp); },
        [&] { RunBareReorder(folder, bareReorderUp); });
    Report("reorder_up_refused", reorderUp, bareReorderUp);
  }
  if (!wanted("managed")) return 0;
  // The bare figures pair with the managed runs in the same order.
  std::vector<double> moveAlone, moveBeside, applyAlone, applyBeside, bareMove, unused;
  std::vector<double> menu, bareMenu;
  Events bareEvents;
  const std::vector<pwedit::WindowKind> tradingAlone = {KindOf<pwedit::TradingScreen>()};
  const std::vector<pwedit::WindowKind> editorAlone = {KindOf<pwedit::RosterEditor>()};
  for (int i = 0; i < runs; ++i) {
    RunBareTrading(folder, unused, bareMove);
    RunBare(folder, bareEvents, size);
    BareEditMenu(bareMenu);
    if (i % 2 == 0) {
      MoveManaged(folder, tradingAlone, moveAlone, &menu);
      MoveManaged(folder, kThreeWindows, moveBeside);
      ApplyManaged(folder, editorAlone, applyAlone);
      ApplyManaged(folder, kThreeWindows, applyBeside);
    } else {
      MoveManaged(folder, kThreeWindows, moveBeside);
      MoveManaged(folder, tradingAlone, moveAlone, &menu);
      ApplyManaged(folder, kThreeWindows, applyBeside);
      ApplyManaged(folder, editorAlone, applyAlone);
    }
  }
  Report("move_managed_alone", moveAlone, bareMove);
  Report("move_beside_titles_and_editor", moveBeside, bareMove);
  Report("edit_menu_after_move", menu, bareMenu);
  Report("apply_managed_alone", applyAlone, bareEvents.apply);
  Report("apply_beside_titles_and_trading", applyBeside, bareEvents.apply);
  return 0;
}
