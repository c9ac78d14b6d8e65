/*
 * Stands between the program and the real file system so that a rename onto a game file is
 * preceded by a history entry for each slot it changes. replace asks slotsOf for those slots,
 * makes the entries, and only then lets the inner file system rename. Entries still pending are
 * dropped if a later entry or the rename fails, and finished once it succeeds. An empty list of
 * slots means the rename goes on unrecorded.
 */
#include "gamedata/history_guard.h"

#include <system_error>
#include <vector>

#include "gamedata/alterego_file.h"
#include "gamedata/change.h"
#include "gamedata/history_record.h"

namespace pwedit {

namespace {

// A path that cannot be made canonical cannot be told a game file or not:
// the rename is refused rather than left unrecorded.
Result<fs::path> Canonical(const fs::path& path) {
  // The weak form accepts a path whose last parts do not exist yet, as when a file is written for
  // the first time.
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(path, ec);
  if (ec) return Fail(PathBytes(path) + ": cannot be looked up: " + ec.message());
  return canonical;
}

// The lines of a small file, each without its end.
std::vector<std::string> TitleLines(const std::optional<std::string>& bytes) {
  // Empty lines are kept, so that a line's index stays the slot number less one: "A", CR LF, CR
  // LF, "B" gives "A", "" and "B". A lone LF is part of its line.
  std::vector<std::string> lines;
  if (!bytes) return lines;
  std::string line;
  for (std::size_t i = 0; i < bytes->size(); ++i) {
    const char c = (*bytes)[i];
    if (c != '\r') {
      line += c;
      continue;
    }
    if (i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

HistoryGuard::HistoryGuard(fs::path workFolder, FileSystem& inner,
                           std::function<SlotId()> currentSlot, HistoryClock clock)
    : ForwardingFileSystem(inner),
      work_(std::move(workFolder)),
      currentSlot_(std::move(currentSlot)),
      clock_(std::move(clock)) {}

Status HistoryGuard::replace(const fs::path& from, const fs::path& to) {
  // The history works on the inner file system, so its own writes do not come back through this
  // guard.
  const Workspace ws{work_, &inner_, gameFolder_};
  // Asked before the rename, while `from` still holds the new bytes and `to` the old ones.
  PW_ASSIGN(const std::vector<SlotId> slots, slotsOf(from, to));
  std::vector<MadeEntry> made;
  EntryLabel label;
  label.meant = WhatTheChangeMeans();
  for (SlotId slot : slots) {
    auto entry = RecordBefore(ws, slot, label, to, clock_);
    if (!entry) {
      // If slot 1 has its entry and slot 3 fails, slot 1's pending entry goes too, and nothing is
      // renamed.
      for (const MadeEntry& pending : made) {
        if (pending.pending) DropPending(ws, pending);
      }
      return entry.takeError();
    }
    made.push_back(*entry);
  }
  if (Status replaced = inner_.replace(from, to); !replaced) {
    for (const MadeEntry& pending : made) {
      if (pending.pending) DropPending(ws, pending);
    }
    return replaced;
  }
  for (const MadeEntry& pending : made) {
    if (pending.pending) FinishPending(ws, pending);
  }
  for (SlotId slot : slots) NoteAfter(ws, slot);
  // Counts one per recorded rename, however many slots it touched.
  if (!slots.empty()) ++changes_;
  return Ok();
}

Result<std::vector<SlotId>> HistoryGuard::slotsOf(const fs::path& from, const fs::path& target) {
  const Workspace ws{work_, &inner_, gameFolder_};
  std::vector<SlotId> slots;
  PW_ASSIGN(const fs::path file, Canonical(target));
  PW_ASSIGN(const fs::path work, Canonical(work_));
  const auto named = [&](std::string_view name) {
    return SameNameIgnoringCase(file.filename().string(), name);
  };
  // The history's own files are never recorded.
  if (IsBelowIgnoringCase(file, work / std::string(kHistoryFolder))) return slots;
  const auto gamePath = ReadGamePath(ws);
  if (!gamePath) {
    // Without a game folder no slot can be changed, nor recorded; an
    // options.dat that cannot be read may name one.
    PW_ASSIGN(const fs::path options, ws.file(kOptionsFile));
    PW_ASSIGN(const FileKind kind, inner_.kindOf(options));
    if (kind == FileKind::None) return slots;
    return gamePath.takeError();
  }
  PW_ASSIGN(const fs::path gameFolder, ResolvePath(inner_, *gamePath, work_));
  // The path as written is tested too, for a link in the working folder may resolve to somewhere
  // else.
  const bool inWork = file.parent_path() == work ||
                      target.lexically_normal().parent_path() == work_.lexically_normal();
  if (inWork && (named(kOptionsFile) || named(kAlterEgoFile))) {
    // A game folder that is not there has no slot to record.
    PW_ASSIGN(const FileKind kind, inner_.kindOf(gameFolder));
    if (kind == FileKind::Folder) slots.push_back(currentSlot_());
    return slots;
  }
  PW_ASSIGN(const fs::path game, Canonical(gameFolder));
  if (file.parent_path() == game && named(kSlotTitlesFile)) {
    PW_ASSIGN(const auto before, SmallFile(inner_, target));
    PW_ASSIGN(const auto after, SmallFile(inner_, from));
    const std::vector<std::string> old = TitleLines(before);
    const std::vector<std::string> now = TitleLines(after);
    for (int number = 1; number <= 4; ++number) {
      const auto at = static_cast<std::size_t>(number - 1);
      const std::string* a = at < old.size() ? &old[at] : nullptr;
      const std::string* b = at < now.size() ? &now[at] : nullptr;
      // A line only one side has counts as changed, even an empty one: three old lines against
      // four new ones give slot 4.
      if ((a == nullptr) != (b == nullptr) || (a && *a != *b)) {
        slots.push_back(*SlotId::FromNumber(number));
      }
    }
    // A rewrite that changes no title, only line ends for instance, is still recorded, under the
    // current slot.
    if (slots.empty()) slots.push_back(currentSlot_());
    return slots;
  }
  // There is no early exit: slot folders that resolve to the same place all match. A file below
  // none of them leaves the list empty.
  for (int number = 1; number <= 4; ++number) {
    const SlotId slot = *SlotId::FromNumber(number);
    PW_ASSIGN(const fs::path slotFolder, ResolveBelow(inner_, game, slot.name()));
    PW_ASSIGN(const fs::path folder, Canonical(slotFolder));
    if (IsBelowIgnoringCase(file, folder)) slots.push_back(slot);
  }
  return slots;
}

}  // namespace pwedit
