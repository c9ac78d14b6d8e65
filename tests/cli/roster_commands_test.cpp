// roster list / show / add / delete, run in-process on hand-made roster
// files and on the demo game.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"
#include "gamedata/roster_file.h"

namespace pwtest {
namespace {

// These names must stay above kRecords and kListed, which copy them: objects at namespace scope in
// one file are initialised in the order they are defined.
const std::string kAlpha = "Alpha, the Great";
const std::string kQuoted = "\"Quoted\" Joe";
const std::string kLeading = "  Leading Blank";
// One byte for each accented letter, not UTF-8. The bytes have to pass through the command line,
// the file and the output unchanged.
const std::string kHighBytes = "Jos\xE9 \xC1lvarez";
// Looks like an option, so the commands below put "--" before it.
const std::string kDash = "-Dash";
const std::string kLast = "Last Open";

// The header, a second record named "name" in the middle, and two records
// with the same name.
const std::vector<Lines> kRecords = {
    TaggedWrestler("name", "header"),   TaggedWrestler(kAlpha, "alpha1"),
    TaggedWrestler(kQuoted, "quoted"),  TaggedWrestler(kLeading, "leading"),
    TaggedWrestler(kHighBytes, "high"), TaggedWrestler("name", "middle"),
    TaggedWrestler(kAlpha, "alpha2"),   TaggedWrestler(kDash, "dash"),
    TaggedWrestler(kLast, "last")};

// The names in file order without the two records called "name", at places 0 and 5: nine records
// give seven lines. The double name is listed twice.
const Lines kListed = {kAlpha, kQuoted, kLeading, kHighBytes, kAlpha, kDash, kLast};

// One way of ending lines: `end` goes between the lines, and `endLast` says whether the last line
// gets it too.
struct LineEnds {
  const char* what;
  std::string end;
  bool endLast;
};

// With the last line open, the final line of kLast's record runs to the end of the file, and the
// record must still be read whole.
const LineEnds kLineEnds[] = {
    {"CR LF", "\r\n", true},
    {"CR alone", "\r", true},
    {"last line open", "\r\n", false},
    {"CR alone, last line open", "\r", false},
};

TEST(RosterCommands, ListAndShowReadEveryFormOfLineEnd) {
  // The double name expects kRecords[1], not kRecords[6]: show gives the first match, and the
  // differing tags "alpha1" and "alpha2" tell which one was printed.
  const struct {
    std::vector<std::string> args;
    const Lines& record;
  } shows[] = {
      {{"roster", "show", kAlpha}, kRecords[1]},      {{"roster", "show", kQuoted}, kRecords[2]},
      {{"roster", "show", kLeading}, kRecords[3]},    {{"roster", "show", kHighBytes}, kRecords[4]},
      {{"roster", "show", "--", kDash}, kRecords[7]}, {{"roster", "show", kLast}, kRecords[8]},
  };
  for (const LineEnds& ends : kLineEnds) {
    SCOPED_TRACE(ends.what);
    CliGame game;
    // Only the bytes between the lines change from one pass to the next, so the expected output
    // below is the same for each form.
    game.put(1, kRoster, JoinLines(Concat(kRecords), ends.end, ends.endLast));

    const CliRun list = game.run({"roster", "list"});
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.out, Listing(kListed));
    EXPECT_EQ(list.err, "");
    for (const auto& show : shows) {
      const CliRun run = game.run(show.args);
      EXPECT_EQ(run.code, 0) << show.args.back();
      EXPECT_EQ(run.out, Listing(show.record)) << show.args.back();
    }
  }
}

TEST(RosterCommands, ShowFailsForANameNotStoredExactly) {
  CliGame game;
  game.put(1, kRoster, JoinLines(Concat(kRecords), "\r\n"));
  // Near misses of stored names: blanks dropped, another case, a mere beginning, a blank added,
  // and the accented name in UTF-8 instead of single bytes. A match that trimmed, folded case or
  // converted the encoding would let one of them through. The last two are a name no record has
  // and the empty name.
  for (const std::string name : {"Leading Blank", "alpha, the great", "Alpha", "\"Quoted\" Joe ",
                                 "Jos\xC3\xA9 \xC3\x81lvarez", "Nobody", ""}) {
    EXPECT_TRUE(IsFailure(game.run({"roster", "show", name}))) << name;
  }
}

TEST(RosterCommands, FailsWithoutARosterOrAGameFolder) {
  CliGame noRoster;
  noRoster.put(1, "Saved Game/save1.pw1", CrLf({"x", "WWF"}));
  CliGame noOptions;
  // The roster of this game is in place, but options.dat is what names the game folder, so the
  // commands have no way to it.
  fs::remove(noOptions.folder() / "options.dat");
  noOptions.put(1, kRoster, JoinLines(Concat(kRecords), "\r\n"));
  // Pointers, because a braced list copies its elements and the loop has to run on these two games
  // themselves.
  for (const CliGame* game : {&noRoster, &noOptions}) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"roster", "list"},
                                                 {"roster", "show", kAlpha},
                                                 {"roster", "add"},
                                                 {"roster", "delete", kAlpha}}) {
      EXPECT_TRUE(IsFailure(game->run(args))) << args[1];
    }
  }
  // The failed add and delete must not have touched the roster that was there.
  EXPECT_EQ(ReadBytes(noOptions.slotFile(1, kRoster)), JoinLines(Concat(kRecords), "\r\n"));
}

TEST(RosterCommands, AddAppendsTheBlankWrestlerSilently) {
  CliGame game;
  // Ends with CR LF, so the added record starts on a line of its own and the old bytes can be
  // expected back unchanged in front of it.
  const std::string before = JoinLines(Concat(kRecords), "\r\n");
  game.put(1, kRoster, before);

  EXPECT_TRUE(IsSilentSuccess(game.run({"roster", "add"})));
  // Binding a reference to a member of a temporary keeps the whole temporary alive, so `blank`
  // stays valid to the end of the test even if the record is returned by value.
  const auto& blank = pwedit::BlankRosterRecord().lines;
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)),
            before + JoinLines(Lines(blank.begin(), blank.end()), "\r\n"));
  Lines listed = kListed;
  // The first line of a record is its name, which is what list prints.
  listed.push_back(blank[0]);
  EXPECT_EQ(game.run({"roster", "list"}).out, Listing(listed));
}

TEST(RosterCommands, DeleteRemovesEveryRecordOfTheNameSilently) {
  const struct {
    std::vector<std::string> args;
    // Deleting kAlpha drops places 1 and 6, both records of that name. Deleting "name" keeps place
    // 5 as well as the header, and a name no record has is a silent success, not a failure.
    std::vector<std::size_t> kept;  // places in kRecords
  } cases[] = {
      {{"roster", "delete", kAlpha}, {0, 2, 3, 4, 5, 7, 8}},
      {{"roster", "delete", "--", kDash}, {0, 1, 2, 3, 4, 5, 6, 8}},
      {{"roster", "delete", kHighBytes}, {0, 1, 2, 3, 5, 6, 7, 8}},
      {{"roster", "delete", "Nobody"}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      // The header is never a wrestler to delete.
      {{"roster", "delete", "name"}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    CliGame game;
    game.put(1, kRoster, JoinLines(Concat(kRecords), "\r", false));
    EXPECT_TRUE(IsSilentSuccess(game.run(c.args)));
    std::vector<Lines> kept;
    for (std::size_t place : c.kept) kept.push_back(kRecords[place]);
    // The file went in with CR alone and an open last line, yet CR LF throughout and a closed last
    // line are expected, also where no record was removed: delete writes the roster anew in one
    // form of line end.
    EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), JoinLines(Concat(kept), "\r\n"));
  }
}

TEST(RosterCommands, SlotOptionChoosesTheSlotFile) {
  CliGame game;
  const std::string slot1 = JoinLines(Concat({kRecords[0], kRecords[1]}), "\r\n");
  game.put(1, kRoster, slot1);
  // The file name is in capitals here, while the roster is otherwise called yourfed.pw1, so it has
  // to be found whatever its case, even on a file system that tells cases apart.
  game.put(3, "controlled/YOURFED.PW1", JoinLines(Concat({kRecords[0], kRecords[2]}), "\r\n"));

  EXPECT_EQ(game.run({"--slot", "3", "roster", "list"}).out, Listing({kQuoted}));
  EXPECT_TRUE(IsSilentSuccess(game.run({"--slot", "3", "roster", "add"})));
  EXPECT_EQ(game.run({"--slot", "3", "roster", "list"}).out, Listing({kQuoted, "Your Wrestler"}));
  // The add went to slot 3, so slot 1 must hold the bytes it was given.
  EXPECT_EQ(ReadBytes(game.slotFile(1, kRoster)), slot1);
  // Slot 2 was never given a roster: the command fails instead of turning to another slot.
  EXPECT_TRUE(IsFailure(game.run({"--slot", "2", "roster", "list"})));
}

TEST(RosterCommands, WorkingFolderOptionTakesOptionsFromThere) {
  CliGame game;
  game.put(1, kRoster, JoinLines(Concat({kRecords[0], kRecords[4]}), "\r\n"));
  // A folder without the game's options.dat, so a listing from here can come only through -C.
  TempFolder elsewhere;
  const CliRun absolute =
      RunCliIn(elsewhere.path(), {"-C", game.folder().string(), "roster", "list"});
  EXPECT_EQ(absolute.out, Listing({kHighBytes}));
  // A relative -C counts from the folder the command is run in, here the parent of the game's
  // folder.
  const CliRun relative = RunCliIn(game.folder().parent_path(),
                                   {"-C", game.folder().filename().string(), "roster", "list"});
  EXPECT_EQ(relative.out, Listing({kHighBytes}));
  // Run from the game's own folder, where list would work without -C, so a folder that is not
  // there must not be passed over in favour of the current one.
  EXPECT_TRUE(IsFailure(RunCliIn(game.folder(), {"-C", "nowhere", "roster", "list"})));
}

// The first wrestler of the demo's slot 1, line for line: numbers in both
// forms and a description with a comma.
const Lines kDemoFirstWrestler = {"Abel Ironbark",
                                  " 40 ",
                                  "35",
                                  " 5000 ",
                                  "20000",
                                  "Former lumberjack, never misses leg day",
                                  " 1 ",
                                  "Face",
                                  "January 2002",
                                  "Quarry Drop",
                                  "no",
                                  "0",
                                  " 50 ",
                                  "no",
                                  "no",
                                  "steel chair",
                                  "p",
                                  "Big Man",
                                  "2"};

TEST(RosterCommands, ListAndShowTheDemoGame) {
  CliGame game;
  game.writeDemo();
  const pwedit::Workspace ws{game.folder()};
  // A few wrestlers the demo puts in each roster, by their places in it.
  const struct {
    int slot;
    std::size_t place;
    std::string name;
  } known[] = {{1, 0, "Abel Ironbark"},
               {1, 3, "The Lamplighter"},
               {1, 11, "Nolan Crowhurst, Jr."},
               {3, 0, "Cormac Wolfendale"},
               {3, 1, "Desmond Yarrowby"}};
  // No --slot is given, so this also checks that slot 1 is the default.
  EXPECT_EQ(game.run({"roster", "show", "Abel Ironbark"}).out, Listing(kDemoFirstWrestler));
  for (int number : {1, 3}) {
    SCOPED_TRACE(number);
    const auto slot = *pwedit::SlotId::FromNumber(number);
    // The command is compared with the library's own reading of the same file. Both could go wrong
    // in the same way, which is why the names in `known` are checked as well.
    const auto names = pwedit::ListRosterNames(ws, slot);
    ASSERT_TRUE(names) << names.error();
    const std::string slotArg = std::to_string(number);
    const CliRun list = game.run({"--slot", slotArg, "roster", "list"});
    EXPECT_EQ(list.code, 0);
    EXPECT_EQ(list.out, Listing(*names));
    // ASSERT, because the loop below indexes `names` with places up to 11 and a shorter list must
    // stop the test first.
    ASSERT_EQ(names->size(), 32u);
    for (const auto& k : known) {
      if (k.slot == number) {
        EXPECT_EQ((*names)[k.place], k.name);
      }
    }
    for (const std::string& name : *names) {
      const auto record = pwedit::FindRosterRecord(ws, slot, name);
      // Two questions in one: whether the roster could be read, and whether a record of that name
      // was found in it. Both must hold before the record is used.
      ASSERT_TRUE(record && *record) << name;
      const auto& lines = (*record)->lines;
      EXPECT_EQ(game.run({"--slot", slotArg, "roster", "show", "--", name}).out,
                Listing(Lines(lines.begin(), lines.end())));
    }
  }
}

}  // namespace
}  // namespace pwtest
