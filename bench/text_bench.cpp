// The reader and the writer in-process, on a roster of 100,000 made-up
// wrestlers held in memory: the bytes per second of reading every line,
// passing over all but the names, reading records in place, writing read
// lines and typed values back out, and whole rewrites of the roster (one
// wrestler changed, one added, one removed) through a file system in memory.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <optional>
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

// The roster's bytes as a file to read.
class RosterInput final : public pwedit::InputFile {
 public:
  pwedit::Result<std::size_t> read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, Roster().size() - at_);
    std::memcpy(buffer, Roster().data() + at_, count);
    at_ += count;
    return count;
  }

 private:
  std::size_t at_ = 0;
};

// A file system in memory: the roster is read from memory and the new
// content is thrown away, so that a rewrite is timed without the disk.
// Only the folder's lock is a real one, on the current folder.
class MemoryFileSystem final : public pwedit::FileSystem {
 public:
  pwedit::Result<std::unique_ptr<pwedit::InputFile>> openForReading(
      const pwedit::fs::path&) override {
    return std::unique_ptr<pwedit::InputFile>(std::make_unique<RosterInput>());
  }
  pwedit::Result<bool> isReadOnly(const pwedit::fs::path&) override { return false; }
  pwedit::Result<std::optional<pwedit::FileMode>> modeOf(const pwedit::fs::path&) override {
    return std::optional<pwedit::FileMode>(pwedit::FileMode());
  }
  pwedit::Result<std::unique_ptr<pwedit::OutputFile>> createNew(const pwedit::fs::path&,
                                                                const pwedit::FileMode&) override {
    return std::unique_ptr<pwedit::OutputFile>(std::make_unique<NoFile>());
  }
  pwedit::Status remove(const pwedit::fs::path&) override { return pwedit::Ok(); }
  pwedit::Status replace(const pwedit::fs::path&, const pwedit::fs::path&) override {
    return pwedit::Ok();
  }
  pwedit::Status syncFolder(const pwedit::fs::path&) override { return pwedit::Ok(); }
  pwedit::Result<std::vector<pwedit::fs::path>> listFolder(const pwedit::fs::path&) override {
    return std::vector<pwedit::fs::path>();
  }
  std::optional<pwedit::FileVersion> versionOf(const pwedit::fs::path&) override {
    return pwedit::FileVersion{Roster().size(), 1, 1, 1};
  }
};

constexpr pwedit::RecordFormat kRosterFormat{kLines, pwedit::LastRecord::KeepAsTail,
                                             pwedit::Fields::Lines, /*protectHeaders=*/true};

enum class Rewrite { ChangeLast, Add, RemoveLast };

// One whole rewrite of the roster: only the names are read until the last
// wrestler is picked, as the roster editor and pwedit-cli do; with
// `kKnown`, the bytes before the last wrestler (or all, for an add) are
// copied as they stand, as when the editor holds where he begins.
template <Rewrite kRewrite, bool kKnown>
void RewriteRoster(benchmark::State& state) {
  MemoryFileSystem files;
  const pwedit::RecordFile file{&files, std::filesystem::current_path() / "roster.pw1",
                                kRosterFormat};
  const std::string last = "Wrestler " + std::to_string(100000 - 1);
  std::array<std::string, kLines> fields;
  std::optional<pwedit::Record> added;
  if (kRewrite == Rewrite::Add) added = pwedit::Record(kLines, " 0 ");
  const std::size_t lastPlace = Roster().rfind("\r\n" + last + "\r\n") + 2;
  std::optional<pwedit::CopyBefore> before;
  if (kKnown) {
    before = pwedit::CopyBefore{*files.versionOf(file.path),
                                kRewrite == Rewrite::Add ? Roster().size() : lastPlace,
                                kRewrite == Rewrite::Add, nullptr};
  }
  for (auto _ : state) {
    std::size_t placed = 0;
    const pwedit::FieldsChoice choice{pwedit::FieldsAt({0}),
                                      [&] { return kRewrite != Rewrite::Add && fields[0] == last; },
                                      [&](std::uint64_t) { ++placed; }, before};
    const pwedit::Status done = pwedit::RewriteFields(
        file, "roster.tmp", fields,
        [&] {
          fields[12] = " 5 ";
          return kRewrite == Rewrite::RemoveLast ? pwedit::RecordFate::Drop
                                                 : pwedit::RecordFate::Keep;
        },
        pwedit::WhenMissing::Fail, added, choice);
    if (!done) state.SkipWithError(done.error().c_str());
    benchmark::DoNotOptimize(placed);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Roster().size()));
}
BENCHMARK(RewriteRoster<Rewrite::ChangeLast, false>)->Name("RewriteChangeLast");
BENCHMARK(RewriteRoster<Rewrite::Add, false>)->Name("RewriteAdd");
BENCHMARK(RewriteRoster<Rewrite::RemoveLast, false>)->Name("RewriteRemoveLast");
BENCHMARK(RewriteRoster<Rewrite::ChangeLast, true>)->Name("RewriteChangeLastAtItsPlace");
BENCHMARK(RewriteRoster<Rewrite::Add, true>)->Name("RewriteAddCopyingAll");
BENCHMARK(RewriteRoster<Rewrite::RemoveLast, true>)->Name("RewriteRemoveLastAtItsPlace");

}  // namespace

BENCHMARK_MAIN();
