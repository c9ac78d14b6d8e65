/*
 * Exercises NameConflict on a roster file and an export file in a temporary game folder, comparing
 * the bytes left on disk as well as the returned Outcome. A test writes a roster, opens the dialog
 * on it and takes one of two ways. ReplaceFromExport overwrites the records of the name where they
 * stand; PressNo, TypeNewName and ImportUnderNewName add the export as a further record. Some
 * tests change the roster or the export after the dialog is open, because the buttons must work
 * from the files as they are then.
 */
#include "exchange/name_conflict.h"

#include <gtest/gtest.h>

#include "exchange/export_import.h"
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
using pwtest::Wrestler;
using pwtest::WriteBytes;

// The exported wrestler: his description and stable hold commas.
const Lines kExported = TaggedWrestler("Twin", "exported");
// Two records of the conflicting name, and others around them whose
// descriptions and stables hold commas too.
const Lines kFirst = TaggedWrestler("Twin", "first");
// The tag sets this record apart from kFirst, so the expected bytes tell which of the two Twins
// was kept or replaced.
const Lines kSecond = TaggedWrestler("Twin", "second");
const Lines kOther = TaggedWrestler("Other", "other");

class NameConflictTest : public ::testing::Test {
 protected:
  // GoogleTest builds a fixture for each test, so every test starts with the export whole. A test
  // that spoils it in a loop has to put it back itself.
  NameConflictTest() { WriteBytes(exportPath(), JoinRecords({kExported})); }

  fs::path exportPath() const { return game.tmp.path() / "far away" / "Twin.pwe"; }
  WindowArgs args() const { return WindowArgs{kFirstSlot, "Twin", exportPath().string()}; }
  // The roster goes to writeRoster's default slot, whatever slot `opened` names; a test of another
  // slot writes that roster itself. A failed load is reported by EXPECT_TRUE and the dialog is
  // still returned.
  NameConflict open(const std::vector<Lines>& roster, WindowArgs opened) {
    game.writeRoster(roster);
    NameConflict dialog(
        ContextFor(KindOf<NameConflict>(), game.workspace(), main, random, std::move(opened)));
    EXPECT_TRUE(dialog.LoadNameConflict());
    return dialog;
  }
  NameConflict open(const std::vector<Lines>& roster) { return open(roster, args()); }

  // Dialogs are built from these three members and live as locals in the test bodies, so the
  // members outlast them.
  pwtest::GameFolder game;
  CurrentSlot main;
  RandomSource random;
};

TEST_F(NameConflictTest, OpensWithTheImportInItsBoxesAndApplyLocked) {
  NameConflict dialog = open({Header(), kFirst});
  EXPECT_EQ(dialog.slotText(), "save1");
  EXPECT_EQ(dialog.name(), "Twin");
  EXPECT_EQ(dialog.exportPath(), exportPath().string());
  EXPECT_EQ(dialog.newName(), "Twin");
  EXPECT_FALSE(dialog.applyEnabled());
  // The new name box already holds "Twin", so the refusal comes from the lock and not from an
  // empty box.
  const Outcome locked = dialog.ImportUnderNewName();
  EXPECT_FALSE(locked);
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), kFirst}));
  dialog.PressNo();
  // A second press leaves Apply enabled: No unlocks and does not toggle.
  dialog.PressNo();
  EXPECT_TRUE(dialog.applyEnabled());
}

// In "twice" both Twins, at places 1 and 3, become the export while the other record between them
// stays, so the roster keeps its four records and their order.
TEST_F(NameConflictTest, YesPutsTheExportInPlaceOfEveryRecordOfTheName) {
  const struct {
    const char* label;
    std::vector<Lines> roster;
    std::vector<Lines> after;
  } cases[] = {
      {"once", {Header(), kOther, kFirst, kOther}, {Header(), kOther, kExported, kOther}},
      {"twice", {Header(), kFirst, kOther, kSecond}, {Header(), kExported, kOther, kExported}},
  };
  for (const auto& c : cases) {
    NameConflict dialog = open(c.roster);
    // Yes needs no PressNo first; the lock concerns Apply.
    const Outcome replaced = dialog.ReplaceFromExport();
    ASSERT_TRUE(replaced) << c.label << ": " << replaced.message();
    EXPECT_EQ(game.rosterBytes(), JoinRecords(c.after)) << c.label;
    EXPECT_TRUE(replaced.has<CloseThisWindow>()) << c.label;
    // Yes closes the window without handing a name back, whereas Apply gives HandBack and then
    // CloseThisWindow.
    EXPECT_FALSE(replaced.has<HandBack>()) << c.label;
  }
}

// Apply does not insist on a free name: "Twin" typed unchanged gives a third Twin, and an empty
// name is written too. The name fills one line of the record, so a typed CR LF turns into a single
// blank. "Name" passes because the header's word is matched with its case.
TEST_F(NameConflictTest, ApplyAppendsUnderTheTypedNameAndHandsItBack) {
  const struct {
    const char* label;
    std::string typed;
    std::string written;
  } cases[] = {
      {"a new name", "Twin, the Second", "Twin, the Second"},
      {"the name unchanged", "Twin", "Twin"},
      {"empty", "", ""},
      {"a line end typed", "Two\r\nLines", "Two Lines"},
      {"the header's word in capitals", "Name", "Name"},
  };
  for (const auto& c : cases) {
    const std::vector<Lines> roster = {Header(), kFirst, kOther, kSecond};
    NameConflict dialog = open(roster);
    dialog.PressNo();
    dialog.TypeNewName(c.typed);
    const Outcome applied = dialog.ImportUnderNewName();
    ASSERT_TRUE(applied) << c.label << ": " << applied.message();
    Lines imported = kExported;
    imported[0] = c.written;
    std::vector<Lines> after = roster;
    after.push_back(imported);
    EXPECT_EQ(game.rosterBytes(), JoinRecords(after)) << c.label;
    // ASSERT is needed here, since steps 0 and 1 are indexed below.
    ASSERT_EQ(applied.steps().size(), 2u) << c.label;
    const auto* back = std::get_if<HandBack>(&applied.steps()[0]);
    ASSERT_NE(back, nullptr) << c.label;
    EXPECT_EQ(back->to, KindOf<ExportImport>()) << c.label;
    // What goes back is the name as written, not as typed: "Two Lines" for the case with a line
    // end.
    EXPECT_EQ(back->value, c.written) << c.label;
    EXPECT_EQ(back->slot, kFirstSlot) << c.label;
    EXPECT_TRUE(std::holds_alternative<CloseThisWindow>(applied.steps()[1])) << c.label;
  }
}

TEST_F(NameConflictTest, TheHeadersNameIsRefusedAsTheNewName) {
  NameConflict dialog = open({Header(), kFirst});
  dialog.PressNo();
  // Differs from the accepted "Name" of the test above in its first letter's case alone.
  dialog.TypeNewName("name");
  const Outcome refused = dialog.ImportUnderNewName();
  EXPECT_FALSE(refused);
  EXPECT_TRUE(pwtest::Mentions(refused.message(), "header"));
  // With no steps there is no CloseThisWindow, so the dialog stays for another name.
  EXPECT_TRUE(refused.steps().empty());
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), kFirst}));
}

TEST_F(NameConflictTest, ANameTheFilesCannotHoldIsRefusedUntilTypedAgain) {
  NameConflict dialog = open({Header(), kFirst});
  dialog.PressNo();
  dialog.TypeUnwritable(
      "New name: \"\xE2\x82\xAC\xE2\x98\x83\" has a character the files cannot hold");
  const Outcome refused = dialog.ImportUnderNewName();
  EXPECT_FALSE(refused);
  EXPECT_TRUE(pwtest::Mentions(refused.message(), "cannot hold"));
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), kFirst}));
  // Typing a writable name lifts the refusal, and the same dialog then imports.
  dialog.TypeNewName("Snowman");
  ASSERT_TRUE(dialog.ImportUnderNewName());
}

// Both buttons read the export again when pressed. A file that is gone, has too few lines or now
// starts with another name than the dialog was opened for is refused before the roster is touched.
TEST_F(NameConflictTest, AnExportFileGoneShortenedOrChangedSinceTheChoiceWritesNothing) {
  const std::string roster = JoinRecords({Header(), kFirst});
  const struct {
    const char* label;
    std::optional<std::string> exportBytes;  // nothing: removed
    bool yes;
    const char* said;
  } cases[] = {
      {"removed, Yes", std::nullopt, true, "Twin.pwe"},
      {"removed, Apply", std::nullopt, false, "Twin.pwe"},
      {"shortened, Yes", JoinRecords({Cut(kExported, 10)}), true, "holds 10 lines"},
      {"shortened, Apply", JoinRecords({Cut(kExported, 10)}), false, "holds 10 lines"},
      {"another wrestler now, Yes", JoinRecords({kOther}), true, "now holds \"Other\""},
      {"another wrestler now, Apply", JoinRecords({kOther}), false, "now holds \"Other\""},
      {"the header now, Yes", JoinRecords({Header()}), true, "now holds \"name\""},
  };
  for (const auto& c : cases) {
    // Opened while the export is still whole, so that the load succeeds and the change falls
    // between load and button.
    NameConflict dialog = open({Header(), kFirst});
    if (c.exportBytes) {
      WriteBytes(exportPath(), *c.exportBytes);
    } else {
      fs::remove(exportPath());
    }
    // Needed for the Apply cases, which would otherwise fail on the lock; Yes still runs after No.
    dialog.PressNo();
    const Outcome failed = c.yes ? dialog.ReplaceFromExport() : dialog.ImportUnderNewName();
    EXPECT_FALSE(failed) << c.label;
    EXPECT_TRUE(pwtest::Mentions(failed.message(), c.said)) << c.label;
    EXPECT_TRUE(failed.steps().empty()) << c.label;
    EXPECT_EQ(game.rosterBytes(), roster) << c.label;
    // Restores the export for the next case, since the fixture's constructor does not run again
    // inside the loop.
    WriteBytes(exportPath(), JoinRecords({kExported}));
  }
}

TEST_F(NameConflictTest, YesOnANameGoneFromTheRosterWritesNothing) {
  NameConflict dialog = open({Header(), kFirst});
  const std::string changed = JoinRecords({Header(), kOther});
  // The Twin that was there at loading is replaced by another wrestler, so a search made when Yes
  // is pressed finds nothing.
  WriteBytes(game.roster(), changed);
  const Outcome gone = dialog.ReplaceFromExport();
  EXPECT_FALSE(gone);
  EXPECT_TRUE(pwtest::Mentions(gone.message(), "No wrestler named \"Twin\""));
  EXPECT_EQ(game.rosterBytes(), changed);
}

TEST_F(NameConflictTest, ARosterThatEndsInsideARecordKeepsItsTail) {
  // The cut-off record carries the name too; it is no whole wrestler, so
  // "Yes" leaves it as it stands, and "Apply" cannot add after it.
  const std::string damaged = JoinRecords({Header(), kFirst, Cut(kSecond, 6)});
  // Opens on a roster with the header alone: loading does not require the name to be in it.
  NameConflict dialog = open({Header()});
  WriteBytes(game.roster(), damaged);
  ASSERT_TRUE(dialog.ReplaceFromExport());
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), kExported, Cut(kSecond, 6)}));
  // Yes has already changed the first Twin, so the damaged bytes are put back before Apply is
  // tried.
  WriteBytes(game.roster(), damaged);
  dialog.PressNo();
  dialog.TypeNewName("Another");
  const Outcome refused = dialog.ImportUnderNewName();
  EXPECT_FALSE(refused);
  EXPECT_TRUE(pwtest::Mentions(refused.message(), "yourfed.pw1"));
  EXPECT_FALSE(refused.has<HandBack>());
  EXPECT_EQ(game.rosterBytes(), damaged);
}

TEST_F(NameConflictTest, TheSlotIsTheImportsNotTheMainWindows) {
  // Slot 2 gets the same records that open() writes to slot 1, so a change made in the wrong slot
  // shows in one of the two comparisons.
  game.writeRoster({Header(), kFirst}, 2);
  const WindowArgs second{SlotId::FromNumber(2), "Twin", exportPath().string()};
  NameConflict dialog = open({Header(), kFirst}, second);
  ASSERT_TRUE(dialog.ReplaceFromExport());
  EXPECT_EQ(game.rosterBytes(2), JoinRecords({Header(), kExported}));
  EXPECT_EQ(game.rosterBytes(1), JoinRecords({Header(), kFirst}));

  // The name goes back marked with the slot it joined.
  NameConflict renaming = open({Header(), kFirst}, second);
  renaming.PressNo();
  renaming.TypeNewName("Twin Two");
  const Outcome applied = renaming.ImportUnderNewName();
  ASSERT_TRUE(applied);
  Lines renamed = kExported;
  renamed[0] = "Twin Two";
  // Slot 2 still holds the result of the first dialog, because open() rewrote slot 1; the renamed
  // wrestler therefore comes third.
  EXPECT_EQ(game.rosterBytes(2), JoinRecords({Header(), kExported, renamed}));
  EXPECT_EQ(game.rosterBytes(1), JoinRecords({Header(), kFirst}));
  const auto* back = applied.find<HandBack>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->slot, SlotId::FromNumber(2));
}

TEST_F(NameConflictTest, OpenedWithoutAnImportItWritesNothing) {
  game.writeRoster({Header(), kFirst});
  NameConflict dialog(ContextFor(KindOf<NameConflict>(), game.workspace(), main, random));
  EXPECT_FALSE(dialog.LoadNameConflict());
  // Unlocks Apply, so that its refusal below is due to the absent import and not to the lock.
  dialog.PressNo();
  EXPECT_FALSE(dialog.ReplaceFromExport());
  EXPECT_FALSE(dialog.ImportUnderNewName());
  EXPECT_EQ(game.rosterBytes(), JoinRecords({Header(), kFirst}));
}

TEST_F(NameConflictTest, AFailureAtAnyStepOfEitherRewriteLeavesTheRoster) {
  const std::vector<Lines> roster = {Header(), kFirst, kOther};
  game.writeRoster(roster);
  // LoadNameConflict is not called, so a failing step is met by the rewrite itself and not by an
  // earlier load.
  const auto dialog = [&](const Workspace& ws) {
    return NameConflict(ContextFor(KindOf<NameConflict>(), ws, main, random, args()));
  };
  pwtest::ExpectFailedStepsLeaveFile(
      game.workspace(), game.roster(), JoinRecords(roster),
      {{"yes", [&](const Workspace& ws) { return dialog(ws).ReplaceFromExport().status(); }},
       {"apply", [&](const Workspace& ws) {
          NameConflict opened = dialog(ws);
          // Without this the locked Apply would fail by itself, and the test would pass without
          // reaching any file step.
          opened.PressNo();
          opened.TypeNewName("Another");
          return opened.ImportUnderNewName().status();
        }}});
}

}  // namespace
}  // namespace pwedit
