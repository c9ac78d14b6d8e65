#pragma once
// Where the Check Save window's "Show" takes a finding: the window that
// edits its record, opened on the finding's slot with the record selected.

#include <optional>

#include "check/finding.h"
#include "framework/outcome.h"
#include "framework/window_kind.h"

namespace pwedit {

// The window that edits the record of `finding`, and the record it is to
// select there; nothing for what no window edits (the tag team champions,
// the federation's key, the saved game as a whole).
struct FindingTarget {
  WindowKind kind;
  RecordToShow record;
};
std::optional<FindingTarget> TargetOf(const Finding& finding);
// Opens that window on `slot` (or has the open one) select the record.
Outcome ShowFinding(const Finding& finding, SlotId slot);

}  // namespace pwedit
