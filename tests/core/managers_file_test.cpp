/*
 * Checks the list of managers kept for a save slot, from choosing its file to reading, changing
 * and rewriting it. The path to the file runs through three steps: options.dat gives the game
 * folder, the saved game in the slot gives the federation key, and the key picks a file in
 * Background. Reading accepts loosely laid out items and pairs them into name and code, while a
 * change reads the list, edits it and writes it all back with one item per line. That is why many
 * tests feed untidy bytes and expect tidy ones. The fixture builds the first two steps, and each
 * test writes the managers file itself if it needs one.
 */
#include "gamedata/managers_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gamedata/saved_game_file.h"
#include "support/failed_steps.h"
#include "support/failing_file_system.h"
#include "support/mentions.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using Managers = std::vector<ManagerEntry>;
using pwtest::CrLf;
using pwtest::FailAt;
using pwtest::Mentions;
using pwtest::ReadBytes;
using pwtest::WriteBytes;

// Lays out a game folder with one saved game in slot one, whose key is WWF unless a test calls
// setFedKey. The path helpers spell out where the code under test should look, so they must agree
// with its folder and file names.
class ManagersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(tmp.path() / "options.dat", CrLf({game().string()}));
    setFedKey("WWF");
  }
  fs::path game() const { return tmp.path() / "Game"; }
  fs::path background() const { return game() / "save1" / "Background"; }
  fs::path savedGame() const { return game() / "save1" / "Saved Game" / "save1.pw1"; }
  fs::path managers() const { return background() / "wwfmanagers.pw1"; }
  void setFedKey(std::string_view fedKey) const {
    // The key is all of line two. The first line holds a comma and quotes on purpose: counted by
    // comma-separated items, the second item would be "the boss" and not the key.
    WriteBytes(savedGame(), CrLf({"Linda, \"the boss\"", fedKey, "Monday"}));
  }
  Managers read() const {
    auto managers = ReadManagers(ws, slot);
    // ASSERT_TRUE returns without a value and cannot be used here, so a failed read is recorded
    // and an empty list handed back.
    EXPECT_TRUE(managers) << managers.error();
    return managers ? *managers : Managers{};
  }

  pwtest::TempFolder tmp;
  // Built from tmp, so tmp has to stay declared above it: members are initialised in order of
  // declaration.
  Workspace ws = tmp.workspace();
  SlotId slot = kFirstSlot;
};

// The key is compared exactly, so "wcw" in lower case and " WWF" with a leading blank have no
// file.
TEST(ManagersFileNameTest, NamesTheFileOfEachBigFederationOnly) {
  const struct {
    const char* fedKey;
    std::optional<std::string_view> file;
  } cases[] = {{"WWF", "wwfmanagers.pw1"}, {"WCW", "wcwmanagers.pw1"}, {"ECW", std::nullopt},
               {"wcw", std::nullopt},      {" WWF", std::nullopt},     {"", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fedKey);
    EXPECT_EQ(ManagersFileName(c.fedKey), c.file);
  }
}

TEST_F(ManagersTest, TheFedKeyChoosesTheFileInBackground) {
  for (std::string_view fedKey : {"WWF", "WCW"}) {
    SCOPED_TRACE(fedKey);
    setFedKey(fedKey);
    // Neither the managers file nor Background exists yet: the path is worked out without needing
    // them.
    auto path = ManagersFilePath(ws, slot);
    ASSERT_TRUE(path) << path.error();
    EXPECT_EQ(*path, background() / std::string(*ManagersFileName(fedKey)));
  }
}

// The key is quoted in the message, so a user can see which value was found. With the saved game
// gone there is no key to show, only the file's path.
TEST_F(ManagersTest, AnotherFedKeyOrNoSavedGameIsAnErrorNamingTheSavedGame) {
  setFedKey("ECW");
  auto path = ManagersFilePath(ws, slot);
  ASSERT_FALSE(path);
  EXPECT_TRUE(Mentions(path.error(), savedGame().string()));
  EXPECT_TRUE(Mentions(path.error(), "\"ECW\""));

  fs::remove(savedGame());
  path = ManagersFilePath(ws, slot);
  ASSERT_FALSE(path);
  EXPECT_TRUE(Mentions(path.error(), savedGame().string()));
}

// Items are taken two at a time wherever the line ends fall, and a comma, a CR LF or a lone CR
// ends an item. Blanks around a bare item go, as in "  Miss Elizabeth ,f", while blanks and commas
// inside quotes stay. The final "f" counts without a line end.
TEST_F(ManagersTest, ReadsItemsOnOneLineOrTwoWithQuotesBlanksAndOddLineEnds) {
  WriteBytes(managers(),
             "Bobby Heenan\r\nm\r\n"
             "  Miss Elizabeth ,f\r\n"
             "\"Slick, the Doctor of Style\", m\r"
             "\" Jos\xe9 \"\r"
             "m\r"
             "Sherri\r\n"
             "f");
  const Managers expected{{"Bobby Heenan", "m"},
                          {"Miss Elizabeth", "f"},
                          {"Slick, the Doctor of Style", "m"},
                          {" Jos\xe9 ", "m"},
                          {"Sherri", "f"}};
  EXPECT_EQ(read(), expected);
}

// A lone LF is a byte of its item: a name holding one is copied back as
// read, while a typed name still becomes one line.
TEST_F(ManagersTest, ALoneLfStaysInsideItsItem) {
  WriteBytes(managers(), CrLf({"Two\nLines", "m", "Sherri,f"}));
  EXPECT_EQ(read(), (Managers{{"Two\nLines", "m"}, {"Sherri", "f"}}));

  // The change touches only Sherri, yet her "Sherri,f" line becomes two lines, because the whole
  // list is written again.
  ASSERT_TRUE(UpdateManager(ws, slot, "Sherri", "typed\nname", "male"));
  EXPECT_EQ(ReadBytes(managers()), CrLf({"Two\nLines", "m", "typed name", "m"}));
}

TEST_F(ManagersTest, ALastNameWithoutCodeGetsAnEmptyCodeThatRewritesKeep) {
  WriteBytes(managers(), "Jimmy Hart,m\r\nParis");
  EXPECT_EQ(read(), (Managers{{"Jimmy Hart", "m"}, {"Paris", ""}}));

  // Deleting a name that is not there still succeeds and rewrites the file. Paris then has an
  // empty line for a code, which must read back as an empty code and not vanish or shift the
  // pairs.
  ASSERT_TRUE(DeleteManager(ws, slot, "nobody"));
  EXPECT_EQ(ReadBytes(managers()), CrLf({"Jimmy Hart", "m", "Paris", ""}));
  EXPECT_EQ(read(), (Managers{{"Jimmy Hart", "m"}, {"Paris", ""}}));
}

// Names can occur twice, and the earlier entry wins: "Sunny" gives code "f", not the later "m".
// Case and a trailing blank both count as differences.
TEST_F(ManagersTest, FindManagerGivesTheFirstEntryOfThatExactName) {
  WriteBytes(managers(), CrLf({"Sunny", "f", "Sable", "f", "Sunny", "m"}));
  const struct {
    const char* name;
    std::optional<ManagerEntry> found;
  } cases[] = {{"Sunny", ManagerEntry{"Sunny", "f"}},
               {"Sable", ManagerEntry{"Sable", "f"}},
               {"sunny", std::nullopt},
               {"Sunny ", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto found = FindManager(ws, slot, c.name);
    ASSERT_TRUE(found) << found.error();
    EXPECT_EQ(*found, c.found);
  }
}

// Reading treats a missing file as no managers, but a change to it is an error, and must not leave
// a new file or a temporary one.
TEST_F(ManagersTest, AMissingFileReadsAsEmptyAndIsNeverCreated) {
  // SetUp does not make Background, and it has to exist here for the listing below to be of an
  // empty folder.
  fs::create_directories(background());
  EXPECT_EQ(read(), Managers{});
  auto found = FindManager(ws, slot, "manager");
  ASSERT_TRUE(found) << found.error();
  EXPECT_FALSE(found->has_value());

  const struct {
    const char* name;
    std::function<Status()> change;
  } changes[] = {{"AddManager", [&] { return AddManager(ws, slot); }},
                 {"UpdateManager", [&] { return UpdateManager(ws, slot, "a", "b", "male"); }},
                 {"DeleteManager", [&] { return DeleteManager(ws, slot, "a"); }}};
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    const Status status = c.change();
    ASSERT_FALSE(status);
    EXPECT_TRUE(Mentions(status.error(), managers().string()));
    EXPECT_EQ(pwtest::ListFolder(background()), "");
  }
}

TEST_F(ManagersTest, AddManagerAppendsTwoLinesPerManager) {
  // An empty file, unlike a missing one, can be added to. The second call adds another "manager"
  // without minding the first.
  WriteBytes(managers(), "");
  ASSERT_TRUE(AddManager(ws, slot));
  ASSERT_TRUE(AddManager(ws, slot));
  EXPECT_EQ(ReadBytes(managers()), CrLf({"manager", "m", "manager", "m"}));

  // A file written with a name and code per line comes back two lines each.
  WriteBytes(managers(), "Mr. Fuji, m\r\n\"Cornette, Jim\",m");
  ASSERT_TRUE(AddManager(ws, slot));
  EXPECT_EQ(ReadBytes(managers()),
            CrLf({"Mr. Fuji", "m", "\"Cornette, Jim\"", "m", "manager", "m"}));
}

// Only "male" and "female" give "m" and "f"; anything else, the code letter "f" included, is
// stored as "x". There is no trimming or prefix match, as "male " and "females" show. Both entries
// called "manager" change, and the one between them stays in place.
TEST_F(ManagersTest, UpdateManagerRenamesEveryMatchAndMapsOnlyTheExactSexWords) {
  const struct {
    const char* sexWord;
    const char* code;
  } cases[] = {{"male", "m"}, {"female", "f"}, {"", "x"},       {"Male", "x"},
               {"f", "x"},    {"male ", "x"},  {"females", "x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sexWord);
    WriteBytes(managers(), CrLf({"manager", "x", "Jos\xe9", "m", "manager", "x"}));

    ASSERT_TRUE(UpdateManager(ws, slot, "manager", "Paul Bearer", c.sexWord));

    EXPECT_EQ(ReadBytes(managers()),
              CrLf({"Paul Bearer", c.code, "Jos\xe9", "m", "Paul Bearer", c.code}));
  }
}

// Quotes are added only where a bare name would read back differently, at a comma or at a blank or
// tab on either end. A quote in the middle, as in Bo"b, is an ordinary byte and needs none. An
// empty name is written as an empty line.
TEST_F(ManagersTest, NamesWithCommasOrBlanksAtTheEndsAreQuotedAndReadBackWhole) {
  const struct {
    const char* name;
    const char* line;
  } cases[] = {
      {"Heenan, Bobby", "\"Heenan, Bobby\""},
      {" Lead", "\" Lead\""},
      {"Trail\t", "\"Trail\t\""},
      {" ", "\" \""},
      {"Bo\"b", "Bo\"b"},
      {"Mid \"The Mouth\" Man", "Mid \"The Mouth\" Man"},
      {"Jos\xe9", "Jos\xe9"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(managers(), CrLf({"manager", "m", "Sherri", "f"}));

    ASSERT_TRUE(UpdateManager(ws, slot, "manager", c.name, "female"));

    EXPECT_EQ(ReadBytes(managers()), CrLf({c.line, "f", "Sherri", "f"}));
    EXPECT_EQ(read(), (Managers{{c.name, "f"}, {"Sherri", "f"}}));
  }
}

// A name starting with a quote would lose it when read, and one that needs quotes for a comma or
// an outer blank cannot hold quotes of its own, as the first would close the item early. The
// refusal comes before any write, so no temporary file appears either.
TEST_F(ManagersTest, ANameTheItemReadingCannotGiveBackIsRefused) {
  const std::string bytes = CrLf({"manager", "m", "Sherri", "f"});
  for (const char* name : {"\"Quoted\"", "\"", "Bad, \"x\"", " \"lead", "end\" "}) {
    SCOPED_TRACE(name);
    WriteBytes(managers(), bytes);

    const Status status = UpdateManager(ws, slot, "manager", name, "male");

    ASSERT_FALSE(status);
    EXPECT_TRUE(Mentions(status.error(), managers().string()));
    EXPECT_TRUE(Mentions(status.error(), name));
    EXPECT_EQ(ReadBytes(managers()), bytes);
    EXPECT_EQ(pwtest::ListFolder(background()), "wwfmanagers.pw1\n");
  }
}

// The input holds four entries with mixed line ends: Sunny, Sable, "Slick, Jr" and Sunny again.
// Names are compared after the quotes are removed, so the plain text Slick, Jr finds its entry,
// and the quotes come back when that entry is kept.
TEST_F(ManagersTest, DeleteManagerLeavesOutEveryEntryOfThatName) {
  const struct {
    const char* name;
    std::string after;
  } cases[] = {
      {"Sunny", CrLf({"Sable", "f", "\"Slick, Jr\"", "m"})},
      {"Slick, Jr", CrLf({"Sunny", "f", "Sable", "f", "Sunny", "m"})},
      {"nobody", CrLf({"Sunny", "f", "Sable", "f", "\"Slick, Jr\"", "m", "Sunny", "m"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(managers(), "Sunny,f\rSable\r\nf\r\n\"Slick, Jr\"\r\nm\r\nSunny\r\nm");

    ASSERT_TRUE(DeleteManager(ws, slot, c.name));

    EXPECT_EQ(ReadBytes(managers()), c.after);
  }
}

// The temporary file belongs beside the managers file. A leftover "temp" there must not block the
// change and is gone afterwards, while the file of the same name in the working folder is left
// alone.
TEST_F(ManagersTest, ChangesGoThroughTempInTheBackgroundFolder) {
  WriteBytes(managers(), CrLf({"Sherri", "f"}));
  WriteBytes(background() / "temp", "left over");
  WriteBytes(tmp.path() / "temp", "the working folder's own");

  ASSERT_TRUE(AddManager(ws, slot));

  EXPECT_EQ(pwtest::ListFolder(background()), "wwfmanagers.pw1\n");
  EXPECT_EQ(ReadBytes(tmp.path() / "temp"), "the working folder's own");
}

TEST_F(ManagersTest, AFailedWriteLeavesTheFileByteIdentical) {
  // Mixed separators and no final line end make any rewrite visible, since a written list would
  // have one item per line, each ended by CR LF.
  const std::string bytes = "Sherri,f\r\nJimmy Hart\rm";
  pwtest::ExpectFailedStepsLeaveFile(
      ws, managers(), bytes,
      {{"AddManager", [&](const Workspace& w) { return AddManager(w, slot); }},
       {"UpdateManager",
        [&](const Workspace& w) { return UpdateManager(w, slot, "Sherri", "Sable", "female"); }},
       {"DeleteManager", [&](const Workspace& w) { return DeleteManager(w, slot, "Sherri"); }}});
}

// The match is exact here too, so "M" and "m " are shown unchanged. An "x" stored for an unknown
// word is shown as "x".
TEST(SexWordTest, ShowsTheWordForEachCodeAndAnyOtherCodeAsItIs) {
  const struct {
    const char* code;
    const char* word;
  } cases[] = {{"m", "male"}, {"f", "female"}, {"M", "M"}, {"x", "x"}, {"", ""}, {"m ", "m "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(SexWord(c.code), c.word);
  }
}

}  // namespace
}  // namespace pwedit
