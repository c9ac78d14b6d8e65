#include "gamedata/alterego_file.h"

#include <array>
#include <functional>

#include "gamedata/records.h"
#include "gamedata/text.h"

namespace pwedit {

namespace {

constexpr std::string_view kChangeTemporary = "temp";
constexpr std::string_view kDeleteTemporary = "alterego.tmp";
constexpr std::string_view kNoAlterEgo = "no";

// Two lines make an entry. A last name without its partner is an entry
// whose alter ego is "no": it is read so, and a rewrite completes it so,
// which keeps an entry added after it in step and gives the name the same
// alter ego before the rewrite and after it.
constexpr RecordFormat kAlterEgoFormat{2, LastRecord::Complete, Fields::Lines, false, "no"};
constexpr std::size_t kNameLine = 0;
constexpr std::size_t kAlterEgoLine = 1;

Result<RecordFile> AlterEgoFile(const Workspace& ws) {
  PW_ASSIGN(fs::path path, ws.file(kAlterEgoFile));
  return RecordFile{ws.files, std::move(path), kAlterEgoFormat};
}

// Hands the entries to `visit` one at a time, until it returns false. A
// missing alterego.dat holds no entries.
Status VisitEntries(const Workspace& ws, const std::function<bool(const AlterEgoEntry&)>& visit) {
  PW_ASSIGN(const RecordFile file, AlterEgoFile(ws));
  return VisitRecords(
      file,
      [&](const Record& record) {
        const bool whole = record.size() > kAlterEgoLine;
        return visit({record[kNameLine], whole ? record[kAlterEgoLine] : std::string(kNoAlterEgo)});
      },
      WhenMissing::ReadAsEmpty);
}

// Hands the alter ego of each entry for `name` to `visit`, until it returns
// false; of the other entries only the name is copied.
Status VisitEntriesOf(const Workspace& ws, std::string_view name,
                      const std::function<bool(const std::string& alterEgo)>& visit) {
  PW_ASSIGN(const RecordFile file, AlterEgoFile(ws));
  std::array<std::string, kAlterEgoFormat.size> entry;
  return VisitMatches(
      file, entry, [&](const std::string& first) { return first == name; },
      [&] { return visit(entry[kAlterEgoLine]); }, WhenMissing::ReadAsEmpty);
}

// A change or a deletion of a missing file has nothing to do and leaves it
// missing.
Status RewriteEntries(const Workspace& ws, std::string_view temporary, const RecordEdit& edit) {
  PW_ASSIGN(const RecordFile file, AlterEgoFile(ws));
  return RewriteRecords(file, temporary, edit, WhenMissing::Skip);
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
  PW_TRY(VisitEntriesOf(ws, name, [&](const std::string& alterEgo) {
    found = alterEgo;
    return true;
  }));
  return found;
}

Status VisitAlterEgoNames(const Workspace& ws, const AlterEgoName& each) {
  std::array<std::string, kAlterEgoFormat.size> entry;
  PW_ASSIGN(const RecordFile file, AlterEgoFile(ws));
  return VisitFields(
      file, entry, FieldsAt({kNameLine}),
      [&] {
        each(entry[kNameLine]);
        return true;
      },
      WhenMissing::ReadAsEmpty);
}

Result<std::vector<std::string>> ListAlterEgoNames(const Workspace& ws) {
  std::vector<std::string> names;
  PW_TRY(VisitAlterEgoNames(ws, [&](const std::string& name) { names.push_back(name); }));
  return names;
}

Result<std::optional<std::string>> AlterEgoOf(const Workspace& ws, std::string_view name) {
  std::optional<std::string> found;
  PW_TRY(VisitEntriesOf(ws, name, [&](const std::string& alterEgo) {
    found = alterEgo;
    return false;
  }));
  return found;
}

Result<std::vector<std::string>> AlterEgosOf(const Workspace& ws, std::string_view name) {
  std::vector<std::string> found;
  PW_TRY(VisitEntriesOf(ws, name, [&](const std::string& alterEgo) {
    found.push_back(alterEgo);
    return true;
  }));
  return found;
}

Status AddAlterEgo(const Workspace& ws, std::string_view name, std::string_view alterEgo) {
  // An addition to a missing file creates it.
  PW_ASSIGN(const RecordFile file, AlterEgoFile(ws));
  return AppendRecord(file, kChangeTemporary, {OneLine(name), OneLine(alterEgo)},
                      WhenMissing::ReadAsEmpty);
}

Result<bool> HoldsAlterEgo(const Workspace& ws, std::string_view name,
                           std::optional<AlterEgoPlace>* found) {
  PW_ASSIGN(const RecordFile file, AlterEgoFile(ws));
  std::array<std::string, kAlterEgoFormat.size> entry;
  std::optional<RecordPlace> place;
  PW_ASSIGN(const bool any,
            FindRecordPlaced(
                file, entry, [&](const std::string& first) { return first == name; },
                WhenMissing::ReadAsEmpty, &place));
  if (found != nullptr) {
    *found = place ? std::optional(AlterEgoPlace{place->version, place->offset}) : std::nullopt;
  }
  return any;
}

Status ChangeAlterEgo(const Workspace& ws, std::string_view name, std::string_view alterEgo,
                      const std::optional<AlterEgoPlace>& first) {
  PW_ASSIGN(const RecordFile file, AlterEgoFile(ws));
  std::array<std::string, kAlterEgoFormat.size> entry;
  // Only the name is read of each entry until one of his is found.
  FieldsChoice choice{FieldsAt({kNameLine}), [&] { return entry[kNameLine] == name; }, nullptr};
  if (first) choice.before = CopyBefore{first->version, first->offset, /*atEnd=*/false, nullptr};
  return RewriteFields(
      file, kChangeTemporary, entry,
      [&] {
        entry[kAlterEgoLine] = OneLine(alterEgo);
        return RecordFate::Keep;
      },
      WhenMissing::Skip, std::nullopt, choice);
}

Status DeleteAlterEgo(const Workspace& ws, std::string_view name) {
  return RewriteEntries(ws, kDeleteTemporary, [&](const Record& entry) {
    return entry[kNameLine] == name ? RecordFate::Drop : RecordFate::Keep;
  });
}

Status DropAlterEgoEntries(const Workspace& ws, const AlterEgoDrop& drop) {
  std::size_t index = 0;
  return RewriteEntries(ws, kDeleteTemporary, [&](const Record& entry) {
    return drop(index++, entry[kNameLine]) ? RecordFate::Drop : RecordFate::Keep;
  });
}

}  // namespace pwedit
