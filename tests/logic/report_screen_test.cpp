/*
 * Drives ReportScreen through loading, moving sections, typing, writing the page and leaving, and
 * compares what it shows with options.dat, arrange.tmp and the HTML page. Loading puts the default
 * order into arrange.tmp and fills the boxes from options.dat. A move works on the order in
 * arrange.tmp, and HtmlIt writes the page and then holds the boxes in options.dat. The boxes count
 * as edited when they differ from the settings last loaded or written, and that decides whether
 * leaving asks and whether a refresh may fill them.
 */
#include "report/report_screen.h"

#include <gtest/gtest.h>

#include "framework/unapplied_edits.h"
#include "logic/game_fixture.h"
#include "support/failing_file_system.h"
#include "support/mentions.h"

namespace pwedit {
namespace {

using pwtest::Header;
using pwtest::ReadBytes;
using pwtest::Wrestler;
using pwtest::WriteBytes;

// The bytes arrange.tmp holds for kDefaultSectionOrder. "Fueds" is the spelling the list and the
// file share, and entries are matched by their exact text.
constexpr const char* kDefaultArrange = "Roster\r\nTitles\r\nFueds\r\n";

class ReportScreenTest : public pwtest::WindowTest<ReportScreen, &ReportScreen::LoadReportScreen> {
 protected:
  ReportScreenTest() { game.writeFedKey("WWF"); }

  // Returns a screen already loaded. This name hides the base's open(), hence the qualified call.
  ReportScreen open() { return WindowTest::open({Header(), Wrestler("Ace"), Wrestler("Bo")}); }
  fs::path arrange() const { return game.work() / kArrangeFile; }
  fs::path options() const { return game.work() / kOptionsFile; }
  // Selects the entry named `entry` of the list, as a click on it does.
  static void SelectEntry(ReportScreen& screen, const std::string& entry) {
    const SectionOrder& shown = screen.placement();
    const auto at = std::find(shown.begin(), shown.end(), entry);
    // ASSERT leaves this helper alone, not the test that called it; the return keeps Select from
    // being given a place past the end.
    ASSERT_NE(at, shown.end()) << entry;
    screen.Select(static_cast<std::size_t>(at - shown.begin()));
  }
};

// A move exchanges two entries and wraps at the ends: "a" moved up from place 0 changes with "c"
// at place 2, giving c, b, a and not a rotation. No selection, or a text that matches no entry
// exactly ("A", ""), leaves the order as it is.
TEST(MovedOrder, TheTableOfMovesInFull) {
  const SectionOrder order = {"a", "b", "c"};
  const struct {
    std::optional<std::string> selected;
    bool up;
    SectionOrder moved;
  } cases[] = {
      {"a", true, {"c", "b", "a"}}, {"a", false, {"b", "a", "c"}},
      {"b", true, {"b", "a", "c"}}, {"b", false, {"a", "c", "b"}},
      {"c", true, {"a", "c", "b"}}, {"c", false, {"c", "b", "a"}},
      {std::nullopt, true, order},  {std::nullopt, false, order},
      {"A", true, order},           {"", false, order},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MovedOrder(order, c.selected, c.up), c.moved)
        << c.selected.value_or("<none>") << (c.up ? " ^" : " v");
  }
  // The first line that matches decides, and only one exchange is made.
  EXPECT_EQ(MovedOrder({"x", "b", "x"}, "x", false), (SectionOrder{"b", "x", "x"}));
  // The first "x" stands at place 1 and changes with "b" at place 0; the one at place 2 is not
  // touched.
  EXPECT_EQ(MovedOrder({"b", "x", "x"}, "x", true), (SectionOrder{"x", "b", "x"}));
}

TEST_F(ReportScreenTest, LoadingStartsFromTheDefaultsAndOptionsDat) {
  // An order other than the default, so the load has to overwrite it for the next check to hold.
  WriteBytes(arrange(), "Fueds\r\nRoster\r\nTitles\r\n");
  ReportScreen screen = open();
  EXPECT_EQ(ReadBytes(arrange()), kDefaultArrange);
  EXPECT_EQ(screen.placement(), kDefaultSectionOrder);
  EXPECT_EQ(screen.selected(), std::optional<std::size_t>(0));
  EXPECT_EQ(screen.settings(), (ReportSettings{"my, report.html", "Title", "Blue", "White", "2"}));
  EXPECT_EQ(screen.flags(), ReportFlags{});
  EXPECT_EQ(screen.borderBar(), 0);

  // A second load forgets the order, the ticks and the bar of the first.
  SelectEntry(screen, "Titles");
  // Leaves Titles, Roster, Fueds in arrange.tmp, which the second load must put back to the
  // default.
  ASSERT_TRUE(screen.MoveSectionUp());
  for (int check = 0; check < kReportCheckCount; ++check) screen.SetCheck(check, false);
  screen.ShowBorderSize(9);
  screen.TypeBox(1, "typed");
  ASSERT_TRUE(screen.LoadReportScreen());
  EXPECT_EQ(ReadBytes(arrange()), kDefaultArrange);
  EXPECT_EQ(screen.placement(), kDefaultSectionOrder);
  for (int check = 0; check < kReportCheckCount; ++check) EXPECT_TRUE(screen.check(check));
  EXPECT_EQ(screen.borderBar(), 0);
  EXPECT_EQ(screen.boxText(1), "Title");
}

TEST_F(ReportScreenTest, AShortOptionsDatGivesEmptyBoxesAndAMissingOneIsSaid) {
  // The last line has no line end and "Mine" is still read whole.
  WriteBytes(options(), game.game().string() + "\r\npage.htm\r\nMine");
  ReportScreen screen = open();
  EXPECT_EQ(screen.settings(), (ReportSettings{"page.htm", "Mine", "", "", ""}));
  fs::remove(options());
  const Outcome loaded = screen.LoadReportScreen();
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(pwtest::Mentions(loaded.message(), "options.dat"));
  // A failed read empties the boxes instead of leaving "page.htm" and "Mine" from the load before.
  EXPECT_EQ(screen.settings(), ReportSettings{});
  // The order is reset even though options.dat could not be read.
  EXPECT_EQ(ReadBytes(arrange()), kDefaultArrange);
}

TEST_F(ReportScreenTest, EachMoveReadsArrangeTmpWritesItAndLeavesNothingSelected) {
  const struct {
    const char* selected;
    bool up;
    SectionOrder moved;
  } cases[] = {
      {"Roster", true, {"Fueds", "Titles", "Roster"}},
      {"Fueds", false, {"Fueds", "Titles", "Roster"}},
      {"Titles", true, {"Titles", "Roster", "Fueds"}},
      {"Titles", false, {"Roster", "Fueds", "Titles"}},
  };
  // Opening anew in each case loads the default order again, so every row of the table starts from
  // Roster, Titles, Fueds.
  for (const auto& c : cases) {
    ReportScreen screen = open();
    SelectEntry(screen, c.selected);
    ASSERT_TRUE(c.up ? screen.MoveSectionUp() : screen.MoveSectionDown());
    EXPECT_EQ(screen.placement(), c.moved) << c.selected;
    EXPECT_EQ(ReadBytes(arrange()),
              c.moved[0] + "\r\n" + c.moved[1] + "\r\n" + c.moved[2] + "\r\n");
    // The selection is dropped after a move, so a second click cannot carry the same section
    // further.
    EXPECT_EQ(screen.selected(), std::nullopt);

    // A second click without a new selection exchanges nothing, but the
    // file is written again (its lone CR ends become CR LF).
    WriteBytes(arrange(), c.moved[0] + "\r" + c.moved[1] + "\r" + c.moved[2] + "\r");
    ASSERT_TRUE(c.up ? screen.MoveSectionUp() : screen.MoveSectionDown());
    EXPECT_EQ(screen.placement(), c.moved);
    EXPECT_EQ(ReadBytes(arrange()),
              c.moved[0] + "\r\n" + c.moved[1] + "\r\n" + c.moved[2] + "\r\n");
  }
}

TEST_F(ReportScreenTest, AMoveTakesTheOrderFromTheFileNotFromTheList) {
  ReportScreen screen = open();
  // The file now has "Roster" at place 1. Moved down it changes with "other" at place 2, which
  // gives Titles, other, Roster; working from the list would have exchanged it with Titles.
  WriteBytes(arrange(), "Titles\r\nRoster\r\nother\r\n");
  screen.Select(0);  // "Roster" as the list shows it: second in the file
  ASSERT_TRUE(screen.MoveSectionDown());
  EXPECT_EQ(screen.placement(), (SectionOrder{"Titles", "other", "Roster"}));
  WriteBytes(arrange(), "Roster\r\n");
  screen.Select(2);  // "Roster", first in the file; the lines it lacks are empty
  // The file reads as Roster and two empty entries; up from place 0 wraps to place 2, so the two
  // empty lines come first.
  ASSERT_TRUE(screen.MoveSectionUp());
  EXPECT_EQ(screen.placement(), (SectionOrder{"", "", "Roster"}));
  EXPECT_EQ(ReadBytes(arrange()), "\r\n\r\nRoster\r\n");
}

TEST_F(ReportScreenTest, AMoveThatCannotReadOrWriteArrangeTmpIsSaidAndChangesNothing) {
  ReportScreen screen = open();
  fs::remove(arrange());
  screen.Select(1);
  Outcome moved = screen.MoveSectionUp();
  EXPECT_FALSE(moved);
  EXPECT_TRUE(pwtest::Mentions(moved.message(), "arrange.tmp"));
  EXPECT_EQ(screen.placement(), kDefaultSectionOrder);
  // A failed move keeps the selection, unlike one that succeeds, so the user can try again.
  EXPECT_EQ(screen.selected(), std::optional<std::size_t>(1));

  // Another order than the one a load shows, so that the load must write.
  const std::string other = "Fueds\r\nTitles\r\nRoster\r\n";
  WriteBytes(arrange(), other);
  pwtest::FailingFileSystem failing(pwtest::FailAt::Write);
  WindowContext context = pwtest::Context(KindOf<ReportScreen>(), game.workspace());
  // The failing file system has to be in the context before the screen is built, as the screen
  // takes the context over.
  context.workspace.files = &failing;
  ReportScreen failingScreen(std::move(context));
  // The load fails because it cannot write the default order, yet the list shows that order, so
  // the screen and the file differ from here on.
  EXPECT_FALSE(failingScreen.LoadReportScreen());
  failingScreen.Select(0);
  EXPECT_FALSE(failingScreen.MoveSectionDown());
  EXPECT_EQ(failingScreen.placement(), kDefaultSectionOrder);
  EXPECT_EQ(ReadBytes(arrange()), other);
}

TEST_F(ReportScreenTest, TheBarFeedsTheBorderBoxAndTypingDoesNotMoveTheBar) {
  ReportScreen screen = open();
  screen.ShowBorderSize(7);
  EXPECT_EQ(screen.boxText(kBorderBox), "7");
  EXPECT_EQ(screen.borderBar(), 7);
  screen.TypeBox(kBorderBox, "12");
  EXPECT_EQ(screen.settings().borderSize, "12");
  // The link runs one way: the bar sets the box, while a typed "12" leaves the bar at 7.
  EXPECT_EQ(screen.borderBar(), 7);
  screen.ShowBorderSize(20);
  EXPECT_EQ(screen.settings().borderSize, "20");
  screen.ShowBorderSize(0);
  EXPECT_EQ(screen.settings().borderSize, "0");
}

TEST_F(ReportScreenTest, HtmlItWritesThePageOfTheBoxesChecksAndOrderThenKeepsTheBoxes) {
  ReportScreen screen = open();
  SelectEntry(screen, "Fueds");
  // Fueds is last, so moving it down wraps and exchanges it with Roster.
  ASSERT_TRUE(screen.MoveSectionDown());  // Fueds, Titles, Roster
  screen.TypeBox(0, "week.html");
  screen.TypeBox(2, "Red");
  screen.TypeBox(3, "#ABCDEF");
  screen.ShowBorderSize(3);
  screen.SetCheck(0, false);  // Draw Rate
  screen.SetCheck(8, false);  // Show Titles
  const Outcome written = screen.HtmlIt();
  ASSERT_TRUE(written) << written.message();
  EXPECT_EQ(written.message(),
            "The page was written to " + PathBytes(game.work() / "week.html") + ".");

  // The same page as the writer gives for the same settings, on a twin game.
  pwtest::GameFolder twin;
  twin.writeFedKey("WWF").writeRoster({Header(), Wrestler("Ace"), Wrestler("Bo")});
  // WriteHtmlReport is given no order, so the twin's arrange.tmp must hold the one the screen
  // arrived at.
  ASSERT_TRUE(WriteSectionOrder(twin.workspace(), {"Fueds", "Titles", "Roster"}));
  ReportFlags flags;
  // The flags that match check boxes 0 and 8 cleared above.
  flags.draw = flags.titles = false;
  const ReportSettings settings{"week.html", "Title", "Red", "#ABCDEF", "3"};
  ASSERT_TRUE(WriteHtmlReport(twin.workspace(), kFirstSlot, settings, flags));
  const std::string page = ReadBytes(game.work() / "week.html");
  // Comparing whole pages proves that the screen passes on its boxes, checks and order unaltered;
  // the checks below guard against both pages being wrong alike.
  EXPECT_EQ(page, ReadBytes(twin.work() / "week.html"));
  // A colour's name is turned into its code, "Red" into #FF0000, while a typed code goes through
  // as it is.
  EXPECT_TRUE(pwtest::Mentions(page, "<BODY BGCOLOR=\"#FF0000\" TEXT=\"#ABCDEF\">"));
  EXPECT_TRUE(pwtest::Mentions(page, "<TABLE BORDER=\"3\">"));
  EXPECT_FALSE(pwtest::Mentions(page, "<TD><I><B>Draw</B></I></TD>"));
  EXPECT_FALSE(pwtest::Mentions(page, "TITLES"));
  EXPECT_LT(page.find("FUEDS"), page.find("ROSTER"));
  // HtmlIt saves the boxes too, keeping the game folder on the first line.
  EXPECT_EQ(ReadBytes(options()),
            game.game().string() + "\r\nweek.html\r\nTitle\r\nRed\r\n#ABCDEF\r\n3\r\n");
}

TEST_F(ReportScreenTest, HtmlItWritesTheSlotTheMainWindowShowsNow) {
  game.writeSavedGame(
      [] {
        pwtest::Lines lines = pwtest::SavedGameLines("WCW");
        lines[0] = "Second Boss";
        return lines;
      }(),
      2);
  game.writeRoster({Header(), Wrestler("Only In Two")}, 2);
  // Built directly on the fixture's `main`, so that the test can change the slot under a screen
  // that is already loaded.
  ReportScreen screen(ContextFor(KindOf<ReportScreen>(), game.workspace(), main, random));
  ASSERT_TRUE(screen.LoadReportScreen());
  screen.TypeBox(0, "two.html");
  // The slot changes after the load; the page must follow it, so HtmlIt has to read the current
  // slot when it runs and not remember the one it was opened on.
  main.set(*SlotId::FromNumber(2));
  ASSERT_TRUE(screen.HtmlIt());
  const std::string page = ReadBytes(game.work() / "two.html");
  EXPECT_TRUE(pwtest::Mentions(page, "Second Boss's WCW"));
  EXPECT_TRUE(pwtest::Mentions(page, "<TD>Only In Two</TD>"));
}

TEST_F(ReportScreenTest, TextTheFilesCannotHoldStopsHtmlItUntilTypedAgain) {
  ReportScreen screen = open();
  const std::string before = ReadBytes(options());
  screen.TypeUnwritable(1, "Title: \xE2\x82\xAC\xE2\x98\x83 has no byte");
  const Outcome refused = screen.HtmlIt();
  EXPECT_FALSE(refused);
  EXPECT_TRUE(pwtest::Mentions(refused.message(), "Title: "));
  // The refusal comes before either file is written: there is no page, and options.dat keeps its
  // bytes.
  EXPECT_FALSE(fs::exists(game.work() / "my, report.html"));
  EXPECT_EQ(ReadBytes(options()), before);
  // Typing in the same box, number 1, clears the refusal.
  screen.TypeBox(1, "Plain");
  ASSERT_TRUE(screen.HtmlIt());
  EXPECT_TRUE(pwtest::Mentions(ReadBytes(game.work() / "my, report.html"), "<TITLE>Plain</TITLE>"));
}

// options.dat with `title` as the report's title, as another program
// leaves it.
void WriteTitleElsewhere(const pwtest::GameFolder& game, const std::string& title) {
  // Apart from the title these are the settings the tests start from, so a difference found later
  // comes from the title.
  WriteBytes(game.work() / kOptionsFile,
             game.game().string() + "\r\nmy, report.html\r\n" + title + "\r\nBlue\r\nWhite\r\n2");
}

// HtmlIt compares options.dat with what the screen loaded, and asks before writing over a change.
// The answer is the index of the choice: 0 overwrites, 1 reloads, 2 cancels.
TEST_F(ReportScreenTest, HtmlItOverSettingsChangedOnDiskAsks) {
  const fs::path page = game.work() / "my, report.html";
  const struct {
    std::size_t answer;
    const char* titleOnDisk;
    const char* titleBox;
    bool written;
  } cases[] = {
      {0, "Mine", "Mine", true},       // Overwrite: the page and the boxes as typed
      {1, "Theirs", "Theirs", false},  // Reload: the boxes as the file holds them
      {2, "Theirs", "Mine", false},    // Cancel: nothing written, the edit kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    fs::remove(page);
    // The case before left another title on disk, so the starting settings are written again
    // before the screen loads them.
    game.writeOptions();
    ReportScreen screen = open();
    screen.TypeBox(1, "Mine");
    // Comes after the load and the typing, so disk, box and loaded value all differ: "Theirs",
    // "Mine" and "Title".
    WriteTitleElsewhere(game, "Theirs");
    const Outcome asked = screen.HtmlIt();
    const auto* question = asked.find<AskChoice>();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(pwtest::Mentions(question->question, "options.dat were changed elsewhere"));
    EXPECT_FALSE(fs::exists(page));  // nothing written before the answer
    ASSERT_TRUE(question->answer(c.answer));
    auto kept = ReadReportSettings(game.workspace());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->pageTitle, c.titleOnDisk);
    EXPECT_EQ(screen.boxText(1), c.titleBox);
    EXPECT_EQ(fs::exists(page), c.written);
    // Overwriting and reloading both leave box and file alike; after Cancel the box still holds an
    // edit.
    EXPECT_EQ(screen.edited(), c.answer == 2);
  }
  // Unchanged on disk: the page is written at once, and the boxes are no
  // longer edits.
  game.writeOptions();
  ReportScreen screen = open();
  screen.TypeBox(1, "Mine");
  const Outcome written = screen.HtmlIt();
  ASSERT_TRUE(written);
  EXPECT_TRUE(written.steps().empty());
  EXPECT_FALSE(screen.edited());
}

TEST_F(ReportScreenTest, LeavingWithTheBoxesEditedAsksApplyDiscardOrCancel) {
  const fs::path page = game.work() / "leave.html";
  for (const LeaveAnswer answer : {LeaveAnswer::Apply, LeaveAnswer::Discard, LeaveAnswer::Cancel}) {
    SCOPED_TRACE(static_cast<int>(answer));
    fs::remove(page);
    game.writeOptions();
    ReportScreen screen = open();
    // The check boxes and the order are kept nowhere: no edits.
    screen.SetCheck(0, false);
    EXPECT_FALSE(screen.edited());
    screen.TypeBox(0, "leave.html");
    EXPECT_TRUE(screen.edited());
    bool left = false;
    // The callback is what follows once leaving is allowed. It must run after Apply and Discard
    // but not after Cancel.
    const Outcome asked = screen.BeforeLeaving([&] {
      left = true;
      return Outcome();
    });
    const auto* question = asked.find<AskChoice>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->question, kUnappliedQuestion);
    // The enumerator's value serves as the index of the choice, so the order of LeaveAnswer must
    // match the order of the choices offered.
    ASSERT_TRUE(question->answer(static_cast<std::size_t>(answer)));
    EXPECT_EQ(left, answer != LeaveAnswer::Cancel);
    EXPECT_EQ(fs::exists(page), answer == LeaveAnswer::Apply);
    // Discard puts back the file name that was loaded; Apply and Cancel keep the typed one.
    EXPECT_EQ(screen.boxText(0), answer == LeaveAnswer::Discard ? "my, report.html" : "leave.html");
  }
  // Typed back as shown: nothing to ask.
  game.writeOptions();
  ReportScreen screen = open();
  screen.TypeBox(0, "other.html");
  // An edit is judged by comparing the text with what was shown at first, not by whether anything
  // was typed.
  screen.TypeBox(0, "my, report.html");
  EXPECT_FALSE(screen.BeforeLeaving([] { return Outcome(); }).has<AskChoice>());
}

TEST_F(ReportScreenTest, FilesShownAfreshFillTheBoxesUnlessEditedAndKeepTheSelectedSection) {
  ReportScreen screen = open();
  SelectEntry(screen, "Titles");
  WriteTitleElsewhere(game, "Theirs");
  WriteBytes(arrange(), "Titles\r\nFueds\r\nRoster\r\n");
  // Unlike a load, this takes the order from arrange.tmp and does not reset it to the default.
  ASSERT_TRUE(screen.ShowFilesAfresh());
  EXPECT_EQ(screen.boxText(1), "Theirs");
  EXPECT_FALSE(screen.edited());
  EXPECT_EQ(screen.placement(), (SectionOrder{"Titles", "Fueds", "Roster"}));
  // Titles moved from place 1 to place 0, and the selection followed its name, not its place.
  EXPECT_EQ(screen.selected(), std::optional<std::size_t>(0));

  screen.TypeBox(1, "Mine");
  WriteTitleElsewhere(game, "Newer");
  const Outcome flagged = screen.ShowFilesAfresh();
  // With an edit pending the newer title is reported as a warning and the box is left alone.
  EXPECT_TRUE(pwtest::Mentions(flagged.warning(), "options.dat were changed elsewhere"));
  EXPECT_EQ(screen.boxText(1), "Mine");
  EXPECT_TRUE(screen.edited());
  // The apply then asks before it writes over the newer settings.
  EXPECT_TRUE(screen.HtmlIt().has<AskChoice>());
}

}  // namespace
}  // namespace pwedit
