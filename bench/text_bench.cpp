// The reader and the writer in-process, on a roster of 100,000 made-up
// wrestlers held in memory: the bytes per second of reading every line,
// passing over all but the names, reading records in place, and writing
// read lines and typed values back out.

#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <string>

#include "gamedata/file_system.h"
#include "gamedata/records.h"
#include "gamedata/text.h"

namespace {

constexpr std::size_t kLines = 19;

// Lines of the lengths a roster has: a name, numbers, a description.
std::string MadeUpRoster(int wrestlers) {
  std::string bytes;
  for (int i = 0; i < wrestlers; ++i) {
    bytes += "Wrestler " + std::to_string(i) + "\r\n 40 \r\n35\r\n 5000 \r\n20000\r\n";
    bytes += "Former lumberjack, never misses leg day\r\n 1 \r\nFace\r\nJanuary 2002\r\n";
    bytes += "Quarry Drop\r\nno\r\n0\r\n 50 \r\nno\r\nno\r\nsteel chair\r\np\r\nBig Man\r\n2\r\n";
  }
  return bytes;
}

const std::string& Roster() {
  static const std::string bytes = MadeUpRoster(100000);
  return bytes;
}

// An output file that keeps nothing.
class NoFile final : public pwedit::OutputFile {
 public:
  pwedit::Status write(std::string_view bytes) override {
    written += bytes.size();
    return pwedit::Ok();
  }
  pwedit::Status sync() override { return pwedit::Ok(); }
  pwedit::Status close() override { return pwedit::Ok(); }
  std::size_t written = 0;
};

void EveryLine(benchmark::State& state) {
  for (auto _ : state) {
    std::istringstream in(Roster());
    pwedit::LineReader lines(in);
    std::string line;
    while (lines.next(line)) benchmark::DoNotOptimize(line.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Roster().size()));
}
BENCHMARK(EveryLine);

void NamesOnly(benchmark::State& state) {
  for (auto _ : state) {
    std::istringstream in(Roster());
    pwedit::LineReader lines(in);
    pwedit::RecordReader records(lines, pwedit::RecordFormat{kLines}, pwedit::FieldsAt({0}));
    std::array<std::string, kLines> fields;
    while (records.next(fields)) benchmark::DoNotOptimize(fields[0].data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Roster().size()));
}
BENCHMARK(NamesOnly);

void RecordsInPlace(benchmark::State& state) {
  for (auto _ : state) {
    std::istringstream in(Roster());
    pwedit::LineReader lines(in);
    pwedit::RecordReader records(lines, pwedit::RecordFormat{kLines});
    std::array<std::string, kLines> fields;
    while (records.next(fields)) benchmark::DoNotOptimize(fields[0].data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Roster().size()));
}
BENCHMARK(RecordsInPlace);

// Writes every line of the roster, as read lines (copy) or as typed values
// (line), through the writer's buffer.
template <bool kTyped>
void WriteLines(benchmark::State& state) {
  std::istringstream in(Roster());
  pwedit::LineReader reader(in);
  std::vector<std::string> lines;
  std::string line;
  while (reader.next(line)) lines.push_back(line);
  for (auto _ : state) {
    NoFile out;
    pwedit::LineWriter writer(out);
    for (const std::string& each : lines) {
      if constexpr (kTyped) {
        writer.line(each);
      } else {
        writer.copy(each);
      }
    }
    benchmark::DoNotOptimize(writer.flush());
    benchmark::DoNotOptimize(out.written);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Roster().size()));
}
BENCHMARK(WriteLines<false>)->Name("CopyReadLines");
BENCHMARK(WriteLines<true>)->Name("TypedValues");

}  // namespace

BENCHMARK_MAIN();
