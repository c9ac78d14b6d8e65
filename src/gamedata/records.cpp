#include "gamedata/records.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "gamedata/safe_rewrite.h"

namespace pwedit {

namespace {

// "…: ends inside a record (N lines left over); nothing can be <done> …"
Error EndsInside(const fs::path& file, std::size_t leftOver, std::string_view done) {
  return Fail(PathBytes(file) + ": ends inside a record (" + std::to_string(leftOver) +
              " lines left over); nothing can be " + std::string(done) + " until it is repaired");
}

Status WriteRecord(LineWriter& out, const RecordFile& file, std::span<const std::string> record) {
  for (const std::string& field : record) {
    if (file.format.fields == Fields::Lines) {
      out.copy(field);
      continue;
    }
    PW_ASSIGN(const std::string line, ItemLine(file.path, field));
    out.copy(line);
  }
  return Ok();
}

// The next record into a Record, an incomplete last entry completed.
bool ReadNext(RecordReader& records, Record& record, const RecordFormat& format) {
  if (!records.next(record)) return false;
  record.resize(format.size, std::string(format.completeWith));
  return true;
}

bool ReadNext(RecordReader& records, std::span<std::string> fields, const RecordFormat&) {
  return records.next(fields);
}

bool Wants(FieldSet set, std::size_t position) {
  return position < set.size() && set.test(position);
}

// Gives the fields a reading passed over their lines from `bytes`, the
// record's bytes as read.
void FillPassedOver(std::string_view bytes, std::span<std::string> fields, FieldSet read) {
  for (std::size_t i = 0; i < fields.size() && !bytes.empty(); ++i) {
    bool crLf = false;
    const std::string_view line = CutLine(bytes, crLf);
    if (!Wants(read, i)) fields[i] = line;
  }
}

// Writes the record read last: its bytes as they stand when they are what
// WriteRecord would write, else its fields, the lines passed over filled in.
Status WriteAsRead(LineWriter& out, const RecordFile& file, RecordReader& records,
                   std::span<std::string> fields, FieldSet read) {
  if (file.format.fields == Fields::Items) return WriteRecord(out, file, fields);
  if (records.unchanged(fields, read)) {
    out.bytes(records.bytes());
    return Ok();
  }
  FillPassedOver(records.bytes(), fields, read);
  return WriteRecord(out, file, fields);
}

// Whether `bytes`, lines each ended by CR LF, are those of `fields`.
bool SameLines(std::string_view bytes, std::span<const std::string> fields) {
  for (const std::string& field : fields) {
    bool crLf = false;
    if (CutLine(bytes, crLf) != field) return false;
  }
  return bytes.empty();
}

// A record that stands whole at the start of `bytes` (the part of the
// reader's block not read yet) with each of its lines ended by CR LF: its
// bytes, with the `wanted` lines put into `fields` and the others emptied,
// as a reading passes over them. Nothing for any other record (one that
// runs past the block, has a line ended otherwise, or is the file's last
// and cut short), which is then read line by line.
std::optional<std::string_view> ScanRecord(std::string_view bytes, std::span<std::string> fields,
                                           FieldSet wanted) {
  if (bytes.empty()) return std::nullopt;
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const char* line = begin;  // where the next line begins
  std::size_t i = 0;
  // The line that `cr` ends; false unless an LF follows it there.
  const auto take = [&](const char* cr) {
    if (end - cr < 2 || cr[1] != '\n') return false;
    if (Wants(wanted, i)) {
      fields[i].assign(line, cr);
    } else {
      fields[i].clear();
    }
    line = cr + 2;
    ++i;
    return true;
  };
  // Eight bytes at a time while a byte follows the word, each CR found in
  // it in order; the rest by memchr.
  if constexpr (std::endian::native == std::endian::little) {
    for (const char* word = begin;
         i < fields.size() && end - word > static_cast<std::ptrdiff_t>(kWord); word += kWord) {
      for (std::uint64_t bits = CrBits(word); bits != 0 && i < fields.size(); bits &= bits - 1) {
        if (!take(word + FirstCr(bits))) return std::nullopt;
      }
    }
  }
  while (i < fields.size()) {
    const void* cr = std::memchr(line, '\r', static_cast<std::size_t>(end - line));
    if (cr == nullptr || !take(static_cast<const char*>(cr))) return std::nullopt;
  }
  return bytes.substr(0, static_cast<std::size_t>(line - begin));
}

// Records copied as their bytes stand, one after another in the reader's
// block, go to the new file in one write. The run is written out before
// anything else is, and before the block is read again.
class RawRun {
 public:
  explicit RawRun(LineWriter& out) : out_(out) {}
  void add(std::string_view record) {
    if (from_ + size_ != record.data()) flush();
    if (size_ == 0) from_ = record.data();
    size_ += record.size();
  }
  // Where the next record begins in the new file.
  std::uint64_t end() const { return out_.size() + size_; }
  void flush() {
    if (size_ != 0) out_.bytes({from_, size_});
    size_ = 0;
  }

 private:
  LineWriter& out_;
  const char* from_ = nullptr;
  std::size_t size_ = 0;
};

// The line ends of a part of a block: its CRs, each of which but the last
// byte is followed by an LF, where the first and last stand, and whether
// one is followed by anything else.
struct LineEndScan {
  std::size_t crs = 0;
  bool loneCr = false;
  std::size_t first = std::string_view::npos;
  std::size_t last = std::string_view::npos;
};

LineEndScan ScanLineEnds(std::string_view bytes) {
  LineEndScan scan;
  const char* b = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  unsigned loneCrs = 0;
  // 64 bytes at a time in a loop of a fixed count without a branch, which
  // the compiler turns into vector compares.
  for (; i + 65 <= n; i += 64) {
    const char* const at = b + i;
    unsigned crs = 0;
    for (int j = 0; j < 64; ++j) {
      const unsigned cr = at[j] == '\r';
      crs += cr;
      loneCrs |= cr & static_cast<unsigned>(at[j + 1] != '\n');
    }
    scan.crs += crs;
  }
  for (; i + 1 < n; ++i) {
    const unsigned cr = b[i] == '\r';
    scan.crs += cr;
    loneCrs |= cr & static_cast<unsigned>(b[i + 1] != '\n');
  }
  if (n != 0 && b[n - 1] == '\r') ++scan.crs;
  scan.loneCr = loneCrs != 0;
  if (scan.crs != 0) {
    scan.first = bytes.find('\r');
    scan.last = bytes.rfind('\r');
  }
  return scan;
}

// Copies the next `count` bytes of `in` to `out` as they stand when they
// are whole records of `recordSize` lines, every line ended by CR LF and
// none too long: what a rewrite that leaves each of them alone writes.
// False when they are anything else (or the file is shorter), some of them
// written by then.
bool CopyWholeRecords(LineReader& in, LineWriter& out, std::uint64_t count,
                      std::size_t recordSize) {
  std::uint64_t lines = 0;
  std::uint64_t running = 0;  // bytes of a line running on from the blocks before
  bool lfDue = false;         // the bytes so far end with a CR
  bool crLfLast = count == 0;
  while (count > 0) {
    if (in.buffered().empty() && in.atEnd()) return false;
    const std::string_view block = in.buffered();
    const std::string_view bytes = block.substr(0, std::min<std::uint64_t>(count, block.size()));
    if (lfDue && bytes.front() != '\n') return false;
    const LineEndScan scan = ScanLineEnds(bytes);
    if (scan.loneCr) return false;
    // Conservative by a byte or two: the reader decides a line that long.
    if (scan.crs == 0) {
      running += bytes.size();
    } else {
      if (running + scan.first + 2 > kMaxLineLength) return false;
      running = bytes.size() - scan.last - 1;
    }
    if (running + 2 > kMaxLineLength) return false;
    crLfLast =
        bytes.back() == '\n' && (bytes.size() >= 2 ? bytes[bytes.size() - 2] == '\r' : lfDue);
    lfDue = bytes.back() == '\r';
    out.bytes(bytes);
    in.pass(bytes.size(), scan.crs);
    lines += scan.crs;
    count -= bytes.size();
  }
  return !lfDue && crLfLast && lines % recordSize == 0;
}

// The one rewrite of a record file: every record read into `fields` and
// handed to `edit` (a protected header past it; with a pick, only the
// records it chooses), the tail as it stands, then `added`. A record that
// stands whole in the reader's block with every line ended by CR LF is
// found there at once and, when it comes out unchanged, copied with the
// records around it in one write; any other is read line by line. With
// `before`, the bytes before it are copied first, as they stand; `copied`
// is then cleared when they could not be, and `copying` is false for the
// pass from the file's start that follows.
template <class Holder, class Edit>
Status RewriteOnce(const RecordFile& file, std::string_view temporary, Holder& fields,
                   const Edit& edit, const std::optional<Record>& added, WhenMissing missing,
                   const FieldsChoice& choice, const CopyBefore* before, bool copying,
                   bool& copied) {
  const RecordFormat& format = file.format;
  FieldSet wanted = choice.pick ? choice.wanted : kEveryField;
  if (format.protectHeaders || choice.survey != nullptr) wanted.set(0);
  RecordSurvey* const survey = choice.survey;
  if (survey != nullptr) *survey = {};
  const bool lines = format.fields == Fields::Lines;
  const auto notAsFound = [&] {
    copied = false;
    return Fail(PathBytes(file.path) + ": is not as it was read");
  };
  return SafeRewrite(
      *file.files, file.path, temporary,
      [&](LineReader& in, LineWriter& out) -> Status {
        RecordReader records(in, format, wanted);
        if (lines) records.keepBytes();
        RawRun run(out);
        const auto placed = [&](std::uint64_t at) {
          if (choice.placed) choice.placed(at);
        };
        // The bytes before the place are copied only from the version
        // that was read: the file open now is that one when it still is.
        const bool atVersion =
            before != nullptr && file.files->versionOf(file.path) == std::optional(before->version);
        if (before != nullptr && before->changed && !atVersion) {
          before->changed();
          return Fail(PathBytes(file.path) + ": changed since it was listed; nothing was written");
        }
        bool expecting = copying && atVersion && lines;
        bool anyHanded = false;
        if (expecting && !CopyWholeRecords(in, out, before->offset, format.size)) {
          return notAsFound();
        }
        if (copying && !expecting && before->restart) before->restart();
        for (;;) {
          std::optional<std::string_view> scanned;
          if (lines && fields.size() == format.size) {
            scanned = ScanRecord(in.buffered(), fields, wanted);
          }
          if (scanned) {
            in.pass(scanned->size(), format.size);
          } else {
            run.flush();
            if (!ReadNext(records, fields, format)) break;
          }
          if (survey != nullptr) {
            if (!survey->firstLine) survey->firstLine = fields[0];
            ++survey->records;
          }
          FieldSet read = wanted;
          const bool protectedHeader = format.protectHeaders && IsHeaderRecord(fields);
          const bool handed = !protectedHeader && (!choice.pick || choice.pick());
          // Never written over: a record other than the one found there.
          if (expecting && (before->atEnd || !handed)) return notAsFound();
          expecting = false;
          anyHanded = anyHanded || handed;
          if (handed) {
            if (lines && read != kEveryField) {
              FillPassedOver(scanned ? *scanned : records.bytes(), fields, read);
              read = kEveryField;
            }
            if (edit() == RecordFate::Drop) continue;
          }
          const std::uint64_t at = run.end();
          if (scanned && (!handed || SameLines(*scanned, fields))) {
            run.add(*scanned);
          } else if (scanned) {
            run.flush();
            PW_TRY(WriteRecord(out, file, fields));
          } else {
            PW_TRY(WriteAsRead(out, file, records, fields, read));
          }
          if (!protectedHeader) placed(at);
        }
        if (expecting && (!before->atEnd || !records.tail().empty())) return notAsFound();
        if (choice.noneHanded && !anyHanded) return Fail(*choice.noneHanded);
        if (survey != nullptr) {
          survey->tailLines = records.tail().size();
          if (!survey->firstLine && !records.tail().empty()) {
            survey->firstLine = records.tail().front();
          }
        }
        if (added && !records.tail().empty()) {
          return EndsInside(file.path, records.tail().size(), "added");
        }
        out.copyLines(records.tail());
        if (added) {
          const std::uint64_t at = out.size();
          PW_TRY(WriteRecord(out, file, *added));
          placed(at);
        }
        return Ok();
      },
      missing);
}

template <class Holder, class Edit>
Status Rewrite(const RecordFile& file, std::string_view temporary, Holder& fields, const Edit& edit,
               const std::optional<Record>& added, WhenMissing missing,
               const FieldsChoice& choice = {}) {
  const CopyBefore* before = choice.before ? &*choice.before : nullptr;
  bool copied = true;
  Status done = RewriteOnce(file, temporary, fields, edit, added, missing, choice, before,
                            before != nullptr, copied);
  if (copied) return done;
  if (before->restart) before->restart();
  return RewriteOnce(file, temporary, fields, edit, added, missing, choice, before,
                     /*copying=*/false, copied);
}

// A rewrite through an edit of a whole Record.
Status RewriteRecordsThen(const RecordFile& file, std::string_view temporary,
                          const RecordEdit& edit, const std::optional<Record>& added,
                          WhenMissing missing) {
  Record record(file.format.size);
  return Rewrite(
      file, temporary, record, [&] { return edit(record); }, added, missing);
}

RecordFate KeepEvery(Record&) { return RecordFate::Keep; }

Result<RecordSurvey> SurveyRecords(const RecordFile& file, WhenMissing missing) {
  RecordSurvey survey;
  Record fields(file.format.size);
  PW_TRY(VisitFields(
      file, fields, FieldsAt({0}), [] { return true; }, missing, &survey));
  return survey;
}

}  // namespace

bool IsHeaderRecord(std::span<const std::string> record) {
  return !record.empty() && record.front() == kHeaderName;
}

FieldSet FieldsAt(std::initializer_list<std::size_t> positions) {
  FieldSet set;
  for (const std::size_t position : positions) set.set(position);
  return set;
}

RecordReader::RecordReader(LineReader& lines, const RecordFormat& format, FieldSet wanted)
    : lines_(lines), items_(lines), format_(format), wanted_(wanted) {
  for (std::size_t i = 0; i < format_.size; ++i) {
    const bool kept = Wants(wanted_, i);
    if (runs_.empty() || runs_.back().wanted != kept) runs_.push_back({kept, 0});
    ++runs_.back().lines;
  }
}

RecordReader::RecordReader(LineReader& lines, std::size_t recordSize)
    : RecordReader(lines, RecordFormat{recordSize}) {}

bool RecordReader::nextField(std::size_t position, std::string& field) {
  if (format_.fields == Fields::Items) return items_.next(field);
  if (position < wanted_.size() && wanted_.test(position)) return lines_.next(field);
  field.clear();
  return lines_.skip();
}

std::size_t RecordReader::readLines(std::span<std::string> fields) {
  std::size_t i = 0;
  for (const Run& run : runs_) {
    if (run.wanted) {
      const std::size_t end = i + run.lines;
      while (i < end && lines_.next(fields[i])) ++i;
      if (i < end) break;
      continue;
    }
    for (std::size_t j = i; j < i + run.lines; ++j) fields[j].clear();
    const std::size_t passed = run.lines == 1 ? lines_.skip() : lines_.skip(run.lines);
    i += passed;
    if (passed < run.lines) break;
  }
  if (i < format_.size) ended_ = true;
  return i;
}

std::size_t RecordReader::readFields(std::span<std::string> fields) {
  place_ = lines_.position();
  if (!keepBytes_ && format_.fields == Fields::Lines) return readLines(fields);
  if (keepBytes_) {
    lines_.capture();
    crLfOnly_ = true;
    lengths_.resize(format_.size);
  }
  for (std::size_t i = 0; i < format_.size; ++i) {
    if (nextField(i, fields[i])) {
      if (keepBytes_) {
        crLfOnly_ = crLfOnly_ && lines_.lastEndedByCrLf();
        lengths_[i] = lines_.lastLength();
      }
      continue;
    }
    ended_ = true;
    crLfOnly_ = false;  // an entry the file ends inside is completed, never copied
    return i;
  }
  return format_.size;
}

bool RecordReader::unchanged(std::span<const std::string> fields, FieldSet read) const {
  if (!keepBytes_ || !crLfOnly_ || format_.fields != Fields::Lines ||
      fields.size() != lengths_.size()) {
    return false;
  }
  const std::string_view bytes = lines_.captured();
  std::size_t at = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (Wants(read, i) && bytes.substr(at, lengths_[i]) != fields[i]) return false;
    at += lengths_[i] + 2;
  }
  return at == bytes.size();
}

bool RecordReader::nextWhere(std::span<std::string> fields, const FirstFieldMatch& match) {
  if (format_.fields == Fields::Items) {
    while (next(fields)) {
      if (match(fields.front())) return true;
    }
    return false;
  }
  while (!ended_) {
    place_ = lines_.position();
    if (!lines_.next(fields.front())) {
      ended_ = true;
      return false;
    }
    const bool wanted = match(fields.front());
    std::size_t i = 1;
    if (wanted) {
      while (i < format_.size && lines_.next(fields[i])) ++i;
    } else {
      i += lines_.skip(format_.size - 1);
    }
    if (i == format_.size) {
      if (wanted) return true;
      continue;
    }
    ended_ = true;
    // The file ends inside this record: an entry that is completed is
    // matched as reading gives it; else it is the tail, never a match, held
    // with the lines passed over empty.
    if (wanted && format_.last == LastRecord::Complete) {
      for (std::size_t j = i; j < format_.size; ++j) fields[j] = format_.completeWith;
      return true;
    }
    if (wanted) {
      tail_.assign(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      tail_.assign(i, std::string());
      tail_.front() = fields.front();
    }
    return false;
  }
  return false;
}

bool RecordReader::next(Record& record) {
  if (ended_) return false;
  record.resize(format_.size);
  const std::size_t read = readFields(record);
  if (read == format_.size) return true;
  record.resize(read);
  if (read == 0) return false;
  if (format_.last == LastRecord::Complete) return true;
  tail_ = std::move(record);
  return false;
}

bool RecordReader::next(std::span<std::string> fields) {
  if (ended_) return false;
  const std::size_t read = readFields(fields);
  if (read == format_.size) return true;
  if (read == 0) return false;
  if (format_.last == LastRecord::Complete) {
    for (std::size_t i = read; i < format_.size; ++i) fields[i] = format_.completeWith;
    return true;
  }
  tail_.assign(fields.begin(), fields.begin() + static_cast<std::ptrdiff_t>(read));
  if (keepBytes_) {
    // Every line of the tail as read, those passed over too: a rewrite keeps it.
    std::string_view bytes = lines_.captured();
    for (std::string& line : tail_) {
      bool crLf = false;
      line = CutLine(bytes, crLf);
    }
  }
  return false;
}

Status VisitRecords(const RecordFile& file, const RecordVisit& visit, WhenMissing missing) {
  return ReadFile(
      *file.files, file.path,
      [&](LineReader& in) {
        RecordReader records(in, file.format);
        Record record;
        while (records.next(record)) {
          if (!visit(record)) break;
        }
        return Ok();
      },
      missing);
}

Status VisitFields(const RecordFile& file, std::span<std::string> fields, FieldSet wanted,
                   const FieldsVisit& visit, WhenMissing missing, RecordSurvey* survey,
                   std::uint64_t* place) {
  if (survey != nullptr) wanted.set(0);
  return ReadFile(
      *file.files, file.path,
      [&](LineReader& in) {
        RecordReader records(in, file.format, wanted);
        // A record whole in the block, every line ended by CR LF, is found
        // there at once, as a rewrite finds it; any other is read line by
        // line.
        const bool scan = file.format.fields == Fields::Lines && fields.size() == file.format.size;
        bool visiting = true;
        for (;;) {
          const std::uint64_t at = in.position();
          std::optional<std::string_view> scanned;
          if (scan) scanned = ScanRecord(in.buffered(), fields, wanted);
          if (scanned) {
            in.pass(scanned->size(), file.format.size);
          } else if (!records.next(fields)) {
            break;
          }
          if (survey != nullptr) {
            if (!survey->firstLine) survey->firstLine = fields.front();
            ++survey->records;
          }
          if (place != nullptr) *place = scanned ? at : records.place();
          if (visiting) visiting = visit();
          if (!visiting && survey == nullptr) break;
        }
        if (survey != nullptr) {
          survey->tailLines = records.tail().size();
          if (!survey->firstLine && !records.tail().empty()) {
            survey->firstLine = records.tail().front();
          }
        }
        return Ok();
      },
      missing);
}

Result<bool> FindRecord(const RecordFile& file, std::span<std::string> fields,
                        const FirstFieldMatch& match, WhenMissing missing, std::uint64_t* place) {
  bool found = false;
  PW_TRY(ReadFile(
      *file.files, file.path,
      [&](LineReader& in) {
        RecordReader records(in, file.format);
        found = records.nextWhere(fields, match);
        if (found && place != nullptr) *place = records.place();
        return Ok();
      },
      missing));
  return found;
}

Result<bool> FindRecordPlaced(const RecordFile& file, std::span<std::string> fields,
                              const FirstFieldMatch& match, WhenMissing missing,
                              std::optional<RecordPlace>* found) {
  const std::optional<FileVersion> version = file.files->versionOf(file.path);
  std::uint64_t offset = 0;
  PW_ASSIGN(const bool any, FindRecord(file, fields, match, missing, &offset));
  // A file replaced meanwhile gives no place to rely on.
  const bool still = version && file.files->versionOf(file.path) == version;
  *found = any && still ? std::optional(RecordPlace{*version, offset}) : std::nullopt;
  return any;
}

std::optional<CopyBefore> CopyBeforePlace(const std::optional<RecordPlace>& place,
                                          std::function<void()> restart) {
  if (!place) return std::nullopt;
  return CopyBefore{place->version, place->offset, /*atEnd=*/false, std::move(restart)};
}

Status VisitMatches(const RecordFile& file, std::span<std::string> fields,
                    const FirstFieldMatch& match, const FieldsVisit& visit, WhenMissing missing) {
  return ReadFile(
      *file.files, file.path,
      [&](LineReader& in) {
        RecordReader records(in, file.format);
        while (records.nextWhere(fields, match) && visit()) {
        }
        return Ok();
      },
      missing);
}

Result<bool> ReadRecordAt(const RecordFile& file, std::uint64_t offset,
                          std::span<std::string> fields, FieldSet wanted) {
  bool whole = false;
  PW_TRY(ReadFileFrom(*file.files, file.path, offset, [&](LineReader& in) {
    RecordReader records(in, file.format, wanted);
    whole = records.next(fields);
    return Ok();
  }));
  return whole;
}

Status RewriteRecords(const RecordFile& file, std::string_view temporary, const RecordEdit& edit,
                      WhenMissing missing) {
  return RewriteRecordsThen(file, temporary, edit, std::nullopt, missing);
}

Status RewriteFields(const RecordFile& file, std::string_view temporary,
                     std::span<std::string> fields, const FieldsEdit& edit, WhenMissing missing,
                     const std::optional<Record>& added, const FieldsChoice& choice) {
  return Rewrite(file, temporary, fields, edit, added, missing, choice);
}

Status AppendRecord(const RecordFile& file, std::string_view temporary, const Record& added,
                    WhenMissing missing) {
  return RewriteRecordsThen(file, temporary, KeepEvery, added, missing);
}

Status RemoveFirstRecord(const RecordFile& file, std::string_view temporary,
                         const RecordMatch& match, WhenMissing missing) {
  bool removed = false;
  const auto removeFirst = [&](Record& record) {
    if (removed || !match(record)) return RecordFate::Keep;
    removed = true;
    return RecordFate::Drop;
  };
  return RewriteRecordsThen(file, temporary, removeFirst, std::nullopt, missing);
}

Result<bool> SwapRecords(const RecordFile& file, std::string_view temporary,
                         const SwapChoice& choose, std::size_t most) {
  std::vector<Record> table;
  std::size_t tailLines = 0;
  PW_TRY(ReadFile(*file.files, file.path, [&](LineReader& in) {
    RecordReader records(in, file.format);
    Record record;
    while (table.size() <= most && records.next(record)) {
      record.resize(file.format.size);
      table.push_back(std::move(record));
    }
    tailLines = records.tail().size();
    return Ok();
  }));
  // Records after a break would be exchanged out of step with the game's reading.
  if (tailLines != 0) return EndsInside(file.path, tailLines, "moved");
  const auto chosen = choose(table);
  if (!chosen || chosen->first == chosen->second) return false;
  // Only part of the file was read: writing the table would cut it there.
  if (table.size() > most) {
    return Fail(PathBytes(file.path) + ": holds more than " + std::to_string(most) +
                " records; nothing can be moved");
  }
  const auto [first, second] = *chosen;
  if (std::max(first, second) >= table.size()) {
    return Fail(PathBytes(file.path) + ": holds " + std::to_string(table.size()) +
                " records, none at position " + std::to_string(std::max(first, second) + 1));
  }
  std::swap(table[first], table[second]);
  PW_TRY(WriteWholeFile(*file.files, file.path, temporary, [&](LineWriter& out) -> Status {
    for (const Record& record : table) PW_TRY(WriteRecord(out, file, record));
    return Ok();
  }));
  return true;
}

Status CheckRecordFile(const RecordFile& file, std::string_view recordName, bool headerFirst,
                       WhenMissing missing) {
  PW_ASSIGN(const RecordSurvey survey, SurveyRecords(file, missing));
  return RecordDamage(file, survey, recordName, headerFirst);
}

Status RecordDamage(const RecordFile& file, const RecordSurvey& survey, std::string_view recordName,
                    bool headerFirst) {
  std::vector<std::string> damage;
  const std::string header = "the header record (whose first line is \"name\")";
  if (headerFirst && !survey.firstLine) {
    damage.push_back("it is empty, without " + header);
  } else if (headerFirst && survey.firstLine != kHeaderName) {
    damage.push_back("it does not begin with " + header);
  }
  if (survey.tailLines != 0) {
    damage.push_back("its last " + std::string(recordName) + " is cut short (" +
                     std::to_string(survey.tailLines) + " of " + std::to_string(file.format.size) +
                     " lines)");
  }
  if (damage.empty()) return Ok();
  std::string message = PathBytes(file.path) + ": the file is damaged: " + damage.front();
  for (std::size_t i = 1; i < damage.size(); ++i) message += "; and " + damage[i];
  return Fail(message);
}

}  // namespace pwedit
