#pragma once
// Where the game is (options.dat in the working folder), how its four save
// slots are named and titled (saveslots.pw1), and the path of a slot's file.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/paths.h"
#include "gamedata/result.h"

namespace pwedit {

// One of the four save slots, "save1" to "save4".
class SlotId {
 public:
  // Slot 1 to 4; anything else gives nothing.
  static std::optional<SlotId> FromNumber(int number);
  static std::optional<SlotId> FromName(std::string_view name);

  int number() const { return number_; }
  std::string name() const { return "save" + std::to_string(number_); }
  bool operator==(const SlotId&) const = default;

 private:
  explicit SlotId(int number) : number_(number) {}
  int number_ = 1;
};

inline const SlotId kFirstSlot = *SlotId::FromNumber(1);

inline constexpr std::string_view kOptionsFile = "options.dat";
inline constexpr std::string_view kSlotTitlesFile = "saveslots.pw1";
inline constexpr std::string_view kEmptySlotTitle = "No Saved Game";

// Lines 2 to 6 of an options.dat that the editor has to make itself.
inline constexpr std::array<std::string_view, 5> kDefaultReportSettings = {
    "roster.html", "Promotion Wars Roster", "White", "Black", "1"};

using SlotTitles = std::array<std::string, 4>;

// The game folder as options.dat named it at one version of that file.
struct GameFolderMemo {
  std::optional<FileVersion> version;
  std::string folder;
};

// The first item of options.dat in the working folder. With a memo in the
// workspace, read only when the file is at another version than the one
// the memo holds (a rewrite of it, a rename, gives another).
Result<std::string> ReadGamePath(const Workspace& ws);

// Makes `folder` line 1 of options.dat and keeps lines 2 onward; creates
// options.dat with the default report settings when it is missing or empty.
// A folder with a comma, or blanks at its ends, is written in double quotes
// so that ReadGamePath gives it back whole; one that begins with a double
// quote cannot be stored and is refused.
Status WriteGamePath(const Workspace& ws, std::string_view folder);

// The four lines of saveslots.pw1 in `gameFolder`.
Result<SlotTitles> ReadSlotTitles(const Workspace& ws, std::string_view gameFolder);

// The game folder `gameFolder` (taken below the working folder when
// relative); a file that stands under its name is said as such, not as a
// missing slot file.
Result<fs::path> GameFolderPath(const Workspace& ws, std::string_view gameFolder);

// The file `relative` (such as "Controlled/yourfed.pw1") of `slot` in
// `gameFolder`, looked up by the rules of ResolvePath. A relative game folder
// is taken below the working folder.
Result<fs::path> SlotPath(const Workspace& ws, std::string_view gameFolder, SlotId slot,
                          std::string_view relative);

// ReadGamePath, then SlotPath: the way every slot operation finds its file.
Result<fs::path> LocateSlotFile(const Workspace& ws, SlotId slot, std::string_view relative);

}  // namespace pwedit
