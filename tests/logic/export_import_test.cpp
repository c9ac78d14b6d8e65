/*
 * Runs the export and import screen against real files in a temporary game folder and compares
 * whole files byte for byte. Most tests open the screen on a roster, choose an export file through
 * the callback its dialog step carries, and then import, which appends the record, opens the name
 * conflict dialog or refuses. Choosing comes before importing, because the import reads the chosen
 * file again and compares it with what the preview showed. The screen keeps the slot it was loaded
 * with, while its list of names can be older than the roster on disk.
 */
#include "exchange/export_import.h"

#include <gtest/gtest.h>

#include "exchange/export_preview.h"
#include "exchange/name_conflict.h"
#include "logic/game_fixture.h"
#include "support/failed_steps.h"
#include "support/mentions.h"

namespace pwedit {
namespace {

using pwtest::Cut;
using pwtest::Header;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::ReadBytes;
using pwtest::TaggedWrestler;
using pwtest::ToRosterRecord;
using pwtest::Wrestler;
using pwtest::WriteBytes;

using Names = std::vector<std::string>;

// Every field told apart, the description with commas and quotes.
const Lines kRich = {"Rex Granite", " 55 ",
                     "61",          " 1500 ",
                     "45",          "Big, \"mean\", from the docks",
                     " 2 ",         "Heel",
                     "2 years",     "Dock Drop",
                     "The Crew",    "3",
                     " 80 ",        "Dock Boys, East",
                     "Slick Sal",   "chain",
                     "s",           "Brawler",
                     "12"};

TEST(ExportPreview, IsThePartsInOrderEachEndedByCrLf) {
  // Most fields are copied as they stand, spaces included, so " 55 " gives two spaces after "Draw
  // :". The carder " 2 " and the finisher type "s" are turned into words, and the description
  // keeps its commas and quotes without being quoted itself.
  EXPECT_EQ(ExportPreview(ToRosterRecord(kRich)),
            "Name : Rex Granite\r\n"
            "Draw :  55 \r\n"
            "Ent  : 61\r\n"
            "Wages:  1500 \r\n"
            "Value: 45\r\n"
            "\r\n"
            "Discription: \r\n"
            "Big, \"mean\", from the docks\r\n"
            "\r\n"
            "Carder : Middle\r\n"
            "Align : Heel\r\n"
            "Contract : 2 years\r\n"
            "\r\n"
            "Finisher : Dock Drop\r\n"
            "Type : Submission\r\n"
            "\r\n"
            "Tag Team : The Crew\r\n"
            "Injuried for 3 weeks\r\n"
            "Morale :  80 \r\n"
            "Stable : Dock Boys, East\r\n"
            "Manager : Slick Sal\r\n"
            "Weapon : chain\r\n"
            "Style : Brawler\r\n"
            "Years left : 12\r\n");
}

TEST(ExportPreview, TheCarderIsComparedAsANumberAndTheTypeExactly) {
  // A carder of "3.0" or " 2 " still counts as 3 or 2, while "4", "Upper" and an empty one leave
  // the word out. The type must be exactly "p" or "s". With anything else, even "P" or " p", the
  // line end and the blank line are missing too, so "Tag Team" follows on the same line.
  const struct {
    const char* carder;
    const char* finisherType;
    const char* carderLine;
    const char* typeThenTag;
  } cases[] = {
      {"1", "p", "Carder : Lower\r\n", "Type : Power Move\r\n\r\nTag Team : "},
      {" 2 ", "s", "Carder : Middle\r\n", "Type : Submission\r\n\r\nTag Team : "},
      {"3.0", "P", "Carder : Upper\r\n", "Type : Tag Team : "},
      {"4", "", "Carder : \r\n", "Type : Tag Team : "},
      {"Upper", " p", "Carder : \r\n", "Type : Tag Team : "},
      {"", "ps", "Carder : \r\n", "Type : Tag Team : "},
  };
  for (const auto& c : cases) {
    Lines lines = kRich;
    lines[static_cast<std::size_t>(RosterField::carder)] = c.carder;
    lines[static_cast<std::size_t>(RosterField::finisherType)] = c.finisherType;
    const std::string preview = ExportPreview(ToRosterRecord(lines));
    // The text on both sides is part of the search, so it also shows that a blank line comes
    // before the carder and that nothing stands between it and "Align".
    EXPECT_TRUE(pwtest::Mentions(preview, "\r\n\r\n" + std::string(c.carderLine) + "Align : "))
        << c.carder;
    EXPECT_TRUE(pwtest::Mentions(preview, "Dock Drop\r\n" + std::string(c.typeThenTag)))
        << c.finisherType;
  }
}

// The screen on slot 1 of a game whose roster a test writes.
class ExportImportTest : public pwtest::WindowTest<ExportImport, &ExportImport::LoadExportImport> {
 protected:
  // An export file outside the working folder.
  std::string exportFile(const std::string& bytes, const std::string& name = "drop.pwe") {
    // The name is the same unless a test gives another, so a second call writes over the first
    // file. Tests that need two files at once have to pass a name.
    const fs::path path = game.tmp.path() / "elsewhere" / name;
    WriteBytes(path, bytes);
    return path.string();
  }
  // The screen with `path` chosen in its dialog.
  Outcome choose(ExportImport& screen, std::optional<std::string> path) {
    // The screen does not open a dialog itself. It returns a step holding a callback, and calling
    // that with a path, or with nullopt for a cancel, plays the user's part.
    const Outcome asked = screen.ChooseExportFile();
    const auto* choice = asked.find<ChooseFile>();
    EXPECT_NE(choice, nullptr);
    // The expectation above does not stop the helper, so a missing step is handled here by
    // returning the outcome as it came instead of following a null pointer.
    return choice ? choice->chosen(std::move(path)) : asked;
  }
  fs::path exported(const std::string& name) const { return game.work() / (name + ".pwe"); }
  // Counts by extension, so other files in the working folder do not matter.
  int exportFiles() const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(game.work())) {
      count += entry.path().extension() == ".pwe" ? 1 : 0;
    }
    return count;
  }
};

TEST_F(ExportImportTest, ExportWritesTheSelectedWrestlerAndChangesNothingElse) {
  const std::vector<Lines> roster = {Header(), Wrestler("Ace"), kRich, TaggedWrestler("Ace", "b")};
  ExportImport screen = open(roster);
  EXPECT_EQ(screen.names(), (Names{"Ace", "Rex Granite", "Ace"}));
  EXPECT_FALSE(screen.selected());
  // With nothing selected there is no wrestler, so no file.
  const Outcome none = screen.ExportWrestler();
  EXPECT_FALSE(none);
  EXPECT_TRUE(pwtest::Mentions(none.message(), "Select a wrestler"));
  EXPECT_EQ(exportFiles(), 0);

  screen.Select(2);
  ASSERT_TRUE(screen.ExportWrestler());
  // Row 2 is the second Ace, roster[3], as the header is not listed. The export goes by name, so
  // the file gets both records called Ace, 38 lines, in roster order.
  EXPECT_EQ(ReadBytes(exported("Ace")), JoinRecords({roster[1], roster[3]}));
  screen.Select(1);
  const Outcome done = screen.ExportWrestler();
  ASSERT_TRUE(done);
  // Where it went is said: two names may share one file name.
  EXPECT_EQ(done.message(),
            "Rex Granite was exported to " + PathBytes(exported("Rex Granite")) + ".");
  EXPECT_EQ(ReadBytes(exported("Rex Granite")), JoinRecords({kRich}));
  // Checked after both exports: neither the roster file nor the list has changed.
  EXPECT_EQ(game.rosterBytes(), JoinRecords(roster));
  EXPECT_EQ(screen.names(), (Names{"Ace", "Rex Granite", "Ace"}));
}

// The command line exports by name without loading the screen: the file
// the selected wrestler's export writes, and no list held.
TEST_F(ExportImportTest, AnExportByNameWritesTheSelectedWrestlersFileWithoutAList) {
  const std::vector<Lines> roster = {Header(), Wrestler("Ace"), kRich, TaggedWrestler("Ace", "b")};
  game.writeRoster(roster);
  // LoadExportImport is left out on purpose here, so the export has to find the name in the roster
  // file itself.
  ExportImport screen(ContextFor(KindOf<ExportImport>(), game.workspace(), main, random));
  ASSERT_TRUE(screen.ExportWrestlerNamed("Ace"));
  EXPECT_EQ(ReadBytes(exported("Ace")), JoinRecords({roster[1], roster[3]}));
  EXPECT_TRUE(screen.names().empty());
  // Names are matched exactly, so "ace" does not find Ace. The count of files below is still 1,
  // which shows that none of the refusals left a file behind.
  for (const std::string absent : {"Nobody", "name", "ace"}) {
    const Outcome refused = screen.ExportWrestlerNamed(absent);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(pwtest::Mentions(refused.message(), "no wrestler named \"" + absent + "\""))
        << refused.message();
  }
  EXPECT_EQ(exportFiles(), 1);
  EXPECT_EQ(game.rosterBytes(), JoinRecords(roster));
}

TEST_F(ExportImportTest, ANameNoRecordCarriesAnyMoreExportsNothing) {
  ExportImport screen = open({Header(), Wrestler("Ace")});
  // The roster is replaced after the list was read, so row 0 still says Ace while the file holds
  // just Bo. The export must go by the file and refuse.
  game.writeRoster({Header(), Wrestler("Bo")});
  screen.Select(0);
  const Outcome gone = screen.ExportWrestler();
  EXPECT_FALSE(gone);
  EXPECT_TRUE(pwtest::Mentions(gone.message(), "no wrestler named \"Ace\""));
  EXPECT_FALSE(fs::exists(exported("Ace")));
}

TEST_F(ExportImportTest, AChosenFileIsPreviewedAndACancelKeepsTheEarlierChoice) {
  ExportImport screen = open({Header(), Wrestler("Ace")});
  const Outcome asked = screen.ChooseExportFile();
  const auto* choice = asked.find<ChooseFile>();
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->filter, "Promotion Wars Export (*.pwe)");
  // Only the first 19 lines count.
  const std::string file = exportFile(JoinRecords({kRich, Wrestler("Second")}));
  // The file holds two records, 38 lines, and the preview must equal that of the first one alone.
  ASSERT_TRUE(choice->chosen(file));
  EXPECT_EQ(screen.preview(), ExportPreview(ToRosterRecord(kRich)));
  EXPECT_EQ(screen.chosenFile(), file);

  // A cancel is not a failure: the outcome is ok and carries a message, and both the path and the
  // preview stay.
  const Outcome cancelled = choose(screen, std::nullopt);
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(pwtest::Mentions(cancelled.message(), "No file was chosen"));
  EXPECT_EQ(screen.chosenFile(), file);
  EXPECT_EQ(screen.preview(), ExportPreview(ToRosterRecord(kRich)));
}

TEST_F(ExportImportTest, AFileThatCannotBePreviewedIsSaidAndClearsThePreview) {
  const struct {
    const char* label;
    std::optional<std::string> bytes;  // nothing: no file at all
    const char* said;
  } cases[] = {
      {"shorter than a wrestler", JoinRecords({Cut(kRich, 18)}), "holds 18 lines"},
      {"empty", "", "holds 0 lines"},
      {"missing", std::nullopt, "bad.pwe"},
  };
  for (const auto& c : cases) {
    ExportImport screen = open({Header(), Wrestler("Ace")});
    // A good file is chosen first, so there is a preview to clear. Without it the empty preview
    // below would prove nothing.
    ASSERT_TRUE(choose(screen, exportFile(JoinRecords({kRich}))));
    const std::string file = c.bytes ? exportFile(*c.bytes, "bad.pwe")
                                     : (game.tmp.path() / "elsewhere" / "bad.pwe").string();
    const Outcome said = choose(screen, file);
    EXPECT_FALSE(said) << c.label;
    EXPECT_TRUE(pwtest::Mentions(said.message(), c.said)) << c.label;
    EXPECT_EQ(screen.preview(), "") << c.label;
    // "Import" reads the choice again and says the same.
    const Outcome imported = screen.ImportWrestler();
    EXPECT_FALSE(imported) << c.label;
    // The failed choice is still remembered. Otherwise the import would ask for a file to be
    // chosen instead of giving the same reason again.
    EXPECT_EQ(imported.message(), said.message()) << c.label;
    EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("Ace")})) << c.label;
  }
}

TEST_F(ExportImportTest, ANewNameIsAppendedAsItsNineteenLinesAndListedLast) {
  const std::vector<Lines> roster = {Header(), Wrestler("Ace")};
  ExportImport screen = open(roster);
  // A lone LF and bytes above 127 are lines of the file, copied as read.
  Lines odd = kRich;
  // The record still has nineteen lines, because a line ends at CR LF and the lone LF stays inside
  // the description. The comma after \xE9 also ends the escape; a hex digit there would be read as
  // part of it.
  odd[5] = "caf\xE9, \"two\"\nlines";
  ASSERT_TRUE(choose(screen, exportFile(JoinRecords({odd}))));
  const Outcome imported = screen.ImportWrestler();
  ASSERT_TRUE(imported);
  // A plain import says nothing and asks for no further step, which sets it apart from a name
  // conflict, where the outcome is ok too but carries steps.
  EXPECT_EQ(imported.message(), "");
  EXPECT_TRUE(imported.steps().empty());
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("Ace"), odd}));
  EXPECT_EQ(screen.names(), (Names{"Ace", "Rex Granite"}));
}

TEST_F(ExportImportTest, ANameInTheRosterOpensTheConflictDialogAndWritesNothing) {
  const std::vector<Lines> roster = {Header(), Wrestler("Ace"), Wrestler("Rex Granite")};
  ExportImport screen = open(roster);
  const std::string file = exportFile(JoinRecords({kRich}));
  ASSERT_TRUE(choose(screen, file));
  const Outcome conflict = screen.ImportWrestler();
  ASSERT_TRUE(conflict);
  // A dialog open on an earlier conflict closes first, then this one opens.
  ASSERT_EQ(conflict.steps().size(), 2u);
  const auto* closed = std::get_if<CloseWindows>(&conflict.steps()[0]);
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->kinds, std::vector<WindowKind>{KindOf<NameConflict>()});
  const auto* opened = std::get_if<OpenWindow>(&conflict.steps()[1]);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->kind, KindOf<NameConflict>());
  // The dialog gets the slot, the name and the path of the export file. The record itself is not
  // passed along.
  EXPECT_EQ(opened->args, (WindowArgs{kFirstSlot, "Rex Granite", file}));
  EXPECT_EQ(game.rosterBytes(), JoinRecords(roster));
  EXPECT_EQ(screen.names(), (Names{"Ace", "Rex Granite"}));
}

TEST_F(ExportImportTest, WhatCannotBeImportedIsSaidAndWritesNothing) {
  const std::string sound = JoinRecords({Header(), Wrestler("Ace")});
  const struct {
    const char* label;
    std::string roster;
    std::string exportBytes;  // empty: nothing is chosen
    bool removeAfterChoice;
    const char* said;
  } cases[] = {
      {"no file chosen", sound, "", false, "Choose an export file first"},
      {"the file removed since", sound, JoinRecords({kRich}), true, "drop.pwe"},
      {"a header as the wrestler", sound, JoinRecords({Header()}), false, "the roster's header"},
      {"a roster that ends inside a record",
       JoinRecords({Header(), Wrestler("Ace"), Cut(Wrestler("Bo"), 4)}), JoinRecords({kRich}),
       false, "yourfed.pw1"},
  };
  // The screen is opened on a sound roster and the case's roster is written afterwards, so a
  // roster cut off inside a record is met by the import and not by the load. The list therefore
  // still shows Ace.
  for (const auto& c : cases) {
    ExportImport screen = open({Header(), Wrestler("Ace")});
    WriteBytes(game.roster(), c.roster);
    if (!c.exportBytes.empty()) {
      const std::string file = exportFile(c.exportBytes);
      (void)choose(screen, file);
      // The file goes after its preview was shown, so the choice succeeds and it is the import's
      // own reading that fails.
      if (c.removeAfterChoice) fs::remove(file);
    }
    const Outcome refused = screen.ImportWrestler();
    EXPECT_FALSE(refused) << c.label;
    EXPECT_TRUE(pwtest::Mentions(refused.message(), c.said)) << c.label;
    // No steps means that no conflict dialog opens for a refused import.
    EXPECT_TRUE(refused.steps().empty()) << c.label;
    EXPECT_EQ(game.rosterBytes(), c.roster) << c.label;
    EXPECT_EQ(screen.names(), Names{"Ace"}) << c.label;
  }
}

TEST_F(ExportImportTest, AnExportImportsIntoAnotherSlotByteForByte) {
  const std::vector<Lines> roster = {Header(), Wrestler("Ace"), kRich};
  ExportImport from = open(roster);
  from.Select(1);
  ASSERT_TRUE(from.ExportWrestler());
  game.writeRoster({Header()}, 2);
  // The second screen takes its slot from the main window when it is loaded, so the slot must be
  // changed before that.
  main.set(*SlotId::FromNumber(2));
  ExportImport to(ContextFor(KindOf<ExportImport>(), game.workspace(), main, random));
  ASSERT_TRUE(to.LoadExportImport());
  ASSERT_TRUE(choose(to, exported("Rex Granite").string()));
  ASSERT_TRUE(to.ImportWrestler());
  // The spaces around values such as " 55 " survive the way out and back in, and the source slot
  // keeps its wrestler.
  EXPECT_EQ(game.rosterBytes(2), JoinRecords({Header(), kRich}));
  EXPECT_EQ(game.rosterBytes(1), JoinRecords(roster));
}

TEST_F(ExportImportTest, TheSlotIsTheOneCopiedOnLoad) {
  ExportImport screen = open({Header(), Wrestler("Ace")});
  game.writeRoster({Header()}, 3);
  // The main window moves to slot 3 after the screen was loaded on slot 1. The import must still
  // go to slot 1 and leave slot 3 with its header alone.
  main.set(*SlotId::FromNumber(3));
  ASSERT_TRUE(choose(screen, exportFile(JoinRecords({kRich}))));
  ASSERT_TRUE(screen.ImportWrestler());
  EXPECT_EQ(game.rosterBytes(1), JoinRecords({Header(), Wrestler("Ace"), kRich}));
  EXPECT_EQ(game.rosterBytes(3), JoinRecords({Header()}));
}

TEST_F(ExportImportTest, ANameHandedBackJoinsTheListOnlyOnTheSlotItWasImportedInto) {
  ExportImport screen = open({Header(), Wrestler("Ace")});
  const struct {
    const char* label;
    std::optional<SlotId> slot;
    bool taken;
  } cases[] = {
      {"this screen's slot", kFirstSlot, true},
      {"another slot", SlotId::FromNumber(3), false},
      {"no slot", std::nullopt, false},
  };
  Names expected = {"Ace"};
  // The list grows only by the first name. The other two are turned down, and the expected list
  // carries over from case to case to show that they add nothing.
  for (const auto& c : cases) {
    EXPECT_EQ(screen.AddImportedName(c.slot, std::string("Bo ") + c.label), c.taken) << c.label;
    if (c.taken) expected.push_back(std::string("Bo ") + c.label);
    EXPECT_EQ(screen.names(), expected) << c.label;
  }
}

TEST_F(ExportImportTest, AFailureAtAnyStepOfTheImportLeavesTheRoster) {
  const std::string before = JoinRecords({Header(), Wrestler("Ace")});
  game.writeRoster({Header(), Wrestler("Ace")});
  const std::string file = exportFile(JoinRecords({kRich}));
  // The screen is built inside the callback on the workspace handed to it, because a screen on the
  // game's own workspace would not meet the failures. Loading and choosing may fail as well, so
  // their results are dropped and the status of the import is what counts.
  pwtest::ExpectFailedStepsLeaveFile(
      game.workspace(), game.roster(), before,
      {"import", [&](const Workspace& ws) {
         ExportImport screen(ContextFor(KindOf<ExportImport>(), ws, main, random));
         (void)screen.LoadExportImport();
         (void)choose(screen, file);
         return screen.ImportWrestler().status();
       }});
}

// A change elsewhere reaches the open screen: the list keeps the selected
// wrestler by name and count, and the preview shows the chosen file anew.
TEST_F(ExportImportTest, FilesShownAfreshKeepTheSelectedWrestlerAndReadThePreviewAgain) {
  ExportImport screen = open({Header(), Wrestler("Ace"), Wrestler("Bo"), Wrestler("Ace")});
  screen.Select(2);  // the second Ace
  const std::string file = exportFile(JoinRecords({kRich}));
  ASSERT_TRUE(choose(screen, file));
  // Bo is gone and New stands first, but there are still two called Ace. The second of them is
  // selected again, now after New and the first Ace, which is row 2.
  game.writeRoster({Header(), Wrestler("New"), Wrestler("Ace"), Wrestler("Ace")});
  Lines renamed = kRich;
  renamed[0] = "Rex Marble";
  WriteBytes(file, JoinRecords({renamed}));
  ASSERT_TRUE(screen.ShowFilesAfresh());
  EXPECT_EQ(screen.names(), (Names{"New", "Ace", "Ace"}));
  EXPECT_EQ(screen.selected(), std::optional<std::size_t>(2));
  // The path was not chosen again, so the new name in the preview shows that the file was read
  // afresh.
  EXPECT_EQ(screen.preview(), ExportPreview(ToRosterRecord(renamed)));
  // One Ace left: which one went is not known, so none is selected.
  game.writeRoster({Header(), Wrestler("Ace")});
  ASSERT_TRUE(screen.ShowFilesAfresh());
  EXPECT_EQ(screen.names(), (Names{"Ace"}));
  EXPECT_FALSE(screen.selected());
}

// An export file written over since its preview is not imported in its
// place: the preview shows it afresh, and the next "Import" takes it.
TEST_F(ExportImportTest, AnImportOfAFileChangedSinceItsPreviewIsRefused) {
  const std::vector<Lines> roster = {Header(), Wrestler("Ace")};
  ExportImport screen = open(roster);
  const std::string file = exportFile(JoinRecords({kRich}));
  ASSERT_TRUE(choose(screen, file));
  const Lines other = Wrestler("Someone Else");
  WriteBytes(file, JoinRecords({other}));
  const Outcome refused = screen.ImportWrestler();
  EXPECT_FALSE(refused);
  // The refusal also renews the preview, so what the user sees is now what the file holds.
  EXPECT_TRUE(pwtest::Mentions(refused.message(), "changed since its preview was shown"));
  EXPECT_EQ(game.rosterBytes(), JoinRecords(roster));
  EXPECT_EQ(screen.preview(), ExportPreview(ToRosterRecord(other)));
  // Nothing is chosen in between. The refused import has already taken in the new contents, so the
  // second try finds them unchanged and appends that wrestler.
  ASSERT_TRUE(screen.ImportWrestler());
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), Wrestler("Ace"), other}));
  EXPECT_EQ(screen.names(), (Names{"Ace", "Someone Else"}));
}

}  // namespace
}  // namespace pwedit
