/*
 * Checks how a wrestler's name becomes a file name, how his roster records are exported to a file
 * in the working folder, and how such a file is read back. The fixture builds a game whose first
 * slot holds a small roster with awkward names, a repeated name and an incomplete last record.
 * Export tests go from options.dat through that roster to a .pwe file, then compare its bytes and
 * often the listing of the whole folder, so a stray file shows up as well. Reading tests write
 * their input directly, and the last test joins both directions.
 */
#include "gamedata/export_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/failing_file_system.h"
#include "support/game_lines.h"
#include "support/record_lines.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::CrLf;
using pwtest::Cut;
using pwtest::FailAt;
using pwtest::FailingFileSystem;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::ListFolder;
using pwtest::ReadBytes;
using pwtest::RosterHeader;
using pwtest::TempFolder;
using pwtest::ToLines;
using pwtest::With;
using pwtest::Wrestler;
using pwtest::WriteBytes;

// Separators, other characters Windows forbids and control bytes each become one underscore, while
// blanks and high bytes stay. Names Windows reserves for devices get an underscore in front, in
// any letter case and also with an extension, a trailing blank or a dot; the superscript digits
// \xB9, \xB2 and \xB3 count as port numbers. Near misses such as "LPT10" stay as they are. "CON:"
// gives "CON_" without a prefix, since the result is no longer a device name.
TEST(ExportFileName, KeepsTheNameInsideTheWorkingFolder) {
  const struct {
    std::string name;
    std::string base;
  } cases[] = {
      {"Sting", "Sting"},
      {"  Lead, \xe9t\xe9  ", "  Lead, \xe9t\xe9  "},
      {"AC/DC\\x:y*z?\"q\"<a>|b", "AC_DC_x_y_z__q__a__b"},
      {std::string("a\x01\x1f\x7f\tb\rc\nd") + '\0' + "e", "a____b_c_d_e"},
      {"..", ".."},
      {"../../etc/passwd", ".._.._etc_passwd"},
      {"CON", "_CON"},
      {"con", "_con"},
      {"Nul.wrestler", "_Nul.wrestler"},
      {"aux ", "_aux "},
      {"PRN.", "_PRN."},
      {"COM1", "_COM1"},
      {"lpt9", "_lpt9"},
      {"COM0", "_COM0"},
      {"lpt0", "_lpt0"},
      {"COM\xB9", "_COM\xB9"},
      {"LPT\xB2.pwe", "_LPT\xB2.pwe"},
      {"com\xB3", "_com\xB3"},
      {"COM\xC2\xB9", "_COM\xC2\xB9"},
      {"COM\xB4", "COM\xB4"},
      {"CONIN$", "_CONIN$"},
      {"conout$ ", "_conout$ "},
      {"CONIN", "CONIN"},
      {"LPT10", "LPT10"},
      {"Conan", "Conan"},
      {"Con Air", "Con Air"},
      {"CON:", "CON_"},
  };
  // Nothing is created on disk; the folder only serves to compose paths.
  const fs::path folder = "/work";
  for (const auto& c : cases) {
    SCOPED_TRACE("[" + c.name + "]");
    auto base = ExportFileName(c.name);
    ASSERT_TRUE(base) << base.error();
    EXPECT_EQ(*base, c.base);
    const fs::path file = folder / PathFromBytes(*base + std::string(kExportExtension));
    // Were a separator left in the name, the parent would be a deeper or a different folder.
    // "../../etc/passwd" becomes ".._.._etc_passwd", a single path component.
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_EQ(PathBytes(file.filename()), c.base + ".pwe");
  }
  EXPECT_FALSE(ExportFileName(""));
}

// A working folder with options.dat and a game folder whose slot 1 holds a
// roster.
class ExportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(tmp.path() / "options.dat", CrLf({(tmp.path() / "game").string(), "roster.html"}));
    WriteBytes(roster(), rosterBytes);
  }
  // make_preferred turns the slashes into the platform's own separator, so the path's text can be
  // searched for in error messages.
  fs::path roster() const {
    return (tmp.path() / "game/save1/Controlled/yourfed.pw1").make_preferred();
  }
  // Appends the extension to the name as given, so it suits only names that ExportFileName would
  // leave unchanged.
  fs::path exported(std::string_view name) const {
    return tmp.path() / (std::string(name) + ".pwe");
  }
  // Lists the working folder itself, so a temporary file left behind would make the comparison
  // fail.
  std::string WorkingFolder() const { return ListFolder(tmp.path()); }

  TempFolder tmp;
  Workspace ws = tmp.workspace();
  // A complete record has 19 lines; this one stops after 18 and must not be treated as a wrestler.
  // It is declared before rosterBytes because members are initialised in the order of declaration.
  const Lines ghost = Cut(Wrestler("Sting"), 18);
  // Lines end in a bare CR here, while the expected exports use the default line end of
  // JoinRecords. "Sting" occurs twice with different values, and "sting" is a different wrestler.
  const std::string rosterBytes = JoinRecords(
      {RosterHeader(), Wrestler("Sting", "10"), Wrestler("AC/DC"), Wrestler(" Lead, \"Q\" \xe9"),
       Wrestler("Sting", "20"), Wrestler("sting"), ghost},
      "\r");
};

TEST_F(ExportFileTest, WritesEveryRecordWithTheNameLineForLine) {
  const struct {
    std::string name;
    std::string file;
    std::vector<Lines> records;
  } cases[] = {
      {"Sting", "Sting.pwe", {Wrestler("Sting", "10"), Wrestler("Sting", "20")}},
      {"sting", "sting.pwe", {Wrestler("sting")}},
      {"AC/DC", "AC_DC.pwe", {Wrestler("AC/DC")}},
      {" Lead, \"Q\" \xe9", " Lead, _Q_ \xe9.pwe", {Wrestler(" Lead, \"Q\" \xe9")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("[" + c.name + "]");
    auto path = ExportWrestler(ws, kFirstSlot, c.name);
    ASSERT_TRUE(path) << path.error();
    EXPECT_EQ(PathBytes(path->filename()), c.file);
    // For "Sting" this means both complete records in roster order, without the 18-line one that
    // ends the roster.
    EXPECT_EQ(ReadBytes(*path), JoinRecords(c.records));
    EXPECT_EQ(ReadBytes(roster()), rosterBytes);
    // Removing the export brings the folder back to its starting state, which the listing then
    // confirms before the next round.
    fs::remove(*path);
    EXPECT_EQ(WorkingFolder(), "game\noptions.dat\n");
  }
}

// A lone LF is a byte of its line: the export is the record as read.
TEST_F(ExportFileTest, ALoneLfTravelsInsideItsLine) {
  Lines lf = Wrestler("Sting");
  // If the LF ended a line, this record would take up 20 lines instead of 19, and the second
  // "Sting" would be read one line out of step.
  lf[5] = "Crow\nface";
  WriteBytes(roster(), JoinRecords({RosterHeader(), Wrestler("Lex"), lf, Wrestler("Sting", "9")}));
  auto path = ExportWrestler(ws, kFirstSlot, "Sting");
  ASSERT_TRUE(path) << path.error();
  EXPECT_EQ(ReadBytes(*path), JoinRecords({lf, Wrestler("Sting", "9")}));
}

TEST_F(ExportFileTest, ReplacesAnEarlierExportWhole) {
  // Three records against the one about to be written: if the old file were overwritten in place
  // without being cut, its tail would remain. It begins with an AC/DC record, so it is his own
  // earlier export.
  const std::string longer =
      JoinRecords({Wrestler("AC/DC", "1"), Wrestler("AC/DC", "2"), Wrestler("x")});
  for (std::string_view existing : {"AC_DC.pwe", "ac_dc.PWE"}) {
    SCOPED_TRACE(existing);
    WriteBytes(tmp.path() / existing, longer);
    auto path = ExportWrestler(ws, kFirstSlot, "AC/DC");
    ASSERT_TRUE(path) << path.error();
    // An existing file is found whatever its letter case and keeps the name it has on disk, so
    // "ac_dc.PWE" isn't joined by a second "AC_DC.pwe".
    EXPECT_EQ(*path, tmp.path() / existing);
    EXPECT_EQ(ReadBytes(*path), JoinRecords({Wrestler("AC/DC")}));
    EXPECT_EQ(WorkingFolder(), std::string(existing) + "\ngame\noptions.dat\n");
    fs::remove(*path);
  }
}

// "AC/DC", "AC:DC" and "ac/dc" all give the file name "AC_DC.pwe" (in one
// letter case or another): each wrestler gets a file of his own, and the
// next export of one of them replaces his own file only.
TEST_F(ExportFileTest, NamesThatGiveOneFileNameNeverShareAFile) {
  WriteBytes(roster(), JoinRecords({RosterHeader(), Wrestler("AC/DC"), Wrestler("AC:DC"),
                                    Wrestler("ac/dc"), Wrestler("AC_DC")}));
  // The order of the rows matters. The first four exports take the plain name and then (2), (3)
  // and (4) as they come; the last two repeat earlier wrestlers and must get back the files those
  // already have.
  const struct {
    std::string name;
    std::string file;
  } exports[] = {{"AC:DC", "AC_DC.pwe"},     {"AC/DC", "AC_DC (2).pwe"}, {"ac/dc", "ac_dc (3).pwe"},
                 {"AC_DC", "AC_DC (4).pwe"}, {"AC/DC", "AC_DC (2).pwe"}, {"AC:DC", "AC_DC.pwe"}};
  for (const auto& e : exports) {
    SCOPED_TRACE(e.name);
    auto path = ExportWrestler(ws, kFirstSlot, e.name);
    ASSERT_TRUE(path) << path.error();
    EXPECT_EQ(path->filename().string(), e.file);
  }
  // Six exports leave four files, one for each wrestler.
  EXPECT_EQ(WorkingFolder(),
            "AC_DC (2).pwe\nAC_DC (4).pwe\nAC_DC.pwe\nac_dc (3).pwe\ngame\noptions.dat\n");
  for (const auto& e : exports) {
    EXPECT_EQ(ReadBytes(tmp.path() / e.file), JoinRecords({Wrestler(e.name)})) << e.name;
  }
}

TEST_F(ExportFileTest, NothingIsWrittenForANameNoWrestlerHas) {
  WriteBytes(exported("name"), "earlier");
  // Names must match exactly: another letter case or a trailing blank finds nobody. "name" already
  // has a file in the folder, which mustn't be mistaken for a wrestler or be touched.
  for (std::string_view name : {"Nobody", "STING", "name", "Sting "}) {
    SCOPED_TRACE(name);
    auto path = ExportWrestler(ws, kFirstSlot, name);
    ASSERT_FALSE(path);
    EXPECT_NE(path.error().find(roster().string()), std::string::npos) << path.error();
    EXPECT_NE(path.error().find(std::string(name)), std::string::npos) << path.error();
  }
  // Only the incomplete last record carries this name and description.
  WriteBytes(roster(),
             JoinRecords({RosterHeader(), Wrestler("Sting"), Cut(Wrestler("Ghost"), 18)}));
  EXPECT_FALSE(ExportWrestler(ws, kFirstSlot, "Ghost"));
  auto empty = ExportWrestler(ws, kFirstSlot, "");
  ASSERT_FALSE(empty);
  // An empty name is reported against the working folder, where the other failures above name the
  // roster.
  EXPECT_NE(empty.error().find(tmp.path().string()), std::string::npos) << empty.error();
  EXPECT_EQ(ReadBytes(exported("name")), "earlier");
  EXPECT_EQ(WorkingFolder(), "game\nname.pwe\noptions.dat\n");
}

TEST_F(ExportFileTest, FailedWriteLeavesAnEarlierExportByteIdentical) {
  WriteBytes(exported("Sting"), "earlier\r");
  for (FailAt step : pwtest::kStepsBeforeRename) {
    SCOPED_TRACE(static_cast<int>(step));
    FailingFileSystem failing(step);
    // Works on a copy so that the fixture's own workspace keeps its normal file system. The copy
    // holds a plain pointer, so failing has to be declared first and outlive it.
    Workspace failingWs = ws;
    failingWs.files = &failing;
    auto path = ExportWrestler(failingWs, kFirstSlot, "Sting");
    ASSERT_FALSE(path);
    // Shows that the export failed at the injected step and not for some other reason.
    EXPECT_NE(path.error().find("injected"), std::string::npos) << path.error();
    EXPECT_EQ(ReadBytes(exported("Sting")), "earlier\r");
    EXPECT_EQ(WorkingFolder(), "Sting.pwe\ngame\noptions.dat\n");
  }
}

TEST_F(ExportFileTest, MissingRosterOrOptionsFailWithoutWriting) {
  fs::remove(roster());
  auto noRoster = ExportWrestler(ws, kFirstSlot, "Sting");
  ASSERT_FALSE(noRoster);
  EXPECT_NE(noRoster.error().find(roster().string()), std::string::npos) << noRoster.error();
  // The roster is still missing at this point, yet the error must name options.dat: it is read
  // first, because it says where the game folder is.
  fs::remove(tmp.path() / "options.dat");
  auto noOptions = ExportWrestler(ws, kFirstSlot, "Sting");
  ASSERT_FALSE(noOptions);
  EXPECT_NE(noOptions.error().find("options.dat"), std::string::npos) << noOptions.error();
  EXPECT_EQ(WorkingFolder(), "game\n");
}

TEST_F(ExportFileTest, ReadingGivesTheFirstNineteenLines) {
  // Cutting two bytes removes the final CR LF, so in that case the nineteenth line is ended by the
  // end of the file.
  const std::string open = JoinRecords({Wrestler("Sting")});
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"one record", JoinRecords({Wrestler("Sting")})},
      {"two records", JoinRecords({Wrestler("Sting"), Wrestler("Sting", "99")})},
      {"CR-only line ends", JoinRecords({Wrestler("Sting")}, "\r")},
      {"last line without CR LF", open.substr(0, open.size() - 2)},
      {"a line more", JoinRecords({Wrestler("Sting")}) + "extra"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteBytes(exported("any"), c.bytes);
    auto record = ReadExportFile(ws, exported("any"));
    ASSERT_TRUE(record) << record.error();
    EXPECT_EQ(ToLines(*record), Wrestler("Sting"));
  }
}

TEST_F(ExportFileTest, ReadingFailsForAMissingOrShortFile) {
  const struct {
    const char* label;
    std::optional<std::string> bytes;
  } cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"eighteen lines", JoinRecords({Cut(Wrestler("Sting"), 18)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path file = exported("short");
    // Clears the file from the previous round; removing one that doesn't exist is no error. The
    // optional keeps a missing file apart from an empty one.
    fs::remove(file);
    if (c.bytes) WriteBytes(file, *c.bytes);
    auto record = ReadExportFile(ws, file);
    ASSERT_FALSE(record);
    EXPECT_NE(record.error().find(file.string()), std::string::npos) << record.error();
  }
}

// A file that exists but cannot be read (here a folder stands in its place)
// is an error naming it, never an exception.
TEST_F(ExportFileTest, UnreadableFileIsAnErrorNamingIt) {
  const fs::path folder = exported("folder");
  fs::create_directory(folder);
  auto record = ReadExportFile(ws, folder);
  ASSERT_FALSE(record);
  EXPECT_NE(record.error().find(folder.string()), std::string::npos) << record.error();
}

TEST_F(ExportFileTest, ExportedWrestlerReadsBackAsHisRosterRecord) {
  auto path = ExportWrestler(ws, kFirstSlot, " Lead, \"Q\" \xe9");
  ASSERT_TRUE(path) << path.error();
  // Reads from the returned path, as the file name can't be derived by adding the extension: the
  // quotes in the name have become underscores.
  auto read = ReadExportFile(ws, *path);
  ASSERT_TRUE(read) << read.error();
  auto original = FindRosterRecord(ws, kFirstSlot, " Lead, \"Q\" \xe9");
  // Two things are checked: that the roster could be read, and that the wrestler was found in it.
  // Both are needed before the double dereference below.
  ASSERT_TRUE(original && original->has_value());
  EXPECT_EQ(*read, **original);
  // Line 7 too is the whole line, its blanks included.
  EXPECT_EQ((*read)[RosterField::carder], " 2 ");
}

}  // namespace
}  // namespace pwedit
