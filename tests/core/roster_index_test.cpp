#include "gamedata/roster_index.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/failing_file_system.h"
#include "support/file_bytes.h"
#include "support/game_lines.h"
#include "support/record_lines.h"
#include "support/temp_folder.h"

namespace pwedit {
namespace {

using pwtest::FailingFileSystem;
using pwtest::JoinRecords;
using pwtest::Lines;
using pwtest::ReadBytes;
using pwtest::RosterHeader;
using pwtest::TempFolder;
using pwtest::ToRosterRecord;
using pwtest::With;
using pwtest::Wrestler;
using pwtest::WriteBytes;
using enum RosterField;

using Records = std::vector<Lines>;

// Two wrestlers of one name, told apart by their draw, and a header record
// between the wrestlers, which is no row.
Records Listed() {
  return {RosterHeader(), Wrestler("Ace", "11"), Wrestler("Bo"),
          RosterHeader(), Wrestler("Ace", "22"), Wrestler("Cy")};
}

bool IsHeader(const Lines& record) { return record.front() == kHeaderName; }

// The bytes of `records`, the lines of the first Ace ended by CR alone
// where `crAce` says: bytes a rewrite cannot copy as they stand.
std::string Bytes(const Records& records, bool crAce = false) {
  std::string bytes;
  for (const Lines& record : records) {
    bytes += JoinRecords({record}, crAce && record == Wrestler("Ace", "11") ? "\r" : "\r\n");
  }
  return bytes;
}

class RosterIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(tmp.path() / "options.dat", (tmp.path() / "game").string() + "\r\nroster.html\r\n");
    fs::create_directories(tmp.path() / "game/save1/Controlled");
  }
  fs::path roster() const { return tmp.path() / "game/save1/Controlled/yourfed.pw1"; }
  RosterIndex List(const Workspace& from) {
    auto index = RosterIndex::List(from, kFirstSlot, RosterFields({draw}));
    EXPECT_TRUE(index) << index.error();
    return index ? *index : RosterIndex();
  }
  // The index is what a listing of the file on disk now gives.
  void ExpectTheListingOfTheFile(const RosterIndex& index) {
    const RosterIndex fresh = List(ws);
    EXPECT_TRUE(index.current(ws, kFirstSlot));
    EXPECT_EQ(index.column(name), fresh.column(name));
    EXPECT_EQ(index.column(draw), fresh.column(draw));
    ASSERT_EQ(index.size(), fresh.size());
    for (std::size_t row = 0; row < index.size(); ++row) {
      EXPECT_EQ(index.place(row)->offset, fresh.place(row)->offset) << "row " << row;
    }
  }

  TempFolder tmp;
  Workspace ws = tmp.workspace();
};

TEST_F(RosterIndexTest, EveryRecordIsARowReadAloneAtItsPlaceWhileTheFileIsAsListed) {
  const Records records = Listed();
  WriteBytes(roster(), JoinRecords(records));
  const RosterIndex index = List(ws);
  EXPECT_EQ(index.column(name), (std::vector<std::string>{"Ace", "Bo", "Ace", "Cy"}));
  EXPECT_EQ(index.column(draw), (std::vector<std::string>{"11", "50", "22", "50"}));
  EXPECT_TRUE(index.column(morale).empty());
  std::size_t row = 0;
  std::uint64_t offset = 0;
  for (const Lines& record : records) {
    if (!IsHeader(record)) {
      SCOPED_TRACE("row " + std::to_string(row));
      EXPECT_EQ(index.place(row)->offset, offset);
      const auto whole = index.read(ws, kFirstSlot, row);
      ASSERT_TRUE(whole && *whole) << (whole ? "nothing read" : whole.error());
      EXPECT_EQ(**whole, ToRosterRecord(record));
      const auto named = index.read(ws, kFirstSlot, row, RosterFields({name}));
      ASSERT_TRUE(named && *named);
      EXPECT_EQ(**named, ToRosterRecord(Lines{record.front()}));
      ++row;
    }
    offset += JoinRecords({record}).size();
  }
  EXPECT_EQ(row, index.size());

  // The same bytes in a new file: another version, so no place holds.
  const fs::path other = roster().string() + ".new";
  WriteBytes(other, JoinRecords(records));
  fs::rename(other, roster());
  EXPECT_FALSE(index.current(ws, kFirstSlot));
  for (std::size_t i = 0; i < index.size(); ++i) {
    const auto read = index.read(ws, kFirstSlot, i);
    ASSERT_TRUE(read) << read.error();
    EXPECT_FALSE(read->has_value());
  }
}

// The changes made through an index, each with what it does to the records.
struct IndexChange {
  const char* label;
  // True when it ran; false when it was refused.
  std::function<Result<bool>(RosterIndex&, const Workspace&)> run;
  std::function<void(Records&)> model;
  bool byRows;  // refused once the file is no longer as listed
};

Result<bool> Ran(Status status) {
  if (!status) return status.takeError();
  return true;
}

// Every record (no header) that `keep` keeps, after `change`.
void EachWrestler(Records& records, const std::function<bool(Lines&)>& change) {
  std::erase_if(records, [&](Lines& record) { return !IsHeader(record) && !change(record); });
}

const IndexChange kChanges[] = {
    {"Bo renamed",
     [](RosterIndex& index, const Workspace& w) {
       return Ran(index.rewrite(w, kFirstSlot, 1, RosterNamed("Bo"),
                                [](RosterRecord& record, bool&) { record[name] = "Bob"; }));
     },
     [](Records& records) {
       EachWrestler(records, [](Lines& record) {
         if (record[0] == "Bo") record[0] = "Bob";
         return true;
       });
     },
     false},
    {"both Aces deleted",
     [](RosterIndex& index, const Workspace& w) {
       return Ran(index.rewrite(w, kFirstSlot, 0, RosterNamed("Ace"),
                                [](RosterRecord&, bool& keep) { keep = false; }));
     },
     [](Records& records) { EachWrestler(records, [](Lines& r) { return r[0] != "Ace"; }); },
     false},
    {"each Ace his own morale",
     [](RosterIndex& index, const Workspace& w) {
       const std::size_t rows[] = {0, 2};
       return index.rewriteRows(w, kFirstSlot, rows,
                                [](std::size_t row, RosterRecord& record, bool&) {
                                  record[morale] = "row " + std::to_string(row);
                                });
     },
     [](Records& records) {
       EachWrestler(records, [](Lines& record) {
         if (record[0] == "Ace") record[12] = record[1] == "11" ? "row 0" : "row 2";
         return true;
       });
     },
     true},
    {"Bo dropped and Cy changed in one pass",
     [](RosterIndex& index, const Workspace& w) {
       const std::size_t rows[] = {1, 3};
       return index.rewriteRows(w, kFirstSlot, rows,
                                [](std::size_t row, RosterRecord& record, bool& keep) {
                                  if (row == 1) keep = false;
                                  if (row == 3) record[draw] = "99";
                                });
     },
     [](Records& records) {
       EachWrestler(records, [](Lines& record) {
         if (record[0] == "Cy") record[1] = "99";
         return record[0] != "Bo";
       });
     },
     true},
    {"Dee appended",
     [](RosterIndex& index, const Workspace& w) {
       return Ran(index.append(w, kFirstSlot, ToRosterRecord(Wrestler("Dee", "33"))));
     },
     [](Records& records) { records.push_back(Wrestler("Dee", "33")); }, false},
};

// Whether the file is as listed or not, and whether the bytes before the
// change can be copied as they stand or not (the first wrestler's lines
// ended by CR alone: the file is then read from its start), the index is
// afterwards the listing of the file written; a change of rows is refused
// once the file is no longer as listed, and writes nothing.
TEST_F(RosterIndexTest, AfterEveryChangeTheIndexIsTheListingOfTheFileWritten) {
  for (const IndexChange& change : kChanges) {
    for (const bool crAce : {false, true}) {
      for (const bool replaced : {false, true}) {
        SCOPED_TRACE(std::string(change.label) + (crAce ? ", CR alone" : "") +
                     (replaced ? ", the file replaced since" : ""));
        Records records = Listed();
        WriteBytes(roster(), Bytes(records, crAce));
        RosterIndex index = List(ws);
        if (replaced) {
          records.insert(records.begin() + 1, Wrestler("Zed"));
          const fs::path other = roster().string() + ".new";
          WriteBytes(other, Bytes(records, crAce));
          fs::rename(other, roster());
        }
        const RosterIndex before = index;
        const auto ran = change.run(index, ws);
        ASSERT_TRUE(ran) << ran.error();
        if (replaced && change.byRows) {
          EXPECT_FALSE(*ran);
          EXPECT_EQ(ReadBytes(roster()), Bytes(records, crAce));
          EXPECT_EQ(index.column(name), before.column(name));
          EXPECT_FALSE(index.current(ws, kFirstSlot));
          continue;
        }
        EXPECT_TRUE(*ran);
        change.model(records);
        EXPECT_EQ(ReadBytes(roster()), JoinRecords(records));
        ExpectTheListingOfTheFile(index);
      }
    }
  }
}

// A change that fails at any step of its rewrite leaves the file and the
// index as they were, the index still the file's listing.
TEST_F(RosterIndexTest, AChangeThatFailsLeavesTheFileAndTheIndexAsTheyWere) {
  for (const IndexChange& change : kChanges) {
    for (const pwtest::FailAt step : pwtest::kStepsBeforeRename) {
      SCOPED_TRACE(std::string(change.label) + ", step " + std::to_string(static_cast<int>(step)));
      WriteBytes(roster(), JoinRecords(Listed()));
      FailingFileSystem failing(step);
      failing.tellVersions();
      const Workspace through{ws.folder, &failing};
      RosterIndex index = List(through);
      const auto ran = change.run(index, through);
      EXPECT_FALSE(ran);
      EXPECT_EQ(ReadBytes(roster()), JoinRecords(Listed()));
      ExpectTheListingOfTheFile(index);
    }
  }
}

TEST_F(RosterIndexTest, RowsOutOfOrderOrBeyondTheListAreRefusedWithoutAWrite) {
  WriteBytes(roster(), JoinRecords(Listed()));
  RosterIndex index = List(ws);
  const auto edit = [](std::size_t, RosterRecord& record, bool&) { record[morale] = "1"; };
  const std::vector<std::vector<std::size_t>> wrong = {{2, 1}, {0, 4}};
  for (const auto& rows : wrong) {
    EXPECT_FALSE(index.rewriteRows(ws, kFirstSlot, rows, edit));
    EXPECT_EQ(ReadBytes(roster()), JoinRecords(Listed()));
  }
  // No rows: nothing to write, and the file stays as listed.
  const auto none = index.rewriteRows(ws, kFirstSlot, {}, edit);
  ASSERT_TRUE(none && *none);
  EXPECT_TRUE(index.current(ws, kFirstSlot));
}

}  // namespace
}  // namespace pwedit
