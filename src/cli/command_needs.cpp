/*
 * Tests a command's needs from the least to the most demanding and stops at the level asked for,
 * so each step can rely on the ones before it. The first need not met becomes the error, worded
 * with what the user can do about it.
 */
#include "cli/command_needs.h"

#include <system_error>

namespace pwedit::cli {

namespace {

Status CheckGameFolder(const Workspace& ws, const std::string& gameFolder) {
  const auto folder = GameFolderPath(ws, gameFolder);
  if (!folder) return Fail(folder.error() + "; " + kSetGameFolder);
  // With an error code is_directory does not throw; a folder that cannot be examined counts as not
  // there.
  std::error_code ec;
  if (!fs::is_directory(*folder, ec)) {
    return Fail("the game folder \"" + gameFolder + "\" that options.dat names is not there; " +
                kSetGameFolder);
  }
  return Ok();
}

// A slot the game has not saved into has no folder of its own, and its
// title says so.
Status CheckSlot(const Workspace& ws, const std::string& gameFolder, SlotId slot) {
  const auto folder = GameFolderPath(ws, gameFolder);
  if (!folder) return Ok();
  const auto slotFolder = MatchInFolder(*ws.files, *folder, slot.name());
  std::error_code ec;
  // A missing folder alone is not enough to refuse the slot: the title must also say that it is
  // empty. Whenever either cannot be determined the answer is Ok.
  if (!slotFolder || fs::is_directory(*slotFolder, ec)) return Ok();
  const auto titles = ReadSlotTitles(ws, gameFolder);
  // Titles count from 0, so slot 3 reads index 2.
  if (!titles || (*titles)[static_cast<std::size_t>(slot.number() - 1)] != kEmptySlotTitle) {
    return Ok();  // the command says which of its files is missing
  }
  return Fail("slot " + std::to_string(slot.number()) + " holds no saved game (\"" +
              std::string(kEmptySlotTitle) +
              "\" in saveslots.pw1); \"pwedit-cli slots\" lists the slots, --slot N picks one");
}

}  // namespace

Status CheckNeeds(const Workspace& ws, SlotId slot, Needs needs) {
  if (needs == Needs::Nothing || needs == Needs::WorkingFolder) return Ok();
  const auto gameFolder = ReadGamePath(ws);
  if (!gameFolder)
    return Fail("no game folder is set (" + gameFolder.error() + "); " + kSetGameFolder);
  if (needs == Needs::OptionsFile) return Ok();
  PW_TRY(CheckGameFolder(ws, *gameFolder));
  if (needs == Needs::GameFolder) return Ok();
  return CheckSlot(ws, *gameFolder, slot);
}

}  // namespace pwedit::cli
