// The small files: options.dat, saveslots.pw1, the managers, alterego.dat,
// arrange.tmp and an export file. The first byte picks the file, the rest
// is its content; every reader takes any bytes without failing harder than
// an error.

#include "fuzz/fuzz_game.h"
#include "gamedata/alterego_file.h"
#include "gamedata/export_file.h"
#include "gamedata/managers_file.h"
#include "gamedata/report_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pwfuzz;
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const pwedit::Workspace& ws = FuzzWorkspace();
  switch (data[0] % 6) {
    case 0:
      Put(ws.folder / "options.dat", input);
      (void)pwedit::ReadGamePath(ws);
      (void)pwedit::ReadReportSettings(ws);
      Put(ws.folder / "options.dat", "game\r\n");
      break;
    case 1:
      Put(ws.folder / "game/saveslots.pw1", input);
      (void)pwedit::ReadSlotTitles(ws, "game");
      break;
    case 2:
      Put(SlotFile("Saved Game/save1.pw1"), "Commissioner\r\nWWF\r\n");
      Put(SlotFile("Background/wwfmanagers.pw1"), input);
      (void)pwedit::ReadManagers(ws, pwedit::kFirstSlot);
      (void)pwedit::FindManager(ws, pwedit::kFirstSlot, "manager");
      break;
    case 3:
      Put(ws.folder / "alterego.dat", input);
      (void)pwedit::ReadAlterEgos(ws);
      (void)pwedit::ListAlterEgoNames(ws);
      (void)pwedit::LookupAlterEgo(ws, "name");
      break;
    case 4:
      Put(ws.folder / "arrange.tmp", input);
      (void)pwedit::ReadSectionOrder(ws);
      break;
    default:
      Put(ws.folder / "in.pwe", input);
      (void)pwedit::ReadExportFile(ws, ws.folder / "in.pwe");
      break;
  }
  return 0;
}
