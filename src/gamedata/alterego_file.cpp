#include "gamedata/alterego_file.h"

#include <functional>

#include "gamedata/read_file.h"
#include "gamedata/safe_rewrite.h"
#include "gamedata/text.h"

namespace pwedit {

namespace {

using EntryVisit = std::function<bool(const AlterEgoEntry& entry)>;
// Changes an entry in place, or clears `keep` to leave it out.
using EntryEdit = std::function<void(AlterEgoEntry& entry, bool& keep)>;

constexpr std::string_view kChangeTemporary = "temp";
constexpr std::string_view kDeleteTemporary = "alterego.tmp";
constexpr std::string_view kNoAlterEgo = "no";

// Two lines make an entry. A last name without its partner is an entry with
// an empty alter ego; a rewrite completes it, so that an entry added after it
// is read in step.
bool NextEntry(LineReader& lines, AlterEgoEntry& entry) {
  if (!lines.next(entry.name)) return false;
  lines.next(entry.alterEgo);  // clears the alter ego when the file has ended
  return true;
}

// Hands the entries to `visit` one at a time, until it returns false. A
// missing alterego.dat holds no entries.
Status VisitEntries(const Workspace& ws, const EntryVisit& visit) {
  return ReadFile(
      ws.file(kAlterEgoFile),
      [&](LineReader& lines) {
        AlterEgoEntry entry;
        while (NextEntry(lines, entry)) {
          if (!visit(entry)) break;
        }
        return Ok();
      },
      WhenMissing::ReadAsEmpty);
}

void WriteEntry(const AlterEgoEntry& entry, LineWriter& out) {
  out.line(entry.name);
  out.line(entry.alterEgo);
}

// Copies alterego.dat entry by entry through `edit` into `temporary`, then
// writes `added` at the end. `missing` says what a missing file means: an
// empty one for an addition, which creates it; nothing to do for a change
// or a deletion, which leave it missing.
Status RewriteEntries(const Workspace& ws, std::string_view temporary, WhenMissing missing,
                      const EntryEdit& edit,
                      const std::optional<AlterEgoEntry>& added = std::nullopt) {
  return SafeRewrite(
      *ws.files, ws.file(kAlterEgoFile), temporary,
      [&](LineReader& in, LineWriter& out) -> Status {
        AlterEgoEntry entry;
        while (NextEntry(in, entry)) {
          bool keep = true;
          edit(entry, keep);
          if (keep) WriteEntry(entry, out);
        }
        if (added) WriteEntry(*added, out);
        return Ok();
      },
      missing);
}

}  // namespace

Result<std::vector<AlterEgoEntry>> ReadAlterEgos(const Workspace& ws) {
  std::vector<AlterEgoEntry> entries;
  PW_TRY(VisitEntries(ws, [&](const AlterEgoEntry& entry) {
    entries.push_back(entry);
    return true;
  }));
  return entries;
}

Result<std::string> LookupAlterEgo(const Workspace& ws, std::string_view name) {
  // The whole file is read: the last entry for the name wins.
  std::string found(kNoAlterEgo);
  PW_TRY(VisitEntries(ws, [&](const AlterEgoEntry& entry) {
    if (entry.name == name) found = entry.alterEgo;
    return true;
  }));
  return found;
}

Result<std::vector<std::string>> ListAlterEgoNames(const Workspace& ws) {
  std::vector<std::string> names;
  PW_TRY(VisitEntries(ws, [&](const AlterEgoEntry& entry) {
    names.push_back(entry.name);
    return true;
  }));
  return names;
}

Result<std::optional<std::string>> AlterEgoOf(const Workspace& ws, std::string_view name) {
  std::optional<std::string> found;
  PW_TRY(VisitEntries(ws, [&](const AlterEgoEntry& entry) {
    if (entry.name != name) return true;
    found = entry.alterEgo;
    return false;
  }));
  return found;
}

Status AddAlterEgo(const Workspace& ws, std::string_view name, std::string_view alterEgo) {
  return RewriteEntries(ws, kChangeTemporary, WhenMissing::ReadAsEmpty,
                        [](AlterEgoEntry&, bool&) {},
                        AlterEgoEntry{std::string(name), std::string(alterEgo)});
}

Status ChangeAlterEgo(const Workspace& ws, std::string_view name, std::string_view alterEgo) {
  return RewriteEntries(ws, kChangeTemporary, WhenMissing::Skip, [&](AlterEgoEntry& entry, bool&) {
    if (entry.name == name) entry.alterEgo = alterEgo;
  });
}

Status DeleteAlterEgo(const Workspace& ws, std::string_view name) {
  return RewriteEntries(ws, kDeleteTemporary, WhenMissing::Skip,
                        [&](const AlterEgoEntry& entry, bool& keep) { keep = entry.name != name; });
}

}  // namespace pwedit
