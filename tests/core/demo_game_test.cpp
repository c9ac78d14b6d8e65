// The demo game, checked through the library's own readers: what it
// promises to hold, and that it never writes over a game.

#include "demo/demo_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "gamedata/background_file.h"
#include "gamedata/managers_file.h"
#include "gamedata/roster_file.h"
#include "gamedata/saved_game_file.h"
#include "gamedata/text.h"
#include "support/failing_file_system.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::CrLf;
using pwtest::ReadBytes;
using pwtest::Snapshot;
using pwtest::TempFolder;
using pwtest::WriteBytes;

// Slot numbers count from 1 while the titles array counts from 0, so these two slots are titles[0]
// and titles[2] in the tests below.
const SlotId kSlot1 = *SlotId::FromNumber(1);
const SlotId kSlot3 = *SlotId::FromNumber(3);

// A working folder whose options.dat points at the demo game in "game".
class DemoGameTest : public ::testing::Test {
 protected:
  // The "game" line in options.dat is a relative path, and ws() is the folder holding that file,
  // so every reader called with ws() has to resolve it to the folder game() names. A fatal failure
  // here makes GoogleTest skip the test body, so no test runs against a half-written game.
  void SetUp() override {
    WriteBytes(tmp_.path() / "options.dat", CrLf({"game"}));
    const Status written = WriteDemoGame(SystemFileSystem(), game());
    ASSERT_TRUE(written) << written.error();
  }
  fs::path game() const { return tmp_.path() / "game"; }
  Workspace ws() const { return tmp_.workspace(); }

  // Returning true from the callback asks for the next record. The header record is dropped, so
  // the result holds wrestlers alone. A failed read is noted with EXPECT because ASSERT macros
  // can't be used in a function that returns a value; the caller then goes on with what was read
  // so far.
  std::vector<RosterRecord> wrestlers(SlotId slot) const {
    std::vector<RosterRecord> found;
    const Status read = ReadRoster(ws(), slot, [&](const RosterRecord& record) {
      if (!IsHeaderRecord(record)) found.push_back(record);
      return true;
    });
    EXPECT_TRUE(read) << read.error();
    return found;
  }

  // Lists the names first and then looks each one up, so both ways of reading the file have to
  // agree. The lookup gives an optional inside a result: the first test says the read went well,
  // the second that the name was found, and hence the double dereference.
  std::vector<BackgroundRecord> backgroundRecords(SlotId slot, std::string_view file) const {
    std::vector<BackgroundRecord> found;
    const auto names = ListBackgroundNames(ws(), slot, file);
    EXPECT_TRUE(names) << names.error();
    if (!names) return found;
    for (const std::string& name : *names) {
      const auto record = FindBackgroundRecord(ws(), slot, file, name);
      EXPECT_TRUE(record && *record) << name;
      if (record && *record) found.push_back(**record);
    }
    return found;
  }

  // The three background files of the slot in use.
  std::vector<std::string> backgroundFiles(SlotId slot) const {
    // Failures are noted but don't stop the helper: the fallback values let it still return three
    // entries instead of dereferencing an error, and the test is already marked as failed by then.
    const auto fedKey = ReadFedKey(ws(), slot);
    EXPECT_TRUE(fedKey);
    const auto otherBig = OtherBigFedFile(fedKey ? *fedKey : "");
    EXPECT_TRUE(otherBig);
    return {std::string(kEcwFile), std::string(kIndependentsFile),
            std::string(otherBig.value_or("missing"))};
  }

  // GoogleTest builds a new fixture object for each test, so each gets its own folder and a
  // freshly written game, and one test can't disturb another.
  TempFolder tmp_;
};

// True only if the line is byte for byte what NumberForm makes of its value. Parsing alone would
// also accept a number laid out in some other way.
bool InNumberForm(const std::string& line) {
  const auto number = ParseNumber(line);
  return number && NumberForm(*number) == line;
}

// The same round trip against bare decimal digits. " 2 " fails whether or not ParseNumber accepts
// the blanks, since to_string(2) is "2"; a padded "007" fails in the same way.
bool PlainDigits(const std::string& line) {
  const auto number = ParseNumber(line);
  return number && std::to_string(*number) == line;
}

TEST_F(DemoGameTest, SlotsOneAndThreeHoldGamesOfTheTwoBigFederations) {
  const auto titles = ReadSlotTitles(ws(), "game");
  ASSERT_TRUE(titles) << titles.error();
  EXPECT_EQ((*titles)[1], kEmptySlotTitle);
  EXPECT_EQ((*titles)[3], kEmptySlotTitle);
  // The complement of the two checks above: slots 1 and 3 must carry a title of their own, neither
  // the empty-slot text nor a blank line.
  for (std::size_t used : {0u, 2u}) {
    EXPECT_NE((*titles)[used], kEmptySlotTitle);
    EXPECT_FALSE((*titles)[used].empty());
  }
  EXPECT_NE((*titles)[0], (*titles)[2]);
  const auto key1 = ReadFedKey(ws(), kSlot1);
  const auto key3 = ReadFedKey(ws(), kSlot3);
  ASSERT_TRUE(key1 && key3);
  EXPECT_EQ(*key1, "WWF");
  EXPECT_EQ(*key3, "WCW");
}

TEST_F(DemoGameTest, RosterHoldsEveryKindOfWrestler) {
  const std::set<std::string> allStyles = {
      "Big Man",         "Powerful",          "Basic Wrestler",     "Hardcore",     "High Flyer",
      "Old Heavyweight", "Super Heavyweight", "Technical Wrestler", "Cruiserweight"};
  for (SlotId slot : {kSlot1, kSlot3}) {
    SCOPED_TRACE(slot.name());
    const auto roster = wrestlers(slot);
    EXPECT_GE(roster.size(), 30u);
    // Sets keep each distinct value once. Comparing them with the expected set after the loop
    // therefore demands that every listed value occurs at least once and that no other value
    // occurs at all.
    std::set<std::string> styles, finisherTypes, names;
    std::set<long long> carders;
    int injured = 0, fit = 0, numberForm = 0, plain = 0;
    for (const RosterRecord& r : roster) {
      names.insert(r[RosterField::name]);
      styles.insert(r[RosterField::style]);
      finisherTypes.insert(r[RosterField::finisherType]);
      // A carder that doesn't parse enters the set as 0, which breaks the comparison with {1, 2,
      // 3} below.
      carders.insert(ParseNumber(r[RosterField::carder]).value_or(0));
      // An unreadable injury becomes -1 and fails the next check, so it can't pass for 0, which
      // means fit.
      const long long injury = ParseNumber(r[RosterField::injury]).value_or(-1);
      EXPECT_GE(injury, 0) << r[RosterField::name];
      (injury > 0 ? injured : fit) += 1;
      for (RosterField f : {RosterField::draw, RosterField::ent, RosterField::wages,
                            RosterField::value, RosterField::carder, RosterField::injury,
                            RosterField::morale, RosterField::yearsLeft}) {
        // Each numeric line may be in either form. The two counters add up how often each one is
        // met, and both must end above zero, so the demo roster has to contain numbers written
        // both ways.
        EXPECT_TRUE(InNumberForm(r[f]) || PlainDigits(r[f])) << r[f];
        numberForm += InNumberForm(r[f]);
        plain += PlainDigits(r[f]);
      }
    }
    // The set drops repeats, so 30 records with one name used twice would give 29 names and fail.
    EXPECT_EQ(names.size(), roster.size()) << "a name is used twice";
    EXPECT_EQ(styles, allStyles);
    EXPECT_EQ(finisherTypes, (std::set<std::string>{"p", "s"}));
    EXPECT_EQ(carders, (std::set<long long>{1, 2, 3}));
    EXPECT_GT(injured, 0);
    EXPECT_GT(fit, injured);
    EXPECT_GT(numberForm, 0);
    EXPECT_GT(plain, 0);
  }
}

TEST_F(DemoGameTest, WrestlersHaveManagersOfTheirFederationOrNone) {
  for (SlotId slot : {kSlot1, kSlot3}) {
    SCOPED_TRACE(slot.name());
    const auto managers = ReadManagers(ws(), slot);
    ASSERT_TRUE(managers) << managers.error();
    std::set<std::string> managerNames, codes;
    for (const ManagerEntry& entry : *managers) {
      managerNames.insert(entry.managerName);
      codes.insert(entry.sexCode);
    }
    EXPECT_EQ(codes, (std::set<std::string>{"m", "f"}));
    int managed = 0, unmanaged = 0;
    // A manager field holds either "no" or a name that must be in the managers file of the same
    // slot; a name found only in the other slot's file fails.
    for (const RosterRecord& r : wrestlers(slot)) {
      const std::string& manager = r[RosterField::manager];
      if (manager == "no") {
        ++unmanaged;
      } else {
        ++managed;
        EXPECT_TRUE(managerNames.count(manager)) << manager;
      }
    }
    EXPECT_GE(managed, 2);
    EXPECT_GT(unmanaged, managed);
  }
}

TEST_F(DemoGameTest, SavedGamePointsAtTheRoster) {
  for (SlotId slot : {kSlot1, kSlot3}) {
    SCOPED_TRACE(slot.name());
    std::set<std::string> names;
    // The roster names are gathered first because title holders and tag partners are stored as
    // plain names, and each must match a roster name exactly.
    for (const RosterRecord& r : wrestlers(slot)) names.insert(r[RosterField::name]);

    const auto header = ReadHeader(ws(), slot);
    ASSERT_TRUE(header) << header.error();
    EXPECT_FALSE(header->commissioner.empty());
    EXPECT_TRUE(PlainDigits(header->year)) << header->year;
    EXPECT_TRUE(PlainDigits(header->bankAccount)) << header->bankAccount;
    EXPECT_TRUE(ParseNumber(header->dayOfMonth)) << header->dayOfMonth;

    const auto titles = ReadTitleHolders(ws(), slot);
    ASSERT_TRUE(titles) << titles.error();
    int vacant = 0;
    for (const std::string& holder : titles->titleHolders) {
      if (holder == "Vacant") {
        ++vacant;
      } else {
        EXPECT_TRUE(names.count(holder)) << holder;
      }
    }
    // At least one title must have a holder; with every title vacant, the name check in the loop
    // above would never have run.
    EXPECT_LT(vacant, kTitleCount);

    const auto tag = ReadTagTeamChampions(ws(), slot);
    ASSERT_TRUE(tag) << tag.error();
    EXPECT_FALSE(tag->tagTeamName.empty());
    EXPECT_TRUE(names.count(tag->tagPartner1)) << tag->tagPartner1;
    EXPECT_TRUE(names.count(tag->tagPartner2)) << tag->tagPartner2;
    EXPECT_NE(tag->tagPartner1, tag->tagPartner2);

    const auto feuds = ReadFeuds(ws(), slot);
    ASSERT_TRUE(feuds) << feuds.error();
    const auto empty = std::count_if(feuds->begin(), feuds->end(),
                                     [](const FeudEntry& f) { return f.feudName.empty(); });
    // Exactly one feud entry is unused. The level range below is checked for that entry too, not
    // just for the named feuds.
    EXPECT_EQ(empty, 1);
    for (const FeudEntry& feud : *feuds) {
      EXPECT_GE(feud.feudLevel, 15);
      EXPECT_LE(feud.feudLevel, 10600);
    }
  }
}

TEST_F(DemoGameTest, SavedGameCarriesFurtherLinesWithCommasAndQuotes) {
  for (SlotId slot : {kSlot1, kSlot3}) {
    SCOPED_TRACE(slot.name());
    const auto path = SavedGameFilePath(ws(), slot);
    ASSERT_TRUE(path) << path.error();
    std::istringstream in(ReadBytes(*path));
    LineReader lines(in, LineEnds::Game);
    std::string line;
    int commas = 0, quotes = 0;
    while (lines.next(line)) {
      if (lines.lineCount() <= 30) continue;
      commas += line.find(',') != std::string::npos;
      quotes += line.find('"') != std::string::npos;
    }
    EXPECT_GT(lines.lineCount(), 130u);
    EXPECT_GT(commas, 0);
    EXPECT_GT(quotes, 0);
  }
}

TEST_F(DemoGameTest, BackgroundFilesHoldWrestlersWithAndWithoutAlterEgos) {
  for (SlotId slot : {kSlot1, kSlot3}) {
    SCOPED_TRACE(slot.name());
    std::set<std::string> names;
    std::size_t wrestlersInSlot = 0;
    for (const RosterRecord& r : wrestlers(slot)) names.insert(r[RosterField::name]);
    // Adds the number of distinct roster names, so a name repeated within the roster goes
    // unnoticed here; the roster test covers that case.
    wrestlersInSlot += names.size();
    for (const std::string& file : backgroundFiles(slot)) {
      SCOPED_TRACE(file);
      const auto records = backgroundRecords(slot, file);
      EXPECT_GE(records.size(), 20u);
      int alterEgos = 0;
      for (const BackgroundRecord& r : records) {
        names.insert(r[BackgroundField::name]);
        alterEgos += r[BackgroundField::alterEgo] != "no";
        EXPECT_FALSE(r[BackgroundField::alterEgo].empty());
        const std::string& potential = r[BackgroundField::potential];
        EXPECT_TRUE(InNumberForm(potential)) << potential;
        EXPECT_GE(ParseNumber(potential).value_or(0), 1);
        // The fallbacks 0 and 99 lie outside the range 1 to 20, so a potential that doesn't parse
        // fails a check instead of slipping through.
        EXPECT_LE(ParseNumber(potential).value_or(99), 20);
      }
      wrestlersInSlot += records.size();
      EXPECT_GT(alterEgos, 0);
      EXPECT_LT(static_cast<std::size_t>(alterEgos), records.size());
    }
    // Names go into one set while records are summed. With 30 roster wrestlers and three files of
    // 20, both sides are 90; one wrestler listed in two places leaves 89 names against 90 records.
    EXPECT_EQ(names.size(), wrestlersInSlot) << "a wrestler is in two federations";
  }
}

TEST_F(DemoGameTest, EveryLineEndsWithCrLf) {
  for (const auto& entry : fs::recursive_directory_iterator(game())) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    const std::string bytes = ReadBytes(entry.path());
    // Must stop the test on failure: for a file shorter than two bytes, size() - 2 wraps round to
    // a huge position and substr throws.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Every CR is followed by LF and every LF follows a CR.
    const auto count = [&](std::string_view what) {
      std::size_t n = 0;
      for (auto at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++n;
      return n;
    };
    // Take "a\r\n\n": one CR, two LFs and one CR LF pair. The first comparison holds, and the
    // second fails on the stray LF.
    EXPECT_EQ(count("\r"), count("\r\n"));
    EXPECT_EQ(count("\n"), count("\r\n"));
  }
}

TEST_F(DemoGameTest, SomeFolderIsStoredInOtherLetterCase) {
  int otherCase = 0;
  for (const char* slot : {"save1", "save3"}) {
    for (const auto& entry : fs::directory_iterator(game() / slot)) {
      const std::string name = entry.path().filename().string();
      for (const char* gameName : {"Controlled", "Background", "Saved Game"}) {
        // Counts a name only if it matches when case is ignored but differs byte for byte, such as
        // "controlled" for "Controlled".
        otherCase += SameNameIgnoringCase(name, gameName) && name != gameName;
      }
    }
  }
  EXPECT_GT(otherCase, 0);
}

TEST_F(DemoGameTest, ComesOutTheSameEveryTime) {
  TempFolder other;
  // The target folder has another name and place, so equal snapshots also show that the path has
  // no influence on what is written.
  ASSERT_TRUE(WriteDemoGame(SystemFileSystem(), other.path() / "again"));
  EXPECT_EQ(Snapshot(other.path() / "again"), Snapshot(game()));
}

TEST_F(DemoGameTest, RefusesAFolderThatHoldsAGame) {
  const std::string before = Snapshot(game());
  EXPECT_FALSE(WriteDemoGame(SystemFileSystem(), game()));
  EXPECT_EQ(Snapshot(game()), before);

  TempFolder other;
  // A lone slot file, here in capitals, is enough for the folder to count as holding a game. The
  // listing afterwards shows that the refusal came before anything was added.
  WriteBytes(other.path() / "SAVESLOTS.PW1", CrLf({"A", "B", "C", "D"}));
  EXPECT_FALSE(WriteDemoGame(SystemFileSystem(), other.path()));
  EXPECT_EQ(pwtest::ListFolder(other.path()), "SAVESLOTS.PW1\n");
}

// Counts files at any depth and leaves folders out, as the failure test below needs the number of
// files the writer creates.
std::size_t FileCount(const fs::path& folder) {
  std::size_t count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    count += entry.is_regular_file();
  }
  return count;
}

TEST(DemoGame, FailedWriteLeavesNoGameAndCanBeRepeated) {
  TempFolder reference;
  ASSERT_TRUE(WriteDemoGame(SystemFileSystem(), reference.path() / "game"));
  const int files = static_cast<int>(FileCount(reference.path() / "game"));
  // The first file, one in the middle, and the last one fails.
  for (int number : {1, files / 2 + 1, files}) {
    SCOPED_TRACE(number);
    TempFolder tmp;
    pwtest::FailingFileSystem failing(pwtest::NthCreate{number});
    EXPECT_FALSE(WriteDemoGame(failing, tmp.path() / "game"));
    // The slot file must be absent even when only the last creation fails. Its presence makes a
    // folder count as a game, so if it stayed behind, the repeated write below would be refused.
    EXPECT_FALSE(fs::exists(tmp.path() / "game" / "saveslots.pw1"));
    const Status again = WriteDemoGame(SystemFileSystem(), tmp.path() / "game");
    ASSERT_TRUE(again) << again.error();
    // The retry runs in the same folder, over whatever the failed attempt left, and must still end
    // up equal to a game written in one go.
    EXPECT_EQ(Snapshot(tmp.path() / "game"), Snapshot(reference.path() / "game"));
  }
  for (pwtest::FailAt step : {pwtest::FailAt::Write, pwtest::FailAt::Replace}) {
    TempFolder tmp;
    pwtest::FailingFileSystem failing(step);
    EXPECT_FALSE(WriteDemoGame(failing, tmp.path() / "game"));
    EXPECT_FALSE(fs::exists(tmp.path() / "game" / "saveslots.pw1"));
  }
}

}  // namespace
}  // namespace pwedit
