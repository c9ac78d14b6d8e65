#pragma once
// The one way a file is changed: the new content goes to a fresh temporary
// beside the target, which then replaces the target in one rename. Until the
// rename the target is untouched, whatever fails.

#include <filesystem>
#include <functional>
#include <string_view>

#include "gamedata/paths.h"
#include "gamedata/read_file.h"
#include "gamedata/result.h"
#include "gamedata/text.h"

namespace pwedit {

// Reads the old content and writes the new. A failed Status stops the
// rewrite and leaves the target as it was.
using Transform = std::function<Status(LineReader& in, LineWriter& out)>;
using Producer = std::function<Status(LineWriter& out)>;

// Rewrites `target` through the temporary named `temporary` in the target's
// folder. The target keeps its name on disk and its permission bits. A
// target the user may not write (marked read-only) is refused before
// anything is written. A step that fails on the temporary is said for the
// target: "<target>: cannot be saved: <what failed on the temporary>".
Status SafeRewrite(FileSystem& files, const fs::path& target, std::string_view temporary,
                   const Transform& transform, WhenMissing missing = WhenMissing::Fail);

// Writes a whole new content to `target`, which need not exist yet, through
// the same temporary and rename, with the same refusal and messages.
Status WriteWholeFile(FileSystem& files, const fs::path& target, std::string_view temporary,
                      const Producer& produce);

}  // namespace pwedit
