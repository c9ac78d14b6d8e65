#include "check/slot_check.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <unordered_map>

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
constexpr std::size_t kFirstHolderLine = 8;
constexpr std::size_t kFirstPartnerLine = 14;
constexpr std::size_t kFirstMarkLine = 21;
constexpr long long kLowestFeudLevel = 15;
constexpr long long kHighestFeudLevel = 10600;
constexpr std::string_view kFeudMarkLine = " 33023 ";
constexpr std::string_view kNoOne = "no";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string WithRule(std::string_view fix, Rule) { return "safe: " + std::string(fix); }

bool OneOf(const std::vector<std::string>& values, std::string_view value) {
  return std::find(values.begin(), values.end(), value) != values.end();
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
  bool mixed() const { return crLf_ && loneCr_; }
  std::size_t firstLoneCr() const { return firstLoneCr_; }

 private:
  bool crLf_ = false;
  bool loneCr_ = false;
  std::size_t firstLoneCr_ = 0;
};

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
  return {TradeFed::YourFed,
          kRosterRecordLines,
          true,
          kRosterFieldNames,
          {at(draw), at(ent), at(wages), at(value), at(injury), at(morale), at(yearsLeft)},
          at(carder),
          at(align),
          at(finisherType),
          at(style),
          at(manager)};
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
          std::nullopt};
}

// A wrestler seen in two federations, to be told from the history once
// every roster is read.
struct TwoFeds {
  CheckedFile file;
  std::size_t finding;
  std::string name;
  std::uint8_t feds;
};

class SlotChecker {
 public:
  SlotChecker(const Workspace& ws, SlotId slot) : ws_(ws) { result_.slot = slot; }

  Result<SlotCheck> run();

 private:
  Finding& add(Rule rule, CheckedFile file, const std::string& fileName, Place place,
               std::string name, std::string what, std::string fix);
  void lineEnds(CheckedFile file, const std::string& fileName, const LineEndTally& ends);
  Status checkSlotTitles();
  Status readSavedGame();
  void checkHeader();
  void checkFeuds();
  void checkHolders();
  Status readManagers();
  Status readRoster(const RosterShape& shape, CheckedFile file, const std::string& fileName,
                    WhenMissing missing);
  void checkRecord(const RosterShape& shape, CheckedFile file, const std::string& fileName,
                   std::span<const std::string> fields, std::size_t record, std::size_t line);
  Status readAlterEgos();
  Status tellTrades();
  void tellOrphans();
  SlotId slot() const { return result_.slot; }

  const Workspace& ws_;
  SlotCheck result_;
  std::vector<std::string> savedGame_;  // its first 30 lines
  std::optional<std::string> managersFile_;
  std::unordered_map<std::string, bool> managers_;
  NameTable names_;
  std::vector<TwoFeds> twoFeds_;
  // The findings of each file, in CheckedFile order.
  std::array<std::vector<Finding>, 8> found_;
};

Finding& SlotChecker::add(Rule rule, CheckedFile file, const std::string& fileName, Place place,
                          std::string name, std::string what, std::string fix) {
  Finding finding;
  finding.rule = rule;
  finding.file = file;
  finding.fileName = fileName;
  finding.place = std::move(place);
  finding.name = std::move(name);
  finding.what = std::move(what);
  finding.fix = std::move(fix);
  finding.safe = InfoOf(rule).safeFix;
  finding.place.entry = file == CheckedFile::Managers || file == CheckedFile::AlterEgos;
  auto& bucket = found_[static_cast<std::size_t>(file)];
  bucket.push_back(std::move(finding));
  return bucket.back();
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
    const std::size_t markLine = kFirstMarkLine + 2 * static_cast<std::size_t>(feud);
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
    const std::size_t line = kFirstHolderLine + static_cast<std::size_t>(title);
    if (savedGame_.size() < line) return;
    const std::string& holder = savedGame_[line - 1];
    if (holder == kVacant || names_.contains(holder)) continue;
    const std::string caption(captions[static_cast<std::size_t>(title)]);
    add(Rule::HolderMissing, CheckedFile::SavedGame, fileName,
        {0, line, "titleHolders " + std::to_string(title + 1)}, holder,
        (caption.empty() ? "title " + std::to_string(title + 1) : caption) + ": " + Quoted(holder) +
            " is in no roster of the slot",
        WithRule("vacate the title", Rule::HolderMissing));
  }
  for (std::size_t partner = 0; partner < 2; ++partner) {
    const std::size_t line = kFirstPartnerLine + partner;
    if (savedGame_.size() < line) return;
    const std::string& champion = savedGame_[line - 1];
    if (champion == kVacant || names_.contains(champion)) continue;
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
            managers_.emplace(item, true);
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

void SlotChecker::checkRecord(const RosterShape& shape, CheckedFile file,
                              const std::string& fileName, std::span<const std::string> fields,
                              std::size_t record, std::size_t line) {
  const std::string& name = fields[0];
  const auto place = [&](std::size_t field) {
    return Place{record, line + field, std::string(shape.fieldNames[field])};
  };
  const unsigned fed = static_cast<unsigned>(shape.fed);
  const NameTable::Entry before = names_.add(name, fed);
  const std::string who = name.empty() ? std::string("A wrestler without a name") : name;
  if (before.feds & (1U << fed)) {
    add(Rule::NameTwice, file, fileName, place(0), name,
        "another record before this one is named " + Quoted(name) +
            (shape.fed == TradeFed::YourFed ? ": the roster editor changes and deletes both at once"
                                            : ": a trade takes the first of them"),
        "none safe: rename one of them");
  } else if (before.feds != 0) {
    const std::uint8_t feds = static_cast<std::uint8_t>(before.feds | (1U << fed));
    add(Rule::FedTwice, file, fileName, place(0), name, "", "");
    twoFeds_.push_back({file, found_[static_cast<std::size_t>(file)].size() - 1, name, feds});
  }
  for (std::size_t number : shape.numbers) {
    if (IsNumber(fields[number])) continue;
    add(Rule::NotANumber, file, fileName, place(number), name,
        who + "'s " + std::string(shape.fieldNames[number]) + " " + Quoted(fields[number]) +
            " is not a number",
        shape.fed == TradeFed::YourFed ? "none safe: type a number in the roster editor"
                                       : "none safe: type a number in its place by hand");
  }
  const std::string& carder = fields[shape.carder];
  if (std::none_of(std::begin(kCarderCodes), std::end(kCarderCodes),
                   [&](int code) { return NumberEquals(carder, code); })) {
    add(Rule::ChoiceCode, file, fileName, place(shape.carder), name,
        who + "'s card position " + Quoted(carder) +
            " is not 3, 2 or 1: the roster editor cannot show it",
        "none safe: choose the card position in the roster editor");
  }
  const std::string& finisherType = fields[shape.finisherType];
  if (!OneOf(FinisherTypeCodes(), finisherType)) {
    add(Rule::ChoiceCode, file, fileName, place(shape.finisherType), name,
        who + "'s finisher type " + Quoted(finisherType) +
            " is neither \"p\" nor \"s\": the roster editor cannot show it",
        "none safe: choose the type of finisher in the roster editor");
  }
  if (!OneOf(AlignValues(), fields[shape.align])) {
    add(Rule::ChoiceValue, file, fileName, place(shape.align), name,
        who + "'s alignment " + Quoted(fields[shape.align]) + " is neither Face nor Heel",
        "none safe: choose the alignment in the roster editor");
  }
  if (!OneOf(StyleValues(), fields[shape.style])) {
    add(Rule::ChoiceValue, file, fileName, place(shape.style), name,
        who + "'s wrestling style " + Quoted(fields[shape.style]) + " is none of the nine styles",
        "none safe: choose the wrestling style in the roster editor");
  }
  if (shape.manager && managersFile_) {
    const std::string& manager = fields[*shape.manager];
    if (manager != kNoOne && !managers_.contains(manager)) {
      add(Rule::ManagerMissing, file, fileName, place(*shape.manager), name,
          who + "'s manager " + Quoted(manager) + " is not in " + *managersFile_,
          WithRule("set the manager to \"no\"", Rule::ManagerMissing))
          .value = manager;
    }
  }
}

Status SlotChecker::readRoster(const RosterShape& shape, CheckedFile file,
                               const std::string& fileName, WhenMissing missing) {
  PW_ASSIGN(const fs::path path, LocateSlotFile(ws_, slot(), fileName));
  LineEndTally ends;
  std::vector<std::string> fields(shape.size);
  std::vector<bool> looked(shape.size);
  for (std::size_t field = 0; field < shape.size; ++field) looked[field] = shape.looksAt(field);
  std::size_t record = 0;
  std::size_t filled = 0;
  PW_TRY(ReadFile(
      *ws_.files, path,
      [&](LineReader& lines) {
        while (looked[filled] ? NextLine(lines, fields[filled], ends) : SkipLine(lines, ends)) {
          if (++filled < shape.size) continue;
          filled = 0;
          ++record;
          const bool header = IsHeaderRecord(std::span<const std::string>(fields));
          if (record == 1 && shape.headerFirst && !header) {
            add(Rule::RosterHeader, file, fileName, {1, 1, "name"}, "",
                "the first record is not the header record (its first line is " +
                    Quoted(fields[0]) + ", not \"name\")",
                "none safe: put the header record back by hand");
          }
          if (!header)
            checkRecord(shape, file, fileName, fields, record, lines.lineCount() - shape.size + 1);
        }
        return Ok();
      },
      missing));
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
  // Of each name, the entry seen last (plus one: 0 for none yet).
  NameTable last;
  std::size_t count = 0;
  std::string name;
  std::string alterEgo;
  PW_TRY(ReadFile(
      *ws_.files, path,
      [&](LineReader& lines) {
        while (NextLine(lines, name, ends)) {
          const std::size_t line = lines.lineCount();
          const bool whole = NextLine(lines, alterEgo, ends);
          const std::size_t entry = count++;
          if (!whole) {
            add(Rule::CutRecord, CheckedFile::AlterEgos, fileName, {entry + 1, line, ""}, name,
                "the file ends after the name " + Quoted(name) + ", without its alter ego",
                "none safe: a change of the alter egos completes it with \"no\"");
          }
          if (!names_.contains(name)) {
            Finding& orphan = add(
                Rule::AlterEgoOrphan, CheckedFile::AlterEgos, fileName, {entry + 1, line, "name"},
                name, "the alter ego of " + Quoted(name) + " belongs to no wrestler of this slot",
                WithRule("remove the entry", Rule::AlterEgoOrphan));
            orphan.entry = entry;
          }
          bool fresh = false;
          NameTable::Entry& seen = last.at(name, fresh);
          const std::size_t before = seen.value;
          seen.value = static_cast<std::uint32_t>(entry + 1);
          if (fresh) continue;
          // Two lines an entry: the earlier one's name stands on this line.
          const std::size_t beforeLine = 2 * (before - 1) + 1;
          Finding& twice =
              add(Rule::AlterEgoTwice, CheckedFile::AlterEgos, fileName,
                  {before, beforeLine, "name"}, name,
                  Quoted(name) + " has another alter-ego entry after this one (line " +
                      std::to_string(line) +
                      "): a trade takes the last, the alter-ego editor shows the first",
                  WithRule("remove this entry and keep the last", Rule::AlterEgoTwice));
          twice.entry = before - 1;
        }
        return Ok();
      },
      WhenMissing::ReadAsEmpty));
  lineEnds(CheckedFile::AlterEgos, fileName, ends);
  return Ok();
}

// Each wrestler in two federations: the history tells whether a trade cut
// off half-way left him there, and from which he was leaving.
Status SlotChecker::tellTrades() {
  for (const TwoFeds& two : twoFeds_) {
    Finding& finding = found_[static_cast<std::size_t>(two.file)][two.finding];
    for (unsigned fed = 0; fed < 4; ++fed) {
      if (two.feds & (1U << fed)) finding.feds.push_back(static_cast<TradeFed>(fed));
    }
    std::string where;
    for (std::size_t i = 0; i < finding.feds.size(); ++i) {
      if (i != 0) where += i + 1 == finding.feds.size() ? " and " : ", ";
      where += FedWords(finding.feds[i], result_.fedKey);
    }
    finding.what = Quoted(two.name) + " is in " + where;
    if (finding.feds.size() == 2) {
      PW_ASSIGN(finding.leaving, TradeLeaving(ws_, slot(), result_.fedKey, two.name,
                                              finding.feds[0], finding.feds[1]));
    }
    if (finding.leaving) {
      finding.what +=
          ": a trade from " + FedWords(*finding.leaving, result_.fedKey) + " was cut off half-way";
      finding.fix = WithRule(
          "finish the trade: remove him from " + FedWords(*finding.leaving, result_.fedKey),
          Rule::FedTwice);
    } else {
      finding.safe = false;
      finding.fix =
          "ask: no trade in the history put him in both; choose the copy to keep in the Check "
          "Save window";
    }
  }
  return Ok();
}

// alterego.dat serves every slot: an entry whose name another slot of the
// game holds is kept, and its finding has no safe fix.
void SlotChecker::tellOrphans() {
  auto& alterEgos = found_[static_cast<std::size_t>(CheckedFile::AlterEgos)];
  const bool any = std::any_of(alterEgos.begin(), alterEgos.end(),
                               [](const Finding& f) { return f.rule == Rule::AlterEgoOrphan; });
  if (!any) return;
  // The names of the other slots, each marked with the first slot that has it.
  NameTable others;
  for (int number = 1; number <= 4; ++number) {
    const SlotId other = *SlotId::FromNumber(number);
    if (other == slot()) continue;
    const auto mark = [&](const std::string& name) {
      bool fresh = false;
      NameTable::Entry& entry = others.at(name, fresh);
      if (fresh) entry.value = static_cast<std::uint32_t>(number);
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
  for (Finding& finding : alterEgos) {
    if (finding.rule != Rule::AlterEgoOrphan) continue;
    bool fresh = false;
    const std::uint32_t holder = others.at(finding.name, fresh).value;
    if (fresh) continue;
    finding.safe = false;
    finding.fix = "none: slot " + std::to_string(holder) + " holds " + Quoted(finding.name) +
                  ", and alterego.dat serves every slot";
  }
}

Result<SlotCheck> SlotChecker::run() {
  PW_TRY(checkSlotTitles());
  PW_TRY(readSavedGame());
  PW_TRY(readManagers());
  PW_TRY(readRoster(RosterFileShape(), CheckedFile::Roster, std::string(kRosterFile),
                    WhenMissing::Fail));
  const std::pair<TradeFed, CheckedFile> backgrounds[] = {
      {TradeFed::OtherBig, CheckedFile::OtherBig},
      {TradeFed::Ecw, CheckedFile::Ecw},
      {TradeFed::OtherIndy, CheckedFile::OtherIndy}};
  for (const auto& [fed, file] : backgrounds) {
    const auto background = BackgroundFileForKey(fed, result_.fedKey);
    if (!background) continue;
    PW_TRY(readRoster(BackgroundShape(fed), file, "Background/" + std::string(*background),
                      WhenMissing::ReadAsEmpty));
  }
  checkHolders();
  PW_TRY(readAlterEgos());
  tellOrphans();
  PW_TRY(tellTrades());
  // In the order of the files, each file's in the order of its lines.
  // Each file's in the order of its lines, nearly always as they were found.
  const auto before = [](const Finding& a, const Finding& b) {
    return a.place.line < b.place.line;
  };
  for (auto& bucket : found_) {
    if (!std::is_sorted(bucket.begin(), bucket.end(), before)) {
      std::stable_sort(bucket.begin(), bucket.end(), before);
    }
    std::move(bucket.begin(), bucket.end(), std::back_inserter(result_.findings));
  }
  return std::move(result_);
}

}  // namespace

std::size_t SlotCheck::count(Severity severity) const {
  return static_cast<std::size_t>(
      std::count_if(findings.begin(), findings.end(),
                    [&](const Finding& finding) { return finding.severity() == severity; }));
}

Result<SlotCheck> CheckSlot(const Workspace& ws, SlotId slot) {
  SlotChecker checker(ws, slot);
  return checker.run();
}

}  // namespace pwedit
