#pragma once
// What the Qt drivers of the bench share: a window of the program opened on
// a working folder as the main window opens it, an event timed from its
// start to the window drawn again, a timed click, and the line a driver
// prints for each event against the bare Qt program's.

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "framework/random_source.h"
#include "framework/slot_source.h"
#include "framework/window_context.h"
#include "gui/name_list.h"

namespace bench {

namespace fs = std::filesystem;

inline double Milliseconds(const std::function<void()>& event, QWidget& window) {
  QElapsedTimer clock;
  clock.start();
  event();
  QApplication::processEvents();
  window.grab();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The button `name` of `window` clicked, timed as above.
inline double Click(QWidget& window, const char* name) {
  auto* button = window.findChild<QPushButton*>(name);
  return Milliseconds([&] { button->click(); }, window);
}

// The last row of the list `name` made the current one, and drawn.
inline void SelectLast(QWidget& window, const char* name) {
  auto* list = window.findChild<pwedit::gui::NameList*>(name);
  list->selectionModel()->setCurrentIndex(list->model()->index(list->count() - 1, 0),
                                          QItemSelectionModel::ClearAndSelect);
  QApplication::processEvents();
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline fs::path RosterOf(const fs::path& folder) {
  return folder / "game" / "save1" / "Controlled" / "yourfed.pw1";
}

// A window of the program on the working folder `folder`, built from its
// logic as the main window builds it (slot 1 current), not yet loaded.
template <class Window>
struct Opened {
  explicit Opened(const fs::path& folder)
      : window(std::make_unique<Window>(typename Window::Logic(
            pwedit::ContextFor(pwedit::KindOf<typename Window::Logic>(), pwedit::Workspace{folder},
                               current, random, {})))) {}
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;

  // Declared first: the window's logic refers to both.
  pwedit::CurrentSlot current;
  pwedit::RandomSource random;
  std::unique_ptr<Window> window;
};

// One line per event: `name`, the medians of ours and of the bare
// program's, the median ratio of the pairs and the longest of ours; with
// `beyond`, also the most by which one of ours took longer than its pair.
inline void Report(const char* name, const std::vector<double>& ours,
                   const std::vector<double>& bare, bool beyond = false) {
  std::vector<double> ratios;
  double most = 0;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    ratios.push_back(ours[i] / bare[i]);
    most = std::max(most, ours[i] - bare[i]);
  }
  std::printf("%s %.1f %.1f %.2f %.1f", name, Median(ours), Median(bare), Median(ratios),
              *std::max_element(ours.begin(), ours.end()));
  if (beyond) std::printf(" %.1f", most);
  std::printf("\n");
}

// `ours` and `bare` run `runs` times, their order changing from pair to
// pair, so that neither always runs on a warmer cache.
inline void Alternate(int runs, const std::function<void()>& ours,
                      const std::function<void()>& bare) {
  for (int i = 0; i < runs; ++i) {
    if (i % 2 == 0) {
      ours();
      bare();
    } else {
      bare();
      ours();
    }
  }
}

}  // namespace bench
