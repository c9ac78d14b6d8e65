/*
 * Compares two states of the kept files and puts the differences into words. DiffStates walks a
 * fixed table of files, skips those with the same bytes, reads the others as plain bytes, as
 * records or as lines, and appends what differs to one StateDifference. DifferenceLines then gives
 * each difference with its exact texts, while DescribeChange sums them up in a phrase. The names
 * given to lines are also matched as text further on, in DescribeFile and in history_actions.cpp,
 * so a name and its readers must change together.
 */
#include "gamedata/history_diff.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "gamedata/history_store.h"
#include "gamedata/read_file.h"
#include "gamedata/records.h"
#include "gamedata/roster_file.h"

namespace pwedit {

namespace {

// The position is the meaning: entry i names line i + 1 of a record, so the order must be that of
// the file, and the count that of its RecordFormat, 16.
constexpr std::array<std::string_view, 16> kBackgroundFieldNames = {
    "name",     "draw",  "ent",      "wages",   "value",  "description",  "carder", "potential",
    "alterEgo", "align", "finisher", "tagTeam", "weapon", "finisherType", "style",  "yearsLeft"};
constexpr std::array<std::string_view, 2> kManagerFieldNames = {"name", "sex"};
constexpr std::array<std::string_view, 2> kAlterEgoFieldNames = {"name", "alter ego"};

// A limit for each file, not for the pair: 16,777,216 bytes are still compared, one more is not.
constexpr std::uintmax_t kMostComparedBytes = 16 * 1024 * 1024;

// How a kept file is read for its differences.
struct FileShape {
  // Both the key looked up in a StateFiles and the file name given in each difference.
  std::string_view stored;
  std::optional<RecordFormat> format;  // nothing: line by line
  std::span<const std::string_view> fieldNames;
};

// DiffStates follows this order, so it is also the order of the files in the differences and in
// the words made from them. A file that is not listed here is not compared.
const std::array<FileShape, 11>& Shapes() {
  static const std::array<FileShape, 11> shapes = {{
      {"yourfed.pw1", RecordFormat{kRosterRecordLines}, kRosterFieldNames},
      {"save1.pw1", std::nullopt, {}},
      {"wwf.pw1", RecordFormat{16}, kBackgroundFieldNames},
      {"wcw.pw1", RecordFormat{16}, kBackgroundFieldNames},
      {"ecw.pw1", RecordFormat{16}, kBackgroundFieldNames},
      {"otherbig.pw1", RecordFormat{16}, kBackgroundFieldNames},
      {"wwfmanagers.pw1", RecordFormat{2, LastRecord::Complete, Fields::Items}, kManagerFieldNames},
      {"wcwmanagers.pw1", RecordFormat{2, LastRecord::Complete, Fields::Items}, kManagerFieldNames},
      {"saveslots.pw1", std::nullopt, {}},
      {"options.dat", std::nullopt, {}},
      {"alterego.dat", RecordFormat{2, LastRecord::Complete, Fields::Lines}, kAlterEgoFieldNames},
  }};
  return shapes;
}

// What each line of the saved game holds.
std::string SavedGameLine(std::size_t number) {
  static const std::array<std::string_view, 7> header = {
      "Commissioner", "FedKey", "Day of week", "Day of month", "Month", "Year", "Bank account"};
  if (number >= 1 && number <= 7) return std::string(header[number - 1]);
  if (number >= 8 && number <= 12) return "Title " + std::to_string(number - 7);
  if (number == 13) return "Tag team name";
  if (number == 14 || number == 15) return "Tag partner " + std::to_string(number - 13);
  if (number >= 16 && number <= 20) return "Feud " + std::to_string(number - 15);
  if (number >= 21 && number <= 30) {
    const std::size_t feud = (number - 21) / 2 + 1;
    return "Feud " + std::to_string(feud) + ((number - 21) % 2 == 0 ? " mark" : " level");
  }
  return "line " + std::to_string(number);
}

// What each line of options.dat holds: the game folder, then the texts
// of the HTML Roster screen.
std::string OptionsLine(std::size_t number) {
  // The first name is special: DescribeFile compares with OptionsLine(1) to tell a change of the
  // folder from one of the settings.
  static const std::array<std::string_view, 6> lines = {
      "Game folder", "Report file", "Page title", "Background colour", "Text colour", "Border"};
  if (number >= 1 && number <= lines.size()) return std::string(lines[number - 1]);
  return "line " + std::to_string(number);
}

// `number` counts from 1, while the loops over lines count from 0, so callers add one.
std::string LineName(std::string_view stored, std::size_t number) {
  if (stored == "save1.pw1") return SavedGameLine(number);
  if (stored == "saveslots.pw1") return "Slot " + std::to_string(number) + " title";
  if (stored == "options.dat") return OptionsLine(number);
  return "line " + std::to_string(number);
}

std::string Capitalized(std::string_view name) {
  std::string text(name);
  // Small and capital letters lie 32 apart in ASCII: "alterEgo" becomes "AlterEgo". Other first
  // characters are left alone.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

// No path and a path to a missing file both give no lines, so the other side's lines all show as
// added or removed.
Result<std::vector<std::string>> LinesOf(FileSystem& files, const std::optional<fs::path>& path) {
  std::vector<std::string> lines;
  if (!path) return lines;
  PW_TRY(ReadFile(
      files, *path,
      [&](LineReader& in) -> Status {
        std::string line;
        while (in.next(line)) lines.push_back(line);
        return Ok();
      },
      WhenMissing::ReadAsEmpty));
  return lines;
}

Result<std::vector<Record>> RecordsOf(FileSystem& files, const std::optional<fs::path>& path,
                                      const RecordFormat& format) {
  std::vector<Record> records;
  if (!path) return records;
  PW_TRY(VisitRecords(
      RecordFile{&files, *path, format},
      [&](Record& record) {
        records.push_back(record);
        return true;
      },
      WhenMissing::ReadAsEmpty));
  return records;
}

// Lines are compared by position, since in these files the number of a line says what it holds. A
// line put in at the top would therefore show as a change in each later line that no longer
// matches.
void DiffLines(const FileShape& shape, const std::vector<std::string>& a,
               const std::vector<std::string>& b, StateDifference& out) {
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string* x = i < a.size() ? &a[i] : nullptr;
    const std::string* y = i < b.size() ? &b[i] : nullptr;
    if (x && y && *x == *y) continue;
    RecordDifference line{std::string(shape.stored),
                          LineName(shape.stored, i + 1),
                          x ? (y ? Difference::Changed : Difference::Removed) : Difference::Added,
                          {}};
    // The field has no name, because the line itself is the thing that differs; DifferenceLines
    // leaves out the field part when it is empty. A line missing on one side gives "" there, and
    // `how` tells it from an empty line.
    line.fields.push_back({"", x ? *x : "", y ? *y : ""});
    out.records.push_back(std::move(line));
  }
}

const std::string& NameOf(const Record& record) {
  // Static because a reference is returned, and it must stay valid after the call for a record
  // without lines.
  static const std::string none;
  return record.empty() ? none : record[0];
}

// Records by name; a second of the same name is the name's second.
std::map<std::pair<std::string, int>, const Record*> ByName(std::span<const Record> records) {
  std::map<std::pair<std::string, int>, const Record*> named;
  std::map<std::string, int> seen;
  for (const Record& record : records) {
    const std::string& name = NameOf(record);
    // The count before the increment becomes part of the key, so two records named A get (A, 0)
    // and (A, 1) and neither hides the other. The map points into `records`, which must outlive
    // it.
    named[{name, seen[name]++}] = &record;
  }
  return named;
}

using NameCount = std::map<std::string, int, std::less<>>;

NameCount NameCounts(std::span<const Record> records) {
  NameCount counts;
  for (const Record& record : records) ++counts[NameOf(record)];
  return counts;
}

int Counted(const NameCount& counts, std::string_view name) {
  // The map's std::less<> lets a string_view be looked up without building a string for it.
  const auto found = counts.find(name);
  return found == counts.end() ? 0 : found->second;
}

// The records both files hold alike at their start and at their end, which
// a change of a few records leaves: they pair with themselves by name and
// differ in nothing. Those at the start hold the same names in both, so
// the pairing of the rest keeps its order; those at the end pair with
// themselves only when the middles count each of their names alike, else
// they are compared with the rest.
struct Middles {
  std::span<const Record> a, b;
};

// For [A, B, C] and [A, X, C] it gives [B] and [X]. The count check matters for repeated names:
// let a be [N5] and b [N7, N5], all named N. The last records match, but the middles hold N zero
// times and once. Cutting would report one N added, whereas pairing by order makes N5 to N7 a
// change and the second N an addition.
Middles DifferingMiddles(std::span<const Record> a, std::span<const Record> b) {
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  // The start is cut off before the end is measured, so no record is counted in both: for [A] and
  // [A, A] the first becomes empty and the tail stays 0.
  a = a.subspan(head);
  b = b.subspan(head);
  std::size_t tail = 0;
  while (tail < a.size() && tail < b.size() && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
    ++tail;
  }
  if (tail == 0) return {a, b};
  const NameCount inA = NameCounts(a.first(a.size() - tail));
  const NameCount inB = NameCounts(b.first(b.size() - tail));
  for (const Record& record : a.last(tail)) {
    if (Counted(inA, NameOf(record)) != Counted(inB, NameOf(record))) return {a, b};
  }
  return {a.first(a.size() - tail), b.first(b.size() - tail)};
}

// Expects files that DiffStates found to differ or that one state lacks, so a pair without a
// differing record still gets a line saying so.
void DiffRecords(const FileShape& shape, const std::vector<Record>& a, const std::vector<Record>& b,
                 StateDifference& out) {
  const Middles middles = DifferingMiddles(a, b);
  const auto before = ByName(middles.a);
  const auto after = ByName(middles.b);
  // `out` already holds the differences of earlier files; this mark shows at the end whether the
  // present file added one.
  const std::size_t first = out.records.size();
  const auto fieldName = [&](std::size_t i) {
    return i < shape.fieldNames.size() ? Capitalized(shape.fieldNames[i])
                                       : "line " + std::to_string(i + 1);
  };
  // The maps are sorted, so differences come by name and then by occurrence, not in file order,
  // with the added records after the rest.
  for (const auto& [key, record] : before) {
    const auto now = after.find(key);
    if (now == after.end()) {
      out.records.push_back({std::string(shape.stored), key.first, Difference::Removed, {}});
      continue;
    }
    RecordDifference changed{std::string(shape.stored), key.first, Difference::Changed, {}};
    const Record& x = *record;
    const Record& y = *now->second;
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
      // A record with fewer lines is read as if "" followed, so its missing lines compare equal to
      // empty ones.
      const std::string from = i < x.size() ? x[i] : "";
      const std::string to = i < y.size() ? y[i] : "";
      if (from != to) changed.fields.push_back({fieldName(i), from, to});
    }
    if (!changed.fields.empty()) out.records.push_back(std::move(changed));
  }
  for (const auto& [key, record] : after) {
    if (!before.contains(key)) {
      out.records.push_back({std::string(shape.stored), key.first, Difference::Added, {}});
    }
  }
  if (out.records.size() != first) return;
  // Reached when the pairs by name show no difference, as for [A, B] against [B, A]. The whole
  // vectors are compared, not the middles. Records that DiffPlain has already cut off match in
  // both files and do not alter the result.
  if (a != b) {
    out.reordered.push_back(std::string(shape.stored));
  } else {
    // The records are the same: the bytes differ in the lines after the
    // last whole record, or in how lines end.
    out.records.push_back({std::string(shape.stored),
                           "lines after the last whole record or line ends",
                           Difference::Changed,
                           {}});
  }
}

// A file of records whose every line ends in CR LF, its last included: its
// bytes and where each whole record begins, the lines after the last whole
// one left out, as the reader leaves them. Two states hold most records
// alike byte for byte; only the others are read into fields.
struct PlainRecords {
  std::string bytes;
  // With records of two lines and the bytes "a", "b", "c", "d", "e", each ended by CR LF, this is
  // {0, 6, 12}: two whole records, and the fifth line belongs to neither. The first 0 is there
  // even for an empty file, so size() does not go below zero.
  std::vector<std::size_t> starts{0};  // of each whole record, then the end of the last

  std::size_t size() const { return starts.size() - 1; }
  // The view points into `bytes` and ends its use with this object; `i` must be less than size().
  std::string_view at(std::size_t i) const {
    return std::string_view(bytes).substr(starts[i], starts[i + 1] - starts[i]);
  }
  std::string_view nameAt(std::size_t i) const { return at(i).substr(0, at(i).find('\r')); }
  // Reads the records from `from` up to but not including `to`.
  std::vector<Record> records(std::size_t from, std::size_t to) const {
    std::vector<Record> records;
    for (std::size_t i = from; i < to; ++i) {
      Record& fields = records.emplace_back();
      for (std::string_view rest = at(i); !rest.empty();) {
        const std::size_t end = rest.find('\r');
        fields.emplace_back(rest.substr(0, end));
        // Steps over the text and its two end bytes. This relies on ReadPlain having found a CR LF
        // for each line; without one, `end` would be npos and the sum would wrap around.
        rest.remove_prefix(end + 2);
      }
    }
    return records;
  }
};

// Nothing where a line ends otherwise (a lone CR, no end at all) or is as
// long as the reader refuses: the reader's own reading decides those. A
// file not there is read as empty.
Result<std::optional<PlainRecords>> ReadPlain(FileSystem& files,
                                              const std::optional<fs::path>& path,
                                              std::size_t size) {
  PlainRecords plain;
  // An optional holding zero records means an absent file, whereas an empty optional means the
  // bytes need the other reader. DiffStates treats the two differently.
  if (!path) return std::optional(std::move(plain));
  PW_ASSIGN(std::unique_ptr<InputFile> in, files.openForReading(*path));
  if (!in) return std::optional(std::move(plain));
  // The size only saves reallocations; the loop reads until the end, whatever the version says.
  if (const auto version = files.versionOf(*path)) plain.bytes.reserve(version->size);
  std::string chunk(64 * 1024, '\0');
  for (;;) {
    PW_ASSIGN(const std::size_t n, in->read(chunk.data(), chunk.size()));
    if (n == 0) break;
    plain.bytes.append(chunk.data(), n);
  }
  // Taken after the last append, since growing the string can move its bytes, and used up before
  // `plain` is moved out.
  const std::string_view bytes = plain.bytes;
  std::size_t lines = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t cr = bytes.find('\r', at);
    // The order matters: the bounds test has to come before the byte after the CR is looked at.
    if (cr == std::string_view::npos || cr + 1 >= bytes.size() || bytes[cr + 1] != '\n' ||
        cr - at >= kMaxLineLength) {
      return std::optional<PlainRecords>();
    }
    at = cr + 2;
    if (++lines % size == 0) plain.starts.push_back(at);
  }
  return std::optional(std::move(plain));
}

// DiffRecords of two plain files, with only the records that differ, and
// those a name counted differently needs, read into fields.
void DiffPlain(const FileShape& shape, const PlainRecords& a, const PlainRecords& b,
               StateDifference& out) {
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a.at(head) == b.at(head)) ++head;
  std::size_t tail = 0;
  // Counting `head` into the bound keeps the two runs from overlapping, so the ranges read below
  // do not run backwards.
  while (head + tail < a.size() && head + tail < b.size() &&
         a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail)) {
    ++tail;
  }
  std::vector<Record> x = a.records(head, a.size() - tail);
  std::vector<Record> y = b.records(head, b.size() - tail);
  const NameCount inX = NameCounts(x);
  const NameCount inY = NameCounts(y);
  for (std::size_t i = a.size() - tail; i < a.size(); ++i) {
    // The same test as in DifferingMiddles, for the same reason: if a name in the matching end
    // occurs unequally often before it, its records would pair in another order. One such name is
    // enough to read the whole end into fields too.
    if (Counted(inX, a.nameAt(i)) != Counted(inY, a.nameAt(i))) {
      x = a.records(head, a.size());
      y = b.records(head, b.size());
      break;
    }
  }
  // When the records all match, `x` and `y` are both empty, and DiffRecords reports the lines
  // after the last whole record.
  DiffRecords(shape, x, y, out);
}

std::optional<fs::path> PathIn(const StateFiles& state, std::string_view stored) {
  const auto found = state.find(std::string(stored));
  if (found == state.end()) return std::nullopt;
  return found->second;
}

// The federation a file holds, as a player names it.
std::string FedName(std::string_view stored, const std::string& fedKey) {
  // An empty key, as when the saved game could not be read or has fewer than two lines, falls back
  // to general words.
  if (stored == "yourfed.pw1") return fedKey.empty() ? "your federation" : fedKey;
  if (stored == "wwf.pw1") return "WWF";
  if (stored == "wcw.pw1") return "WCW";
  if (stored == "ecw.pw1") return "ECW";
  if (stored == "otherbig.pw1") return "Independents";
  return std::string(stored);
}

bool IsRoster(std::string_view stored) {
  return stored == "yourfed.pw1" || stored == "wwf.pw1" || stored == "wcw.pw1" ||
         stored == "ecw.pw1" || stored == "otherbig.pw1";
}

// A number is written between blanks (" 50 "); the words show it bare.
std::string Trimmed(const std::string& text) {
  // For " 50 " the first digit is at 1 and the last at 2, so 2 - 1 + 1 = 2 characters are kept. A
  // text of blanks alone comes back as it is.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return text;
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Plural(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// The words for the differences of one file.
std::string DescribeFile(std::string_view stored, const std::vector<const RecordDifference*>& diffs,
                         const std::string& fedKey) {
  if (stored == "save1.pw1") {
    std::string words;
    const auto add = [&](std::string_view part) {
      // Many lines of the saved game share one heading, so a part is added once. The search within
      // `words` works because no heading is contained in another.
      if (words.find(part) == std::string::npos)
        words += (words.empty() ? "" : ", ") + std::string(part);
    };
    for (const RecordDifference* d : diffs) {
      if (d->name.starts_with("Title") || d->name.starts_with("Tag")) {
        add("Titles");
      } else if (d->name.starts_with("Feud")) {
        add("Feuds");
      } else {
        add("Fed Edit");
      }
    }
    return words;
  }
  // The same words as for the head of the saved game, so that DescribeChange says them once when
  // both files changed.
  if (stored == "saveslots.pw1") return "Fed Edit";
  if (stored == "options.dat") {
    const bool folder = std::any_of(diffs.begin(), diffs.end(), [](const RecordDifference* d) {
      return d->name == OptionsLine(1);
    });
    const bool settings = std::any_of(diffs.begin(), diffs.end(), [](const RecordDifference* d) {
      return d->name != OptionsLine(1);
    });
    if (folder && settings) return "Game folder, HTML Roster settings";
    return folder ? "Game folder" : "HTML Roster settings";
  }
  const std::string what = stored == "yourfed.pw1"    ? "Roster"
                           : IsRoster(stored)         ? FedName(stored, fedKey)
                           : stored == "alterego.dat" ? "Alter egos"
                                                      : "Managers";
  // One difference is told in full, several are just counted. This also guards front() below
  // against an empty list.
  if (diffs.size() != 1) return what + ": " + Plural(diffs.size(), "change", "changes");
  const RecordDifference& d = *diffs.front();
  if (d.how == Difference::Added) return what + ": " + d.name + " added";
  if (d.how == Difference::Removed) return what + ": " + d.name + " deleted";
  std::string words = what + ": " + d.name;
  // Differences of a file as a whole, such as one too big to compare, carry no fields; their name
  // is a remark and not a record, so it is not shown.
  if (d.fields.empty()) return what + ": 1 change";
  const FieldDifference& f = d.fields.front();
  // Three changed fields of one record in otherbig.pw1 might read "Independents: A, Wages 50 to
  // 60, and 2 more": the first field is spelled out, the others counted.
  words += ", " + f.field + " " + Trimmed(f.from) + " to " + Trimmed(f.to);
  if (d.fields.size() > 1) words += ", and " + Plural(d.fields.size() - 1, "more", "more");
  return words;
}

}  // namespace

// The result reads from `from` to `to`: a record found only in `to` is added, one found only in
// `from` is removed. A failed read of a file being compared ends the whole comparison.
Result<StateDifference> DiffStates(FileSystem& files, const StateFiles& from, const StateFiles& to,
                                   int slot) {
  (void)slot;
  StateDifference out;
  for (const FileShape& shape : Shapes()) {
    const auto a = PathIn(from, shape.stored);
    const auto b = PathIn(to, shape.stored);
    if (!a && !b) continue;
    if (a && b) {
      // Two names of one file (an entry's link to the one before) hold the
      // same bytes without a reading.
      const auto x = files.versionOf(*a);
      const auto y = files.versionOf(*b);
      // The device is compared as well, since a file number tells files apart only within one
      // device. A number of 0 is not taken as proof, and the bytes are compared instead.
      if (x && y && x->number != 0 && x->number == y->number && x->device == y->device) continue;
      PW_ASSIGN(const bool same, SameBytes(files, *b, *a));
      if (same) continue;
    }
    // The comparison holds both files' records: a file bigger than this is
    // said to have changed, not record by record.
    const auto big = [&](const std::optional<fs::path>& path) {
      // A file that is absent or whose version cannot be had does not count as big.
      const auto version = path ? files.versionOf(*path) : std::nullopt;
      return version && version->size > kMostComparedBytes;
    };
    if (big(a) || big(b)) {
      out.records.push_back({std::string(shape.stored),
                             "too big to compare record by record",
                             Difference::Changed,
                             {}});
      continue;
    }
    // PlainRecords makes one field of each line and leaves an incomplete last record out, so it
    // can stand in only for a format that reads the same way.
    if (shape.format && shape.format->fields == Fields::Lines &&
        shape.format->last == LastRecord::KeepAsTail) {
      PW_ASSIGN(const auto x, ReadPlain(files, a, shape.format->size));
      PW_ASSIGN(const auto y, ReadPlain(files, b, shape.format->size));
      // Both files must be plain. If one is not, both go through the record reader below, so that
      // the two sides are split into fields by the same rules.
      if (x && y) {
        DiffPlain(shape, *x, *y, out);
        continue;
      }
    }
    if (shape.format) {
      PW_ASSIGN(const std::vector<Record> x, RecordsOf(files, a, *shape.format));
      PW_ASSIGN(const std::vector<Record> y, RecordsOf(files, b, *shape.format));
      DiffRecords(shape, x, y, out);
    } else {
      PW_ASSIGN(const std::vector<std::string> x, LinesOf(files, a));
      PW_ASSIGN(const std::vector<std::string> y, LinesOf(files, b));
      DiffLines(shape, x, y, out);
    }
  }
  if (const auto saved = PathIn(from, "save1.pw1")) {
    const auto lines = LinesOf(files, saved);
    if (lines && lines->size() >= 2) out.fedKey = (*lines)[1];
  }
  return out;
}

// Texts are quoted untrimmed, so blanks show: otherbig.pw1: A, Wages: " 50 " to " 60 ". An added
// or removed line of a line-by-line file has a field and so shows its text as well.
std::vector<std::string> DifferenceLines(const StateDifference& difference) {
  std::vector<std::string> lines;
  for (const RecordDifference& d : difference.records) {
    const std::string where = d.file + ": " + d.name;
    if (d.how == Difference::Added && d.fields.empty()) {
      lines.push_back(where + ": added");
    } else if (d.how == Difference::Removed && d.fields.empty()) {
      lines.push_back(where + ": removed");
    } else if (d.fields.empty()) {
      lines.push_back(where + ": changed");
    } else {
      for (const FieldDifference& f : d.fields) {
        lines.push_back(where + (f.field.empty() ? "" : ", " + f.field) + ": \"" + f.from +
                        "\" to \"" + f.to + "\"");
      }
    }
  }
  for (const std::string& file : difference.reordered) {
    lines.push_back(file + ": the same records in another order");
  }
  return lines;
}

std::string DescribeChange(const StateDifference& difference) {
  std::vector<std::string> parts;
  std::vector<const RecordDifference*> rest;
  // A wrestler who left one roster for another is a trade, whatever else
  // came with it (an alter ego, a potential drawn).
  for (const RecordDifference& gone : difference.records) {
    // A trade needs both halves: removed from one roster and added to a different one under the
    // same name.
    if (gone.how != Difference::Removed || !IsRoster(gone.file)) continue;
    for (const RecordDifference& come : difference.records) {
      if (come.how == Difference::Added && IsRoster(come.file) && come.file != gone.file &&
          come.name == gone.name) {
        parts.push_back("Trade: " + gone.name + ", " + FedName(gone.file, difference.fedKey) +
                        " to " + FedName(come.file, difference.fedKey));
      }
    }
  }
  const bool traded = !parts.empty();
  std::vector<std::string> files;
  for (const RecordDifference& d : difference.records) {
    // The condition has to match the one in the loop below. If a file were listed here whose
    // differences are all filtered out there, DescribeFile would get an empty list and say "0
    // changes".
    if (traded && IsRoster(d.file) && d.how != Difference::Changed) continue;
    if (std::find(files.begin(), files.end(), d.file) == files.end()) files.push_back(d.file);
  }
  for (const std::string& file : files) {
    std::vector<const RecordDifference*> diffs;
    for (const RecordDifference& d : difference.records) {
      if (d.file == file && !(traded && IsRoster(d.file) && d.how != Difference::Changed)) {
        diffs.push_back(&d);
      }
    }
    const std::string words = DescribeFile(file, diffs, difference.fedKey);
    // Equal words are said once: a changed bank account and a changed slot title both give "Fed
    // Edit".
    if (std::find(parts.begin(), parts.end(), words) == parts.end()) parts.push_back(words);
  }
  for (const std::string& file : difference.reordered) {
    parts.push_back("Reorder: " + FedName(file, difference.fedKey));
  }
  if (parts.empty()) return "No change";
  std::string words = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) words += "; " + parts[i];
  return words;
}

}  // namespace pwedit
