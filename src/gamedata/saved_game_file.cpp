/*
 * Reads and edits the leading lines of a slot's saved game, where each value stands at a fixed
 * line number. The readers take the lines up to the last one they need through ReadLeading and
 * pick values out by number. The writers give RewriteLeading the values to replace, and
 * SafeRewrite puts the resulting file in place of the old one. Values pass through as text, except
 * the calendar's year and the feud levels, which must parse as whole numbers.
 */
#include "gamedata/saved_game_file.h"

#include <functional>
#include <system_error>
#include <vector>

#include "gamedata/read_file.h"
#include "gamedata/safe_rewrite.h"
#include "gamedata/text.h"

namespace pwedit {

namespace {

using Lines = std::vector<std::string>;

// Feuds are numbered from 0: the names come first, then a mark and a level
// for each feud in turn.
std::size_t FeudNameLine(std::size_t feud) { return kFirstFeudNameLine + feud; }
// Each feud takes two lines: feud 0 has its mark at kFirstFeudPairLine and its level right after,
// feud 3 has them 6 and 7 lines further on than kFirstFeudPairLine.
std::size_t FeudMarkLine(std::size_t feud) { return kFirstFeudPairLine + 2 * feud; }
std::size_t FeudLevelLine(std::size_t feud) { return FeudMarkLine(feud) + 1; }

// Numbers count from 1 and are not checked: 0, or a number past the lines taken, would read
// outside the vector. Callers therefore take at least as many lines as the highest number they ask
// for.
const std::string& At(const Lines& lines, std::size_t number) { return lines[number - 1]; }

std::string LineCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " line" : " lines");
}

// The first `needed` lines; a shorter file does not hold what is asked for.
Result<Lines> TakeLines(LineReader& in, const fs::path& file, std::size_t needed) {
  Lines lines(needed);
  for (std::size_t i = 0; i < needed; ++i) {
    if (in.next(lines[i])) continue;
    // next() gives false for a failed read as well as at the end; the failure is told first, or it
    // would be reported as a file that is too short.
    if (in.failed()) return LinesRead(file, in).takeError();
    // Here `i` is the count of lines read before the end: a file of one line asked for 5 gives
    // "has 1 line, needs at least 5".
    return Fail(PathBytes(file) + ": has " + LineCount(i) + ", needs at least " +
                std::to_string(needed));
  }
  return lines;
}

// Holds its own copy of the lines, which outlives the reader; the path is kept beside them for
// messages such as NumberAt's.
struct Leading {
  fs::path file;
  Lines lines;
  const std::string& at(std::size_t number) const { return At(lines, number); }
};

Result<Leading> ReadLeading(const Workspace& ws, SlotId slot, std::size_t needed) {
  PW_ASSIGN(const fs::path file, SavedGameFilePath(ws, slot));
  Leading leading{file, {}};
  PW_TRY(ReadFile(*ws.files, file, [&](LineReader& reader) -> Status {
    PW_ASSIGN(leading.lines, TakeLines(reader, file, needed));
    return Ok();
  }));
  return leading;
}

Result<long long> NumberAt(const Leading& read, std::size_t number, std::string_view what) {
  const std::string& text = read.at(number);
  if (auto value = ParseNumber(text)) return *value;
  return Fail(PathBytes(read.file) + ": line " + std::to_string(number) + ": " + std::string(what) +
              " \"" + text + "\" is not a whole number");
}

// The first lines of the file as an edit sees them: a line set here is a
// value the operation writes; every other line is copied as it was read.
class LeadingLines {
 public:
  // lines_ must stay declared before set_: members are initialized in that order, and set_ takes
  // its size from the lines already moved in.
  explicit LeadingLines(Lines read) : lines_(std::move(read)), set_(lines_.size(), false) {}

  void set(std::size_t number, std::string_view value) {
    if (lines_[number - 1] == value) return;  // unchanged: copied as read, a lone LF kept
    lines_[number - 1] = value;
    set_[number - 1] = true;
  }

  void write(LineWriter& out) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (set_[i]) {
        out.line(lines_[i]);
      } else {
        out.copy(lines_[i]);
      }
    }
  }

 private:
  Lines lines_;
  std::vector<bool> set_;
};

using LeadingEdit = std::function<void(LeadingLines& lines)>;

// Hands the first `needed` lines to `edit`, which replaces values in their
// places, and copies every further line as it stands: the line count never
// changes. A shorter file is refused before the target is touched.
Status RewriteLeading(const Workspace& ws, SlotId slot, std::size_t needed,
                      const LeadingEdit& edit) {
  PW_ASSIGN(const fs::path file, SavedGameFilePath(ws, slot));
  return SafeRewrite(*ws.files, file, kSavedGameTemporary,
                     [&](LineReader& in, LineWriter& out) -> Status {
                       PW_ASSIGN(Lines read, TakeLines(in, file, needed));
                       LeadingLines lines(std::move(read));
                       edit(lines);
                       lines.write(out);
                       std::string line;
                       while (in.next(line)) out.copy(line);
                       // The loop above also ends when reading fails. That is not lost:
                       // SafeRewrite checks the reader after this function returns and refuses to
                       // replace the file with a shortened copy.
                       return Ok();
                     });
}

constexpr std::array<std::string_view, kTitleCount> kWwfCaptions = {
    "WWF World Champion", "Interconental Champion", "European Champion", "Lightweight Champion",
    "Hardcore Champion"};
constexpr std::array<std::string_view, kTitleCount> kWcwCaptions = {
    "WCW World Champion", "U.S. Heavyweight Champion", "Television Champion",
    "Cruiserweight Champion", "Hardcore Champion"};

// Needs the lines up to kYearLine. The month stays text, while a year that is no number fails the
// whole calendar.
Result<Calendar> CalendarOf(const Leading& read) {
  PW_ASSIGN(const long long year, NumberAt(read, kYearLine, "year"));
  return Calendar{read.at(kMonthLine), year};
}

}  // namespace

Result<fs::path> SavedGameFilePath(const Workspace& ws, SlotId slot) {
  return LocateSlotFile(ws, slot, kSavedGameFile);
}

Result<std::string> ReadFedKey(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const Leading read, ReadLeading(ws, slot, kFedKeyLine));
  return read.at(kFedKeyLine);
}

// The year is returned as text here, so a header can be read even where ReadCalendar would refuse
// its year.
Result<HeaderData> ReadHeader(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const Leading read, ReadLeading(ws, slot, kBankAccountLine));
  return HeaderData{read.at(kCommissionerLine), read.at(kFedKeyLine), read.at(kDayOfWeekLine),
                    read.at(kDayOfMonthLine),   read.at(kMonthLine),  read.at(kYearLine),
                    read.at(kBankAccountLine)};
}

// The fed key is not among the lines set, so one changed in `header` has no effect and the file's
// own stays. kBankAccountLine must be the highest line set, since only the lines up to it can be
// replaced.
Status WriteHeader(const Workspace& ws, SlotId slot, const HeaderData& header) {
  return RewriteLeading(ws, slot, kBankAccountLine, [&](LeadingLines& lines) {
    lines.set(kCommissionerLine, header.commissioner);
    lines.set(kDayOfWeekLine, header.dayOfWeek);
    lines.set(kDayOfMonthLine, header.dayOfMonth);
    lines.set(kMonthLine, header.month);
    lines.set(kYearLine, header.year);
    lines.set(kBankAccountLine, header.bankAccount);
  });
}

Result<TitleHolders> ReadTitleHolders(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const Leading read, ReadLeading(ws, slot, kLastTitleLine));
  TitleHolders titles{read.at(kFedKeyLine), {}};
  for (std::size_t i = 0; i < titles.titleHolders.size(); ++i) {
    // The title at index i stands on line kFirstTitleLine + i, so the last index must not go
    // beyond kLastTitleLine, where the lines taken end.
    titles.titleHolders[i] = read.at(kFirstTitleLine + i);
  }
  return titles;
}

Status WriteTitleHolders(const Workspace& ws, SlotId slot,
                         const std::array<std::string, kTitleCount>& holders) {
  return RewriteLeading(ws, slot, kLastTitleLine, [&](LeadingLines& lines) {
    // Index i goes back to the line ReadTitleHolders takes it from, so the order of `holders`
    // decides who holds which title.
    for (std::size_t i = 0; i < holders.size(); ++i) lines.set(kFirstTitleLine + i, holders[i]);
  });
}

Result<TagTeamChampions> ReadTagTeamChampions(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const Leading read, ReadLeading(ws, slot, kTagPartner2Line));
  return TagTeamChampions{read.at(kTagTeamNameLine), read.at(kTagPartner1Line),
                          read.at(kTagPartner2Line)};
}

Result<Feuds> ReadFeuds(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const Leading read, ReadLeading(ws, slot, kLastFeudLine));
  // A single level that is no whole number fails the read as a whole; no partly filled list is
  // returned.
  Feuds feuds;
  for (std::size_t i = 0; i < feuds.size(); ++i) {
    // The mark means nothing to the editor: it is kept as the line stands.
    PW_ASSIGN(const long long level, NumberAt(read, FeudLevelLine(i), "feud level"));
    feuds[i] = FeudEntry{read.at(FeudNameLine(i)), read.at(FeudMarkLine(i)), level};
  }
  return feuds;
}

Status WriteFeuds(const Workspace& ws, SlotId slot, const Feuds& feuds) {
  return RewriteLeading(ws, slot, kLastFeudLine, [&](LeadingLines& lines) {
    for (std::size_t i = 0; i < feuds.size(); ++i) {
      lines.set(FeudNameLine(i), feuds[i].feudName);
      // Each feud gets the fixed kFeudMark, whatever mark ReadFeuds returned for it.
      lines.set(FeudMarkLine(i), NumberForm(kFeudMark));
      lines.set(FeudLevelLine(i), NumberForm(feuds[i].feudLevel));
    }
  });
}

Result<Calendar> ReadCalendar(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const Leading read, ReadLeading(ws, slot, kYearLine));
  return CalendarOf(read);
}

Result<FedKeyAndCalendar> ReadFedKeyAndCalendar(const Workspace& ws, SlotId slot) {
  Result<Leading> read = ReadLeading(ws, slot, kYearLine);
  // The calendar's result is stored with its error, if any: a year that does not parse spoils the
  // calendar alone, and the key is still returned.
  if (read) return FedKeyAndCalendar{read->at(kFedKeyLine), CalendarOf(*read)};
  // A file too short for the calendar may still hold the key.
  PW_ASSIGN(std::string fedKey, ReadFedKey(ws, slot));
  // The error of the longer read becomes the calendar's, so the caller learns why there is a key
  // but no date. When the key cannot be read either, the line above has already failed the whole
  // call.
  return FedKeyAndCalendar{std::move(fedKey), read.takeError()};
}

// The key must match exactly, case included; any other gives kTitleCount empty captions. The views
// point at string literals, so they stay valid after `fedKey` is gone.
std::array<std::string_view, kTitleCount> TitleCaptions(std::string_view fedKey) {
  if (fedKey == "WWF") return kWwfCaptions;
  if (fedKey == "WCW") return kWcwCaptions;
  return {};
}

}  // namespace pwedit
