// Names typed on a terminal that gives its words in UTF-8 (Linux in a UTF-8
// locale), where the files hold Windows-1252: a name is found by the
// characters it spells, the bytes as given still first, and no stored byte
// changes for it.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

using pwedit::RosterField;

// "José" as the files hold it, and as a UTF-8 terminal gives it.
constexpr const char* kStored = "Jos\xE9";
constexpr const char* kTyped = "Jos\xC3\xA9";

class Utf8Names : public ::testing::Test {
 protected:
  void SetUp() override {
    game.putFedKey(1, "WWF");
    game.writeRoster({Header(), Wrestler("Abe"), Wrestler(kStored, "44")});
    game.writeBackground("ecw.pw1", {BackgroundHeader(), BackgroundWrestler("Ren\xE9")});
  }
  std::string roster() const { return ReadBytes(game.slotFile(1, kRoster)); }
  CliGame game;
};

// Every kind of command that takes a stored name finds it by its characters.
TEST_F(Utf8Names, ANameTypedInUtf8FindsTheStoredName) {
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"roster", "show", kTyped}, "44"},
      {{"background", "show", "ecw", "Ren\xC3\xA9"}, "Ren\xE9"},
      {{"--json", "roster", "show", "--", kTyped}, "\"name\": \"Jos\xC3\xA9\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CliRun typed = game.runTypedInUtf8(c.args);
    EXPECT_EQ(typed.code, 0) << typed.err;
    EXPECT_NE(typed.out.find(c.out), std::string::npos) << typed.out;
    // Words taken as bytes (a script, another locale) do not spell it.
    EXPECT_EQ(game.run(c.args).code, 1);
  }
  // A change finds him the same way and writes only what it was asked.
  ASSERT_TRUE(IsSilentSuccess(game.runTypedInUtf8({"roster", "set", kTyped, "morale=55"})));
  EXPECT_EQ(roster(), JoinRecords({Header(), Wrestler("Abe"),
                                   With(Wrestler(kStored, "44"), RosterField::morale, "55")}));
  ASSERT_TRUE(IsSilentSuccess(game.runTypedInUtf8({"alterego", "add", kTyped, "Masked"})));
  EXPECT_EQ(ReadBytes(game.folder() / "alterego.dat"), JoinLines({kStored, "Masked"}));
}

// A stored name whose bytes are what was typed is the one meant, whichever
// other name the characters spell; one no name has is said as typed.
TEST_F(Utf8Names, TheBytesAsGivenMatchFirst) {
  game.writeRoster({Header(), Wrestler(kStored, "44"), Wrestler(kTyped, "77")});
  const CliRun typed = game.runTypedInUtf8({"roster", "show", kTyped});
  EXPECT_EQ(typed.code, 0) << typed.err;
  EXPECT_NE(typed.out.find("77"), std::string::npos) << typed.out;
  const CliRun nobody = game.runTypedInUtf8({"roster", "show", "No\xC3\xA9l"});
  EXPECT_EQ(nobody.code, 1);
  EXPECT_NE(nobody.err.find("no wrestler named \"No\xC3\xA9l\""), std::string::npos) << nobody.err;
  // A name with a character the files cannot hold is no other name.
  EXPECT_EQ(game.runTypedInUtf8({"roster", "show", "\xC5\x81ukasz"}).code, 1);
}

}  // namespace
}  // namespace pwtest
