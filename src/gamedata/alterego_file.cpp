#include "gamedata/alterego_file.h"

#include <functional>

#include "gamedata/records.h"
#include "gamedata/text.h"

namespace pwedit {

namespace {

constexpr std::string_view kChangeTemporary = "temp";
constexpr std::string_view kDeleteTemporary = "alterego.tmp";
constexpr std::string_view kNoAlterEgo = "no";

// Two lines make an entry. A last name without its partner is an entry
// without an alter ego; a rewrite completes it with "no", so that an entry
// added after it is read in step and the name still has no alter ego.
constexpr RecordFormat kAlterEgoFormat{2, LastRecord::Complete, Fields::Lines, false, "no"};
constexpr std::size_t kNameLine = 0;
constexpr std::size_t kAlterEgoLine = 1;

RecordFile AlterEgoFile(const Workspace& ws) {
  return RecordFile{ws.files, ws.file(kAlterEgoFile), kAlterEgoFormat};
}

// An entry as read, and whether it had its second line.
struct ReadEntry {
  AlterEgoEntry entry;
  bool whole;
};

// Hands the entries to `visit` one at a time, until it returns false. A
// missing alterego.dat holds no entries.
Status VisitEntries(const Workspace& ws, const std::function<bool(const ReadEntry&)>& visit) {
  return VisitRecords(
      AlterEgoFile(ws),
      [&](const Record& record) {
        const bool whole = record.size() > kAlterEgoLine;
        return visit({{record[kNameLine], whole ? record[kAlterEgoLine] : ""}, whole});
      },
      WhenMissing::ReadAsEmpty);
}

// A change or a deletion of a missing file has nothing to do and leaves it
// missing.
Status RewriteEntries(const Workspace& ws, std::string_view temporary, const RecordEdit& edit) {
  return RewriteRecords(AlterEgoFile(ws), temporary, edit, WhenMissing::Skip);
}

}  // namespace

Result<std::vector<AlterEgoEntry>> ReadAlterEgos(const Workspace& ws) {
  std::vector<AlterEgoEntry> entries;
  PW_TRY(VisitEntries(ws, [&](const ReadEntry& read) {
    entries.push_back(read.entry);
    return true;
  }));
  return entries;
}

Result<std::string> LookupAlterEgo(const Workspace& ws, std::string_view name) {
  // The whole file is read: the last entry for the name wins. One without
  // its second line gives no alter ego, which a transfer would otherwise
  // write as an empty line where a name or "no" belongs.
  std::string found(kNoAlterEgo);
  PW_TRY(VisitEntries(ws, [&](const ReadEntry& read) {
    if (read.whole && read.entry.name == name) found = read.entry.alterEgo;
    return true;
  }));
  return found;
}

Result<std::vector<std::string>> ListAlterEgoNames(const Workspace& ws) {
  std::vector<std::string> names;
  PW_TRY(VisitEntries(ws, [&](const ReadEntry& read) {
    names.push_back(read.entry.name);
    return true;
  }));
  return names;
}

Result<std::optional<std::string>> AlterEgoOf(const Workspace& ws, std::string_view name) {
  std::optional<std::string> found;
  PW_TRY(VisitEntries(ws, [&](const ReadEntry& read) {
    if (read.entry.name != name) return true;
    found = read.entry.alterEgo;
    return false;
  }));
  return found;
}

Status AddAlterEgo(const Workspace& ws, std::string_view name, std::string_view alterEgo) {
  // An addition to a missing file creates it.
  return AppendRecord(AlterEgoFile(ws), kChangeTemporary, {OneLine(name), OneLine(alterEgo)},
                      WhenMissing::ReadAsEmpty);
}

Status ChangeAlterEgo(const Workspace& ws, std::string_view name, std::string_view alterEgo) {
  return RewriteEntries(ws, kChangeTemporary, [&](Record& entry) {
    if (entry[kNameLine] == name) entry[kAlterEgoLine] = OneLine(alterEgo);
    return RecordFate::Keep;
  });
}

Status DeleteAlterEgo(const Workspace& ws, std::string_view name) {
  return RewriteEntries(ws, kDeleteTemporary, [&](const Record& entry) {
    return entry[kNameLine] == name ? RecordFate::Drop : RecordFate::Keep;
  });
}

}  // namespace pwedit
