#include "check/slot_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "check/name_table.h"
#include "check/trade_history.h"
#include "gamedata/alterego_file.h"
#include "gamedata/background_file.h"
#include "gamedata/field_values.h"
#include "gamedata/managers_file.h"
#include "gamedata/read_file.h"
#include "gamedata/records.h"
#include "gamedata/roster_file.h"
#include "gamedata/saved_game_file.h"
#include "gamedata/text.h"

namespace pwedit {

namespace {

constexpr std::size_t kKnownSavedGameLines = 30;
constexpr std::size_t kSlotTitleLines = 4;
constexpr long long kLowestFeudLevel = 15;
constexpr long long kHighestFeudLevel = 10600;
constexpr std::string_view kFeudMarkLine = " 33023 ";
constexpr std::string_view kNoOne = "no";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string WithRule(std::string_view fix, Rule) { return "safe: " + std::string(fix); }

bool OneOf(const std::vector<std::string>& values, std::string_view value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The values of a choice box, found by their length first: a check of a
// million wrestlers asks for each of them four times.
class ChoiceSet {
 public:
  explicit ChoiceSet(const std::vector<std::string>& values) {
    for (const std::string& value : values) {
      if (value.size() >= byLength_.size()) byLength_.resize(value.size() + 1);
      byLength_[value.size()].push_back(value);
    }
  }
  bool contains(std::string_view value) const {
    if (value.size() >= byLength_.size()) return false;
    for (const std::string& choice : byLength_[value.size()]) {
      if (std::memcmp(choice.data(), value.data(), value.size()) == 0) return true;
    }
    return false;
  }

 private:
  std::vector<std::vector<std::string>> byLength_;
};

bool IsBlankByte(char c) { return c == ' ' || c == '\t'; }

// Whether the numeric comparison reads `line` as a number: at once for
// digits with blanks around them, as nearly every number of a roster stands.
bool ReadsAsNumber(std::string_view line) {
  std::size_t begin = 0;
  std::size_t end = line.size();
  while (begin < end && IsBlankByte(line[begin])) ++begin;
  while (end > begin && IsBlankByte(line[end - 1])) --end;
  std::size_t at = begin;
  while (at < end && line[at] >= '0' && line[at] <= '9') ++at;
  return (at == end && begin != end) || IsNumber(line);
}

// Whether `line` is a card position code the roster editor shows: 3, 2 or
// 1 by the numeric comparison, at once for " 2 " and "2".
bool IsCarderCode(std::string_view line) {
  std::size_t begin = 0;
  std::size_t end = line.size();
  while (begin < end && IsBlankByte(line[begin])) ++begin;
  while (end > begin && IsBlankByte(line[end - 1])) --end;
  if (end == begin + 1 && line[begin] >= '1' && line[begin] <= '3') return true;
  return std::any_of(std::begin(kCarderCodes), std::end(kCarderCodes),
                     [&](int code) { return NumberEquals(line, code); });
}

// How the lines of a file ended: CR LF, a lone CR, or both.
class LineEndTally {
 public:
  // After each line read; `start` is where it began.
  void note(const LineReader& lines, std::uint64_t start) {
    if (lines.lastEndedByCrLf()) {
      crLf_ = true;
    } else if (lines.position() - start > lines.lastLength()) {
      if (!loneCr_) firstLoneCr_ = lines.lineCount();
      loneCr_ = true;
    }
  }
  // After lines each ended by CR LF, passed over together.
  void noteCrLf() { crLf_ = true; }
  bool mixed() const { return crLf_ && loneCr_; }
  std::size_t firstLoneCr() const { return firstLoneCr_; }

 private:
  bool crLf_ = false;
  bool loneCr_ = false;
  std::size_t firstLoneCr_ = 0;
};

// The lines of the next record as views into the reader's block, when it
// stands there whole with every line ended by CR LF, passed over; false,
// having moved nowhere, for any other (across the block's edge, a lone CR,
// the file's end), which is then read line by line.
bool ScanWholeRecord(LineReader& lines, std::span<std::string_view> views) {
  const std::string_view bytes = lines.buffered();
  // A block not read yet, or used up, has no bytes (and may have no data).
  if (bytes.empty()) return false;
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const char* line = begin;  // where the next line begins
  std::size_t i = 0;
  // The line that `cr` ends; false unless an LF follows it there.
  const auto take = [&](const char* cr) {
    if (end - cr < 2 || cr[1] != '\n') return false;
    views[i++] = std::string_view(line, static_cast<std::size_t>(cr - line));
    line = cr + 2;
    return true;
  };
#if defined(__SSE2__)
  // Sixteen bytes at a time while a byte follows them, each CR found in
  // them in order; the rest by memchr.
  const __m128i cr = _mm_set1_epi8('\r');
  for (const char* at = begin; i < views.size() && end - at > 16; at += 16) {
    const __m128i bytes16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes16, cr)));
    for (; bits != 0 && i < views.size(); bits &= bits - 1) {
      if (!take(at + std::countr_zero(bits))) return false;
    }
  }
#else
  // Eight bytes at a time while a byte follows the word, each CR found in
  // it in order; the rest by memchr.
  if constexpr (std::endian::native == std::endian::little) {
    for (const char* word = begin;
         i < views.size() && end - word > static_cast<std::ptrdiff_t>(kWord); word += kWord) {
      for (std::uint64_t bits = CrBits(word); bits != 0 && i < views.size(); bits &= bits - 1) {
        if (!take(word + FirstCr(bits))) return false;
      }
    }
  }
#endif
  while (i < views.size()) {
    const void* cr = std::memchr(line, '\r', static_cast<std::size_t>(end - line));
    if (cr == nullptr || !take(static_cast<const char*>(cr))) return false;
  }
  lines.pass(static_cast<std::size_t>(line - begin), views.size());
  return true;
}

// Reads the next line, noting how it ended.
bool NextLine(LineReader& lines, std::string& line, LineEndTally& ends) {
  const std::uint64_t start = lines.position();
  if (!lines.next(line)) return false;
  ends.note(lines, start);
  return true;
}

// Passes over the next line, noting how it ended.
bool SkipLine(LineReader& lines, LineEndTally& ends) {
  const std::uint64_t start = lines.position();
  if (!lines.skip()) return false;
  ends.note(lines, start);
  return true;
}

// A roster of the slot as the check reads it: its file, its federation,
// and the fields it holds to a rule.
struct RosterShape {
  TradeFed fed;
  std::size_t size;
  bool headerFirst;
  std::span<const std::string_view> fieldNames;
  std::vector<std::size_t> numbers;
  std::size_t carder, align, finisherType, style;
  std::optional<std::size_t> manager;
  // The record the roster editor's Add writes, not filled in yet: empty
  // for a background roster.
  std::vector<std::string> blank;

  // Whether a rule looks at the field: the others are passed over unread.
  bool looksAt(std::size_t field) const {
    return field == 0 || field == carder || field == align || field == finisherType ||
           field == style || field == manager ||
           std::find(numbers.begin(), numbers.end(), field) != numbers.end();
  }
};

RosterShape RosterFileShape() {
  using enum RosterField;
  const auto at = [](RosterField field) { return static_cast<std::size_t>(field); };
  const RosterRecord blank = BlankRosterRecord();
  return {TradeFed::YourFed,
          kRosterRecordLines,
          true,
          kRosterFieldNames,
          {at(draw), at(ent), at(wages), at(value), at(injury), at(morale), at(yearsLeft)},
          at(carder),
          at(align),
          at(finisherType),
          at(style),
          at(manager),
          {blank.lines.begin(), blank.lines.end()}};
}

RosterShape BackgroundShape(TradeFed fed) {
  using enum BackgroundField;
  const auto at = [](BackgroundField field) { return static_cast<std::size_t>(field); };
  return {fed,
          kBackgroundRecordLines,
          false,
          kBackgroundFieldNames,
          {at(draw), at(ent), at(wages), at(value), at(potential), at(yearsLeft)},
          at(carder),
          at(align),
          at(finisherType),
          at(style),
          std::nullopt,
          {}};
}

constexpr std::pair<TradeFed, CheckedFile> kBackgrounds[] = {
    {TradeFed::OtherBig, CheckedFile::OtherBig},
    {TradeFed::Ecw, CheckedFile::Ecw},
    {TradeFed::OtherIndy, CheckedFile::OtherIndy}};

class SlotChecker {
 public:
  SlotChecker(const Workspace& ws, SlotId slot, const CheckRequest& request)
      : ws_(ws), request_(request) {
    result_.slot = slot;
  }

  Result<SlotCheck> run();

 private:
  // Counts a finding; the one to fill in when it is kept, or gathered for a
  // fix, else nothing (its words are then never made).
  Finding* add(Rule rule, CheckedFile file, const std::string& fileName, Place place,
               std::string_view name);
  Finding* add(Rule rule, CheckedFile file, const std::string& fileName, Place place,
               std::string_view name, std::string what, std::string fix);
  // The finding handed out last goes into the plan once it is whole.
  void settle();
  void lineEnds(CheckedFile file, const std::string& fileName, const LineEndTally& ends);
  Status checkSlotTitles();
  Status readSavedGame();
  void checkHeader();
  void checkFeuds();
  void checkHolders();
  Status readManagers();
  Status readRoster(const RosterShape& shape, CheckedFile file, const std::string& fileName,
                    WhenMissing missing);
  Status checkRecord(const RosterShape& shape, CheckedFile file, const std::string& fileName,
                     std::span<const std::string_view> fields, std::size_t record,
                     std::size_t line);
  Status tellNamesAgain();
  Status tellTrade(Finding& finding, std::uint8_t feds);
  Status readAlterEgos();
  Status tellOrphan(Finding& orphan);
  void gather();
  void reserveNames();
  SlotId slot() const { return result_.slot; }

  const Workspace& ws_;
  const CheckRequest& request_;
  SlotCheck result_;
  std::vector<std::string> savedGame_;  // its first 30 lines
  std::optional<std::string> managersFile_;
  NameTable managers_;
  const ChoiceSet finisherTypes_{FinisherTypeCodes()};
  const ChoiceSet aligns_{AlignValues()};
  const ChoiceSet styles_{StyleValues()};
  // Every wrestler of the slot's four federations, then every name of
  // alterego.dat with the number of its last entry.
  NameTable names_;
  // The names of the other slots, each with the first slot that has it:
  // read at the first alter ego for none of this slot's wrestlers.
  std::optional<NameTable> others_;
  // Of each name noted for the table, its record; where each roster's
  // notes begin; each roster's file name.
  std::vector<std::uint32_t> noteRecords_;
  std::vector<std::pair<std::uint32_t, CheckedFile>> noteFiles_;
  std::array<std::string, kCheckedFiles> fileNames_;
  // The findings kept of each file, in CheckedFile order.
  std::array<std::vector<Finding>, kCheckedFiles> found_;
  // Of each rule, the findings of each file.
  std::vector<std::array<std::size_t, kCheckedFiles>> counted_ =
      std::vector<std::array<std::size_t, kCheckedFiles>>(Rules().size());
  // The finding handed out last, and where it stands while it is filled in.
  Finding* pending_ = nullptr;
  Finding scratch_;
};

Finding* SlotChecker::add(Rule rule, CheckedFile file, const std::string& fileName, Place place,
                          std::string_view name) {
  settle();
  const auto f = static_cast<std::size_t>(file);
  const std::size_t seen = ++counted_[static_cast<std::size_t>(rule)][f];
  ++result_.counts[static_cast<std::size_t>(InfoOf(rule).severity)];
  const bool kept = request_.keptPerRule == 0 || seen <= request_.keptPerRule;
  place.entry = file == CheckedFile::Managers || file == CheckedFile::AlterEgos;
  const bool planned =
      request_.plan && InfoOf(rule).safeFix && request_.choice->chooses(rule, file, place, name);
  if (!kept && !planned) return nullptr;
  Finding* finding = &scratch_;
  if (kept) {
    found_[f].emplace_back();
    finding = &found_[f].back();
  } else {
    scratch_ = Finding();
  }
  finding->rule = rule;
  finding->file = file;
  finding->fileName = fileName;
  finding->place = std::move(place);
  finding->name = std::string(name);
  finding->safe = InfoOf(rule).safeFix;
  if (planned) pending_ = finding;
  return finding;
}

Finding* SlotChecker::add(Rule rule, CheckedFile file, const std::string& fileName, Place place,
                          std::string_view name, std::string what, std::string fix) {
  Finding* finding = add(rule, file, fileName, std::move(place), name);
  if (finding) {
    finding->what = std::move(what);
    finding->fix = std::move(fix);
  }
  return finding;
}

void SlotChecker::settle() {
  if (!pending_) return;
  const Finding& finding = *pending_;
  pending_ = nullptr;
  if (!finding.safe) return;
  FixPlan& plan = *request_.plan;
  switch (finding.rule) {
    case Rule::HolderMissing:
      plan.titles.emplace_back(finding.place.line, finding.name);
      break;
    case Rule::ManagerMissing:
      plan.managers.emplace(finding.name, finding.value);
      break;
    case Rule::AlterEgoOrphan:
    case Rule::AlterEgoTwice:
      plan.alterEgos.emplace_back(finding.entry, EntryNameHash(finding.name));
      break;
    case Rule::FedTwice:
      if (finding.leaving) plan.trades.emplace_back(finding.name, *finding.leaving);
      break;
    default:
      break;
  }
}

void SlotChecker::lineEnds(CheckedFile file, const std::string& fileName,
                           const LineEndTally& ends) {
  if (!ends.mixed()) return;
  add(Rule::LineEnds, file, fileName, {0, ends.firstLoneCr(), ""}, "",
      "lines end both by CR LF and by a lone CR (the first lone CR ends line " +
          std::to_string(ends.firstLoneCr()) + "); every line is read correctly",
      "none needed: a rewrite ends every line by CR LF");
}

Status SlotChecker::checkSlotTitles() {
  PW_ASSIGN(const std::string gameFolder, ReadGamePath(ws_));
  PW_ASSIGN(const fs::path folder, GameFolderPath(ws_, gameFolder));
  PW_ASSIGN(const fs::path path, MatchInFolder(*ws_.files, folder, kSlotTitlesFile));
  const std::string fileName(kSlotTitlesFile);
  LineEndTally ends;
  std::size_t count = 0;
  PW_TRY(ReadFile(*ws_.files, path, [&](LineReader& lines) {
    std::string line;
    while (NextLine(lines, line, ends)) ++count;
    return Ok();
  }));
  if (count < kSlotTitleLines) {
    add(Rule::SlotTitles, CheckedFile::SlotTitles, fileName, {0, count, ""}, "",
        "holds " + std::to_string(count) + " lines; the game and the editor need four slot titles",
        "none safe: add the missing titles (\"No Saved Game\" for an empty slot) by hand");
  }
  lineEnds(CheckedFile::SlotTitles, fileName, ends);
  return Ok();
}

Status SlotChecker::readSavedGame() {
  PW_ASSIGN(const fs::path path, SavedGameFilePath(ws_, slot()));
  const std::string fileName(kSavedGameFile);
  LineEndTally ends;
  std::size_t count = 0;
  PW_TRY(ReadFile(*ws_.files, path, [&](LineReader& lines) {
    std::string line;
    while (NextLine(lines, line, ends)) {
      if (++count <= kKnownSavedGameLines) savedGame_.push_back(line);
    }
    return Ok();
  }));
  if (count < kKnownSavedGameLines) {
    add(Rule::ShortSavedGame, CheckedFile::SavedGame, fileName, {0, count, ""}, "",
        "holds " + std::to_string(count) +
            " lines; the header, the titles and the feuds take 30, and the editor refuses to "
            "change a shorter one",
        "none safe: the game writes this file; put back a whole copy (pwedit-cli history)");
  }
  if (savedGame_.size() >= 2) {
    result_.fedKey = savedGame_[1];
    if (!ManagersFileName(result_.fedKey)) {
      add(Rule::FedKey, CheckedFile::SavedGame, fileName, {0, 2, "FedKey"}, "",
          "the federation " + Quoted(result_.fedKey) +
              " is neither WWF nor WCW: its managers file and the other big federation cannot "
              "be told",
          "none safe: the game writes this line; mend it by hand");
    }
  }
  checkHeader();
  checkFeuds();
  lineEnds(CheckedFile::SavedGame, fileName, ends);
  return Ok();
}

void SlotChecker::checkHeader() {
  struct HeaderLine {
    std::size_t line;
    std::string_view field;
    std::string_view words;
    const std::vector<std::string>* choices;  // nothing: a number
  };
  const HeaderLine header[] = {
      {3, "dayOfWeek", "day of the week", &DayOfWeekValues()},
      {4, "dayOfMonth", "day of the month", &DayOfMonthValues()},
      {5, "month", "month", &MonthValues()},
      {6, "year", "year", nullptr},
      {7, "bankAccount", "bank account", nullptr},
  };
  const std::string fileName(kSavedGameFile);
  for (const HeaderLine& h : header) {
    if (savedGame_.size() < h.line) return;
    const std::string& value = savedGame_[h.line - 1];
    const Place place{0, h.line, std::string(h.field)};
    const std::string fix = "none safe: choose or type it in the federation settings editor";
    if (h.choices == nullptr) {
      const bool sound = h.field == "year" ? ParseNumber(value).has_value() : IsNumber(value);
      if (!sound) {
        add(Rule::HeaderNumber, CheckedFile::SavedGame, fileName, place, "",
            "the " + std::string(h.words) + " " + Quoted(value) + " is not a " +
                (h.field == "year" ? "whole number" : "number"),
            fix);
      }
    } else if (!OneOf(*h.choices, value)) {
      add(Rule::HeaderChoice, CheckedFile::SavedGame, fileName, place, "",
          "the " + std::string(h.words) + " " + Quoted(value) +
              " is none the settings editor offers",
          fix);
    }
  }
}

void SlotChecker::checkFeuds() {
  const std::string fileName(kSavedGameFile);
  for (int feud = 0; feud < kFeudCount; ++feud) {
    const std::size_t markLine = kFirstFeudPairLine + 2 * static_cast<std::size_t>(feud);
    const std::string number = std::to_string(feud + 1);
    if (savedGame_.size() < markLine + 1) return;
    const std::string& mark = savedGame_[markLine - 1];
    const std::string& level = savedGame_[markLine];
    const std::string feudName = savedGame_[15 + static_cast<std::size_t>(feud)];
    if (mark != kFeudMarkLine) {
      add(Rule::FeudMark, CheckedFile::SavedGame, fileName, {0, markLine, "feudMark " + number},
          feudName, "feud " + number + "'s mark " + Quoted(mark) + " is not \" 33023 \"",
          "none safe: Apply in the feud editor writes 33023");
    }
    const auto parsed = ParseNumber(level);
    if (!parsed || *parsed < kLowestFeudLevel || *parsed > kHighestFeudLevel) {
      add(Rule::FeudLevel, CheckedFile::SavedGame, fileName,
          {0, markLine + 1, "feudLevel " + number}, feudName,
          "feud " + number + "'s level " + Quoted(level) +
              " is not a whole number from 15 to 10600",
          "none safe: set the level in the feud editor");
    }
  }
}

// Once every roster is read: the title holders and the tag team champions.
void SlotChecker::checkHolders() {
  const std::string fileName(kSavedGameFile);
  const auto captions = TitleCaptions(result_.fedKey);
  for (int title = 0; title < kTitleCount; ++title) {
    const std::size_t line = kFirstTitleLine + static_cast<std::size_t>(title);
    if (savedGame_.size() < line) return;
    const std::string& holder = savedGame_[line - 1];
    if (holder == kVacant || names_.feds(holder) != 0) continue;
    const std::string caption(captions[static_cast<std::size_t>(title)]);
    add(Rule::HolderMissing, CheckedFile::SavedGame, fileName,
        {0, line, "titleHolders " + std::to_string(title + 1)}, holder,
        (caption.empty() ? "title " + std::to_string(title + 1) : caption) + ": " + Quoted(holder) +
            " is in no roster of the slot",
        WithRule("vacate the title", Rule::HolderMissing));
  }
  for (std::size_t partner = 0; partner < 2; ++partner) {
    const std::size_t line = kTagPartner1Line + partner;
    if (savedGame_.size() < line) return;
    const std::string& champion = savedGame_[line - 1];
    if (champion == kVacant || names_.feds(champion) != 0) continue;
    add(Rule::TagChampionMissing, CheckedFile::SavedGame, fileName,
        {0, line, "tagPartner" + std::to_string(partner + 1)}, champion,
        "tag team champion " + Quoted(champion) + " is in no roster of the slot",
        "none safe: the editor never changes the tag team champions, which the game sets");
  }
}

Status SlotChecker::readManagers() {
  const auto name = ManagersFileName(result_.fedKey);
  if (!name) return Ok();
  const std::string fileName = "Background/" + std::string(*name);
  managersFile_ = fileName;
  PW_ASSIGN(const fs::path path, LocateSlotFile(ws_, slot(), fileName));
  LineEndTally ends;
  std::size_t items = 0;
  PW_TRY(ReadFile(
      *ws_.files, path,
      [&](LineReader& lines) {
        ItemReader reader(lines);
        std::string item;
        std::string managerName;
        std::size_t counted = 0;
        std::uint64_t lineStart = 0;
        bool stepped = false;
        while (reader.next(item)) {
          if (lines.lineCount() != counted) {
            ends.note(lines, lineStart);
            counted = lines.lineCount();
            lineStart = lines.position();
          }
          ++items;
          if (items % 2 == 1) {
            managerName = item;
            managers_.add(item, 0);
            continue;
          }
          if (stepped || item == "m" || item == "f") continue;
          // Once out of step, every entry after is; the first is the one to mend.
          stepped = true;
          add(Rule::ManagersStep, CheckedFile::Managers, fileName,
              {items / 2, lines.lineCount(), "sexCode"}, managerName,
              "manager " + Quoted(managerName) + "'s sex code " + Quoted(item) +
                  " is neither \"m\" nor \"f\": the file is read out of step from here, "
                  "likely after a name with a comma or a leading double quote",
              "none safe: mend the name by hand so that it holds no comma and does not begin "
              "with a double quote");
        }
        return Ok();
      },
      WhenMissing::ReadAsEmpty));
  if (items % 2 == 1) {
    add(Rule::CutRecord, CheckedFile::Managers, fileName, {items / 2 + 1, 0, ""}, "",
        "the file ends after a manager's name, without his sex code",
        "none safe: a change of the managers writes him with an empty code");
  }
  lineEnds(CheckedFile::Managers, fileName, ends);
  return Ok();
}

Status SlotChecker::checkRecord(const RosterShape& shape, CheckedFile file,
                                const std::string& fileName,
                                std::span<const std::string_view> fields, std::size_t record,
                                std::size_t line) {
  const std::string_view name = fields[0];
  const auto place = [&](std::size_t field) {
    return Place{record, line + field, std::string(shape.fieldNames[field])};
  };
  const auto who = [&] {
    return name.empty() ? std::string("A wrestler without a name") : std::string(name);
  };
  const std::size_t firstFound = found_[static_cast<std::size_t>(file)].size();
  for (std::size_t number : shape.numbers) {
    if (ReadsAsNumber(fields[number])) continue;
    if (Finding* f = add(Rule::NotANumber, file, fileName, place(number), name)) {
      f->what = who() + "'s " + std::string(shape.fieldNames[number]) + " " +
                Quoted(fields[number]) + " is not a number";
      f->fix = shape.fed == TradeFed::YourFed ? "none safe: type a number in the roster editor"
                                              : "none safe: type a number in its place by hand";
    }
  }
  const std::string_view carder = fields[shape.carder];
  if (!IsCarderCode(carder)) {
    if (Finding* f = add(Rule::ChoiceCode, file, fileName, place(shape.carder), name)) {
      f->what = who() + "'s card position " + Quoted(carder) +
                " is not 3, 2 or 1: the roster editor cannot show it";
      f->fix = "none safe: choose the card position in the roster editor";
    }
  }
  const std::string_view finisherType = fields[shape.finisherType];
  if (!finisherTypes_.contains(finisherType)) {
    if (Finding* f = add(Rule::ChoiceCode, file, fileName, place(shape.finisherType), name)) {
      f->what = who() + "'s finisher type " + Quoted(finisherType) +
                " is neither \"p\" nor \"s\": the roster editor cannot show it";
      f->fix = "none safe: choose the type of finisher in the roster editor";
    }
  }
  if (!aligns_.contains(fields[shape.align])) {
    if (Finding* f = add(Rule::ChoiceValue, file, fileName, place(shape.align), name)) {
      f->what = who() + "'s alignment " + Quoted(fields[shape.align]) + " is neither Face nor Heel";
      f->fix = "none safe: choose the alignment in the roster editor";
    }
  }
  if (!styles_.contains(fields[shape.style])) {
    if (Finding* f = add(Rule::ChoiceValue, file, fileName, place(shape.style), name)) {
      f->what = who() + "'s wrestling style " + Quoted(fields[shape.style]) +
                " is none of the nine styles";
      f->fix = "none safe: choose the wrestling style in the roster editor";
    }
  }
  if (shape.manager && managersFile_) {
    const std::string_view manager = fields[*shape.manager];
    if (manager != kNoOne && !managers_.contains(manager)) {
      if (Finding* f = add(Rule::ManagerMissing, file, fileName, place(*shape.manager), name)) {
        f->what = who() + "'s manager " + Quoted(manager) + " is not in " + *managersFile_;
        f->fix = WithRule("set the manager to \"no\"", Rule::ManagerMissing);
        f->value = std::string(manager);
      }
    }
  }
  // Two of one name are told once every roster is read (tellNamesAgain).
  names_.addLater(name, static_cast<unsigned>(shape.fed));
  noteRecords_.push_back(static_cast<std::uint32_t>(record));
  if (!shape.blank.empty() && std::equal(fields.begin(), fields.end(), shape.blank.begin())) {
    // Not broken, only not filled in: each finding says so.
    auto& kept = found_[static_cast<std::size_t>(file)];
    for (std::size_t at = firstFound; at < kept.size(); ++at) {
      kept[at].what +=
          " (a wrestler just added by Add Blank Wrestler and not filled in yet: type his values "
          "in the roster editor)";
    }
  }
  return Ok();
}

Status SlotChecker::readRoster(const RosterShape& shape, CheckedFile file,
                               const std::string& fileName, WhenMissing missing) {
  PW_ASSIGN(const fs::path path, LocateSlotFile(ws_, slot(), fileName));
  noteFiles_.emplace_back(static_cast<std::uint32_t>(noteRecords_.size()), file);
  fileNames_[static_cast<std::size_t>(file)] = fileName;
  LineEndTally ends;
  std::vector<std::string_view> views(shape.size);
  // A record that is not whole in the block with CR LF line ends is read
  // line by line into these, the lines no rule looks at passed over.
  std::vector<std::string> fields(shape.size);
  std::vector<bool> looked(shape.size);
  for (std::size_t field = 0; field < shape.size; ++field) looked[field] = shape.looksAt(field);
  std::size_t record = 0;
  std::size_t filled = 0;
  bool there = false;
  PW_TRY(ReadFile(
      *ws_.files, path,
      [&](LineReader& lines) -> Status {
        there = true;
        for (;;) {
          if (ScanWholeRecord(lines, views)) {
            ends.noteCrLf();
          } else {
            // A record named as the blank one is read whole, to tell whether it is.
            bool whole = false;
            for (filled = 0; filled < shape.size; ++filled) {
              if (!(looked[filled] || whole ? NextLine(lines, fields[filled], ends)
                                            : SkipLine(lines, ends))) {
                break;
              }
              if (filled == 0) whole = !shape.blank.empty() && fields[0] == shape.blank[0];
            }
            if (filled < shape.size) break;
            filled = 0;
            for (std::size_t i = 0; i < shape.size; ++i) views[i] = fields[i];
          }
          ++record;
          const bool header = views[0] == kHeaderName;
          if (record == 1 && shape.headerFirst && !header) {
            add(Rule::RosterHeader, file, fileName, {1, 1, "name"}, "",
                "the first record is not the header record (its first line is " + Quoted(views[0]) +
                    ", not \"name\")",
                "none safe: put the header record back by hand");
          }
          if (!header) {
            PW_TRY(checkRecord(shape, file, fileName, views, record,
                               lines.lineCount() - shape.size + 1));
          }
        }
        return Ok();
      },
      missing));
  if (!there) {
    // The editor reads it as an empty roster, and a trade into it makes
    // it; the game needs every federation's file to load the slot.
    add(Rule::BackgroundMissing, file, fileName, {}, "",
        "the file is missing: the game cannot load the slot without it (the editor reads it as "
        "an empty roster)",
        "none safe: put the file back from a copy of the slot (pwedit-cli history) or from the "
        "game's own save");
    return Ok();
  }
  if (filled != 0) {
    add(Rule::CutRecord, file, fileName, {record + 1, record * shape.size + 1, ""}, "",
        "the file ends inside its last record: its " + std::to_string(filled) +
            " lines are kept by every rewrite but never read",
        "none safe: complete or remove the cut record by hand");
  }
  if (record == 0 && shape.headerFirst && filled == 0) {
    add(Rule::RosterHeader, file, fileName, {}, "",
        "the roster is empty: it holds no header record", "none safe: put the header record back");
  }
  lineEnds(file, fileName, ends);
  return Ok();
}

Status SlotChecker::readAlterEgos() {
  PW_ASSIGN(const fs::path path, ws_.file(kAlterEgoFile));
  const std::string fileName(kAlterEgoFile);
  LineEndTally ends;
  std::size_t count = 0;
  // One entry, whose name stands on `line`.
  const auto entryRead = [&](std::string_view name, std::size_t line, bool whole,
                             std::uint32_t hash) -> Status {
    const std::size_t entry = count++;
    if (!whole) {
      add(Rule::CutRecord, CheckedFile::AlterEgos, fileName, {entry + 1, line, ""}, name,
          "the file ends after the name " + Quoted(name) + ", without its alter ego",
          "none safe: a change of the alter egos completes it with \"no\"");
    }
    // The names of the rosters were all noted before: a name noted now is
    // in none of them. Its number is its last entry, plus one.
    bool fresh = false;
    std::uint8_t feds = 0;
    std::uint32_t& last = names_.number(name, hash, fresh, &feds);
    const std::size_t before = last;
    last = static_cast<std::uint32_t>(entry + 1);
    if (feds == 0) {
      if (Finding* orphan = add(Rule::AlterEgoOrphan, CheckedFile::AlterEgos, fileName,
                                {entry + 1, line, "name"}, name)) {
        orphan->entry = entry;
        PW_TRY(tellOrphan(*orphan));
      }
    }
    if (before == 0) return Ok();
    // Two lines an entry: the earlier one's name stands on this line.
    const std::size_t beforeLine = 2 * (before - 1) + 1;
    if (Finding* twice = add(Rule::AlterEgoTwice, CheckedFile::AlterEgos, fileName,
                             {before, beforeLine, "name"}, name)) {
      twice->what = Quoted(name) + " has another alter-ego entry after this one (line " +
                    std::to_string(line) +
                    "): a trade takes the last, the alter-ego editor shows the first";
      twice->fix = WithRule("remove this entry and keep the last", Rule::AlterEgoTwice);
      twice->entry = before - 1;
    }
    return Ok();
  };
  // Entries that stand whole in the block are taken sixteen at a time,
  // their names' slots asked of memory together; the others line by line.
  constexpr std::size_t kBatch = 16;
  std::array<std::string_view, 2 * kBatch> views;
  std::array<std::uint32_t, kBatch> hashes{};
  std::string name;
  std::string alterEgo;
  PW_TRY(ReadFile(
      *ws_.files, path,
      [&](LineReader& lines) -> Status {
        for (;;) {
          const std::size_t first = lines.lineCount() + 1;
          std::size_t taken = 0;
          if (ScanWholeRecord(lines, views)) {
            taken = kBatch;
          } else if (ScanWholeRecord(lines, std::span(views).first(2))) {
            taken = 1;
          }
          if (taken != 0) {
            ends.noteCrLf();
            for (std::size_t i = 0; i < taken; ++i) hashes[i] = names_.expect(views[2 * i]);
            for (std::size_t i = 0; i < taken; ++i) {
              PW_TRY(entryRead(views[2 * i], first + 2 * i, true, hashes[i]));
            }
            continue;
          }
          if (!NextLine(lines, name, ends)) break;
          const std::size_t line = lines.lineCount();
          const bool whole = NextLine(lines, alterEgo, ends);
          PW_TRY(entryRead(name, line, whole, names_.expect(name)));
        }
        return Ok();
      },
      WhenMissing::ReadAsEmpty));
  lineEnds(CheckedFile::AlterEgos, fileName, ends);
  return Ok();
}

// Each wrestler of a name that a roster read before him holds: two in one
// roster, or one in two federations.
Status SlotChecker::tellNamesAgain() {
  for (const NameTable::Again& again : names_.settle()) {
    const auto from =
        std::upper_bound(noteFiles_.begin(), noteFiles_.end(), again.note,
                         [](std::uint32_t note, const auto& start) { return note < start.first; });
    const CheckedFile file = std::prev(from)->second;
    const TradeFed fed = *FedOf(file);
    const std::size_t size = fed == TradeFed::YourFed ? kRosterRecordLines : kBackgroundRecordLines;
    const std::size_t record = noteRecords_[again.note];
    const Place place{record, (record - 1) * size + 1, "name"};
    const std::string& fileName = fileNames_[static_cast<std::size_t>(file)];
    const unsigned bit = 1U << static_cast<unsigned>(fed);
    if (again.feds & bit) {
      if (Finding* twice = add(Rule::NameTwice, file, fileName, place, again.name)) {
        twice->what =
            "another record before this one is named " + Quoted(again.name) +
            (fed == TradeFed::YourFed ? ": the roster editor changes and deletes both at once"
                                      : ": a trade takes the first of them");
        twice->fix = "none safe: rename one of them";
      }
    } else if (Finding* twoFeds = add(Rule::FedTwice, file, fileName, place, again.name)) {
      PW_TRY(tellTrade(*twoFeds, static_cast<std::uint8_t>(again.feds | bit)));
    }
  }
  std::vector<std::uint32_t>().swap(noteRecords_);
  return Ok();
}

// A wrestler in two federations: the history tells whether a trade cut
// off half-way left him there, and from which he was leaving.
Status SlotChecker::tellTrade(Finding& finding, std::uint8_t feds) {
  for (unsigned fed = 0; fed < 4; ++fed) {
    if (feds & (1U << fed)) finding.feds.push_back(static_cast<TradeFed>(fed));
  }
  std::string where;
  for (std::size_t i = 0; i < finding.feds.size(); ++i) {
    if (i != 0) where += i + 1 == finding.feds.size() ? " and " : ", ";
    where += FedWords(finding.feds[i], result_.fedKey);
  }
  finding.what = Quoted(finding.name) + " is in " + where;
  if (finding.feds.size() == 2) {
    PW_ASSIGN(finding.leaving, TradeLeaving(ws_, slot(), result_.fedKey, finding.name,
                                            finding.feds[0], finding.feds[1]));
  }
  if (finding.leaving) {
    finding.what +=
        ": a trade from " + FedWords(*finding.leaving, result_.fedKey) + " was cut off half-way";
    finding.fix =
        WithRule("finish the trade: remove him from " + FedWords(*finding.leaving, result_.fedKey),
                 Rule::FedTwice);
  } else {
    finding.safe = false;
    finding.fix =
        "ask: no trade in the history put him in both; choose the copy to keep in the Check "
        "Save window";
  }
  return Ok();
}

// alterego.dat serves every slot: an entry whose name another slot of the
// game holds is kept, and its finding has no safe fix.
Status SlotChecker::tellOrphan(Finding& orphan) {
  orphan.what = "the alter ego of " + Quoted(orphan.name) + " belongs to no wrestler of this slot";
  orphan.fix = WithRule("remove the entry", Rule::AlterEgoOrphan);
  if (!others_) {
    // The names of the other slots, each marked with the first slot that has it.
    others_.emplace();
    for (int number = 1; number <= 4; ++number) {
      const SlotId other = *SlotId::FromNumber(number);
      if (other == slot()) continue;
      const auto mark = [&](const std::string& name) {
        bool fresh = false;
        std::uint32_t& holder = others_->number(name, fresh);
        if (fresh) holder = static_cast<std::uint32_t>(number);
      };
      // A slot that cannot be read holds no names here: the entry stays an
      // orphan only by what can be seen.
      (void)ReadRoster(
          ws_, other,
          [&](const RosterRecord& record) {
            mark(record[RosterField::name]);
            return true;
          },
          RosterFields({RosterField::name}));
      for (TradeFed fed : {TradeFed::OtherBig, TradeFed::Ecw, TradeFed::OtherIndy}) {
        const auto file = BackgroundFileOf(ws_, other, fed);
        if (!file) continue;
        (void)VisitBackgroundNames(ws_, other, *file, mark);
      }
    }
  }
  bool fresh = false;
  const std::uint32_t holder = others_->number(orphan.name, fresh);
  if (fresh) return Ok();
  orphan.safe = false;
  orphan.fix = "none: slot " + std::to_string(holder) + " holds " + Quoted(orphan.name) +
               ", and alterego.dat serves every slot";
  return Ok();
}

// The kept findings in the order of the files, each file's in the order of
// its lines (nearly always as they were found), and after them a row for
// the findings of each rule that were only counted.
void SlotChecker::gather() {
  settle();
  const auto before = [](const Finding& a, const Finding& b) {
    return a.place.line < b.place.line;
  };
  for (std::size_t file = 0; file < found_.size(); ++file) {
    auto& bucket = found_[file];
    if (!std::is_sorted(bucket.begin(), bucket.end(), before)) {
      std::stable_sort(bucket.begin(), bucket.end(), before);
    }
    std::vector<Finding> more;
    for (const RuleInfo& info : Rules()) {
      const std::size_t counted = counted_[static_cast<std::size_t>(info.rule)][file];
      if (request_.keptPerRule == 0 || counted <= request_.keptPerRule) continue;
      const auto first = std::find_if(bucket.begin(), bucket.end(),
                                      [&](const Finding& f) { return f.rule == info.rule; });
      Finding row;
      row.rule = info.rule;
      row.file = static_cast<CheckedFile>(file);
      row.fileName = first->fileName;
      row.more = counted - request_.keptPerRule;
      row.what = "and " + std::to_string(row.more) + " more like the " +
                 std::to_string(request_.keptPerRule) + " above (" + std::string(info.id) +
                 "), counted but not listed";
      row.fix = info.safeFix ? "as above: the safe fix of the rule mends every one"
                             : "as above, each by hand";
      more.push_back(std::move(row));
    }
    std::move(bucket.begin(), bucket.end(), std::back_inserter(result_.findings));
    std::move(more.begin(), more.end(), std::back_inserter(result_.findings));
  }
}

// Room in the name table for the wrestlers the rosters' lengths promise,
// taking a line of about eight bytes and a name of about three lines: a
// guess too low only costs the table's growing as before, and room not
// used is never touched.
void SlotChecker::reserveNames() {
  std::size_t names = 0;
  std::size_t bytes = 0;
  const auto add = [&](const std::string& fileName, std::size_t lines) {
    const auto path = LocateSlotFile(ws_, slot(), fileName);
    if (!path) return;
    const auto version = ws_.files->versionOf(*path);
    if (!version) return;
    names += static_cast<std::size_t>(version->size) / (lines * 8);
    bytes += static_cast<std::size_t>(version->size) / lines * 3;
  };
  add(std::string(kRosterFile), kRosterRecordLines);
  for (const auto& [fed, file] : kBackgrounds) {
    if (const auto background = BackgroundFileForKey(fed, result_.fedKey)) {
      add("Background/" + std::string(*background), kBackgroundRecordLines);
    }
  }
  names_.reserve(names, bytes);
  noteRecords_.reserve(names);
}

Result<SlotCheck> SlotChecker::run() {
  PW_TRY(checkSlotTitles());
  PW_TRY(readSavedGame());
  PW_TRY(readManagers());
  reserveNames();
  PW_TRY(readRoster(RosterFileShape(), CheckedFile::Roster, std::string(kRosterFile),
                    WhenMissing::Fail));
  for (const auto& [fed, file] : kBackgrounds) {
    const auto background = BackgroundFileForKey(fed, result_.fedKey);
    if (!background) continue;
    PW_TRY(readRoster(BackgroundShape(fed), file, "Background/" + std::string(*background),
                      WhenMissing::Skip));
  }
  PW_TRY(tellNamesAgain());
  checkHolders();
  PW_TRY(readAlterEgos());
  gather();
  return std::move(result_);
}

}  // namespace

bool FixChoice::chooses(Rule rule, CheckedFile file, const Place& place,
                        std::string_view name) const {
  if (only) {
    return only->more == 0 && only->rule == rule && only->file == file && only->place == place &&
           only->name == name;
  }
  return std::find(rules.begin(), rules.end(), rule) != rules.end();
}

Result<std::vector<fs::path>> FilesChecked(const Workspace& ws, SlotId slot) {
  PW_ASSIGN(const std::string gameFolder, ReadGamePath(ws));
  PW_ASSIGN(const fs::path folder, GameFolderPath(ws, gameFolder));
  std::vector<fs::path> files;
  PW_ASSIGN(files.emplace_back(), MatchInFolder(*ws.files, folder, kSlotTitlesFile));
  PW_ASSIGN(files.emplace_back(), ws.file(kAlterEgoFile));
  for (std::string_view relative :
       {kSavedGameFile, kRosterFile, std::string_view("Background/wwf.pw1"),
        std::string_view("Background/wcw.pw1"), std::string_view("Background/ecw.pw1"),
        std::string_view("Background/otherbig.pw1"), std::string_view("Background/wwfmanagers.pw1"),
        std::string_view("Background/wcwmanagers.pw1")}) {
    PW_ASSIGN(files.emplace_back(), SlotPath(ws, gameFolder, slot, relative));
  }
  return files;
}

std::uint64_t EntryNameHash(std::string_view name) { return std::hash<std::string_view>{}(name); }

Result<SlotCheck> CheckSlot(const Workspace& ws, SlotId slot, const CheckRequest& request) {
  SlotChecker checker(ws, slot, request);
  return checker.run();
}

}  // namespace pwedit
