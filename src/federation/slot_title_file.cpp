/*
 * Replaces one slot's title by passing the titles file through SafeRewrite line by line.
 * SlotTitlesPath finds the file from the game path, and the callback in WriteSlotTitle changes the
 * one line and copies the others.
 */
#include "federation/slot_title_file.h"

#include <string>

#include "gamedata/safe_rewrite.h"

namespace pwedit {

Result<fs::path> SlotTitlesPath(const Workspace& ws) {
  PW_ASSIGN(const std::string gameFolder, ReadGamePath(ws));
  PW_ASSIGN(const fs::path folder, GameFolderPath(ws, gameFolder));
  return MatchInFolder(*ws.files, folder, kSlotTitlesFile);
}

Status WriteSlotTitle(const Workspace& ws, SlotId slot, std::string_view title) {
  PW_ASSIGN(const fs::path file, SlotTitlesPath(ws));
  return SafeRewrite(*ws.files, file, kSlotTitlesTemporary,
                     [&](LineReader& in, LineWriter& out) -> Status {
                       const SlotTitles none{};
                       std::string line;
                       for (int number = 1; number <= static_cast<int>(none.size()); ++number) {
                         if (!in.next(line)) {
                           // next() returns false both at the end of the file and on a read error.
                           // failed() tells them apart, so a read error is not reported as a file
                           // with too few titles.
                           if (in.failed()) return LinesRead(file, in).takeError();
                           return Fail(file.string() + ": holds fewer than four slot titles");
                         }
                         // An unchanged title is copied as read, a lone LF kept.
                         if (number == slot.number() && line != title) {
                           out.line(title);
                         } else {
                           out.copy(line);
                         }
                       }
                       while (in.next(line)) out.copy(line);
                       return Ok();
                     });
}

}  // namespace pwedit
