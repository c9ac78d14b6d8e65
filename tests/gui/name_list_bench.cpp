// gui_name_list_bench [COUNT]: the time to show a roster of COUNT names
// (100,000 by default) and to show it again after one add, item by item in
// a list widget as the windows did before, and through NameList, measured
// in the same run on the offscreen platform. Not a test: it prints the
// times and their ratio.

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTextStream>
#include <functional>
#include <string>
#include <vector>

#include "gui/name_list.h"
#include "gui/offscreen_notices.h"
#include "gui/screen_text.h"

namespace {

using Names = std::vector<std::string>;

// Milliseconds from the call to the list on screen, laid out and drawn.
double Shown(QWidget* list, const std::function<void()>& fill) {
  QElapsedTimer clock;
  clock.start();
  fill();
  list->show();
  QApplication::processEvents();
  list->grab();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// As the windows filled their lists before: cleared when the count changed,
// then one item at a time.
void FillItemByItem(QListWidget& list, const Names& names) {
  if (list.count() != static_cast<int>(names.size())) list.clear();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QString name = pwedit::gui::ScreenText(names[i]);
    if (static_cast<int>(i) < list.count()) {
      list.item(static_cast<int>(i))->setText(name);
    } else {
      list.addItem(name);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pwedit::gui::SilenceOffscreenNotices();
  const int count = argc > 1 ? std::stoi(argv[1]) : 100000;
  Names names;
  for (int i = 0; i < count; ++i) names.push_back("Wrestler " + std::to_string(i));
  Names added = names;
  added.push_back("Your Wrestler");

  QListWidget before;
  before.resize(300, 400);
  const double beforeFirst = Shown(&before, [&] { FillItemByItem(before, names); });
  const double beforeAdd = Shown(&before, [&] { FillItemByItem(before, added); });

  pwedit::gui::NameList after("List1", "Wrestlers");
  after.resize(300, 400);
  const double afterFirst = Shown(&after, [&] { after.showNames(names); });
  const double afterAdd = Shown(&after, [&] { after.showNames(added); });

  QTextStream out(stdout);
  out.setRealNumberNotation(QTextStream::FixedNotation);
  out.setRealNumberPrecision(1);
  out << count << " names\n";
  out << "first show:   item by item " << beforeFirst << " ms, NameList " << afterFirst << " ms, "
      << beforeFirst / afterFirst << "x faster\n";
  out << "after an add: item by item " << beforeAdd << " ms, NameList " << afterAdd << " ms, "
      << beforeAdd / afterAdd << "x faster\n";
  return 0;
}
