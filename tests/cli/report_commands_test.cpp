// report: the HTML Roster screen's flow from the command line, checked
// against the screen itself.

#include <gtest/gtest.h>

#include <functional>

#include "cli/cli_harness.h"
#include "logic/game_fixture.h"
#include "report/report_screen.h"
#include "support/mentions.h"

namespace pwtest {
namespace {

// The ampersand in the second name is a character HTML treats specially, so the pages compared
// below also cover a roster name that is not plain text.
const std::vector<Lines> kRecords = {Header(), Wrestler("Ace"), Wrestler("Tom & Jerry")};
// Five lines in the order of the screen's boxes 0 to 4: page file, title, background, text colour,
// border. A run without options therefore writes its page to kept.html.
const std::string kKept = "kept.html\r\nKept title\r\nBlue\r\nWhite\r\n2\r\n";

// Slot 1 of `game` with a roster, a saved game and options.dat with its
// five report lines.
void Prepare(const CliGame& game) {
  game.put(1, kRoster, JoinRecords(kRecords));
  game.putFedKey(1, "WWF");
  // Replaces options.dat whole. The line "game" names the game folder and has to stay first, ahead
  // of the five report lines.
  WriteBytes(game.folder() / "options.dat", "game\r\n" + kKept);
}

// What the screen writes when the user does `act` after it loads and then
// presses "HTML IT!!!": the page at `page` and options.dat.
std::pair<std::string, std::string> ScreenWrites(
    const std::string& page, const std::function<void(pwedit::ReportScreen&)>& act) {
  // A second game folder, prepared the same way, so that the screen and the command start from
  // equal bytes and neither sees the other's output.
  CliGame twin;
  Prepare(twin);
  pwedit::CurrentSlot main;
  pwedit::RandomSource random;
  pwedit::ReportScreen screen(pwedit::ContextFor(pwedit::KindOf<pwedit::ReportScreen>(),
                                                 pwedit::Workspace{twin.folder()}, main, random));
  // The load comes before `act`: it fills the boxes from options.dat and sets the section order
  // back to its default, so changes made earlier would not hold. The checks are EXPECT because
  // gtest's ASSERT macros need a function that returns void.
  EXPECT_TRUE(screen.LoadReportScreen());
  act(screen);
  const pwedit::Outcome written = screen.HtmlIt();
  EXPECT_TRUE(written) << written.message();
  return {ReadBytes(twin.folder() / page), ReadBytes(twin.folder() / "options.dat")};
}

TEST(ReportCommand, WritesWhatTheScreenWritesForTheSameSettings) {
  using pwedit::ReportScreen;
  // Each case states one set of choices twice, as command line arguments and as the same steps on
  // the screen; `page` is the file both should write.
  const struct {
    std::vector<std::string> args;
    std::string page;
    std::function<void(ReportScreen&)> act;
  } cases[] = {
      {{"report"}, "kept.html", [](ReportScreen&) {}},
      {{"report", "--file", "week.htm", "--title", "A <b> & c", "--background", "Red", "--text",
        "#123456", "--border", ""},
       "week.htm",
       [](ReportScreen& screen) {
         screen.TypeBox(0, "week.htm");
         screen.TypeBox(1, "A <b> & c");
         screen.TypeBox(2, "Red");
         screen.TypeBox(3, "#123456");
         // An empty border is a value given, not an option left out: it has to replace the kept
         // "2" just as clearing the box does.
         screen.TypeBox(4, "");
       }},
      {{"report", "--hide", "draw,morale,commish,titles"},
       "kept.html",
       [](ReportScreen& screen) {
         // This case and the next split the ten check boxes between them: 0, 5, 6 and 8 here, 1,
         // 2, 3, 4, 7 and 9 there, so each box is cleared once.
         for (int check : {0, 5, 6, 8}) screen.SetCheck(check, false);
       }},
      {{"report", "--hide", "ent,carder,align,finisher,fed,feuds", "--order",
        "Fueds,Roster,Titles"},
       "kept.html",
       [](ReportScreen& screen) {
         for (int check : {1, 2, 3, 4, 7, 9}) screen.SetCheck(check, false);
         // The load leaves Roster, Titles, Fueds. The orders noted beside the moves fit places
         // counted from 0: moving the last section down swaps it with the first, then Titles at
         // place 1 trades with Roster.
         screen.Select(2);
         ASSERT_TRUE(screen.MoveSectionDown());  // Fueds, Titles, Roster
         screen.Select(1);
         ASSERT_TRUE(screen.MoveSectionDown());  // Fueds, Roster, Titles
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "report");
    CliGame game;
    Prepare(game);
    EXPECT_TRUE(IsSilentSuccess(game.run(c.args)));
    const auto [page, options] = ScreenWrites(c.page, c.act);
    // Without this, two pages that were both empty would compare as equal.
    EXPECT_TRUE(Mentions(page, "<HTML>\r\n"));
    EXPECT_EQ(ReadBytes(game.folder() / c.page), page);
    EXPECT_EQ(ReadBytes(game.folder() / "options.dat"), options);
  }
}

TEST(ReportCommand, OrderWritesTheNamesGivenEvenTwice) {
  CliGame game;
  Prepare(game);
  // Starts from an order that is neither the default nor the one asked for, so the file can match
  // below only if the command rewrote it.
  WriteBytes(game.folder() / "arrange.tmp", "Fueds\r\nFueds\r\nFueds\r\n");
  ASSERT_TRUE(IsSilentSuccess(game.run({"report", "--order", "Titles,Roster,Titles"})));
  EXPECT_EQ(ReadBytes(game.folder() / "arrange.tmp"), "Titles\r\nRoster\r\nTitles\r\n");
  const std::string page = ReadBytes(game.folder() / "kept.html");
  const std::size_t first = page.find("<CENTER><H1>TITLES</H1></CENTER>");
  ASSERT_NE(first, std::string::npos);
  EXPECT_LT(first, page.find("ROSTER"));
  // If "ROSTER" were not on the page, find would give npos and the check above would pass, but
  // nothing is greater than npos, so this one fails. It also fails if the titles are printed only
  // once.
  EXPECT_GT(page.rfind("<CENTER><H1>TITLES</H1></CENTER>"), page.find("ROSTER"));
  EXPECT_FALSE(Mentions(page, "FUEDS"));
  // Without --order the screen's load gives the order back its default.
  ASSERT_TRUE(IsSilentSuccess(game.run({"report"})));
  EXPECT_EQ(ReadBytes(game.folder() / "arrange.tmp"), "Roster\r\nTitles\r\nFueds\r\n");
}

TEST(ReportCommand, WorksOnTheSlotGiven) {
  CliGame game;
  Prepare(game);
  // Slot 1 keeps its own roster, so a command that ignored --slot would still write a page; the
  // name found on it tells the slots apart.
  game.put(2, kRoster, JoinRecords({Header(), Wrestler("Only In Two")}));
  game.putFedKey(2, "WCW");
  ASSERT_TRUE(IsSilentSuccess(game.run({"--slot", "2", "report"})));
  const std::string page = ReadBytes(game.folder() / "kept.html");
  EXPECT_TRUE(Mentions(page, "<TD>Only In Two</TD>"));
  EXPECT_TRUE(Mentions(page, "U.S. Champion"));
}

TEST(ReportCommand, APageThatCannotBeWrittenFailsWithTheReasonAndKeepsOptionsDat) {
  const struct {
    std::vector<std::string> args;
    // Runs after Prepare and takes away the one thing the case is about; the cases that fail by
    // their arguments leave the game as it is.
    std::function<void(const CliGame&)> prepare;
    const char* says;
  } cases[] = {
      {{"report", "--file", "no such folder/week.html"}, [](const CliGame&) {}, "no such folder"},
      {{"report", "--file", ""}, [](const CliGame&) {}, "needs a file name"},
      {{"report", "--file", "options.dat"}, [](const CliGame&) {}, "a file the editor keeps"},
      {{"report"},
       [](const CliGame& game) { fs::remove(game.slotFile(1, "Saved Game/save1.pw1")); },
       "save1.pw1"},
      {{"report"},
       [](const CliGame& game) { fs::remove(game.slotFile(1, kRoster)); },
       "yourfed.pw1"},
      // An options.dat of the game folder alone leaves the file name empty.
      {{"report"},
       [](const CliGame& game) { WriteBytes(game.folder() / "options.dat", "game\r\n"); },
       "needs a file name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    CliGame game;
    Prepare(game);
    c.prepare(game);
    // Read after the case's own change, since the last case rewrites options.dat itself.
    const std::string options = ReadBytes(game.folder() / "options.dat");
    const CliRun run = game.run(c.args);
    EXPECT_TRUE(IsFailure(run));
    EXPECT_TRUE(Mentions(run.err, c.says));
    EXPECT_EQ(ReadBytes(game.folder() / "options.dat"), options);
    // For the cases with --file this shows that a refused name does not fall back to the kept one.
    EXPECT_FALSE(fs::exists(game.folder() / "kept.html"));
  }
}

TEST(ReportCommand, UsageErrorsWriteNothing) {
  // The first list spells out its type because the element type of the range is deduced from it;
  // the bare braces after it have none of their own. The cases cover a name in the wrong case, an
  // empty name after a comma, too few and too many sections, an unknown option and a stray
  // argument.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"report", "--hide", "draw,Morale"},
        {"report", "--hide", "draw,"},
        {"report", "--order", "Roster,Titles"},
        {"report", "--order", "Roster,Titles,Fueds,Roster"},
        {"report", "--order", "roster,Titles,Fueds"},
        {"report", "--colour", "Red"},
        {"report", "extra"}}) {
    SCOPED_TRACE(args.back());
    CliGame game;
    Prepare(game);
    const CliRun run = game.run(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadBytes(game.folder() / "options.dat"), "game\r\n" + kKept);
    EXPECT_FALSE(fs::exists(game.folder() / "kept.html"));
    // A report run leaves arrange.tmp behind even without --order, as an earlier test shows, so
    // its absence means the arguments were refused before that step.
    EXPECT_FALSE(fs::exists(game.folder() / "arrange.tmp"));
  }
}

}  // namespace
}  // namespace pwtest
