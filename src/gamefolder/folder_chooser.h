#pragma once
// The game folder chooser: a drive list and a folder list. Every folder the
// user opens is stored at once as the game folder and the main window is
// reloaded, so it shows at each step whether the folder holds the game.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/outcome.h"
#include "framework/window_context.h"
#include "gamedata/paths.h"
#include "gamedata/result.h"
#include "gamefolder/drives.h"

namespace pwedit {

inline constexpr std::string_view kFolderChooserTitle = "Set Path of Promotion Wars";
inline constexpr std::string_view kFolderChooserHint = "Simply close the window when done.";

// One line of the folder list: the folders from the root down to the one
// shown (open), then the folders inside it.
struct FolderEntry {
  std::string path;   // the whole folder path
  std::string label;  // its last part, or the drive itself
  int depth = 0;
  bool open = false;  // on the way down to the folder shown, or the folder itself
};

class FolderChooser {
 public:
  static constexpr WindowInfo kWindow{"pathfind", SlotBinding::None, false, "Game Folder"};
  explicit FolderChooser(WindowContext context);

  // Each event that shows another folder stores it and reloads the main
  // window, which then shows whether the folder holds the game.
  Outcome LoadFolderChooser();
  // The folder list now shows `folder` (opened by the user, or a drive).
  Outcome ChangeFolder(const std::string& folder);
  // The user opened `folder` in the folder list: a change of folder, unless
  // it is the folder shown already.
  Outcome OpenFolder(const std::string& folder);
  // The user picked a drive: the folder list moves there. A drive that cannot
  // be read leaves everything as it was.
  Outcome ChangeDrive(const std::string& drive);

  // The mounted volumes (Linux, macOS) or the drive letters (Windows).
  const std::vector<std::string>& drives() const { return drives_; }
  const std::string& currentDrive() const { return currentDrive_; }
  const std::string& folderShown() const { return folderShown_; }
  // The folder last written to options.dat by this chooser ("Text1").
  const std::string& lastStored() const { return lastStored_; }
  std::vector<FolderEntry> folderEntries() const;

 private:
  void showFolder(const std::string& folder);

  Workspace ws_;
  std::vector<std::string> drives_;
  std::string currentDrive_;
  std::string folderShown_;
  std::string lastStored_;
  // The folder last shown on each drive, where picking that drive returns.
  std::map<std::string, std::string> lastOnDrive_;
};

}  // namespace pwedit
