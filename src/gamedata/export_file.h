#pragma once
// Wrestler export files (<name>.pwe): copies of a wrestler's roster record
// that carry him to another slot or another installation.

#include <string>
#include <string_view>

#include "gamedata/roster_file.h"

namespace pwedit {

inline constexpr std::string_view kExportExtension = ".pwe";

// The base name an export of `name` gets in the working folder, before
// ".pwe": characters a file name may not hold (separators, control
// characters, those Windows forbids) become "_", and a Windows device name
// gets a "_" in front, so the file always lies in the working folder itself.
// Fails for an empty name.
Result<std::string> ExportFileName(std::string_view name);

// Writes every roster record named `name` to the export file in the working
// folder, replacing one already there. Fails when no record has the name.
// Returns the path written.
Result<fs::path> ExportWrestler(const Workspace& ws, SlotId slot, std::string_view name);

// The first 19 lines of an export file, which may lie anywhere.
Result<RosterRecord> ReadExportFile(const Workspace& ws, const fs::path& path);

}  // namespace pwedit
