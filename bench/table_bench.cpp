// table_bench FOLDER [RUNS]: the Roster Table on the roster of the working
// folder FOLDER, opened, sorted by Draw and scrolled to its end, each event timed from its start
// to the window drawn again, paired with a bare QTableView over the same
// data: a model over a memchr split of the file, each cell made from its
// line when painted, sorted by a stable sort of the rows by the column's
// number. Prints a line per event: the medians, the median ratio of the
// pairs, the longest single event and the longest amount by which one of
// ours took longer than its pair. Run on the offscreen platform by
// bench/run_bench.py.

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "gui/offscreen_notices.h"
#include "gui/roster_table_window.h"
#include "gui/screen_text.h"
#include "qt_timing.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLines = 19;
constexpr int kDraw = 1;

using bench::Milliseconds;
using bench::RosterOf;

// The least a table of the roster needs: the file's bytes split at each
// CR LF, a row per record after the header, a cell made when painted.
class BareModel : public QAbstractTableModel {
 public:
  explicit BareModel(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    for (std::size_t at = 0; at < bytes_.size();) {
      const void* found = std::memchr(bytes_.data() + at, '\r', bytes_.size() - at);
      const std::size_t end =
          found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes_.data())
                : bytes_.size();
      lines_.push_back({at, end - at});
      at = end + 2;
    }
    rows_.resize(lines_.size() / kLines - 1);
    std::iota(rows_.begin(), rows_.end(), std::size_t{0});
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(kLines);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return pwedit::gui::ScreenText(line(rows_[static_cast<std::size_t>(index.row())],
                                        static_cast<std::size_t>(index.column())));
  }
  // Rows by the number of `column`, file order kept for ties.
  void sortBy(int column) {
    std::vector<long long> keys(rows_.size());
    for (std::size_t row = 0; row < keys.size(); ++row) {
      std::string_view text = line(row, static_cast<std::size_t>(column));
      while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
      std::from_chars(text.data(), text.data() + text.size(), keys[row]);
    }
    emit layoutAboutToBeChanged();
    std::iota(rows_.begin(), rows_.end(), std::size_t{0});
    std::stable_sort(rows_.begin(), rows_.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    emit layoutChanged();
  }

 private:
  std::string_view line(std::size_t record, std::size_t field) const {
    const auto& [at, size] = lines_[(record + 1) * kLines + field];
    return std::string_view(bytes_).substr(at, size);
  }
  struct Line {
    std::size_t at;
    std::size_t size;
  };
  std::string bytes_;
  std::vector<Line> lines_;
  std::vector<std::size_t> rows_;
};

struct Times {
  std::vector<double> open, sort, scroll;
};

void RunTable(const fs::path& folder, Times& times) {
  bench::Opened<pwedit::gui::RosterTableWindow> opened(folder);
  auto& window = *opened.window;
  window.resize(900, 520);
  times.open.push_back(Milliseconds(
      [&] {
        (void)window.load();
        window.showState();
        window.show();
      },
      window));
  QHeaderView* header = window.table()->horizontalHeader();
  times.sort.push_back(Milliseconds([&] { emit header->sectionClicked(kDraw); }, window));
  times.scroll.push_back(Milliseconds([&] { window.table()->scrollToBottom(); }, window));
}

void RunBare(const fs::path& folder, Times& times) {
  QTableView* view = nullptr;
  BareModel* model = nullptr;
  QWidget holder;
  times.open.push_back(Milliseconds(
      [&] {
        model = new BareModel(RosterOf(folder));
        view = new QTableView(&holder);
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->setModel(model);
        view->resize(900, 520);
        holder.resize(900, 520);
        holder.show();
      },
      holder));
  times.sort.push_back(Milliseconds([&] { model->sortBy(kDraw); }, holder));
  times.scroll.push_back(Milliseconds([&] { view->scrollToBottom(); }, holder));
  delete view;
  delete model;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pwedit::gui::SilenceOffscreenNotices();
  if (argc < 2) {
    std::fprintf(stderr, "usage: table_bench FOLDER [RUNS]\n");
    return 2;
  }
  const fs::path folder = argv[1];
  const int runs = argc > 2 ? std::stoi(argv[2]) : 5;
  Times table, bare;
  bench::Alternate(
      runs, [&] { RunTable(folder, table); }, [&] { RunBare(folder, bare); });
  bench::Report("table_open", table.open, bare.open, true);
  bench::Report("table_sort", table.sort, bare.sort, true);
  bench::Report("table_scroll", table.scroll, bare.scroll, true);
  return 0;
}
