// background list FED / show FED NAME on hand-made background files and on
// the demo game.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"
#include "gamedata/background_file.h"

namespace pwtest {
namespace {

// Runs the background list and show commands and compares exit code and output with records whose
// content is known. Background builds a 16-line record from a name and a tag, with a comma, quotes
// and outer spaces in two of its lines, so output that trims or quotes a field no longer matches.
// The tests write such records into the files of a fresh CliGame, then run the commands on it. The
// last test uses the demo game instead and takes its expected output partly from literals and
// partly from the pwedit library reading the same folder.
Lines Background(const std::string& name, const std::string& tag) {
  Lines lines = TaggedRecord(name, tag, 16);
  lines[5] = tag + ", \"said\" so";
  lines[7] = " 7 ";
  return lines;
}

// One wrestler per file, named after the file, so a listing tells which
// file was read.
void PutFederations(const CliGame& game, int slot, std::string_view folder = "Background") {
  for (const char* stem : {"wwf", "wcw", "ecw", "otherbig"}) {
    game.put(slot, std::string(folder) + "/" + stem + ".pw1",
             JoinLines(Background(std::string(stem) + " star", stem), "\r\n"));
  }
}

// The word otherbig means the big federation that is not the slot's own: key WWF reads wcw.pw1 and
// key WCW reads wwf.pw1. The file otherbig.pw1 belongs to the word otherindy, whatever the key.
TEST(BackgroundCommands, FedWordChoosesTheFileBySlotFedKey) {
  const struct {
    std::string fedKey;
    std::string fed;
    std::string listed;
  } cases[] = {
      {"WWF", "otherbig", "wcw star"},
      {"WCW", "otherbig", "wwf star"},
      {"WWF", "ecw", "ecw star"},
      {"WCW", "ecw", "ecw star"},
      {"WWF", "otherindy", "otherbig star"},
      {"WCW", "otherindy", "otherbig star"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fedKey + " " + c.fed);
    CliGame game;
    game.putFedKey(1, c.fedKey);
    // The folder is spelled in lower case here and "Background" in the other tests, so the
    // commands have to find either spelling.
    PutFederations(game, 1, "background");
    const CliRun list = game.run({"background", "list", c.fed});
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.out, Listing({c.listed}));
    const CliRun show = game.run({"background", "show", c.fed, c.listed});
    EXPECT_EQ(show.code, 0);
    // The part before the space is the stem that PutFederations used as the tag: "wcw star" gives
    // "wcw", from which the whole expected record is rebuilt.
    const std::string stem = c.listed.substr(0, c.listed.find(' '));
    EXPECT_EQ(show.out, Listing(Background(c.listed, stem)));
  }
}

TEST(BackgroundCommands, OtherBigFailsWithoutABigFedKey) {
  // The key has to match exactly: "wwf" in lower case and "WWF " with a trailing space fail like
  // an empty one.
  for (const char* fedKey : {"ECW", "", "wwf", "WWF "}) {
    SCOPED_TRACE(fedKey);
    CliGame game;
    game.putFedKey(1, fedKey);
    PutFederations(game, 1);
    EXPECT_TRUE(IsFailure(game.run({"background", "list", "otherbig"})));
    EXPECT_TRUE(IsFailure(game.run({"background", "show", "otherbig", "wcw star"})));
    // ecw needs no big FedKey, so it still lists under the same bad key.
    EXPECT_EQ(game.run({"background", "list", "ecw"}).out, Listing({"ecw star"}));
  }
  // Here putFedKey is not called, so there is no key to choose by, although the background files
  // exist.
  CliGame noSavedGame;
  PutFederations(noSavedGame, 1);
  EXPECT_TRUE(IsFailure(noSavedGame.run({"background", "list", "otherbig"})));
}

TEST(BackgroundCommands, NamesAreListedAndFoundExactlyAsStored) {
  const std::string comma = "Comma, Name";
  const std::string quoted = "\"Quoted\"";
  const std::string leading = "  Leading";
  // The escape ends at the "m", which is no hex digit, so the name starts with the single byte
  // 0xC9. That is not valid UTF-8 and must come out unchanged.
  const std::string high = "\xC9mile";
  // Two records share the name with the comma, and their tags "first" and "second" tell them
  // apart. The record called "name" stands in the middle on purpose: the listing expected below
  // leaves it out, giving six names for seven records.
  const std::vector<Lines> records = {Background(comma, "first"),     Background(quoted, "quoted"),
                                      Background(leading, "leading"), Background("name", "middle"),
                                      Background(high, "high"),       Background(comma, "second"),
                                      Background("-Dash", "dash")};
  const struct {
    // A list of arguments rather than one string, so that "--" can precede "-Dash" and keep it
    // from being read as an option.
    std::vector<std::string> name;
    // Refers into records, which therefore must not grow or be reordered after this table is
    // built. The shared name expects records[0], the first match.
    const Lines& record;
  } shows[] = {
      {{comma}, records[0]}, {{quoted}, records[1]},        {{leading}, records[2]},
      {{high}, records[4]},  {{"--", "-Dash"}, records[6]},
  };
  for (bool endLast : {true, false}) {
    SCOPED_TRACE(endLast ? "last line ended" : "last line open");
    CliGame game;
    game.putFedKey(1, "WWF");
    // Lines end in a lone CR here. With endLast false the final line of "-Dash" has no ending, and
    // the record must still be listed and shown whole.
    game.put(1, "Background/ecw.pw1", JoinLines(Concat(records), "\r", endLast));
    const CliRun list = game.run({"background", "list", "ecw"});
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.out, Listing({comma, quoted, leading, high, comma, "-Dash"}));
    for (const auto& show : shows) {
      std::vector<std::string> args{"background", "show", "ecw"};
      args.insert(args.end(), show.name.begin(), show.name.end());
      const CliRun run = game.run(args);
      EXPECT_EQ(run.code, 0) << show.name.back();
      EXPECT_EQ(run.out, Listing(show.record)) << show.name.back();
    }
    // Near misses of stored names: without the leading spaces, in another case, without the
    // quotes. None may match.
    for (const std::string missing : {"Leading", "comma, name", "Quoted", "Nobody"}) {
      EXPECT_TRUE(IsFailure(game.run({"background", "show", "ecw", missing}))) << missing;
    }
    // The name is in ecw.pw1 only, so show must not look beyond the federation it was given.
    EXPECT_TRUE(IsFailure(game.run({"background", "show", "otherindy", comma})));
  }
}

TEST(BackgroundCommands, MissingFileListsNoWrestler) {
  CliGame game;
  game.putFedKey(1, "WWF");
  // A missing file counts as an empty federation for list, which succeeds with no output, while
  // show fails because the name is not found.
  const CliRun list = game.run({"background", "list", "otherindy"});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out, "");
  EXPECT_TRUE(IsFailure(game.run({"background", "show", "otherindy", "Anyone"})));
}

// The second ECW wrestler of the demo's slot 1, line for line: he has an
// alter ego.
const Lines kDemoEcwWrestler = {"Fenton Marlowe",
                                "63",
                                " 63 ",
                                "52500",
                                " 107000 ",
                                "Fast, flashy, fearless",
                                "2",
                                " 12 ",
                                "The Masked Heron",
                                "Heel",
                                "Tollbooth Slam",
                                "no",
                                "cookie sheet",
                                "s",
                                "Technical Wrestler",
                                "4"};

TEST(BackgroundCommands, ListAndShowTheDemoGame) {
  CliGame game;
  game.writeDemo();
  const pwedit::Workspace ws{game.folder()};
  // Each federation's size and first two wrestlers, as the demo makes them.
  const struct {
    int slot;
    const char* fed;
    std::string_view file;
    std::size_t size;
    Lines first;
  } cases[] = {
      {1, "otherbig", pwedit::kWcwFile, 22, {"Yates Hartigan", "Zebulon Kettleby"}},
      {1, "ecw", pwedit::kEcwFile, 22, {"Desmond Quillfeather", "Fenton Marlowe"}},
      {1, "otherindy", pwedit::kIndependentsFile, 24, {"Dermot Quarrington", "Emmett Rookwood"}},
      {3, "otherbig", pwedit::kWwfFile, 22, {"Alonzo Fairweather", "Boris Gallowmere"}},
      {3, "ecw", pwedit::kEcwFile, 22, {"Gideon Yarrowby", "Horace Ironbark"}},
      {3, "otherindy", pwedit::kIndependentsFile, 24, {"Florian Oakhurst", "The Weathervane"}},
  };
  // No --slot is given, and the expected record is the one from slot 1.
  EXPECT_EQ(game.run({"background", "show", "ecw", "Fenton Marlowe"}).out,
            Listing(kDemoEcwWrestler));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + c.fed);
    // Dereferenced without a check, which holds as long as the table has only valid slot numbers,
    // here 1 and 3.
    const auto slot = *pwedit::SlotId::FromNumber(c.slot);
    const auto names = pwedit::ListBackgroundNames(ws, slot, c.file);
    ASSERT_TRUE(names) << names.error();
    // Must stop the test on a mismatch: the code below takes the first two names and the last,
    // which a shorter list might not have.
    ASSERT_EQ(names->size(), c.size);
    EXPECT_EQ(Lines(names->begin(), names->begin() + 2), c.first);
    const std::string slotArg = std::to_string(c.slot);
    EXPECT_EQ(game.run({"--slot", slotArg, "background", "list", c.fed}).out, Listing(*names));
    // The last name is looked up, so the search has to get through the whole file. The result has
    // two layers, the outcome of the read and the record if one matched, and both are tested
    // before the double dereference.
    const auto record = pwedit::FindBackgroundRecord(ws, slot, c.file, names->back());
    ASSERT_TRUE(record && *record);
    const auto& lines = (*record)->lines;
    EXPECT_EQ(game.run({"--slot", slotArg, "background", "show", c.fed, "--", names->back()}).out,
              Listing(Lines(lines.begin(), lines.end())));
  }
}

}  // namespace
}  // namespace pwtest
