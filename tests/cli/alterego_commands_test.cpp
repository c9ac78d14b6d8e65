// alterego list / lookup NAME on alterego.dat of the working folder.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

const std::string kComma = "Rex Quill, the Elder";
const std::string kLeading = "  Spaced";
const std::string kHigh = "Ren\xE9";

// Each line is a whole value; "A" has two entries and the last one counts.
const std::vector<std::string> kEntries = {
    "A",      "X",       kComma, "\"The Owl\", masked", "B", "Y",
    kLeading, "Leading", kHigh,  "Le Fant\xF4me",       "A", "Z"};

TEST(AlterEgoCommands, ListAndLookupReadWholeLines) {
  const struct {
    std::string name;
    std::string alterEgo;
  } lookups[] = {
      {"A", "Z"},
      {kComma, "\"The Owl\", masked"},
      {"B", "Y"},
      {kLeading, "Leading"},
      {kHigh, "Le Fant\xF4me"},
      // Not stored exactly so: no alter ego.
      {"Spaced", "no"},
      {"a", "no"},
      {"Rex Quill", "no"},
      {"Nobody", "no"},
  };
  for (const char* end : {"\r\n", "\r"}) {
    for (bool endLast : {true, false}) {
      SCOPED_TRACE(std::string(end[1] ? "CR LF" : "CR") + (endLast ? "" : ", last line open"));
      CliGame game;
      WriteBytes(game.folder() / "alterego.dat", JoinLines(kEntries, end, endLast));
      const CliRun list = game.run({"alterego", "list"});
      EXPECT_EQ(list.code, 0);
      EXPECT_EQ(list.out, Listing({"A", kComma, "B", kLeading, kHigh, "A"}));
      for (const auto& lookup : lookups) {
        const CliRun run = game.run({"alterego", "lookup", lookup.name});
        EXPECT_EQ(run.code, 0) << lookup.name;
        EXPECT_EQ(run.out, Listing({lookup.alterEgo})) << lookup.name;
      }
    }
  }
}

TEST(AlterEgoCommands, MissingFileHoldsNoEntries) {
  CliGame game;
  const CliRun list = game.run({"alterego", "list"});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out, "");
  EXPECT_EQ(game.run({"alterego", "lookup", "A"}).out, Listing({"no"}));
  EXPECT_FALSE(fs::exists(game.folder() / "alterego.dat"));
}

TEST(AlterEgoCommands, ReadsTheFileOfTheWorkingFolderOnly) {
  TempFolder start;
  WriteBytes(start.path() / "alterego.dat", JoinLines({"A", "Started"}, "\r\n"));
  WriteBytes(start.path() / "work" / "alterego.dat",
             JoinLines({"A", "Working", "-Dash", "D"}, "\r\n"));
  EXPECT_EQ(RunCliIn(start.path(), {"-C", "work", "alterego", "lookup", "A"}).out,
            Listing({"Working"}));
  EXPECT_EQ(RunCliIn(start.path(), {"-C", "work", "alterego", "list"}).out,
            Listing({"A", "-Dash"}));
  EXPECT_EQ(RunCliIn(start.path(), {"-C", "work", "alterego", "lookup", "--", "-Dash"}).out,
            Listing({"D"}));
  EXPECT_EQ(RunCliIn(start.path(), {"alterego", "lookup", "A"}).out, Listing({"Started"}));
}

// The editor's buttons: add gives a wrestler of the slot an entry, set and
// delete act on every entry of a listed name, show prints the first.
TEST(AlterEgoCommands, AddSetDeleteAndShowAsTheEditorDoes) {
  CliGame game;
  game.putFedKey(2, "WCW");
  game.writeRoster({Header(), Wrestler("Rob")}, 2);
  game.writeBackground("wwf.pw1", {BackgroundWrestler("Wes")}, 2);
  const auto egos = [&] { return ReadBytes(game.folder() / "alterego.dat"); };
  EXPECT_TRUE(IsSilentSuccess(game.run({"--slot", "2", "alterego", "add", "Rob", "X"})));
  EXPECT_TRUE(
      IsSilentSuccess(game.run({"--slot", "2", "alterego", "add", "Wes", "Masked, \"W\""})));
  // A second entry for Rob is refused: he has one, which "set" changes.
  const CliRun second = game.run({"--slot", "2", "alterego", "add", "Rob", "Y"});
  EXPECT_TRUE(IsFailure(second));
  EXPECT_NE(second.err.find("Rob already has the alter ego \"X\""), std::string::npos)
      << second.err;
  EXPECT_EQ(egos(), JoinLines({"Rob", "X", "Wes", "Masked, \"W\""}));
  EXPECT_EQ(game.run({"alterego", "show", "Rob"}).out, Listing({"X"}));
  EXPECT_EQ(game.run({"alterego", "lookup", "Rob"}).out, Listing({"X"}));
  EXPECT_TRUE(IsSilentSuccess(game.run({"alterego", "set", "Rob", "Z"})));
  EXPECT_EQ(egos(), JoinLines({"Rob", "Z", "Wes", "Masked, \"W\""}));
  EXPECT_TRUE(IsSilentSuccess(game.run({"alterego", "delete", "Rob"})));
  EXPECT_EQ(egos(), JoinLines({"Wes", "Masked, \"W\""}));

  game.putFedKey(1, "WWF");
  game.writeRoster({Header(), Wrestler("Abe")}, 1);
  const std::string before = egos();
  const struct {
    std::vector<std::string> args;
    std::string said;
  } refused[] = {
      {{"alterego", "show", "Rob"}, "no entry for \"Rob\""},
      {{"alterego", "set", "Rob", "Q"}, "no entry for \"Rob\""},
      {{"alterego", "delete", "Rob"}, "no entry for \"Rob\""},
      // Slot 1 has none of these wrestlers: the editor would not list him.
      {{"alterego", "add", "Wes", "Q"}, "no wrestler of slot 1 is named \"Wes\""},
      // A slot whose files cannot be read lists no one to give an entry.
      {{"--slot", "3", "alterego", "add", "Wes", "Q"}, "save1.pw1: file not found"},
  };
  for (const auto& r : refused) {
    const CliRun run = game.run(r.args);
    EXPECT_TRUE(IsFailure(run)) << r.said;
    EXPECT_NE(run.err.find(r.said), std::string::npos) << run.err;
  }
  EXPECT_EQ(egos(), before);
}

}  // namespace
}  // namespace pwtest
