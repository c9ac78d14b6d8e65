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
    "A",      "X",        kComma, "\"The Owl\", masked", "B", "Y",
    kLeading, "Leading",  kHigh,  "Le Fant\xF4me",       "A", "Z"};

TEST(AlterEgoCommands, ListAndLookupReadWholeLines) {
  const struct {
    std::string name;
    std::string alterEgo;
  } lookups[] = {
      {"A", "Z"},       {kComma, "\"The Owl\", masked"}, {"B", "Y"},
      {kLeading, "Leading"}, {kHigh, "Le Fant\xF4me"},
      // Not stored exactly so: no alter ego.
      {"Spaced", "no"}, {"a", "no"}, {"Rex Quill", "no"}, {"Nobody", "no"},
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

}  // namespace
}  // namespace pwtest
