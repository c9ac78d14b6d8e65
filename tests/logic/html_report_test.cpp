/*
 * Writes report pages from a temporary game and compares them, whole against pages kept beside the
 * test or piece by piece through the lines between two tags. The fixture prepares the saved game,
 * the roster and the order of the sections; each test changes one of these, the settings or the
 * flags, then writes the page and reads it back. A derived fixture puts an earlier page in place
 * first and checks that a failed write leaves it, options.dat and the order file as they were. The
 * small helpers for colours, bars and escaping are tested on their own.
 */
#include "report/html_report.h"

#include <gtest/gtest.h>

#include <vector>

#include "gamedata/report_options.h"
#include "logic/game_fixture.h"
#include "support/failing_file_system.h"
#include "support/mentions.h"

namespace pwedit {
namespace {

using pwtest::FailAt;
using pwtest::FailingFileSystem;
using pwtest::Header;
using pwtest::Lines;
using pwtest::ReadBytes;
using pwtest::With;
using pwtest::Wrestler;
using pwtest::WriteBytes;

// The pages written by hand from the page's rules, kept beside this test.
std::string GoldenPage(const std::string& name) {
  // The folder is found from the path the compiler was given for this source, so the test must run
  // where that path still leads to the source tree.
  return ReadBytes(fs::path(__FILE__).parent_path() / "report_pages" / name);
}

struct FeudLine {
  std::string name;
  long long level;
};

// The shared saved game with `fedKey`, commissioner "Vince & Co", a vacant
// second title and the five feuds given.
Lines SavedGame(const std::string& fedKey, const std::vector<FeudLine>& feuds) {
  Lines lines = pwtest::SavedGameLines(fedKey);
  lines[0] = "Vince & Co";
  lines[8] = "Vacant";
  // The names take indexes 15 to 19 and the levels every second index from 21. Feud 3, for
  // example, has i = 2: its name goes to index 17 and its level to index 25. The blanks put around
  // the level make the report read it as a number and not compare it as text.
  for (std::size_t i = 0; i < feuds.size(); ++i) {
    lines[15 + i] = feuds[i].name;
    lines[21 + 2 * i] = " " + std::to_string(feuds[i].level) + " ";
  }
  return lines;
}

// The levels sit on the edges of the bar's steps: 14 gives no cell, 15 and 155 one, 156 two and
// 10600 seventy-six.
const std::vector<FeudLine> kFeudLevels = {
    {"Feud 1", 14}, {"Feud 2", 15}, {"Feud 3", 155}, {"Feud 4", 156}, {"Feud 5", 10600}};

// One wrestler for each way a card position can turn out: " 3 " is High despite its blanks, "1" is
// Lower, and both "4" and "x" give no cell. Ace keeps the position he is built with, which the
// page shows as Middle. Two names contain markup characters, so the same roster also checks
// escaping.
std::vector<Lines> CarderRoster() {
  using enum RosterField;
  return {Header(),
          Wrestler("Ace"),
          With(Wrestler("Tom & Jerry"), carder, " 3 "),
          With(Wrestler("<b>"), carder, "4"),
          With(Wrestler("Odd"), carder, "x"),
          With(Wrestler("Low"), carder, "1")};
}

class HtmlReportTest : public ::testing::Test {
 protected:
  HtmlReportTest() {
    game.writeSavedGame(SavedGame("WWF", kFeudLevels));
    game.writeRoster(CarderRoster());
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_TRUE(WriteSectionOrder(ws(), kDefaultSectionOrder));
  }

  Workspace ws() const { return game.workspace(); }
  fs::path page() const { return game.work() / "roster.html"; }

  // The page written with `flags` in the order `order`.
  std::string write(const ReportFlags& flags = {},
                    const SectionOrder& order = kDefaultSectionOrder) {
    // The order is no argument of the report: it is read from a file in the working folder. Each
    // call writes that file first, so an order left by an earlier call cannot leak into this page.
    EXPECT_TRUE(WriteSectionOrder(ws(), order));
    const Status written = WriteHtmlReport(ws(), kFirstSlot, settings, flags);
    // The error may be read only when the write failed, hence the choice before it.
    EXPECT_TRUE(written) << (written ? "" : written.error());
    return ReadBytes(page());
  }

  pwtest::GameFolder game;
  // In order: the page's file name, its title, the background colour, the text colour and the
  // table border. The title holds markup characters so that every page made with these settings
  // has to escape it.
  ReportSettings settings{"roster.html", "My <Page>", "Black", "White", "2"};
};

// The match is exact, letter case and blanks included, so "black" and " Red" are passed on as
// typed.
TEST(ColourCode, TheFiveNamesExactlyAndAnyOtherTextAsItIs) {
  const struct {
    const char* box;
    const char* code;
  } cases[] = {{"White", "#FFFFFF"},   {"Black", "#000000"},
               {"Blue", "#0000FF"},    {"Red", "#FF0000"},
               {"Yellow", "#FFFF00"},  {"black", "black"},
               {"BLUE", "BLUE"},       {" Red", " Red"},
               {"#123456", "#123456"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(ColourCode(c.box), c.code) << c.box;
}

// From 15 up the count is (level - 15) / 141, rounded down, plus 1. For 155 that is 140 / 141 = 0,
// so 1 cell; for 156 it is 1, so 2; for 297 it is 282 / 141 = 2, so 3; for 10600 it is 75, so 76.
// Negative levels give 0 like the other low ones.
TEST(FeudBarCells, NoneBelowFifteenThenOnePer141) {
  const struct {
    long long level, cells;
  } cases[] = {{-5, 0},  {0, 0},   {14, 0},  {15, 1},    {155, 1},
               {156, 2}, {296, 2}, {297, 3}, {10600, 76}};
  for (const auto& c : cases) EXPECT_EQ(FeudBarCells(c.level), c.cells) << c.level;
}

TEST(HtmlText, MarkupCharactersBecomeReferencesAndEveryOtherByteStays) {
  EXPECT_EQ(HtmlText("Tom & Jerry"), "Tom &amp; Jerry");
  EXPECT_EQ(HtmlText("<b>\"x\"</b>"), "&lt;b&gt;&quot;x&quot;&lt;/b&gt;");
  EXPECT_EQ(HtmlText(" 80 "), " 80 ");
  // Bytes above ASCII pass through one by one, without being read as UTF-8, which these two are
  // not.
  EXPECT_EQ(HtmlText("Jos\xE9 \x80"), "Jos\xE9 \x80");
  // The input is plain text, so something that already looks like a reference is escaped again and
  // shows on the page as it was typed.
  EXPECT_EQ(HtmlText("&amp;"), "&amp;amp;");
  // Marks at either end and side by side, with the runs between them.
  EXPECT_EQ(HtmlText("&"), "&amp;");
  EXPECT_EQ(HtmlText("\"a<>b&"), "&quot;a&lt;&gt;b&amp;");
  EXPECT_EQ(HtmlText(""), "");
  // A lone LF stays but in a cell of the roster, which makes it a blank.
  EXPECT_EQ(HtmlText("a\n<b"), "a\n&lt;b");
  std::string cell = "<TD>";
  // The text is added to what the string already holds, and both line feeds become blanks.
  AppendHtmlText(cell, "\n&\n", /*blankLineFeeds=*/true);
  EXPECT_EQ(cell, "<TD> &amp; ");
}

TEST_F(HtmlReportTest, EveryFlagOnInTheDefaultOrderGivesTheWholePage) {
  EXPECT_EQ(write(), GoldenPage("every_flag_wwf.html"));
}

TEST_F(HtmlReportTest, ColumnsAndHeadingOffTitlesFirstForWcw) {
  // Only the second feud has a name. The first is empty and the third has a level but no name, so
  // the page must show a single feud without its heading.
  std::vector<FeudLine> feuds = {{"", 0}, {"Grudge", 300}, {"", 500}, {"", 0}, {"", 0}};
  game.writeSavedGame(SavedGame("WCW", feuds));
  // A roster of the header alone gives a table without wrestlers.
  game.writeRoster({Header()});
  settings = {"roster.html", "Page", "black", "#123456", ""};
  ReportFlags flags;
  flags.commish = flags.draw = flags.morale = false;
  EXPECT_EQ(write(flags, {"Titles", "Fueds", "Roster"}), GoldenPage("wcw_titles_first.html"));
}

TEST_F(HtmlReportTest, ANameTwiceGivesItsSectionTwiceAndAnyOtherLineNothing) {
  game.writeSavedGame(SavedGame("XYZ", kFeudLevels));
  settings = {"roster.html", "Twice", "Yellow", "Blue", "1"};
  ReportFlags flags;
  flags.commish = flags.fed = false;
  // The third name differs from "Roster" only in its first letter, which is enough for it to give
  // no section.
  EXPECT_EQ(write(flags, {"Titles", "Titles", "roster"}),
            GoldenPage("other_key_titles_twice.html"));
}

// The lines of a page between two lines, both excluded.
Lines Between(const std::string& page, const std::string& from, const std::string& to) {
  // The search takes the first place where `from` stands right before a CR LF, so "<H1>" finds the
  // heading on lines of its own and passes over "<CENTER><H1>ROSTER", where text follows the tag.
  // A missing `from` gives no lines, just as two adjacent tags do, so an expected empty result
  // cannot tell these apart. If `to` never comes, the lines run to the end of the page.
  Lines lines;
  std::size_t at = page.find(from + "\r\n");
  if (at == std::string::npos) return lines;
  // Steps over the line found and the two bytes of its CR LF, to the start of the next line.
  at += from.size() + 2;
  for (std::size_t end; (end = page.find("\r\n", at)) != std::string::npos; at = end + 2) {
    std::string line = page.substr(at, end - at);
    if (line == to) break;
    lines.push_back(line);
  }
  return lines;
}

// A wrestler's row: a card position read as a number whatever its form, and
// a lone LF of a line (a byte of it) written as a blank, escapes kept.
TEST_F(HtmlReportTest, ARowTellsTheCardPositionByItsNumberAndKeepsItsLineWhole) {
  using enum RosterField;
  const struct {
    const char* carder;
    const char* cell;  // nothing: no carder cell
  } cases[] = {{"2.0", "<TD>Middle</TD>"},
               {"03", "<TD>High</TD>"},
               {"\t1 ", "<TD>Lower</TD>"},
               {"1.5", nullptr},
               {"", nullptr},
               {"-1", nullptr},
               {"2x", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.carder);
    game.writeRoster(
        {Header(), With(With(Wrestler("Tom\n& Jerry"), carder, c.carder), morale, "<7>")});
    const std::string page = write();
    // With no carder cell the expected text puts the cell after 60 directly before Heel, so an
    // empty cell left in its place would fail the test too.
    const std::string rest = c.cell ? std::string(c.cell) + "\r\n" : std::string();
    EXPECT_TRUE(pwtest::Mentions(page, "<TD>Tom &amp; Jerry</TD>\r\n"));
    EXPECT_TRUE(pwtest::Mentions(page, "<TD>60</TD>\r\n" + rest +
                                           "<TD>Heel</TD>\r\n<TD>Dock Drop</TD>\r\n"
                                           "<TD>&lt;7&gt;</TD>\r\n"))
        << page;
  }
}

// A typed colour or border cannot end its attribute or open a tag.
TEST_F(HtmlReportTest, TypedTextInAnAttributeStaysInsideItsQuotes) {
  // The title, the background and the border each try to break out: the first with a closing tag,
  // the other two with a quote. Escaping the quote keeps the value inside its attribute, and
  // escaping the angle brackets keeps a tag from opening.
  settings = {"roster.html", "</TITLE><script>", "x\" onload=\"y", "Red", "2\"><script>"};
  const std::string page = write();
  EXPECT_TRUE(pwtest::Mentions(page, "<TITLE>&lt;/TITLE&gt;&lt;script&gt;</TITLE>\r\n"));
  EXPECT_TRUE(
      pwtest::Mentions(page, "<BODY BGCOLOR=\"x&quot; onload=&quot;y\" TEXT=\"#FF0000\">\r\n"));
  EXPECT_TRUE(pwtest::Mentions(page, "<TABLE BORDER=\"2&quot;&gt;&lt;script&gt;\">\r\n"));
  // Looks through the whole page, so a setting repeated somewhere else without escaping would be
  // found as well.
  EXPECT_FALSE(pwtest::Mentions(page, "<script>"));
}

// Without the federation the commissioner's heading ends in the plain word "fed", and without the
// commissioner the federation's key stands alone.
TEST_F(HtmlReportTest, TheHeadingSaysTheCommissionerAndTheFederationAsTheFlagsSay) {
  const struct {
    bool commish, fed;
    Lines heading;
  } cases[] = {{true, true, {"Vince &amp; Co's WWF"}},
               {true, false, {"Vince &amp; Co's fed"}},
               {false, true, {"WWF"}},
               {false, false, {}}};
  for (const auto& c : cases) {
    ReportFlags flags;
    flags.commish = c.commish;
    flags.fed = c.fed;
    EXPECT_EQ(Between(write(flags), "<H1>", "</H1>"), c.heading) << c.commish << c.fed;
  }
}

TEST_F(HtmlReportTest, ColumnsLeftOutKeepTheOthersInTheirOrder) {
  ReportFlags flags;
  flags.draw = flags.morale = false;
  const std::string page = write(flags);
  // The first row of the page is the row of column names, so the lines after the first "<TR>" are
  // those names.
  EXPECT_EQ(Between(page, "<TR>", "</TR>"),
            (Lines{"<TD><I><B>Name</B></I></TD>", "<TD><I><B>Ent</B></I></TD>",
                   "<TD><I><B>Carder</B></I></TD>", "<TD><I><B>Allign</B></I></TD>",
                   "<TD><I><B>Finisher</B></I></TD>"}));
  // A wrestler's row opens with "<TR>" and is not closed, so everything from the end of the names'
  // row to the end of the table is the roster. The rows of "<b>" and "Odd" are one cell shorter,
  // as their positions 4 and "x" give none.
  EXPECT_EQ(Between(page, "</TR>", "</TABLE>"), (Lines{"<TR>",
                                                       "<TD>Ace</TD>",
                                                       "<TD>60</TD>",
                                                       "<TD>Middle</TD>",
                                                       "<TD>Heel</TD>",
                                                       "<TD>Dock Drop</TD>",
                                                       "<TR>",
                                                       "<TD>Tom &amp; Jerry</TD>",
                                                       "<TD>60</TD>",
                                                       "<TD>High</TD>",
                                                       "<TD>Heel</TD>",
                                                       "<TD>Dock Drop</TD>",
                                                       "<TR>",
                                                       "<TD>&lt;b&gt;</TD>",
                                                       "<TD>60</TD>",
                                                       "<TD>Heel</TD>",
                                                       "<TD>Dock Drop</TD>",
                                                       "<TR>",
                                                       "<TD>Odd</TD>",
                                                       "<TD>60</TD>",
                                                       "<TD>Heel</TD>",
                                                       "<TD>Dock Drop</TD>",
                                                       "<TR>",
                                                       "<TD>Low</TD>",
                                                       "<TD>60</TD>",
                                                       "<TD>Lower</TD>",
                                                       "<TD>Heel</TD>",
                                                       "<TD>Dock Drop</TD>"}));
}

TEST_F(HtmlReportTest, EveryColumnOffLeavesTheNamesAlone) {
  // The flags are given by position: the six that are false turn off the six columns after the
  // name, the others stay on. A new order of the fields in ReportFlags would change what this line
  // means without an error from the compiler.
  const ReportFlags flags{false, false, false, false, false, false, true, true, true, true};
  EXPECT_EQ(Between(write(flags), "<TD><I><B>Name</B></I></TD>", "</TABLE>"),
            (Lines{"</TR>", "<TR>", "<TD>Ace</TD>", "<TR>", "<TD>Tom &amp; Jerry</TD>", "<TR>",
                   "<TD>&lt;b&gt;</TD>", "<TR>", "<TD>Odd</TD>", "<TR>", "<TD>Low</TD>"}));
}

TEST_F(HtmlReportTest, FeudOneEmptyGivesNoHeadingButLaterFeudsTheirBlocks) {
  // The heading hangs on the first feud's name, while each later block hangs on its own. Only
  // "Named" has a name, and its level 15 gives a bar of one cell; the levels 200 and 15 beside
  // empty names give nothing.
  game.writeSavedGame(SavedGame("WWF", {{"", 200}, {"Named", 15}, {"", 15}, {"", 0}, {"", 0}}));
  const std::string page = write();
  EXPECT_FALSE(pwtest::Mentions(page, "FUEDS"));
  // With no heading to start from, the line of seven closing tags before the feuds marks the
  // place.
  EXPECT_EQ(
      Between(page, "</CENTER></CENTER></CENTER></CENTER></CENTER></CENTER></CENTER>", "</FONT>"),
      (Lines{"<CENTER>Named</CENTER>", "<TABLE BORDER=\"0\" cellspacing=\"0\">", "<TR>",
             "<TD BGCOLOR=\"#FF0000\"><FONT color=\"#FF0000\">1</FONT></TD>", "</TR>", "</TABLE>",
             "</TABLE>"}));
}

TEST_F(HtmlReportTest, FeudOneNamedAndFeudTwoEmptyGivesFeudTwoNoBlock) {
  // Level 14 is below the first step, so the named feud keeps its block but with an empty bar row.
  // Level 300 would give three cells, yet without a name the second feud has no block at all.
  game.writeSavedGame(SavedGame("WWF", {{"First", 14}, {"", 300}, {"", 0}, {"", 0}, {"", 0}}));
  EXPECT_EQ(Between(write(), "<CENTER><H1>FUEDS</H1></CENTER>", "</FONT>"),
            (Lines{"<CENTER>First</CENTER>", "<TABLE BORDER=\"0\" cellspacing=\"0\">", "<TR>",
                   "</TR>", "</TABLE>", "</TABLE>"}));
}

// The sections' headings in the order the page shows them.
Lines Headings(const std::string& page) {
  Lines headings;
  // Moving on by one character after a find is enough, since the same "<H1>" cannot match again
  // from there.
  for (std::size_t at = 0; (at = page.find("<H1>", at)) != std::string::npos; ++at) {
    const std::size_t end = page.find("</H1>", at);
    // The 4 is the length of "<H1>": the text starts after the tag and ends where the closing tag
    // begins.
    const std::string heading = page.substr(at + 4, end - at - 4);
    // The page's own heading uses the same tag and must not be taken for a section.
    if (heading == "ROSTER" || heading == "TITLES" || heading == "FUEDS") {
      headings.push_back(heading);
    }
  }
  return headings;
}

// The first six cases are all the orders of the three names; then come names given twice or three
// times, and last names off by letter case, a blank or one letter. A wrong name drops only its own
// section, so the last but one case still shows the roster.
TEST_F(HtmlReportTest, EachOrderGivesItsSectionsInTurnAndANameTwiceTwice) {
  const struct {
    SectionOrder order;
    Lines headings;
  } cases[] = {
      {{"Roster", "Titles", "Fueds"}, {"ROSTER", "TITLES", "FUEDS"}},
      {{"Roster", "Fueds", "Titles"}, {"ROSTER", "FUEDS", "TITLES"}},
      {{"Titles", "Roster", "Fueds"}, {"TITLES", "ROSTER", "FUEDS"}},
      {{"Titles", "Fueds", "Roster"}, {"TITLES", "FUEDS", "ROSTER"}},
      {{"Fueds", "Roster", "Titles"}, {"FUEDS", "ROSTER", "TITLES"}},
      {{"Fueds", "Titles", "Roster"}, {"FUEDS", "TITLES", "ROSTER"}},
      {{"Roster", "Roster", "Fueds"}, {"ROSTER", "ROSTER", "FUEDS"}},
      {{"Fueds", "Titles", "Fueds"}, {"FUEDS", "TITLES", "FUEDS"}},
      {{"Roster", "Roster", "Roster"}, {"ROSTER", "ROSTER", "ROSTER"}},
      {{"Roster", "fueds", " Titles"}, {"ROSTER"}},
      {{"", "TITLES", "Rosters"}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Headings(write({}, c.order)), c.headings)
        << c.order[0] << "," << c.order[1] << "," << c.order[2];
  }
}

TEST_F(HtmlReportTest, TitlesAndFeudsOffLeaveOnlyTheRosterWhereverItStands) {
  ReportFlags flags;
  flags.titles = flags.feuds = false;
  // Everything before the roster's heading. Sections turned off must add nothing to it even where
  // the order puts them first.
  const std::string head = write(flags).substr(0, write(flags).find("<CENTER><H1>ROSTER"));
  for (const SectionOrder& order : std::vector<SectionOrder>{{"Roster", "Titles", "Fueds"},
                                                             {"Titles", "Roster", "Fueds"},
                                                             {"Fueds", "Titles", "Roster"}}) {
    const std::string page = write(flags, order);
    EXPECT_EQ(page.substr(0, head.size()), head);
    EXPECT_FALSE(pwtest::Mentions(page, "TITLES"));
    EXPECT_FALSE(pwtest::Mentions(page, "FUEDS"));
    EXPECT_FALSE(pwtest::Mentions(page, "</CENTER></CENTER>"));
    // The end of the page is the same wherever the roster stands in the order, with none of the
    // tags that the other sections would leave open.
    EXPECT_TRUE(pwtest::Mentions(page, "</CENTER>\r\n</CENTER>\r\n</BODY>\r\n</HTML>\r\n"));
  }
}

TEST_F(HtmlReportTest, OptionsDatHoldsTheGameLineAndTheFiveTextsAfterThePage) {
  // The game line is in quotes and a seventh line follows the settings. The quotes must survive,
  // because the line is kept as it stands, while all that follows it is replaced, so "extra" is
  // gone from the expected file.
  WriteBytes(game.work() / "options.dat",
             "\"" + game.game().string() + "\"\r\nold\r\nold\r\nold\r\nold\r\nold\r\nextra\r\n");
  settings = {"roster.html", "T", "Blue", "odd colour", "12"};
  write();
  EXPECT_EQ(ReadBytes(game.work() / "options.dat"),
            "\"" + game.game().string() + "\"\r\nroster.html\r\nT\r\nBlue\r\nodd colour\r\n12\r\n");
  // Reading the settings back gives what was written, the colour that has no code included.
  EXPECT_EQ(ReadReportSettings(ws()).value(), settings);
}

TEST_F(HtmlReportTest, ARelativeNameIsTakenFromTheWorkingFolderAndAnAbsoluteOneAsItIs) {
  fs::create_directories(game.work() / "pages");
  settings.reportFileName = "pages/week.htm";
  write();
  // The string write() returns is not used here: it reads roster.html, and this page went
  // elsewhere.
  EXPECT_TRUE(fs::exists(game.work() / "pages" / "week.htm"));
  const fs::path absolute = game.tmp.path() / "elsewhere.html";
  settings.reportFileName = absolute.string();
  ASSERT_TRUE(WriteHtmlReport(ws(), kFirstSlot, settings, {}));
  EXPECT_EQ(ReadBytes(absolute), ReadBytes(game.work() / "pages" / "week.htm"));
  // The listing also shows that no temporary file is left beside a page written outside the
  // working folder.
  EXPECT_EQ(pwtest::ListFolder(game.tmp.path()), "elsewhere.html\ngame\nwork\n");
}

// Whatever stops the page, the earlier page, options.dat and arrange.tmp
// stay as they were, and the failure is said.
class FailedReportTest : public HtmlReportTest {
 protected:
  // A fatal assertion here ends only this helper and not the test that called it. An empty `says`
  // asks for no more than a failure.
  void expectUntouched(const Status& status, std::string_view says) {
    ASSERT_FALSE(status);
    EXPECT_TRUE(pwtest::Mentions(status.error(), says)) << status.error();
    EXPECT_EQ(ReadBytes(page()), "earlier page");
    EXPECT_EQ(ReadBytes(game.work() / "options.dat"), options);
    EXPECT_EQ(ReadBytes(game.work() / kArrangeFile), "Roster\r\nTitles\r\nFueds\r\n");
  }

  // Runs after the base constructor, so options.dat already exists and can be kept for comparison.
  // The changed title makes sure that settings written by mistake would show in it.
  void SetUp() override {
    WriteBytes(page(), "earlier page");
    options = ReadBytes(game.work() / "options.dat");
    settings.pageTitle = "New title";
  }

  std::string options;
};

TEST_F(FailedReportTest, AFailingStepOfThePageOrAHalfReadRoster) {
  // Each step gets a file system of its own, so a fault from one pass cannot carry over to the
  // next.
  for (FailAt step : pwtest::kStepsBeforeRename) {
    FailingFileSystem failing(step);
    Workspace failingWs = ws();
    failingWs.files = &failing;
    expectUntouched(WriteHtmlReport(failingWs, kFirstSlot, settings, {}), "injected");
    // No half-written temporary file may remain either, whichever step failed.
    EXPECT_EQ(pwtest::ListFolder(game.work()), "arrange.tmp\noptions.dat\nroster.html\n");
  }
  // The fault is tied to the roster's path and strikes partway through reading it. What was read
  // by then must not become a page with fewer wrestlers.
  FailingFileSystem halfRoster(pwtest::ReadFault{game.roster(), 300});
  Workspace failingWs = ws();
  failingWs.files = &halfRoster;
  expectUntouched(WriteHtmlReport(failingWs, kFirstSlot, settings, {}), "injected");
}

TEST_F(FailedReportTest, MissingOrShortGameFilesAndNamesThatGiveNoFile) {
  fs::remove(game.roster());
  expectUntouched(WriteHtmlReport(ws(), kFirstSlot, settings, {}), "yourfed.pw1");
  // Each file is put back before the next is damaged, so every failure has a single cause.
  game.writeRoster(CarderRoster());
  game.writeSavedGame(pwtest::Cut(pwtest::SavedGameLines(), 14));
  expectUntouched(WriteHtmlReport(ws(), kFirstSlot, settings, {}), "needs at least");
  // Lines 1 to 15 are there; the feuds are not.
  game.writeSavedGame(pwtest::Cut(pwtest::SavedGameLines(), 20));
  expectUntouched(WriteHtmlReport(ws(), kFirstSlot, settings, {}), "needs at least");
  fs::remove(game.slotFile(1, "Saved Game/save1.pw1"));
  expectUntouched(WriteHtmlReport(ws(), kFirstSlot, settings, {}), "save1.pw1");

  game.writeSavedGame(SavedGame("WWF", kFeudLevels));
  game.writeRoster(CarderRoster());
  // An empty name, a name that ends in a separator and a file in a folder that does not exist. The
  // error's wording is left open, but the folder must not be made on the way.
  for (const char* name : {"", "pages/", "no such folder/roster.html"}) {
    ReportSettings named = settings;
    named.reportFileName = name;
    expectUntouched(WriteHtmlReport(ws(), kFirstSlot, named, {}), "");
  }
  EXPECT_FALSE(fs::exists(game.work() / "no such folder"));
}

// The page never takes the place of a file the editor keeps, however the
// name is written.
TEST_F(FailedReportTest, TheEditorsOwnFilesAreNoReportNames) {
  game.writeAlterEgos({{"Ace", "Masked Ace"}});
  const std::string alterEgos = ReadBytes(game.work() / "alterego.dat");
  // The names reach the editor's files by another letter case, a leading "./", a way through
  // another folder and a full path. A comparison of the text as typed would catch only the first
  // of them.
  for (const std::string& name :
       {std::string("options.dat"), std::string("ARRANGE.TMP"), std::string("./alterego.dat"),
        std::string("pages/../options.dat"), (game.work() / "Options.dat").string()}) {
    // The folder has to exist for "pages/../options.dat" to lead anywhere; otherwise the write
    // could fail for the missing folder and not for the file it names.
    fs::create_directories(game.work() / "pages");
    ReportSettings named = settings;
    named.reportFileName = name;
    expectUntouched(WriteHtmlReport(ws(), kFirstSlot, named, {}), "a file the editor keeps");
    EXPECT_EQ(ReadBytes(game.work() / "alterego.dat"), alterEgos);
  }
}

// Nor does it take the place of a file of the game (saveslots.pw1 was
// written over before) or of the history, however the path is written.
TEST_F(FailedReportTest, NoFileOfTheGameOrTheHistoryIsAReportName) {
  const std::string titles = ReadBytes(game.game() / "saveslots.pw1");
  const std::string roster = ReadBytes(game.roster(1));
  // Made beforehand, so that the history path is refused for where it lies and not because its
  // folder is missing.
  fs::create_directories(game.work() / "history" / "1-save1");
  // The page in save2 does not exist yet: a place anywhere in the game folder is refused, not only
  // a file that would be lost.
  const struct {
    std::string name;
    std::string said;
  } cases[] = {
      {(game.game() / "saveslots.pw1").string(), "is in the game folder"},
      {(game.game() / "SAVESLOTS.PW1").string(), "is in the game folder"},
      {(game.game() / "save1" / "Controlled" / "yourfed.pw1").string(), "is in the game folder"},
      {(game.game() / "save2" / "page.html").string(), "is in the game folder"},
      {"history/1-save1/yourfed.pw1", "is in the history the editor keeps"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReportSettings named = settings;
    named.reportFileName = c.name;
    const Status refused = WriteHtmlReport(ws(), kFirstSlot, named, {});
    ASSERT_FALSE(refused);
    EXPECT_TRUE(pwtest::Mentions(refused.error(), c.said)) << refused.error();
    // The message repeats the name as it was given, not a resolved form of it.
    EXPECT_TRUE(pwtest::Mentions(refused.error(), c.name)) << refused.error();
    expectUntouched(refused, c.said);
  }
  EXPECT_EQ(ReadBytes(game.game() / "saveslots.pw1"), titles);
  EXPECT_EQ(ReadBytes(game.roster(1)), roster);
  EXPECT_FALSE(fs::exists(game.game() / "save2" / "page.html"));
}

// The page is written before the settings, so when options.dat cannot be written the new page
// stays. The result is a failure all the same, and its message says which half was done.
TEST_F(FailedReportTest, APageWrittenButSettingsNotKeptIsSaid) {
  fs::permissions(game.work() / "options.dat", fs::perms::owner_write, fs::perm_options::remove);
  const Status written = WriteHtmlReport(ws(), kFirstSlot, settings, {});
  ASSERT_FALSE(written);
  EXPECT_TRUE(
      pwtest::Mentions(written.error(), "was written, but the report settings were not kept"))
      << written.error();
  EXPECT_TRUE(pwtest::Mentions(ReadBytes(page()), "<TITLE>New title</TITLE>"));
  EXPECT_EQ(ReadBytes(game.work() / "options.dat"), options);
}

// A temporary file named after this page with ".tmp" added would be arrange.tmp, which is the
// order file itself. The write must use another name, or the order would be lost.
TEST_F(HtmlReportTest, APageNamedLikeTheOrderFileKeepsTheOrderFile) {
  settings.reportFileName = "arrange";
  write();
  EXPECT_EQ(ReadBytes(game.work() / kArrangeFile), "Roster\r\nTitles\r\nFueds\r\n");
  EXPECT_TRUE(pwtest::Mentions(ReadBytes(game.work() / "arrange"), "<HTML>"));
}

// The feuds are read only for their section: a level that is no number
// stops the page only where the feuds are shown, and is said.
TEST_F(HtmlReportTest, AFeudLevelThatIsNoNumberMattersOnlyWhereFeudsAreShown) {
  Lines lines = SavedGame("WWF", kFeudLevels);
  // Index 21 is the level of the first feud, whose name is still there.
  lines[21] = "lots";
  game.writeSavedGame(lines);
  ReportFlags flags;
  flags.feuds = false;
  // With the feuds turned off the same saved game gives a page, as write() itself expects success.
  EXPECT_FALSE(pwtest::Mentions(write(flags), "FUEDS"));
  const Status shown = WriteHtmlReport(ws(), kFirstSlot, settings, {});
  ASSERT_FALSE(shown);
  EXPECT_TRUE(pwtest::Mentions(shown.error(), "feud level")) << shown.error();
}

}  // namespace
}  // namespace pwedit
