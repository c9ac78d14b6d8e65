// The record engine's own operations, on small files of three-line records.
// Those every file module uses (visit, rewrite, append, remove) are tested
// through the modules; the exchange of two records, which holds the table,
// and the header rule are tested here.

#include "gamedata/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <tuple>
#include <utility>

#include "gamedata/background_file.h"
#include "gamedata/roster_file.h"
#include "support/failed_steps.h"
#include "support/failing_file_system.h"
#include "support/mentions.h"
#include "support/record_lines.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::Cut;
using pwtest::FailingFileSystem;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::ListFolder;
using pwtest::Mentions;
using pwtest::ReadBytes;
using pwtest::WriteBytes;

using Positions = std::optional<std::pair<std::size_t, std::size_t>>;

TEST(IsHeaderRecord, OnlyAFirstLineOfExactlyName) {
  const struct {
    Lines record;
    bool header;
  } cases[] = {
      {{"name", "draw", "ent"}, true},
      {{"name", "", ""}, true},
      {{"Name", "draw", "ent"}, false},
      {{"name ", "", ""}, false},
      {{" name", "", ""}, false},
      {{"", "name", ""}, false},
      {{}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record.empty() ? "no lines" : "[" + c.record.front() + "]");
    EXPECT_EQ(IsHeaderRecord(c.record), c.header);
  }
  RosterRecord roster = BlankRosterRecord();
  EXPECT_FALSE(IsHeaderRecord(roster));
  roster[RosterField::name] = "name";
  EXPECT_TRUE(IsHeaderRecord(roster));
  BackgroundRecord background;
  background[BackgroundField::name] = "name";
  EXPECT_TRUE(IsHeaderRecord(background));
}

// Reading into the same fields with only some of them wanted: the others
// come back empty, the lines stay in step, the tail is what the file ends
// inside, and an incomplete entry is completed as a rewrite completes it.
TEST(RecordReader, ReadsTheWantedFieldsIntoTheSameStrings) {
  const std::string bytes = "a1\r\na2\r\na3\r\nb1\r\nb2 \n\r\nb3\r\nc1\r\nc2";
  const struct {
    RecordFormat format;
    FieldSet wanted;
    std::vector<Lines> records;
    Lines tail;
  } cases[] = {
      {RecordFormat{3}, kEveryField, {{"a1", "a2", "a3"}, {"b1", "b2 \n", "b3"}}, {"c1", "c2"}},
      {RecordFormat{3}, FieldsAt({0, 2}), {{"a1", "", "a3"}, {"b1", "", "b3"}}, {"c1", ""}},
      {RecordFormat{3}, FieldsAt({1}), {{"", "a2", ""}, {"", "b2 \n", ""}}, {"", "c2"}},
      {RecordFormat{3, LastRecord::Complete, Fields::Lines, false, "0"},
       kEveryField,
       {{"a1", "a2", "a3"}, {"b1", "b2 \n", "b3"}, {"c1", "c2", "0"}},
       {}},
  };
  for (const auto& c : cases) {
    std::istringstream in(bytes);
    LineReader lines(in);
    RecordReader reader(lines, c.format, c.wanted);
    std::array<std::string, 3> fields;
    std::vector<Lines> read;
    while (reader.next(fields)) read.emplace_back(fields.begin(), fields.end());
    EXPECT_EQ(read, c.records);
    EXPECT_EQ(reader.tail(), c.tail);
  }
}

// The first record of three lines in `bytes` whose first line is `wanted`,
// as a search finds it.
std::optional<Lines> FirstMatch(const std::string& bytes, const RecordFormat& format,
                                const std::string& wanted) {
  std::istringstream in(bytes);
  LineReader lines(in);
  RecordReader reader(lines, format);
  std::array<std::string, 3> fields;
  if (!reader.nextWhere(fields, [&](const std::string& first) { return first == wanted; })) {
    return std::nullopt;
  }
  return Lines(fields.begin(), fields.end());
}

// A search reads only the first line of each record until one matches,
// stays in step over the others, and never matches the tail.
TEST(RecordReader, FindsTheFirstMatchPassingOverTheRest) {
  const std::string bytes = "x\r\nx2\r\nx3\r\nb\r\nb2\n\r\nb3\r\nb\r\nlater\r\n\r\ncut\r\ncut2";
  const struct {
    std::string wanted;
    std::optional<Lines> found;
  } cases[] = {
      {"x", Lines{"x", "x2", "x3"}}, {"b", Lines{"b", "b2\n", "b3"}}, {"x2", std::nullopt},
      {"cut", std::nullopt},         {"nobody", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wanted);
    EXPECT_EQ(FirstMatch(bytes, RecordFormat{3}, c.wanted), c.found);
  }
}

// An entry the file ends inside is found as reading gives it, completed:
// the search sees the same entries as a visit of every one.
TEST(RecordReader, FindsAnIncompleteLastEntryCompleted) {
  const RecordFormat format{3, LastRecord::Complete, Fields::Lines, false, "no"};
  const struct {
    std::string bytes;
    std::string wanted;
    std::optional<Lines> found;
  } cases[] = {
      {"a\r\na2\r\na3\r\nb", "b", Lines{"b", "no", "no"}},
      {"a\r\na2\r\na3\r\nb\r\nb2\r\n", "b", Lines{"b", "b2", "no"}},
      {"a\r\na2\r\na3\r\nb\r\nb2", "a", Lines{"a", "a2", "a3"}},
      {"a\r\na2\r\na3\r\nb\r\nb2", "b2", std::nullopt},
      {"b", "b", Lines{"b", "no", "no"}},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes + " searching " + c.wanted);
    EXPECT_EQ(FirstMatch(c.bytes, format, c.wanted), c.found);
  }
}

// The lines of `bytes` by the game's rule, cut here without the reader.
Lines GameLines(std::string_view bytes) {
  Lines lines;
  while (!bytes.empty()) {
    const std::size_t cr = bytes.find('\r');
    lines.emplace_back(bytes.substr(0, cr));
    if (cr == std::string_view::npos) break;
    bytes.remove_prefix(cr + 1);
    if (!bytes.empty() && bytes.front() == '\n') bytes.remove_prefix(1);
  }
  return lines;
}

// A file of several blocks of the reader, each line of its records ended by
// CR LF, a CR alone or (the last) nothing, so that records, line ends and
// a CR LF itself fall across the blocks' edges at every offset tried.
std::string ManyRecords(std::size_t padding, bool endLast) {
  std::string bytes(padding, 'p');
  for (int i = 0; i < 9000; ++i) {
    const std::string name = i % 7 == 3 ? "edit" : i % 11 == 5 ? "drop" : "r" + std::to_string(i);
    const Lines record = {name, i % 5 == 0 ? "lone\nLF" : std::to_string(i * 37), "x"};
    for (std::size_t line = 0; line < record.size(); ++line) {
      bytes += record[line];
      bytes += (i * 3 + static_cast<int>(line)) % 13 == 0 ? "\r" : "\r\n";
    }
  }
  bytes += "last\r\nwithout\r\nend";
  if (!endLast) return bytes;
  return bytes + "\r\ntail\r\ncut";
}

// A rewrite copies the records it leaves alone as their bytes stand and
// writes the others line by line, every line ended by CR LF, as reading the
// lines and writing them all would; the tail stays. With a pick, only its
// field is read of the records it does not choose, and the place of each
// record kept in the new file is told.
TEST(RewriteFields, WritesWhatReadingEveryLineAndWritingItWouldAtEveryBlockEdge) {
  pwtest::TempFolder tmp;
  const RecordFile file{&SystemFileSystem(), tmp.path() / "many.pw1", RecordFormat{3}};
  for (const bool picking : {false, true}) {
    for (std::size_t padding = 0; padding < 24; padding += 3) {
      SCOPED_TRACE(std::to_string(padding) + (picking ? " picking" : ""));
      const std::string bytes = ManyRecords(padding, padding % 2 == 0);
      WriteBytes(file.path, bytes);
      const Lines lines = GameLines(bytes);
      std::string expected;
      std::vector<std::uint64_t> places;
      const std::size_t whole = lines.size() / 3 * 3;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& name = lines[i - i % 3];
        if (i < whole && name == "drop") continue;
        if (i < whole && i % 3 == 0) places.push_back(expected.size());
        expected += (i < whole && name == "edit" && i % 3 == 1 ? "changed" : lines[i]) + "\r\n";
      }
      std::array<std::string, 3> fields;
      std::vector<std::uint64_t> placed;
      FieldsChoice choice;
      if (picking) {
        choice = {FieldsAt({0}), [&] { return fields[0] == "edit" || fields[0] == "drop"; },
                  [&](std::uint64_t at) { placed.push_back(at); }};
      }
      const Status rewritten = RewriteFields(
          file, "many.tmp", fields,
          [&] {
            if (fields[0] == "drop") return RecordFate::Drop;
            if (fields[0] == "edit") fields[1] = "changed";
            return RecordFate::Keep;
          },
          WhenMissing::Fail, std::nullopt, choice);
      ASSERT_TRUE(rewritten) << rewritten.error();
      ASSERT_EQ(ReadBytes(file.path), expected);
      // Where each record kept begins in the new file.
      if (picking) {
        EXPECT_EQ(placed, places);
      }
    }
  }
}

// A reading that keeps only some fields passes over the others a run of
// lines at a time, and a search passes over all but the first line of each
// record: both stay in step with the lines as cut without the reader,
// whatever falls across a block's edge, and end at the same tail.
TEST(RecordReader, PassesOverRunsOfLinesInStepAtEveryBlockEdge) {
  const FieldSet kept[] = {kEveryField,   FieldsAt({0}),    FieldsAt({1}), FieldsAt({0, 2}),
                           FieldsAt({8}), FieldsAt({1, 7}), FieldSet{}};
  for (const std::size_t size : {std::size_t{3}, std::size_t{9}}) {
    for (std::size_t padding = 0; padding < 24; padding += 3) {
      const std::string bytes = ManyRecords(padding, padding % 2 == 0);
      const Lines lines = GameLines(bytes);
      const std::size_t whole = lines.size() / size;
      const Lines tail(lines.begin() + static_cast<std::ptrdiff_t>(whole * size), lines.end());
      for (const FieldSet wanted : kept) {
        SCOPED_TRACE(std::to_string(size) + "-line records after " + std::to_string(padding) +
                     " bytes, keeping " + wanted.to_string().substr(64 - size));
        std::istringstream in(bytes);
        LineReader reader(in);
        RecordReader records(reader, RecordFormat{size}, wanted);
        std::vector<std::string> fields(size);
        std::size_t read = 0;
        bool inStep = true;
        while (records.next(fields)) {
          for (std::size_t i = 0; i < size; ++i) {
            const std::string expected = wanted.test(i) ? lines[read * size + i] : "";
            inStep = inStep && fields[i] == expected;
          }
          ++read;
        }
        EXPECT_TRUE(inStep);
        EXPECT_EQ(read, whole);
        EXPECT_EQ(reader.lineCount(), lines.size());
        if (wanted == kEveryField) {
          EXPECT_EQ(records.tail(), tail);
        } else {
          EXPECT_EQ(records.tail().size(), tail.size());
        }
      }
      // Searched again and again, a name gives every whole record it begins,
      // the last one's name too, and never the tail.
      const std::string names[] = {lines[(whole - 1) * size], "nobody",
                                   tail.empty() ? "x" : tail.front()};
      for (const std::string& name : names) {
        SCOPED_TRACE("searching " + name);
        std::vector<Lines> expected;
        for (std::size_t k = 0; k < whole; ++k) {
          const auto from = lines.begin() + static_cast<std::ptrdiff_t>(k * size);
          if (*from == name) expected.emplace_back(from, from + static_cast<std::ptrdiff_t>(size));
        }
        std::istringstream in(bytes);
        LineReader reader(in);
        RecordReader records(reader, RecordFormat{size});
        std::vector<std::string> fields(size);
        std::vector<Lines> found;
        while (records.nextWhere(fields, [&](const std::string& first) { return first == name; })) {
          found.emplace_back(fields.begin(), fields.end());
        }
        EXPECT_EQ(found, expected);
        EXPECT_EQ(records.tail().size(), tail.size());
      }
    }
  }
}

// The system's file system, except that a file read hands over at most
// three bytes at a time: no record then stands whole in the reader's
// block, so a rewrite reads every one of them line by line. With
// `goodBytes`, a read fails once that many bytes were given.
class TricklingFileSystem final : public FileSystem {
 public:
  explicit TricklingFileSystem(std::size_t most = 3,
                               std::optional<std::size_t> goodBytes = std::nullopt)
      : most_(most), goodBytes_(goodBytes) {}
  Result<std::unique_ptr<InputFile>> openForReading(const fs::path& path) override {
    PW_ASSIGN(std::unique_ptr<InputFile> file, system_.openForReading(path));
    if (!file) return std::unique_ptr<InputFile>();
    return std::unique_ptr<InputFile>(
        std::make_unique<Trickle>(std::move(file), most_, goodBytes_));
  }
  std::optional<FileVersion> versionOf(const fs::path& path) override {
    return system_.versionOf(path);
  }
  Result<bool> isReadOnly(const fs::path& path) override { return system_.isReadOnly(path); }
  Result<std::optional<FileMode>> modeOf(const fs::path& path) override {
    return system_.modeOf(path);
  }
  Result<std::unique_ptr<OutputFile>> createNew(const fs::path& path,
                                                const FileMode& mode) override {
    return system_.createNew(path, mode);
  }
  Status remove(const fs::path& path) override { return system_.remove(path); }
  Status replace(const fs::path& from, const fs::path& to) override {
    return system_.replace(from, to);
  }
  Status syncFolder(const fs::path& folder) override { return system_.syncFolder(folder); }
  Result<std::vector<fs::path>> listFolder(const fs::path& folder) override {
    return system_.listFolder(folder);
  }

 private:
  class Trickle final : public InputFile {
   public:
    Trickle(std::unique_ptr<InputFile> file, std::size_t most, std::optional<std::size_t> good)
        : file_(std::move(file)), most_(most), good_(good) {}
    Result<std::size_t> read(char* buffer, std::size_t size) override {
      if (good_ && given_ >= *good_) return Fail("disk gone");
      PW_ASSIGN(const std::size_t got, file_->read(buffer, std::min(size, most_)));
      given_ += got;
      return got;
    }

   private:
    std::unique_ptr<InputFile> file_;
    std::size_t most_;
    std::optional<std::size_t> good_;
    std::size_t given_ = 0;
  };

  FileSystem& system_ = SystemFileSystem();
  std::size_t most_;
  std::optional<std::size_t> goodBytes_;
};

// Records found whole in the reader's block, and runs of them copied in one
// write, give the very bytes that reading them line by line gives, on every
// awkward file: a lone CR or a lone LF, a last line without an end, a
// record the file ends inside, headers among the records, an edit that
// leaves its record as it was, a drop, an added record, a file so long
// that records fall across blocks.
TEST(RewriteFields, RecordsFoundWholeInTheBlockComeOutAsReadLineByLine) {
  std::string long_;
  for (int i = 0; i < 3000; ++i) {
    long_ += (i % 9 == 4 ? "pick" : "w" + std::to_string(i)) + "\r\n" + std::to_string(i) +
             (i % 17 == 8 ? "\r" : "\r\n") + "x\r\n";
  }
  const struct {
    const char* label;
    std::string bytes;
  } files[] = {
      {"every line by CR LF", "name\r\nh\r\nh\r\na\r\n1\r\n2\r\npick\r\n3\r\n4\r\nb\r\n5\r\n6\r\n"},
      {"a lone CR", "a\r\n1\r2\r\npick\r\n3\r\n4\r\nb\r\n5\r6\r\n"},
      {"a lone CR ending a record", "a\r\n1\r\n2\rpick\r\n3\r\n4\r"},
      {"a lone LF", "a\n\r\n1\r\n2\r\npick\r\n3\n3\r\n4\r\n\n\r\n\r\n\r\n"},
      {"a last line without an end", "a\r\n1\r\n2\r\npick\r\n3\r\n4"},
      {"a last line ended by an LF alone", "a\r\n1\r\n2\r\npick\r\n3\r\n4\n"},
      {"a tail", "a\r\n1\r\n2\r\npick\r\n3\r\n4\r\ncut\r\nshort\r\n"},
      {"a tail without an end", "pick\r\n1\r\n2\r\ncut"},
      {"headers among the records",
       "name\r\n\r\n\r\npick\r\n1\r\n2\r\nname\r\nmid\r\n\r\nc\r\n3\r\n4\r\n"},
      {"a header picked by name", "name\r\npick\r\n\r\n"},
      {"empty", ""},
      {"records across blocks", long_ + "pick\r\nend\r\n"},
  };
  const struct {
    const char* label;
    bool picking;
    bool adding;
    std::function<RecordFate(std::array<std::string, 3>&)> edit;
  } edits[] = {
      {"change", true, false,
       [](auto& fields) {
         fields[1] = "changed";
         return RecordFate::Keep;
       }},
      {"leave as read", true, false, [](auto&) { return RecordFate::Keep; }},
      {"drop", true, false, [](auto&) { return RecordFate::Drop; }},
      {"add", true, true, [](auto&) { return RecordFate::Keep; }},
      {"every record, changing some", false, false,
       [](auto& fields) {
         if (fields[0] == "pick") fields[2] += "!";
         return RecordFate::Keep;
       }},
  };
  pwtest::TempFolder tmp;
  TricklingFileSystem trickling;
  const RecordFormat format{3, LastRecord::KeepAsTail, Fields::Lines, /*protectHeaders=*/true};
  for (const auto& f : files) {
    for (const auto& e : edits) {
      SCOPED_TRACE(std::string(f.label) + ", " + e.label);
      // The outcome and the file each way, and the places told.
      const auto rewrite = [&](FileSystem& files, std::vector<std::uint64_t>& placed) {
        const RecordFile file{&files, tmp.path() / "r.pw1", format};
        WriteBytes(file.path, f.bytes);
        std::array<std::string, 3> fields;
        FieldsChoice choice;
        if (e.picking) {
          choice = {FieldsAt({0}), [&] { return fields[0] == "pick"; },
                    [&](std::uint64_t at) { placed.push_back(at); }};
        }
        std::optional<Record> added;
        if (e.adding) added = Record{"new", "", "z"};
        const Status done = RewriteFields(
            file, "r.tmp", fields, [&] { return e.edit(fields); }, WhenMissing::Fail, added,
            choice);
        return std::make_pair(done ? std::string("ok") : done.error(), ReadBytes(file.path));
      };
      std::vector<std::uint64_t> fastPlaces, slowPlaces;
      const auto fast = rewrite(SystemFileSystem(), fastPlaces);
      const auto slow = rewrite(trickling, slowPlaces);
      EXPECT_EQ(fast, slow);
      EXPECT_EQ(fastPlaces, slowPlaces);
    }
  }
}

// A visit that finds records whole in the reader's block gives each visit
// the fields, the place and, at the end, the survey that reading every line
// gives, on the same awkward files, whatever fields it keeps; and so does
// the survey of a rewrite.
TEST(VisitFields, RecordsFoundWholeInTheBlockAreVisitedAsReadLineByLine) {
  std::string long_;
  for (int i = 0; i < 3000; ++i) {
    long_ += "w" + std::to_string(i) + (i % 23 == 7 ? "\n" : "") + "\r\n" + std::to_string(i) +
             (i % 17 == 8 ? "\r" : "\r\n") + "x\r\n";
  }
  const std::string files[] = {
      "name\r\nh\r\nh\r\na\r\n1\r\n2\r\nb\r\n3\r\n4\r\n",
      "a\r\n1\r2\r\nb\r\n3\r\n4\r\nc\r\n5\r6\r\n",
      "a\n\r\n1\r\n2\r\nb\r\n3\n3\r\n4\r\n\n\r\n\r\n\r\n",
      "a\r\n1\r\n2\r\nb\r\n3\r\n4",
      "a\r\n1\r\n2\r\nb\r\n3\r\n4\r\ncut\r\nshort\r\n",
      "x\r\ny\r\n",
      "",
      long_ + "end\r\n1\r\n",
      ManyRecords(5, true),
  };
  const FieldSet kept[] = {kEveryField, FieldsAt({0}), FieldsAt({1}), FieldSet{}};
  pwtest::TempFolder tmp;
  TricklingFileSystem trickling;
  const RecordFormat format{3};
  for (const std::string& bytes : files) {
    WriteBytes(tmp.path() / "r.pw1", bytes);
    for (const FieldSet wanted : kept) {
      SCOPED_TRACE(bytes.substr(0, 24) + ", keeping " + wanted.to_string().substr(61));
      // Each record visited, with its place, then the survey.
      const auto visit = [&](FileSystem& files) {
        const RecordFile file{&files, tmp.path() / "r.pw1", format};
        std::array<std::string, 3> fields;
        std::vector<std::pair<std::uint64_t, Lines>> seen;
        std::uint64_t place = 0;
        RecordSurvey survey;
        const Status done = VisitFields(
            file, fields, wanted,
            [&] {
              seen.emplace_back(place, Lines(fields.begin(), fields.end()));
              return true;
            },
            WhenMissing::Fail, &survey, &place);
        EXPECT_TRUE(done) << done.error();
        return std::make_tuple(seen, survey.records, survey.tailLines, survey.firstLine);
      };
      const auto fast = visit(SystemFileSystem());
      EXPECT_EQ(fast, visit(trickling));
      EXPECT_EQ(std::get<0>(fast).size(), std::get<1>(fast));
    }
    // The survey of a rewrite is that of a visit.
    const RecordFile file{&SystemFileSystem(), tmp.path() / "r.pw1", format};
    RecordSurvey read;
    std::array<std::string, 3> fields;
    ASSERT_TRUE(VisitFields(
        file, fields, FieldsAt({0}), [] { return true; }, WhenMissing::Fail, &read));
    RecordSurvey written;
    FieldsChoice choice;
    choice.survey = &written;
    ASSERT_TRUE(RewriteFields(
        file, "r.tmp", fields, [] { return RecordFate::Keep; }, WhenMissing::Fail, std::nullopt,
        choice));
    EXPECT_EQ(std::tie(written.records, written.tailLines, written.firstLine),
              std::tie(read.records, read.tailLines, read.firstLine));
  }
}

// Where the file at its version holds the first record the pick chooses
// (or ends), the bytes before are copied as they stand, and the outcome is
// what reading every record gives. A place that the bytes before it or the
// record there do not bear out (a lone CR or a last line without an end
// before it, a place inside a record, past the end, at another record or
// at a header, a file of another version, a read failing part-way) gives
// the copy up, says so through `restart`, and rewrites the file record by
// record: the same bytes again, with every place told.
TEST(RewriteFields, CopiesTheBytesBeforeAPlaceFoundAsTheyStandOrGivesTheCopyUp) {
  std::string long_ = "name\r\nh\r\nh\r\n";
  for (int i = 0; i < 2500; ++i) long_ += "w" + std::to_string(i) + "\r\na\nb\r\n" + "x\r\n";
  const std::string sound = "name\r\nh\r\nh\r\na\r\n1\r\n2\r\npick\r\n3\r\n4\r\nb\r\n5\r\n6\r\n";
  const std::size_t pick = sound.find("pick");
  const struct {
    const char* label;
    std::string bytes;
    std::size_t offset;
    bool atEnd;
    bool copied;
    std::size_t goodBytes = std::string::npos;
    bool stale = false;
  } cases[] = {
      {"the first one picked", sound, pick, false, true},
      {"the end, for an add", sound, sound.size(), true, true},
      {"across blocks, a lone LF in the lines", long_ + "pick\r\n\r\n\r\n", long_.size(), false,
       true},
      {"across blocks, the end", long_, long_.size(), true, true},
      {"at the start", "pick\r\n1\r\n2\r\n", 0, false, true},
      {"a lone CR before", "a\r\n1\r2\r\npick\r\n3\r\n4\r\n", 10, false, false},
      {"a lone CR just before", "a\r\n1\r\n2\rpick\r\n3\r\n4\r\n", 10, false, false},
      {"an end without a CR LF", "a\r\n1\r\n2", 8, true, false},
      {"an end after an LF alone", "a\r\n1\r\n2\n", 9, true, false},
      {"a tail before the end", sound + "cut\r\n", sound.size() + 5, true, false},
      {"inside a record", sound, pick - 3, false, false},
      {"past the end", sound, sound.size() + 19, false, false},
      {"at a record not picked", sound, pick + 11, false, false},
      {"at the header", sound, 0, false, false},
      {"short of the end, for an add", sound, pick, true, false},
      {"a stale version", sound, pick, false, false, std::string::npos, true},
      {"a read failing part-way", long_ + "pick\r\n\r\n\r\n", long_.size(), false, false, 20000},
  };
  pwtest::TempFolder tmp;
  const RecordFormat format{3, LastRecord::KeepAsTail, Fields::Lines, /*protectHeaders=*/true};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    struct Outcome {
      std::string status;
      std::string bytes;
      std::vector<std::uint64_t> placed;
      bool restarted = false;
    };
    const auto rewrite = [&](std::optional<CopyBefore> before, std::size_t goodBytes) {
      TricklingFileSystem files(16 * 1024, goodBytes == std::string::npos
                                               ? std::nullopt
                                               : std::optional<std::size_t>(goodBytes));
      const RecordFile file{&files, tmp.path() / "r.pw1", format};
      WriteBytes(file.path, c.bytes);
      Outcome outcome;
      if (before) {
        before->version = *files.versionOf(file.path);
        if (c.stale) before->version.size += 1;
        before->restart = [&] {
          outcome.restarted = true;
          outcome.placed.clear();
        };
      }
      std::array<std::string, 3> fields;
      // An add picks no record.
      FieldsChoice choice{FieldsAt({0}), [&] { return !c.atEnd && fields[0] == "pick"; },
                          [&](std::uint64_t at) { outcome.placed.push_back(at); }, before};
      std::optional<Record> added;
      if (c.atEnd) added = Record{"new", "", "z"};
      const Status done = RewriteFields(
          file, "r.tmp", fields,
          [&] {
            fields[1] = "changed";
            return RecordFate::Keep;
          },
          WhenMissing::Fail, added, choice);
      outcome.status = done ? "ok" : done.error();
      outcome.bytes = ReadBytes(file.path);
      EXPECT_EQ(ListFolder(tmp.path()), "r.pw1\n");
      return outcome;
    };
    const Outcome slow = rewrite(std::nullopt, c.goodBytes);
    const Outcome fast = rewrite(CopyBefore{{}, c.offset, c.atEnd, nullptr}, c.goodBytes);
    EXPECT_EQ(fast.status, slow.status);
    EXPECT_EQ(fast.bytes, slow.bytes);
    EXPECT_EQ(fast.restarted, !c.copied);
    // Copied, the records before the place are not told; given up, all are.
    std::vector<std::uint64_t> told = slow.placed;
    if (c.copied) std::erase_if(told, [&](std::uint64_t at) { return at < c.offset; });
    EXPECT_EQ(fast.placed, told);
  }
}

// A file of three-line records, with a lone LF and odd bytes in its lines.
class SwapRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(file.path, JoinRecords(records)); }

  // Picks the records whose first lines are `a` and `b`, and remembers what
  // it was shown.
  SwapChoice byName(std::string a, std::string b) {
    return [this, a, b](const std::vector<Record>& table) -> Positions {
      shown = table;
      std::optional<std::size_t> first, second;
      for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].front() == a && !first) first = i;
        if (table[i].front() == b && !second) second = i;
      }
      if (!first || !second) return std::nullopt;
      return std::make_pair(*first, *second);
    };
  }

  pwtest::TempFolder tmp;
  RecordFile file{&SystemFileSystem(), tmp.path() / "table.pw1", RecordFormat{3}};
  const std::vector<Lines> records = {{"name", "h2", "h3"},
                                      {"Alpha", "a\nb", " 3 "},
                                      {"Bravo, \"B\"", "", "\xe9"},
                                      {"name", "second header", ""},
                                      {"Charlie", "c", "c\n"}};
  std::vector<Record> shown;
};

TEST_F(SwapRecordsTest, ExchangesTwoRecordsAsReadAndKeepsEveryOther) {
  const struct {
    const char* label;
    std::string a;
    std::string b;
    std::vector<std::size_t> order;
  } cases[] = {
      {"neighbours", "Alpha", "Bravo, \"B\"", {0, 2, 1, 3, 4}},
      {"first and last", "name", "Charlie", {4, 1, 2, 3, 0}},
      {"across a header", "Charlie", "Bravo, \"B\"", {0, 1, 4, 3, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(file.path, JoinRecords(records));
    auto swapped = SwapRecords(file, "table.tmp", byName(c.a, c.b));
    ASSERT_TRUE(swapped) << swapped.error();
    EXPECT_TRUE(*swapped);
    EXPECT_EQ(shown, std::vector<Record>(records.begin(), records.end()));
    std::vector<Lines> expected;
    for (std::size_t i : c.order) expected.push_back(records[i]);
    EXPECT_EQ(ReadBytes(file.path), JoinRecords(expected));
    EXPECT_EQ(ListFolder(tmp.path()), "table.pw1\n");
  }
}

// Nothing to exchange writes nothing: not even the line ends change.
TEST_F(SwapRecordsTest, NothingChosenWritesNothing) {
  const std::string crOnly = JoinRecords(records, "\r");
  const struct {
    const char* label;
    std::string a;
    std::string b;
  } cases[] = {{"a name no record has", "Alpha", "Nobody"}, {"one record twice", "Alpha", "Alpha"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(file.path, crOnly);
    FailingFileSystem recording(pwtest::FailAt::Nothing);
    file.files = &recording;
    auto swapped = SwapRecords(file, "table.tmp", byName(c.a, c.b));
    ASSERT_TRUE(swapped) << swapped.error();
    EXPECT_FALSE(*swapped);
    EXPECT_TRUE(recording.created().empty());
    EXPECT_EQ(ReadBytes(file.path), crOnly);
  }
}

TEST_F(SwapRecordsTest, RefusesWhatItCannotExchangeInStep) {
  bool asked = false;
  const SwapChoice anyTwo = [&](const std::vector<Record>&) -> Positions {
    asked = true;
    return std::make_pair(0, 1);
  };
  const std::string cut = JoinRecords({records[0], records[1], Cut(records[2], 2)});
  WriteBytes(file.path, cut);
  auto ends = SwapRecords(file, "table.tmp", anyTwo);
  ASSERT_FALSE(ends);
  EXPECT_TRUE(Mentions(ends.error(), file.path.string()));
  EXPECT_TRUE(Mentions(ends.error(), "ends inside a record (2 lines left over)"));
  EXPECT_FALSE(asked);
  EXPECT_EQ(ReadBytes(file.path), cut);

  WriteBytes(file.path, JoinRecords(records));
  auto beyond = SwapRecords(file, "table.tmp", [](const std::vector<Record>&) -> Positions {
    return std::make_pair(1, 5);
  });
  ASSERT_FALSE(beyond);
  EXPECT_TRUE(Mentions(beyond.error(), "holds 5 records, none at position 6"));
  EXPECT_EQ(ReadBytes(file.path), JoinRecords(records));

  // A file longer than the most to read: the records after the one past it
  // are neither read nor written, so no pick exchanges anything.
  std::vector<Record> seen;
  auto tooMany = SwapRecords(
      file, "table.tmp",
      [&](const std::vector<Record>& table) -> Positions {
        seen = table;
        return std::make_pair(0, 1);
      },
      2);
  ASSERT_FALSE(tooMany);
  EXPECT_TRUE(Mentions(tooMany.error(), "holds more than 2 records"));
  EXPECT_EQ(seen, std::vector<Record>(records.begin(), records.begin() + 3));
  EXPECT_EQ(ReadBytes(file.path), JoinRecords(records));

  fs::permissions(file.path, fs::perms::owner_read);
  auto readOnly = SwapRecords(file, "table.tmp", byName("Alpha", "Charlie"));
  ASSERT_FALSE(readOnly);
  EXPECT_TRUE(Mentions(readOnly.error(), "read-only"));
  EXPECT_EQ(ReadBytes(file.path), JoinRecords(records));
  fs::permissions(file.path, fs::perms::owner_write, fs::perm_options::add);

  fs::remove(file.path);
  auto missing = SwapRecords(file, "table.tmp", anyTwo);
  ASSERT_FALSE(missing);
  EXPECT_TRUE(Mentions(missing.error(), file.path.string()));
  EXPECT_EQ(ListFolder(tmp.path()), "");
}

TEST_F(SwapRecordsTest, AFailedStepLeavesTheFileAsItWas) {
  pwtest::ExpectFailedStepsLeaveFile(
      tmp.workspace(), file.path, JoinRecords(records),
      {"swap", [this](const Workspace& ws) -> Status {
         RecordFile failing = file;
         failing.files = ws.files;
         PW_TRY(SwapRecords(failing, "table.tmp", byName("Alpha", "Charlie")));
         return Ok();
       }});
}

}  // namespace
}  // namespace pwedit
