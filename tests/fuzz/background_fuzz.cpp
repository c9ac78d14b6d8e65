// A background roster: every reader takes any bytes, and removing a name no
// record holds rewrites exactly the lines read, each ended by CR LF.

#include "fuzz/fuzz_game.h"
#include "gamedata/background_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pwfuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const pwedit::Workspace& ws = FuzzWorkspace();
  const fs::path file = SlotFile("Background/ecw.pw1");
  Put(file, input);
  (void)pwedit::ListBackgroundNames(ws, pwedit::kFirstSlot, "ecw.pw1");
  (void)pwedit::CheckBackgroundFile(ws, pwedit::kFirstSlot, "ecw.pw1");
  (void)pwedit::FindBackgroundRecord(ws, pwedit::kFirstSlot, "ecw.pw1", "name");
  // No line read holds a CR, so no record has this name.
  (void)pwedit::RemoveBackgroundRecord(ws, pwedit::kFirstSlot, "ecw.pw1", "\r");
  Require(Bytes(file) == CrLfJoined(GameLines(input)),
          "a rewrite that removes nothing changed a line");
  return 0;
}
