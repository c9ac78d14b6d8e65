#include "start/check_counts.h"

#include "check/check_save.h"
#include "check/slot_check.h"

namespace pwedit {

std::string CheckCounts::line(const Workspace& ws, SlotId slot) {
  Seen now{slot, {}, {}};
  if (auto files = FilesChecked(ws, slot)) {
    now.files = std::move(*files);
    for (const fs::path& file : now.files) now.versions.push_back(ws.files->versionOf(file));
  }
  // A file whose version cannot be told (a lookup that failed) is read
  // every time.
  const bool told = !now.files.empty();
  if (told && seen_ && seen_->slot == slot && seen_->files == now.files &&
      seen_->versions == now.versions) {
    return line_;
  }
  ++checks_;
  // Only the counts are shown: one finding of a rule kept is enough.
  const auto check = CheckSlot(ws, slot, {1});
  line_ = check ? CheckCountsLine(*check) : std::string();
  seen_.reset();
  if (told) seen_ = std::move(now);
  return line_;
}

}  // namespace pwedit
