#pragma once
// The drive list of the folder chooser: the drive letters on Windows, the
// mounted volumes elsewhere, and which of them holds a folder.

#include <string>
#include <string_view>
#include <vector>

namespace pwedit {

// The mounted volumes of this machine, the root first.
std::vector<std::string> ListDrives();
// The mount points of real file systems in the text of /proc/self/mounts,
// "/" first and always there; the pseudo file systems of the kernel are left out.
std::vector<std::string> DrivesFromMounts(std::string_view mounts);
// The drive that holds `folder`.
std::string DriveOf(const std::vector<std::string>& drives, const std::string& folder);

}  // namespace pwedit
