// preview FILE and import FILE [--replace | --as NEWNAME]: the export and
// import screen and the name-conflict dialog from the command line.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"
#include "exchange/export_preview.h"
#include "support/mentions.h"

namespace pwtest {
namespace {

// Checks preview and import by running them on a temporary game and comparing output and roster
// bytes. The fixture writes an export file holding one "Twin"; most tests then put a roster in
// slot 1, run a command and read the roster back. The records named "Twin" differ in their tags,
// so the bytes tell which one was kept, replaced or added. The last test uses the demo game
// instead and carries a real export from slot 1 to slot 3.
const Lines kImported = TaggedWrestler("Twin", "imported");
const Lines kFirst = TaggedWrestler("Twin", "first");
const Lines kSecond = TaggedWrestler("Twin", "second");
const Lines kOther = TaggedWrestler("Other", "other");

class ExchangeCommands : public ::testing::Test {
 protected:
  // The member game is built before this body runs, so file() can already use its folder.
  ExchangeCommands() { WriteBytes(file(), JoinRecords({kImported})); }
  // An export file beside the working folder, not in it.
  fs::path file() const { return game.folder() / "exports" / "Twin.pwe"; }
  void putRoster(const std::vector<Lines>& records, int slot = 1) const {
    game.put(slot, kRoster, JoinRecords(records));
  }
  std::string roster(int slot = 1) const { return ReadBytes(game.slotFile(slot, kRoster)); }

  CliGame game;
};

TEST_F(ExchangeCommands, PreviewPrintsThePreviewByteForByte) {
  Lines odd = With(kImported, pwedit::RosterField::finisherType, "x");
  odd = With(odd, pwedit::RosterField::carder, "3");
  // The file holds two records, but the output expected below is that of the first alone.
  WriteBytes(file(), JoinRecords({odd, kOther}));
  const CliRun run = game.run({"preview", file().string()});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, pwedit::ExportPreview(ToRosterRecord(odd)));
  // Literal text, because ExportPreview stands on the expected side above and a change in its
  // wording would go unseen there.
  EXPECT_TRUE(Mentions(run.out, "Carder : Upper\r\n"));
  EXPECT_TRUE(Mentions(run.out, "Type : Tag Team : "));
}

TEST_F(ExchangeCommands, PreviewOfAFileThatIsNoExportFails) {
  WriteBytes(file(), JoinLines(Cut(kImported, 5)));
  EXPECT_TRUE(IsFailure(game.run({"preview", file().string()})));
  EXPECT_TRUE(IsFailure(game.run({"preview", (game.folder() / "none.pwe").string()})));
}

TEST_F(ExchangeCommands, ANewNameIsAppended) {
  // No "Twin" in this roster, so no option is needed and the record goes to the end.
  putRoster({Header(), kOther});
  EXPECT_TRUE(IsSilentSuccess(game.run({"import", file().string()})));
  EXPECT_EQ(roster(), JoinRecords({Header(), kOther, kImported}));
}

TEST_F(ExchangeCommands, AConflictIsAnsweredByTheOptionOnly) {
  // Two records share the name. --replace overwrites both in place, so four records stay four;
  // --as adds a fifth and leaves both alone. --as with the name "Twin" itself is accepted and adds
  // a third one. Both options together are a usage error, code 2, while an unanswered conflict is
  // code 1.
  const std::vector<Lines> before = {Header(), kFirst, kOther, kSecond};
  Lines renamed = kImported;
  renamed[0] = "Twin, \"Junior\"";
  const struct {
    std::vector<std::string> options;
    int code;
    std::vector<Lines> after;
  } cases[] = {
      {{}, 1, before},
      {{"--replace"}, 0, {Header(), kImported, kOther, kImported}},
      {{"--as", "Twin, \"Junior\""}, 0, {Header(), kFirst, kOther, kSecond, renamed}},
      {{"--as", "Twin"}, 0, {Header(), kFirst, kOther, kSecond, kImported}},
      {{"--replace", "--as", "X"}, 2, before},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "no option" : c.options.back());
    // Written again for each case, since the successful imports change the roster.
    putRoster(before);
    std::vector<std::string> args{"import", file().string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = game.run(args);
    EXPECT_EQ(run.code, c.code);
    if (c.code == 0) {
      EXPECT_TRUE(IsSilentSuccess(run));
    }
    if (c.code == 1) {
      EXPECT_TRUE(IsFailure(run));
      EXPECT_TRUE(Mentions(run.err, "already in the roster"));
    }
    EXPECT_EQ(roster(), JoinRecords(c.after));
  }
}

TEST_F(ExchangeCommands, WhatCannotBeImportedFailsAndWritesNothing) {
  const std::string damaged = JoinRecords({Header(), kOther, Cut(kFirst, 3)});
  game.put(1, kRoster, damaged);
  EXPECT_TRUE(IsFailure(game.run({"import", file().string()})));
  EXPECT_EQ(roster(), damaged);
  putRoster({Header(), kOther});
  // Now the roster is whole and the export is cut short. The roster holds no "Twin", so a name
  // conflict cannot be the cause of the failure.
  WriteBytes(file(), JoinRecords({Cut(kImported, 18)}));
  EXPECT_TRUE(IsFailure(game.run({"import", file().string(), "--replace"})));
  EXPECT_EQ(roster(), JoinRecords({Header(), kOther}));
}

TEST_F(ExchangeCommands, AnExportOfTheDemoGameImportsIntoAnotherSlotByteForByte) {
  game.writeDemo();
  const CliRun listed = game.run({"roster", "list"});
  ASSERT_EQ(listed.code, 0);
  const std::string name = listed.out.substr(0, listed.out.find('\n'));
  const std::string source = roster(1);
  ASSERT_TRUE(IsSilentSuccess(game.run({"export", name})));
  const fs::path exported = game.folder() / (name + ".pwe");
  const std::string record = ReadBytes(exported);
  // A record is 19 lines, so this also shows that one record was exported; two of the same name
  // would give 38.
  ASSERT_EQ(std::count(record.begin(), record.end(), '\n'), 19);
  ASSERT_TRUE(Mentions(source, record));

  // The demo spells the folder of slot 3 in capitals.
  const fs::path slot3 = game.game() / "save3" / "CONTROLLED" / "yourfed.pw1";
  const std::string target = ReadBytes(slot3);
  ASSERT_FALSE(target.empty());
  EXPECT_TRUE(IsSilentSuccess(game.run({"--slot", "3", "import", exported.string()})));
  // Appended after the old bytes of slot 3, which are otherwise untouched.
  EXPECT_EQ(ReadBytes(slot3), target + record);
  EXPECT_EQ(roster(1), source);
  // The same file again is a conflict; "Yes" leaves the one record as it is.
  EXPECT_TRUE(IsFailure(game.run({"--slot", "3", "import", exported.string()})));
  EXPECT_TRUE(IsSilentSuccess(game.run({"--slot", "3", "import", exported.string(), "--replace"})));
  EXPECT_EQ(ReadBytes(slot3), target + record);
}

}  // namespace
}  // namespace pwtest
