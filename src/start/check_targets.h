#pragma once
// Where the Check Save window's "Show" takes a finding: the window that
// edits its record, opened on the finding's slot with the record chosen.

#include <optional>

#include "check/finding.h"
#include "framework/outcome.h"
#include "framework/window_kind.h"

namespace pwedit {

// The window that edits the record of `finding`; nothing for a file no
// window edits (saveslots.pw1 aside from the settings editor's own line).
std::optional<WindowKind> WindowShowing(const Finding& finding);
// Opens that window (or brings it to the front) and hands it the record's
// name, which it selects.
Outcome ShowFinding(const Finding& finding, SlotId slot);

}  // namespace pwedit
