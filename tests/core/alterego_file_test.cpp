#include "gamedata/alterego_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/failed_steps.h"
#include "support/failing_file_system.h"
#include "support/platform.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using Entries = std::vector<AlterEgoEntry>;
using Names = std::vector<std::string>;
using pwtest::CrLf;
using pwtest::FailAt;
using pwtest::ReadBytes;
using pwtest::WriteBytes;

// Names as the roster files spell them: commas, quotes, blanks at the ends
// and bytes above 127 are all part of a name.
const std::string kA = "Stone Cold, the Rattlesnake";
// The blanks and quotes are part of this name; the lookup test shows that it is not found without
// its outer blanks.
const std::string kB = " \"Hitman\" Hart ";
const std::string kC = "Jos\xe9 Lothario";

// The game's folder is the temporary folder itself. ws is declared after tmp because it is built
// from it, and members are initialised in the order of their declaration.
class AlterEgoTest : public ::testing::Test {
 protected:
  fs::path file() const { return tmp.path() / "alterego.dat"; }
  void write(std::string_view bytes) const { WriteBytes(file(), bytes); }
  Entries read() const {
    auto entries = ReadAlterEgos(ws);
    // The message is evaluated when the check fails, so error() is not called on a good result.
    // The empty list below then lets the test go on without dereferencing a failed one.
    EXPECT_TRUE(entries) << entries.error();
    return entries ? *entries : Entries{};
  }

  pwtest::TempFolder tmp;
  Workspace ws = tmp.workspace();
};

TEST_F(AlterEgoTest, AMissingFileHoldsNoEntriesAndOnlyAnAdditionCreatesIt) {
  EXPECT_EQ(read(), Entries{});
  auto lookup = LookupAlterEgo(ws, kA);
  ASSERT_TRUE(lookup) << lookup.error();
  // The two lookups report a name without an entry differently: LookupAlterEgo gives the text
  // "no", AlterEgoOf an empty optional.
  EXPECT_EQ(*lookup, "no");
  auto names = ListAlterEgoNames(ws);
  ASSERT_TRUE(names) << names.error();
  EXPECT_EQ(*names, Names{});
  auto first = AlterEgoOf(ws, kA);
  ASSERT_TRUE(first) << first.error();
  EXPECT_FALSE(first->has_value());

  // With no file there is nothing to change or delete, so both succeed, and neither may leave a
  // file or a temporary behind.
  ASSERT_TRUE(ChangeAlterEgo(ws, kA, "X"));
  ASSERT_TRUE(DeleteAlterEgo(ws, kA));
  EXPECT_EQ(pwtest::ListFolder(tmp.path()), "");

  ASSERT_TRUE(AddAlterEgo(ws, kA, "Ringmaster"));
  EXPECT_EQ(ReadBytes(file()), CrLf({kA, "Ringmaster"}));
  EXPECT_EQ(pwtest::ListFolder(tmp.path()), "alterego.dat\n");
}

TEST_F(AlterEgoTest, AnEmptyFileHoldsNoEntriesAndGainsExactlyTwoLines) {
  write("");
  EXPECT_EQ(read(), Entries{});
  auto lookup = LookupAlterEgo(ws, kA);
  ASSERT_TRUE(lookup) << lookup.error();
  EXPECT_EQ(*lookup, "no");

  // Even an entry with two empty strings takes its two lines, which keeps the pairs in step.
  ASSERT_TRUE(AddAlterEgo(ws, "", ""));
  EXPECT_EQ(ReadBytes(file()), "\r\n\r\n");
}

// LookupAlterEgo takes the last entry of a name and AlterEgoOf the first, so kA gives "Z" and "X".
// Names must match in full, and "X" is not found because it stands in the file as an alter ego,
// not as a name.
TEST_F(AlterEgoTest, ReadersTakeTheFirstOrTheLastEntryOfAName) {
  write(CrLf({kA, "X", kB, "Y", kA, "Z"}));

  EXPECT_EQ(read(), (Entries{{kA, "X"}, {kB, "Y"}, {kA, "Z"}}));
  auto names = ListAlterEgoNames(ws);
  ASSERT_TRUE(names) << names.error();
  EXPECT_EQ(*names, (Names{kA, kB, kA}));

  const struct {
    std::string name;
    std::string last;
    std::optional<std::string> first;
  } cases[] = {
      {kA, "Z", "X"},
      {kB, "Y", "Y"},
      {"Stone Cold", "no", std::nullopt},
      {"\"Hitman\" Hart", "no", std::nullopt},
      {"X", "no", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto last = LookupAlterEgo(ws, c.name);
    ASSERT_TRUE(last) << last.error();
    EXPECT_EQ(*last, c.last);
    auto first = AlterEgoOf(ws, c.name);
    ASSERT_TRUE(first) << first.error();
    EXPECT_EQ(*first, c.first);
  }
}

// Both entries of kA are changed or deleted, while an addition goes to the end without replacing
// an older entry of the same name. "delete a name without entry" uses "Y", which occurs as an
// alter ego and must not be taken for a name.
TEST_F(AlterEgoTest, ChangesRewriteEveryEntryOfTheNameAndNoOther) {
  const struct {
    const char* name;
    std::function<Status(const Workspace&)> change;
    std::string after;
  } cases[] = {
      {"change A", [](const Workspace& w) { return ChangeAlterEgo(w, kA, "W, \"new\" "); },
       CrLf({kA, "W, \"new\" ", kB, "Y", kA, "W, \"new\" "})},
      {"change a name without entry",
       [](const Workspace& w) { return ChangeAlterEgo(w, "nobody", "W"); },
       CrLf({kA, "X", kB, "Y", kA, "Z"})},
      {"delete A", [](const Workspace& w) { return DeleteAlterEgo(w, kA); }, CrLf({kB, "Y"})},
      {"delete B", [](const Workspace& w) { return DeleteAlterEgo(w, kB); },
       CrLf({kA, "X", kA, "Z"})},
      {"delete a name without entry", [](const Workspace& w) { return DeleteAlterEgo(w, "Y"); },
       CrLf({kA, "X", kB, "Y", kA, "Z"})},
      {"add a second entry for B", [](const Workspace& w) { return AddAlterEgo(w, kB, kC); },
       CrLf({kA, "X", kB, "Y", kA, "Z", kB, kC})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // CR-only ends and an open last line are read as lines and written back
    // with CR LF.
    write(kA + "\rX\r\n" + kB + "\rY\r" + kA + "\r\nZ");

    ASSERT_TRUE(c.change(ws));

    // The expected bytes have CR LF throughout, also where no entry matched, so a change that
    // finds nothing still rewrites the file.
    EXPECT_EQ(ReadBytes(file()), c.after);
    EXPECT_EQ(pwtest::ListFolder(tmp.path()), "alterego.dat\n");
  }
}

// A change that goes on from the place its first entry was found writes
// what a change from the start writes, whatever stands before that place,
// and also once the file changed between the finding and the change.
TEST_F(AlterEgoTest, AChangeFromTheFirstEntryFoundWritesWhatAWholeOneDoes) {
  const std::string files[] = {
      CrLf({kA, "X", kB, "Y", kA, "Z"}),
      kA + "\rX\r\n" + kB + "\rY\r" + kA + "\r\nZ",
      CrLf({kB, "Y", "one\nline", "W"}) + kA,
      CrLf({kB, "Y"}) + kA + "\r\n",
  };
  for (const std::string& bytes : files) {
    for (const bool changedBetween : {false, true}) {
      SCOPED_TRACE(bytes + (changedBetween ? " (changed between)" : ""));
      write(bytes);
      ASSERT_TRUE(ChangeAlterEgo(ws, kA, "W"));
      const std::string whole = ReadBytes(file());
      write(bytes);
      std::optional<AlterEgoPlace> first;
      ASSERT_EQ(HoldsAlterEgo(ws, kA, &first).value(), true);
      ASSERT_TRUE(first);
      if (changedBetween) {
        // Another entry before his: the place found no longer holds him.
        write(CrLf({kC, "V"}) + bytes);
        ASSERT_TRUE(ChangeAlterEgo(ws, kA, "W", first));
        EXPECT_EQ(ReadBytes(file()), CrLf({kC, "V"}) + whole);
      } else {
        ASSERT_TRUE(ChangeAlterEgo(ws, kA, "W", first));
        EXPECT_EQ(ReadBytes(file()), whole);
      }
      EXPECT_EQ(pwtest::ListFolder(tmp.path()), "alterego.dat\n");
    }
  }
  write(CrLf({kB, "Y"}));
  std::optional<AlterEgoPlace> none;
  EXPECT_EQ(HoldsAlterEgo(ws, kA, &none).value(), false);
  EXPECT_FALSE(none);
}

TEST_F(AlterEgoTest, ALastNameWithoutPartnerIsCompletedSoLaterEntriesStayInStep) {
  write(CrLf({kA, "X"}) + kB);
  EXPECT_EQ(read(), (Entries{{kA, "X"}, {kB, "no"}}));

  // Without the completion kC would become the second line of kB's entry, and "Z" would be read as
  // a name.
  ASSERT_TRUE(AddAlterEgo(ws, kC, "Z"));

  // Completed with "no": the name keeps having no alter ego.
  EXPECT_EQ(ReadBytes(file()), CrLf({kA, "X", kB, "no", kC, "Z"}));
  for (const auto& [name, alterEgo] : {std::pair{kC, "Z"}, std::pair{kB, "no"}}) {
    auto lookup = LookupAlterEgo(ws, name);
    ASSERT_TRUE(lookup) << lookup.error();
    EXPECT_EQ(*lookup, alterEgo);
  }
}

// An entry that lacks its second line is an entry whose alter ego is "no",
// as the rewrite completes it: the lookup a transfer makes gives "no" for
// it, also after an earlier whole entry of the name, and gives the same
// before and after an unrelated entry is added behind it.
TEST_F(AlterEgoTest, AnEntryWithoutItsSecondLineHasNoAlterEgo) {
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"the only line", kB},
      {"after whole entries", CrLf({kA, "X"}) + kB},
      {"after a whole entry of the name", CrLf({kB, "Y", kA, "X"}) + kB},
  };
  // In the third case kB has a whole entry with "Y" before the cut one. The later entry decides,
  // so the answer is "no" and not "Y".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    write(c.bytes);
    // The lookup comes before the addition in each pass, so the second pass reads the file that
    // the first one has rewritten.
    for (const char* when : {"as read", "after an addition"}) {
      SCOPED_TRACE(when);
      auto lookup = LookupAlterEgo(ws, kB);
      ASSERT_TRUE(lookup) << lookup.error();
      EXPECT_EQ(*lookup, "no");
      ASSERT_TRUE(AddAlterEgo(ws, kC, "Z"));
    }
  }
}

// A lone LF is a byte of its line: entries holding one stay in step and are
// copied back as read. A typed value still becomes one line.
TEST_F(AlterEgoTest, ALoneLfStaysInsideItsLine) {
  const std::string lf = "Two\nLines";
  write(CrLf({lf, "X\n", kB, "Y"}));
  EXPECT_EQ(read(), (Entries{{lf, "X\n"}, {kB, "Y"}}));

  // kA has no entry here; the call serves to rewrite the file, which must give back the same
  // bytes.
  ASSERT_TRUE(DeleteAlterEgo(ws, kA));
  EXPECT_EQ(ReadBytes(file()), CrLf({lf, "X\n", kB, "Y"}));
  // In typed text LF, CR LF and CR each become one blank, since a line end inside a value would
  // split it and shift the pairs behind it.
  ASSERT_TRUE(ChangeAlterEgo(ws, kB, "typed\nego"));
  ASSERT_TRUE(AddAlterEgo(ws, "typed\r\nname", "typed\rego"));
  EXPECT_EQ(ReadBytes(file()), CrLf({lf, "X\n", kB, "typed ego", "typed name", "typed ego"}));
}

// The file keeps its name as found on disk, and no second file in the usual spelling may appear
// next to it.
TEST_F(AlterEgoTest, TheFileIsFoundWhateverItsLetterCase) {
  WriteBytes(tmp.path() / "AlterEgo.DAT", CrLf({kA, "X"}));

  ASSERT_TRUE(AddAlterEgo(ws, kB, "Y"));

  EXPECT_EQ(pwtest::ListFolder(tmp.path()), "AlterEgo.DAT\n");
  EXPECT_EQ(ReadBytes(tmp.path() / "AlterEgo.DAT"), CrLf({kA, "X", kB, "Y"}));
}

// A leftover under the temporary name an operation uses must not stop it and is gone afterwards,
// while the name used by the other operations is left alone.
TEST_F(AlterEgoTest, AdditionsAndChangesUseTempAndDeletionsAlteregoTmp) {
  const struct {
    const char* name;
    std::function<Status(const Workspace&)> change;
    const char* used;
    const char* untouched;
  } cases[] = {
      {"add", [](const Workspace& w) { return AddAlterEgo(w, kB, "Y"); }, "temp", "alterego.tmp"},
      {"change", [](const Workspace& w) { return ChangeAlterEgo(w, kA, "Y"); }, "temp",
       "alterego.tmp"},
      {"delete", [](const Workspace& w) { return DeleteAlterEgo(w, kA); }, "alterego.tmp", "temp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write(CrLf({kA, "X"}));
    WriteBytes(tmp.path() / c.used, "left over");
    WriteBytes(tmp.path() / c.untouched, "someone else's");

    ASSERT_TRUE(c.change(ws));

    EXPECT_FALSE(fs::exists(tmp.path() / c.used));
    EXPECT_EQ(ReadBytes(tmp.path() / c.untouched), "someone else's");
    fs::remove(tmp.path() / c.untouched);
  }
}

TEST_F(AlterEgoTest, AFailedWriteLeavesTheFileByteIdentical) {
  // The line ends are mixed on purpose: a rewrite puts CR LF everywhere, so even one that kept
  // every entry would show up as a difference.
  const std::string bytes = kA + "\rX\r\n" + kB + "\r\nY";
  pwtest::ExpectFailedStepsLeaveFile(
      ws, file(), bytes,
      {{"add", [](const Workspace& w) { return AddAlterEgo(w, kC, "Z"); }},
       {"change", [](const Workspace& w) { return ChangeAlterEgo(w, kA, "W"); }},
       {"delete", [](const Workspace& w) { return DeleteAlterEgo(w, kA); }}});
}

// A file that is there but cannot be opened is no missing file: every
// change refuses it, and neither it nor its folder is touched.
TEST_F(AlterEgoTest, AFileThatCannotBeOpenedIsRefusedAndLeftAsItIs) {
  PWTEST_POSIX_ONLY(pwtest::kNoSymbolicLinks);
  // The link points to itself, so its name exists in the folder but opening it fails.
  fs::create_symlink("alterego.dat", file());
  const struct {
    const char* name;
    std::function<Status(const Workspace&)> change;
  } cases[] = {
      {"add", [](const Workspace& w) { return AddAlterEgo(w, kA, "X"); }},
      {"change", [](const Workspace& w) { return ChangeAlterEgo(w, kA, "X"); }},
      {"delete", [](const Workspace& w) { return DeleteAlterEgo(w, kA); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Status status = c.change(ws);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find(file().string()), std::string::npos) << status.error();
    // symlink_status looks at the link itself; following it would run into the loop.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
    EXPECT_EQ(fs::read_symlink(file()), "alterego.dat");
    EXPECT_EQ(pwtest::ListFolder(tmp.path()), "alterego.dat\n");
  }
}

TEST_F(AlterEgoTest, AFailedAdditionToAMissingFileCreatesNothing) {
  pwtest::FailingFileSystem failing(FailAt::Write);
  // The copy leaves the fixture's own workspace on the real file system. It holds a pointer to
  // failing, which therefore has to outlive it.
  Workspace failingWs = ws;
  failingWs.files = &failing;

  EXPECT_FALSE(AddAlterEgo(failingWs, kA, "X"));
  EXPECT_EQ(pwtest::ListFolder(tmp.path()), "");
}

}  // namespace
}  // namespace pwedit
