// window_bench FOLDER [RUNS]: the roster editor's events on the roster of
// the working folder FOLDER, each timed from the event to the window drawn
// again, paired with a bare Qt program doing the least the same event
// needs: a QListWidget with uniform item sizes filled by one addItems from
// a memchr split of the file, and for a change the file copied through a
// synced temporary and renamed, with the one row changed in place. Prints
// a line per event: the medians and the median ratio of the pairs, and the
// longest single event. Run on the offscreen platform by bench/run_bench.py.

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "gui/name_list.h"
#include "gui/offscreen_notices.h"
#include "gui/roster_editor_window.h"
#include "gui/screen_text.h"
#include "mainwindow/slot_source.h"
#include "mainwindow/window_context.h"

namespace {

namespace fs = std::filesystem;

double Milliseconds(const std::function<void()>& event, QWidget& window) {
  QElapsedTimer clock;
  clock.start();
  event();
  QApplication::processEvents();
  window.grab();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

fs::path RosterOf(const fs::path& folder) {
  return folder / "game" / "save1" / "Controlled" / "yourfed.pw1";
}

// The names of the roster by a plain split: every 19th line but the header.
QStringList SplitNames(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  QStringList names;
  std::size_t line = 0;
  for (std::size_t at = 0; at < bytes.size(); ++line) {
    const void* found = std::memchr(bytes.data() + at, '\r', bytes.size() - at);
    const std::size_t end = found ? static_cast<const char*>(found) - bytes.data() : bytes.size();
    if (line % 19 == 0 && line != 0) {
      names.push_back(pwedit::gui::ScreenText(std::string_view(bytes).substr(at, end - at)));
    }
    at = end + 2;
  }
  return names;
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

void RunEditor(const fs::path& folder, Events& times) {
  pwedit::CurrentSlot current;
  pwedit::RandomSource random;
  const pwedit::Workspace ws{folder};
  pwedit::gui::RosterEditorWindow* window = nullptr;
  const auto context =
      pwedit::ContextFor(pwedit::WindowKind::RosterEditor, ws, current, random, {});
  window = new pwedit::gui::RosterEditorWindow(pwedit::RosterEditor(context));
  window->resize(820, 560);
  times.open.push_back(Milliseconds(
      [&] {
        (void)window->load();
        window->show();
      },
      *window));
  auto* list = window->findChild<pwedit::gui::NameList*>("List1");
  auto* add = window->findChild<QPushButton*>("Command2");
  auto* remove = window->findChild<QPushButton*>("Command3");
  QPushButton* apply = nullptr;
  for (auto* button : window->findChildren<QPushButton*>()) {
    if (button->text() == pwedit::gui::ScreenText(pwedit::kApplyCaption)) apply = button;
  }
  const auto selectLast = [&] {
    list->setCurrentIndex(list->model()->index(list->count() - 1, 0));
  };
  times.select.push_back(Milliseconds(selectLast, *window));
  times.apply.push_back(Milliseconds([&] { apply->click(); }, *window));
  times.add.push_back(Milliseconds([&] { add->click(); }, *window));
  selectLast();
  QApplication::processEvents();
  times.remove.push_back(Milliseconds([&] { remove->click(); }, *window));
  delete window;
}

void RunBare(const fs::path& folder, Events& times) {
  const fs::path roster = RosterOf(folder);
  auto* list = new QListWidget;
  list->setUniformItemSizes(true);
  list->resize(820, 560);
  times.open.push_back(Milliseconds(
      [&] {
        list->addItems(SplitNames(roster));
        list->show();
      },
      *list));
  const int last = list->count() - 1;
  times.select.push_back(Milliseconds([&] { list->setCurrentRow(last); }, *list));
  times.apply.push_back(Milliseconds(
      [&] {
        CopyAndRename(roster);
        list->item(last)->setText(list->item(last)->text());
      },
      *list));
  times.add.push_back(Milliseconds(
      [&] {
        CopyAndRename(roster);
        list->addItem("Your Wrestler");
      },
      *list));
  times.remove.push_back(Milliseconds(
      [&] {
        CopyAndRename(roster);
        delete list->takeItem(list->count() - 1);
      },
      *list));
  delete list;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pwedit::gui::SilenceOffscreenNotices();
  if (argc < 2) {
    std::fprintf(stderr, "usage: window_bench FOLDER [RUNS]\n");
    return 2;
  }
  const fs::path folder = argv[1];
  const int runs = argc > 2 ? std::stoi(argv[2]) : 5;
  Events editor, bare;
  for (int i = 0; i < runs; ++i) {
    if (i % 2 == 0) {
      RunEditor(folder, editor);
      RunBare(folder, bare);
    } else {
      RunBare(folder, bare);
      RunEditor(folder, editor);
    }
  }
  const auto report = [&](const char* name, const std::vector<double>& ours,
                          const std::vector<double>& limit) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < ours.size(); ++i) ratios.push_back(ours[i] / limit[i]);
    std::printf("%s %.1f %.1f %.2f %.1f\n", name, Median(ours), Median(limit), Median(ratios),
                *std::max_element(ours.begin(), ours.end()));
  };
  report("open", editor.open, bare.open);
  report("select", editor.select, bare.select);
  report("apply", editor.apply, bare.apply);
  report("add", editor.add, bare.add);
  report("delete", editor.remove, bare.remove);
  return 0;
}
