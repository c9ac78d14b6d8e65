// Values typed on a terminal that gives its words in UTF-8 (Linux in a UTF-8
// locale) are written as the game's Windows-1252 bytes of the characters
// they spell; a character those files cannot hold is refused before
// anything is written; elsewhere a value's bytes are written as given.

#include <gtest/gtest.h>

#include "cli/cli_harness.h"

namespace pwtest {
namespace {

constexpr const char* kRosterPath = "game/save1/Controlled/yourfed.pw1";
constexpr const char* kSavedGamePath = "game/save1/Saved Game/save1.pw1";
constexpr const char* kManagersPath = "game/save1/Background/wwfmanagers.pw1";

// "é" and "Ł" as a UTF-8 terminal gives them; "é" as the files hold it.
constexpr const char* kTypedE = "\xC3\xA9";
constexpr const char* kStoredE = "\xE9";
constexpr const char* kTypedL = "\xC5\x81";

// A command whose argument text lands in a file: each "#" of its arguments
// and of what it writes stands for the character typed.
struct ValueCase {
  std::vector<std::string> before;  // run first, as given, to set the scene
  std::vector<std::string> args;
  std::string option;   // the argument a refusal names
  std::string file;     // below the working folder
  std::string written;  // what the file then holds
};

const ValueCase kCases[] = {
    {{},
     {"roster", "set", "Abel Ironbark", "name=Ren#e", "description=Caf# #"},
     "FIELD=VALUE",
     kRosterPath,
     "Caf# #"},
    {{},
     {"roster", "set-many", "name=Abel Ironbark", "description=Cr#me"},
     "FIELD=VALUE",
     kRosterPath,
     "Cr#me"},
    {{}, {"alterego", "add", "Abel Ironbark", "Le Masqu#"}, "EGO", "alterego.dat", "Le Masqu#"},
    {{"alterego", "add", "Abel Ironbark", "Masked"},
     {"alterego", "set", "Abel Ironbark", "Le Masqu#"},
     "EGO",
     "alterego.dat",
     "Le Masqu#"},
    {{"export", "Abel Ironbark"},
     {"import", "Abel Ironbark.pwe", "--as", "Ren#e"},
     "--as",
     kRosterPath,
     "Ren#e"},
    {{},
     {"trade", "ecw", "yourfed", "Desmond Quillfeather", "--as=Ren#e"},
     "--as",
     kRosterPath,
     "Ren#e"},
    {{}, {"managers", "set", "Percy Flintlock", "Ren#e", "male"}, "NEW", kManagersPath, "Ren#e"},
    {{}, {"titles", "set", "1", "Ren#e"}, "HOLDER", kSavedGamePath, "Ren#e"},
    {{},
     {"header", "set", "title=F#te", "commissioner=Ren#e"},
     "FIELD=VALUE",
     kSavedGamePath,
     "Ren#e"},
    {{},
     {"report", "--file", "roster.html", "--title", "Caf#", "--background", "#cru"},
     "--title",
     "options.dat",
     "Caf#"},
};

std::string WithCharacter(std::string text, const std::string& character) {
  for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at)) {
    text.replace(at, 1, character);
    at += character.size();
  }
  return text;
}

std::vector<std::string> WithCharacter(const std::vector<std::string>& args,
                                       const std::string& character) {
  std::vector<std::string> out;
  for (const std::string& arg : args) out.push_back(WithCharacter(arg, character));
  return out;
}

// The demo game, with whatever the case runs first.
class Scene {
 public:
  explicit Scene(const ValueCase& c) {
    game.writeDemo();
    if (!c.before.empty()) {
      const CliRun before = game.run(c.before);
      EXPECT_EQ(before.code, 0) << before.err;
    }
  }
  std::string file(const ValueCase& c) const { return ReadBytes(game.folder() / c.file); }
  CliGame game;
};

bool Holds(const std::string& bytes, const std::string& part) {
  return bytes.find(part) != std::string::npos;
}

std::string Expected(const ValueCase& c, const std::string& character) {
  return WithCharacter(c.written, character);
}

TEST(Utf8Values, AValueTypedInUtf8IsWrittenAsTheGamesBytes) {
  for (const ValueCase& c : kCases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    Scene scene(c);
    const std::string before = scene.file(c);
    const CliRun typed = scene.game.runTypedInUtf8(WithCharacter(c.args, kTypedE));
    ASSERT_EQ(typed.code, 0) << typed.err;
    const std::string after = scene.file(c);
    EXPECT_NE(after, before);
    EXPECT_TRUE(Holds(after, Expected(c, kStoredE))) << after;
    EXPECT_FALSE(Holds(after, kTypedE)) << after;
    // Byte for byte what giving the game's bytes themselves writes: no other
    // byte of the file changes for the turning.
    Scene asBytes(c);
    ASSERT_EQ(asBytes.game.run(WithCharacter(c.args, kStoredE)).code, 0);
    EXPECT_EQ(after, asBytes.file(c));
  }
}

// Where the words are not known to be UTF-8 (LANG=C, a script's bytes) the
// value's bytes are written as they came, as they always were; so are words
// that are not UTF-8 at all, or words of ASCII alone, on a UTF-8 terminal.
TEST(Utf8Values, BytesNotTypedInUtf8AreWrittenAsGiven) {
  for (const ValueCase& c : kCases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    {
      Scene scene(c);
      ASSERT_EQ(scene.game.run(WithCharacter(c.args, kTypedE)).code, 0);
      EXPECT_TRUE(Holds(scene.file(c), Expected(c, kTypedE))) << scene.file(c);
    }
    {
      // The game's own byte, given by a script on a UTF-8 terminal.
      Scene scene(c);
      ASSERT_EQ(scene.game.runTypedInUtf8(WithCharacter(c.args, kStoredE)).code, 0);
      EXPECT_TRUE(Holds(scene.file(c), Expected(c, kStoredE))) << scene.file(c);
    }
  }
}

// A character the files cannot hold is refused, naming the argument and the
// character, and no file of the working folder or the game changes (the
// history included); without a UTF-8 terminal its bytes go as given.
TEST(Utf8Values, ACharacterTheFilesCannotHoldIsRefusedAndNothingIsWritten) {
  for (const ValueCase& c : kCases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    Scene scene(c);
    const std::string before = Snapshot(scene.game.folder());
    const CliRun typed = scene.game.runTypedInUtf8(WithCharacter(c.args, kTypedL));
    EXPECT_EQ(typed.code, 2);
    EXPECT_EQ(typed.out, "");
    EXPECT_TRUE(Holds(typed.err, "pwedit-cli: " + c.option + " \"")) << typed.err;
    EXPECT_TRUE(Holds(typed.err, "U+0141")) << typed.err;
    EXPECT_EQ(Snapshot(scene.game.folder()), before);
    ASSERT_EQ(scene.game.run(WithCharacter(c.args, kTypedL)).code, 0);
    EXPECT_TRUE(Holds(scene.file(c), Expected(c, kTypedL))) << scene.file(c);
  }
}

// A refusal of one value leaves the others of the command unwritten too,
// and the characters of the code page's upper half reach their bytes.
TEST(Utf8Values, EveryValueOfACommandIsTurnedOrNoneIsWritten) {
  CliGame game;
  game.writeDemo();
  const std::string roster = ReadBytes(game.folder() / kRosterPath);
  const CliRun refused = game.runTypedInUtf8({"roster", "set", "Abel Ironbark",
                                              "name=Ren\xC3\xA9"
                                              "e",
                                              "description=\xC5\x81"
                                              "odz"});
  EXPECT_EQ(refused.code, 2);
  EXPECT_EQ(ReadBytes(game.folder() / kRosterPath), roster);
  // The euro sign and curly quotes lie in the bytes 0x80 to 0x9F.
  ASSERT_EQ(game.runTypedInUtf8({"roster", "set", "Abel Ironbark",
                                 "description=\xE2\x80\x9C"
                                 "5\xE2\x82\xAC\xE2\x80\x9D \xC3\x91"})
                .code,
            0);
  EXPECT_TRUE(Holds(ReadBytes(game.folder() / kRosterPath),
                    "\x93"
                    "5\x80\x94 \xD1"));
}

// set-many's name filter finds a stored name by the characters typed, as
// the NAME of every other command does.
TEST(Utf8Values, TheNameFilterFindsTheStoredName) {
  CliGame game;
  game.writeDemo();
  ASSERT_EQ(game.run({"roster", "set", "Abel Ironbark",
                      "name=Ren\xE9"
                      "e"})
                .code,
            0);
  const std::vector<std::string> args = {"roster", "set-many",
                                         "name=Ren\xC3\xA9"
                                         "e",
                                         "description=Cr\xC3\xA8"
                                         "me"};
  // Taken as bytes, the filter names nobody.
  EXPECT_EQ(game.run(args).code, 1);
  ASSERT_EQ(game.runTypedInUtf8(args).code, 0);
  EXPECT_TRUE(Holds(ReadBytes(game.folder() / kRosterPath),
                    "Cr\xE8"
                    "me"));
}

}  // namespace
}  // namespace pwtest
