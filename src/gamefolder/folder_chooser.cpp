#include "gamefolder/folder_chooser.h"

#include <algorithm>
#include <system_error>

#include "gamedata/change.h"
#include "gamedata/game_folder.h"

namespace pwedit {

namespace {

// A folder as the folder list reports it: absolute, without "." and "..",
// and without a separator at its end unless it is a root.
std::string FolderText(const fs::path& base, const fs::path& folder) {
  fs::path full = folder.is_absolute() ? folder : base / folder;
  std::error_code ec;
  if (full.is_relative()) full = fs::absolute(full, ec);
  full = full.lexically_normal();
#ifdef _WIN32
  full.make_preferred();
#endif
  std::string text = PathBytes(full);
  const std::size_t rootLength = PathBytes(full.root_path()).size();
  while (text.size() > rootLength && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  return text;
}

bool IsReadableFolder(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  return !ec;
}

bool ByName(const FolderEntry& a, const FolderEntry& b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  const bool less =
      std::lexicographical_compare(a.label.begin(), a.label.end(), b.label.begin(), b.label.end(),
                                   [&](char x, char y) { return lower(x) < lower(y); });
  if (less || !SameNameIgnoringCase(a.label, b.label)) return less;
  return a.label < b.label;
}

// The folders directly inside `folder`, dot-folders included (a Wine
// prefix such as ~/.wine is where the game often lives).
std::vector<FolderEntry> Subfolders(const fs::path& folder, int depth) {
  std::vector<FolderEntry> entries;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_directory(typeError)) continue;
    entries.push_back(
        {FolderText(folder, it->path()), PathBytes(it->path().filename()), depth, false});
  }
  std::sort(entries.begin(), entries.end(), ByName);
  return entries;
}

}  // namespace

FolderChooser::FolderChooser(WindowContext context)
    : ws_(std::move(context.workspace)), drives_(ListDrives()) {
  showFolder(FolderText(ws_.folder, ws_.folder));
}

Outcome FolderChooser::LoadFolderChooser() {
  lastStored_.clear();
  showFolder(FolderText(ws_.folder, ws_.folder));
  // Without a remembered folder that exists, the list stays on the working
  // folder and nothing is written until the user opens a folder.
  auto remembered = ReadGamePath(ws_);
  if (!remembered) return {};
  const auto where = ResolvePath(*ws_.files, *remembered, ws_.folder);
  if (!where) return where.takeError();
  if (!IsReadableFolder(*where)) return {};
  const Status stored = WriteGamePath(ws_, *remembered);
  if (stored) lastStored_ = *remembered;
  const std::string target = FolderText(ws_.folder, *where);
  if (target == folderShown_) return stored;
  // The list names the remembered folder in its own full form; that is the
  // same folder, so line 1 stays as the player wrote it (a folder given
  // relative to the working folder, say).
  if (stored) lastStored_ = target;
  return ChangeFolder(target);
}

Outcome FolderChooser::OpenFolder(const std::string& folder) {
  if (folder == folderShown_) return {};
  return ChangeFolder(folder);
}

Outcome FolderChooser::ChangeFolder(const std::string& folder) {
  PW_ASSIGN(const Change change, BeginChange(ws_));
  const fs::path where = PathFromBytes(folder).is_absolute() ? PathFromBytes(folder)
                                                             : ws_.folder / PathFromBytes(folder);
  if (!IsReadableFolder(where)) return Fail(folder + ": not a readable folder");
  showFolder(FolderText(ws_.folder, where));
  Status stored;
  if (folderShown_ != lastStored_) {
    stored = WriteGamePath(ws_, folderShown_);
    if (stored) lastStored_ = folderShown_;
  }
  // The main window shows at once whether this folder holds the game.
  return Outcome(stored).then(ReloadMainWindow{});
}

Outcome FolderChooser::ChangeDrive(const std::string& drive) {
  if (drive == currentDrive_) return {};
  if (!IsReadableFolder(PathFromBytes(drive))) return Fail(drive + ": cannot be read");
  // Back to the folder last shown on that drive, as a drive list does.
  const auto last = lastOnDrive_.find(drive);
  const bool lastUsable =
      last != lastOnDrive_.end() && IsReadableFolder(PathFromBytes(last->second));
  return ChangeFolder(lastUsable ? last->second : drive);
}

std::vector<FolderEntry> FolderChooser::folderEntries() const {
  const fs::path shown = PathFromBytes(folderShown_);
  const fs::path drive = currentDrive_.empty() ? shown.root_path() : PathFromBytes(currentDrive_);
  std::vector<FolderEntry> entries{{PathBytes(drive), PathBytes(drive), 0, true}};
  fs::path walk = drive;
  int depth = 0;
  for (const fs::path& part : shown.lexically_relative(drive)) {
    if (part.empty() || part == ".") continue;
    walk /= part;
    entries.push_back({FolderText(drive, walk), PathBytes(part), ++depth, true});
  }
  std::vector<FolderEntry> inside = Subfolders(shown, depth + 1);
  entries.insert(entries.end(), inside.begin(), inside.end());
  return entries;
}

void FolderChooser::showFolder(const std::string& folder) {
  folderShown_ = folder;
  currentDrive_ = DriveOf(drives_, folder);
  lastOnDrive_[currentDrive_] = folder;
}

}  // namespace pwedit
