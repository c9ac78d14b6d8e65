#pragma once
// Files made of records: records of a fixed count of lines (19 in the
// roster, 16 in the background rosters) and entries (two lines in
// alterego.dat, two items in a managers file). The operations here are the
// only ones that read and rewrite such files; each streams the file record
// by record, except SwapRecords, which holds the table it reorders.

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamedata/file_system.h"
#include "gamedata/read_file.h"
#include "gamedata/result.h"
#include "gamedata/text.h"

namespace pwedit {

using Record = std::vector<std::string>;

// The first line of a header record.
inline constexpr std::string_view kHeaderName = "name";

// A header record: its first line is exactly "name" (case-sensitive, the
// whole line). Records of every type (RosterRecord, BackgroundRecord) have
// an overload beside their type.
bool IsHeaderRecord(std::span<const std::string> record);

// What a last record that the file ends inside is.
enum class LastRecord {
  // The tail: no visit or edit sees it, every rewrite keeps it at the end
  // as it stands, and nothing can be added after it, which would be read
  // out of step (the roster and the background rosters).
  KeepAsTail,
  // An entry whose missing fields are empty: visits see it as read, shorter
  // than a whole one; a rewrite completes it (alter egos, managers).
  Complete,
};

// How the fields of a record stand in the file.
enum class Fields {
  Lines,  // a line each, copied byte for byte
  Items,  // read as items; written a line each, quoted where the reading needs it
};

struct RecordFormat {
  std::size_t size;  // fields of a record
  LastRecord last = LastRecord::KeepAsTail;
  Fields fields = Fields::Lines;
  // Header records are copied through every rewrite unchanged: no edit or
  // match sees them. Visits and swaps see every record.
  bool protectHeaders = false;
  // What a rewrite writes for each field an incomplete last entry lacks.
  std::string_view completeWith = "";
};

// The fields of a record a reading keeps, by position from 0; the others are
// passed over without their bytes being copied and read as empty.
using FieldSet = std::bitset<64>;
inline constexpr FieldSet kEveryField{~0ULL};
FieldSet FieldsAt(std::initializer_list<std::size_t> positions);

// A file of records and the file system it is read and written through.
struct RecordFile {
  FileSystem* files;
  fs::path path;
  RecordFormat format;
};

// Picks a record by its first field.
using FirstFieldMatch = std::function<bool(const std::string& first)>;

// Reads the records of a file from its lines.
class RecordReader {
 public:
  RecordReader(LineReader& lines, const RecordFormat& format, FieldSet wanted = kEveryField);
  // Records of `recordSize` lines with a tail.
  RecordReader(LineReader& lines, std::size_t recordSize);

  // Reads the next record; false at the end of the file. An incomplete last
  // record is left in tail() (LastRecord::KeepAsTail) or given as read.
  bool next(Record& record);
  // The same into the format's count of `fields`, the strings of a record
  // read before reused; an incomplete last entry's missing fields come back
  // as a rewrite completes them (RecordFormat::completeWith).
  bool next(std::span<std::string> fields);
  // Reads records into `fields` up to the first whose first field `match`
  // picks, only passing over the other lines of the others; false at the
  // end of the file. An incomplete last entry it picks comes back as next()
  // gives it (LastRecord::Complete).
  bool nextWhere(std::span<std::string> fields, const FirstFieldMatch& match);
  const Record& tail() const { return tail_; }
  // Where the record read last begins, in bytes from where reading started.
  std::uint64_t place() const { return place_; }
  // Keeps the bytes of each record read (Fields::Lines) for bytes() and
  // unchanged().
  void keepBytes() { keepBytes_ = true; }
  // The bytes of the record read last, exactly as in the file.
  std::string_view bytes() { return lines_.captured(); }
  // Whether those bytes are what a rewrite writes for `fields`: every line
  // ended by CR LF and each field of `read` as it was read.
  bool unchanged(std::span<const std::string> fields, FieldSet read) const;

 private:
  // Reads into `fields` until the file ends; how many were read.
  std::size_t readFields(std::span<std::string> fields);
  // The same for fields a line each whose bytes are not kept.
  std::size_t readLines(std::span<std::string> fields);
  bool nextField(std::size_t position, std::string& field);

  LineReader& lines_;
  ItemReader items_;
  RecordFormat format_;
  FieldSet wanted_;
  Record tail_;
  bool ended_ = false;
  bool keepBytes_ = false;
  std::uint64_t place_ = 0;
  // The fields of a record in runs of wanted ones and of ones passed over,
  // so that the lines passed over in a row go in one call.
  struct Run {
    bool wanted;
    std::size_t lines;
  };
  std::vector<Run> runs_;
  // Of the record read last: whether every line ended by CR LF, and the
  // length of each.
  bool crLfOnly_ = false;
  std::vector<std::size_t> lengths_;
};

// Hands the records of the file to `visit` in order, until it returns false.
// Each record is read into the same lines, so that a visit costs no new
// strings.
using RecordVisit = std::function<bool(Record& record)>;
Status VisitRecords(const RecordFile& file, const RecordVisit& visit, WhenMissing missing);

// Hands the records of the file to `visit` in order, each read into the
// same `fields` (the format's count of them), keeping only the `wanted`
// ones, until it returns false.
// What one pass over a file finds about its records.
struct RecordSurvey {
  std::size_t records = 0;
  std::size_t tailLines = 0;
  std::optional<std::string> firstLine;
};

// With `survey`, the same pass surveys the whole file (its first field is
// then always read), reading on past a visit that stops. With `place`, the
// offset in the file of each record is put there before its visit.
using FieldsVisit = std::function<bool()>;
Status VisitFields(const RecordFile& file, std::span<std::string> fields, FieldSet wanted,
                   const FieldsVisit& visit, WhenMissing missing, RecordSurvey* survey = nullptr,
                   std::uint64_t* place = nullptr);

// Reads into `fields` the first record whose first field `match` picks,
// copying no line of the records before it but their first; false when
// none does.
// With `place`, the offset of the record found is put there.
Result<bool> FindRecord(const RecordFile& file, std::span<std::string> fields,
                        const FirstFieldMatch& match, WhenMissing missing,
                        std::uint64_t* place = nullptr);
// Where a reading found a record: the version of the file it read and the
// record's offset in it.
struct RecordPlace {
  FileVersion version;
  std::uint64_t offset = 0;
};
// FindRecord, with `found` the place of the record found when the file's
// version could be told and held still while it was read (nothing else).
Result<bool> FindRecordPlaced(const RecordFile& file, std::span<std::string> fields,
                              const FirstFieldMatch& match, WhenMissing missing,
                              std::optional<RecordPlace>* found);
// Hands `visit` each record whose first field `match` picks, read whole
// into `fields`, in file order, until it returns false, copying no line of
// the others but their first. A tail the file ends inside is never handed
// over; an incomplete last entry is, completed (LastRecord::Complete).
Status VisitMatches(const RecordFile& file, std::span<std::string> fields,
                    const FirstFieldMatch& match, const FieldsVisit& visit, WhenMissing missing);
// Reads into `fields` the record that begins at byte `offset`, a place a
// visit found, keeping only the `wanted` fields; false when no whole record
// stands there.
Result<bool> ReadRecordAt(const RecordFile& file, std::uint64_t offset,
                          std::span<std::string> fields, FieldSet wanted = kEveryField);

// What a rewrite does with a record. A record the edit has changed is kept
// changed: it replaces the one read.
enum class RecordFate { Keep, Drop };
using RecordEdit = std::function<RecordFate(Record& record)>;

// Rewrites the file through `temporary`, record by record through `edit`.
Status RewriteRecords(const RecordFile& file, std::string_view temporary, const RecordEdit& edit,
                      WhenMissing missing);

// The same, each record read into the same `fields` (the format's count of
// them), which `edit` changes in place: a rewrite without a string copied
// for a record it leaves alone.
using FieldsEdit = std::function<RecordFate()>;
// With `added`, that record is written after the last, as AppendRecord does
// (lines of several records in a row are written as they come).
// With `pick`, only the `wanted` fields of each record are read (and the
// first of a file with protected headers) until `pick` chooses the record
// by them: a chosen record is then read whole and handed to `edit`, and
// every other one is kept. A record that comes out as it was read is
// copied as its bytes stand.
using FieldsPick = std::function<bool()>;
// What a reading of the file at `version` found at `offset`: the first
// record the pick chooses, or, with `atEnd`, the end of the file. While the
// file is still at that version, a rewrite copies the bytes before it as
// they stand, in large writes, without reading them as records or telling
// them to the pick; the first record it then reads must be one the pick
// chooses (or the file must end there). When those bytes are not whole
// records each line of which ends by CR LF, or something else stands
// there, the temporary is dropped, `restart` is called, so that what that
// attempt told can be forgotten, and the file is rewritten record by
// record from its start. With `changed`, only the file at that version is
// rewritten at all: at another, `changed` is called and the rewrite fails,
// writing nothing (a rewrite whose picks stand for that version alone).
struct CopyBefore {
  FileVersion version;
  std::uint64_t offset = 0;
  bool atEnd = false;
  std::function<void()> restart;
  std::function<void()> changed = nullptr;
};
// The copy of the bytes before the record found at `place`, for a rewrite
// whose pick chooses that record; nothing without a place.
std::optional<CopyBefore> CopyBeforePlace(const std::optional<RecordPlace>& place,
                                          std::function<void()> restart);
struct FieldsChoice {
  FieldSet wanted = kEveryField;
  FieldsPick pick;
  // The offset in the new file of each record handed to `pick` (or `edit`)
  // and kept, and of `added`, given once the record is written.
  std::function<void(std::uint64_t offset)> placed;
  std::optional<CopyBefore> before = std::nullopt;
  // With `survey`, the pass that writes surveys the file it read, as
  // VisitFields does, so that its damage needs no second reading. Bytes
  // copied unseen before `before` are not surveyed: the survey's first line
  // is then that of the record found there.
  RecordSurvey* survey = nullptr;
  // With `noneHanded`, a pass that hands `edit` no record fails with that
  // message and replaces nothing: a change of a record gone is no change.
  std::optional<std::string> noneHanded = std::nullopt;
};
Status RewriteFields(const RecordFile& file, std::string_view temporary,
                     std::span<std::string> fields, const FieldsEdit& edit, WhenMissing missing,
                     const std::optional<Record>& added = std::nullopt,
                     const FieldsChoice& choice = {});

// Rewrites the file with `added` after its last record. Refuses a file that
// ends inside a record (LastRecord::KeepAsTail).
Status AppendRecord(const RecordFile& file, std::string_view temporary, const Record& added,
                    WhenMissing missing);

// Rewrites the file without the first record `match` picks; every other
// record, later ones it would pick included, stays.
using RecordMatch = std::function<bool(const Record& record)>;
Status RemoveFirstRecord(const RecordFile& file, std::string_view temporary,
                         const RecordMatch& match, WhenMissing missing);

// The positions (from 0) of two records to exchange, or nothing to leave the
// file as it is.
using SwapChoice =
    std::function<std::optional<std::pair<std::size_t, std::size_t>>(const std::vector<Record>&)>;

// Reads the whole table of records, lets `choose` pick two, and writes the
// file with them exchanged, every line of either as read; true when they
// were. Nothing is written when `choose` picks none (or one record twice).
// A missing file fails; one that ends inside a record is refused. A file of
// more than `most` records is read no further than the record after the
// `most`th: `choose` is given those `most` + 1, and no more is known of the
// file.
Result<bool> SwapRecords(const RecordFile& file, std::string_view temporary,
                         const SwapChoice& choose,
                         std::size_t most = std::numeric_limits<std::size_t>::max());

// The damage a window says when it loads a file, found in one pass that
// changes nothing: a file that ends inside a record, and, with `headerFirst`,
// one that does not begin with a header record (an empty one included).
// `recordName` is the player's word for a record ("wrestler"). Ok for a
// sound file; the error names the file and the damage.
Status CheckRecordFile(const RecordFile& file, std::string_view recordName, bool headerFirst,
                       WhenMissing missing);
// The same damage from a survey made by another pass (VisitFields).
Status RecordDamage(const RecordFile& file, const RecordSurvey& survey, std::string_view recordName,
                    bool headerFirst);

// Moves the lines of a Record into a record type with a fixed `lines` array
// and back.
template <class Typed>
Typed FromRecord(Record record) {
  Typed typed;
  const std::size_t count = std::min(record.size(), typed.lines.size());
  std::move(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(count),
            typed.lines.begin());
  return typed;
}

template <class Typed>
Record ToRecord(const Typed& typed) {
  return Record(typed.lines.begin(), typed.lines.end());
}

}  // namespace pwedit
