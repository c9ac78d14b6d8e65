// The roster: every reader takes any bytes, and a rewrite that keeps every
// record gives back exactly the lines read, each ended by CR LF; one that
// adds the blank wrestler adds his 19 lines after them, or refuses a file
// that ends inside a record and leaves it as it was.

#include "fuzz/fuzz_game.h"
#include "gamedata/roster_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pwfuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const pwedit::Workspace& ws = FuzzWorkspace();
  const fs::path roster = SlotFile("Controlled/yourfed.pw1");
  Put(roster, input);
  (void)pwedit::ListRosterNames(ws, pwedit::kFirstSlot);
  (void)pwedit::CheckRosterFile(ws, pwedit::kFirstSlot);
  (void)pwedit::FindRosterRecord(ws, pwedit::kFirstSlot, "name");

  const std::vector<std::string> lines = GameLines(input);
  Require(bool(pwedit::RewriteRoster(ws, pwedit::kFirstSlot, [](pwedit::RosterRecord&, bool&) {})),
          "a rewrite that keeps every record failed");
  Require(Bytes(roster) == CrLfJoined(lines), "a rewrite that keeps every record changed a line");

  const bool whole = lines.size() % pwedit::kRosterRecordLines == 0;
  const pwedit::Status added = pwedit::AppendBlankWrestler(ws, pwedit::kFirstSlot);
  Require(bool(added) == whole, "the blank wrestler was added out of step, or refused");
  std::vector<std::string> expected = lines;
  if (whole) {
    const auto blank = pwedit::BlankRosterRecord();
    expected.insert(expected.end(), blank.lines.begin(), blank.lines.end());
  }
  Require(Bytes(roster) == CrLfJoined(expected), "adding the blank wrestler changed another line");
  return 0;
}
