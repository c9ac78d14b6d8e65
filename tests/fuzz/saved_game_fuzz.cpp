// The saved game: every reader takes any bytes, and writing back the title
// holders it read changes no line of the file but their own, and those only
// where the file was too short to hold them.

#include "fuzz/fuzz_game.h"
#include "gamedata/saved_game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pwfuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const pwedit::Workspace& ws = FuzzWorkspace();
  const fs::path file = SlotFile("Saved Game/save1.pw1");
  Put(file, input);
  (void)pwedit::ReadFedKey(ws, pwedit::kFirstSlot);
  (void)pwedit::ReadHeader(ws, pwedit::kFirstSlot);
  (void)pwedit::ReadTagTeamChampions(ws, pwedit::kFirstSlot);
  (void)pwedit::ReadCalendar(ws, pwedit::kFirstSlot);
  if (const auto feuds = pwedit::ReadFeuds(ws, pwedit::kFirstSlot)) {
    (void)pwedit::WriteFeuds(ws, pwedit::kFirstSlot, *feuds);
  }
  Put(file, input);
  if (const auto holders = pwedit::ReadTitleHolders(ws, pwedit::kFirstSlot)) {
    const pwedit::Status written =
        pwedit::WriteTitleHolders(ws, pwedit::kFirstSlot, holders->titleHolders);
    if (written) {
      Require(Bytes(file) == CrLfJoined(GameLines(input)),
              "writing back the title holders read changed a line");
    }
  }
  return 0;
}
