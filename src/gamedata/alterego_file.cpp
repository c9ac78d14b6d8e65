#include "gamedata/alterego_file.h"

#include <algorithm>
#include <functional>
#include <system_error>

#include "gamedata/read_file.h"
#include "gamedata/records.h"
#include "gamedata/safe_rewrite.h"
#include "gamedata/text.h"

namespace pwedit {

namespace {

using Entries = std::vector<AlterEgoEntry>;
using EntriesEdit = std::function<void(Entries& entries)>;

constexpr std::size_t kEntryLines = 2;
constexpr std::string_view kChangeTemporary = "temp";
constexpr std::string_view kDeleteTemporary = "alterego.tmp";
constexpr std::string_view kNoAlterEgo = "no";

bool IsMissing(const fs::path& file) {
  std::error_code ec;
  return !fs::exists(file, ec) && !ec;
}

// Two lines make an entry. A last name without its partner is an entry with
// an empty alter ego; a rewrite completes it, so that an entry added after it
// is read in step.
Entries ReadEntries(LineReader& lines) {
  RecordReader records(lines, kEntryLines);
  Entries entries;
  Record record;
  while (records.next(record)) entries.push_back(AlterEgoEntry{record[0], record[1]});
  if (!records.tail().empty()) entries.push_back(AlterEgoEntry{records.tail().front(), ""});
  return entries;
}

// Rewrites alterego.dat through `temporary`. A missing file holds no
// entries: an addition creates it, while a change or a deletion has nothing
// to do and leaves it missing.
enum class IfMissing { Create, LeaveAlone };

Status RewriteEntries(const Workspace& ws, std::string_view temporary, IfMissing missing,
                      const EntriesEdit& edit) {
  const fs::path file = ws.file(kAlterEgoFile);
  if (missing == IfMissing::LeaveAlone && IsMissing(file)) return Ok();
  return SafeRewrite(
      *ws.files, file, temporary,
      [&](LineReader& in, LineWriter& out) -> Status {
        Entries entries = ReadEntries(in);
        edit(entries);
        for (const AlterEgoEntry& entry : entries) {
          out.line(entry.name);
          out.line(entry.alterEgo);
        }
        return Ok();
      },
      WhenMissing::ReadAsEmpty);
}

}  // namespace

Result<std::vector<AlterEgoEntry>> ReadAlterEgos(const Workspace& ws) {
  const fs::path file = ws.file(kAlterEgoFile);
  Entries entries;
  PW_TRY(ReadFile(
      file,
      [&](LineReader& lines) {
        entries = ReadEntries(lines);
        return Ok();
      },
      WhenMissing::ReadAsEmpty));
  return entries;
}

Result<std::string> LookupAlterEgo(const Workspace& ws, std::string_view name) {
  auto entries = ReadAlterEgos(ws);
  if (!entries) return entries.takeError();
  const auto last = std::find_if(entries->rbegin(), entries->rend(),
                                 [&](const AlterEgoEntry& e) { return e.name == name; });
  if (last == entries->rend()) return std::string(kNoAlterEgo);
  return last->alterEgo;
}

Result<std::vector<std::string>> ListAlterEgoNames(const Workspace& ws) {
  auto entries = ReadAlterEgos(ws);
  if (!entries) return entries.takeError();
  std::vector<std::string> names;
  for (const AlterEgoEntry& entry : *entries) names.push_back(entry.name);
  return names;
}

Result<std::optional<std::string>> AlterEgoOf(const Workspace& ws, std::string_view name) {
  auto entries = ReadAlterEgos(ws);
  if (!entries) return entries.takeError();
  const auto first = std::find_if(entries->begin(), entries->end(),
                                  [&](const AlterEgoEntry& e) { return e.name == name; });
  if (first == entries->end()) return std::optional<std::string>();
  return std::optional<std::string>(first->alterEgo);
}

Status AddAlterEgo(const Workspace& ws, std::string_view name, std::string_view alterEgo) {
  return RewriteEntries(ws, kChangeTemporary, IfMissing::Create, [&](Entries& entries) {
    entries.push_back(AlterEgoEntry{std::string(name), std::string(alterEgo)});
  });
}

Status ChangeAlterEgo(const Workspace& ws, std::string_view name, std::string_view alterEgo) {
  return RewriteEntries(ws, kChangeTemporary, IfMissing::LeaveAlone, [&](Entries& entries) {
    for (AlterEgoEntry& entry : entries) {
      if (entry.name == name) entry.alterEgo = alterEgo;
    }
  });
}

Status DeleteAlterEgo(const Workspace& ws, std::string_view name) {
  return RewriteEntries(ws, kDeleteTemporary, IfMissing::LeaveAlone, [&](Entries& entries) {
    std::erase_if(entries, [&](const AlterEgoEntry& e) { return e.name == name; });
  });
}

}  // namespace pwedit
