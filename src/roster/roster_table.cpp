/*
 * Keeps a slot's roster in three layers: index_ has the lines as last read, batch_ the edits laid
 * over them, and shown_ the record rows in the chosen order and under the filter. LoadRosterTable
 * fills them and comes first. Edits are made by shown row, translated to the record row and put
 * into batch_, which cell reads before index_. Applying writes a batch and lists the roster again,
 * which starts a new batch for the new version. An imported sheet takes the same road with a batch
 * of its own, importing_, kept while the player answers its questions.
 */
#include "roster/roster_table.h"

#include <algorithm>
#include <numeric>

#include "framework/unapplied_edits.h"
#include "gamedata/change.h"
#include "gamedata/managers_file.h"
#include "roster/roster_values.h"

namespace pwedit {

namespace {

std::string FieldName(RosterField field) {
  return std::string(kRosterFieldNames[static_cast<std::size_t>(field)]);
}

// A column's sort key: a number as a number, before any text, which goes
// by its letters, case and accents aside.
struct SortKey {
  // Empty when the line is no number; `text` then decides.
  std::optional<long long> number;
  std::string text;
  // Where just one side is a number it goes first: 9, 10, then words. Descending order swaps the
  // operands, so there the words lead.
  bool operator<(const SortKey& other) const {
    if (number && other.number) return *number < *other.number;
    if (number || other.number) return number.has_value();
    return text < other.text;
  }
};

}  // namespace

// With 23 lines and `most` at 20, the question lists 20 and ends with "and 3 more".
std::string PreviewQuestion(std::string_view lead, const std::vector<BatchLine>& lines,
                            std::size_t most) {
  std::string question(lead);
  for (std::size_t i = 0; i < lines.size() && i < most; ++i) {
    const BatchLine& line = lines[i];
    question += "\n" + line.name + ": ";
    if (line.added) {
      question += "added";
    } else if (line.removed) {
      question += "deleted";
    } else {
      question += FieldName(line.field) + " \"" + line.old + "\" to \"" + line.now + "\"";
    }
  }
  if (lines.size() > most) question += "\nand " + std::to_string(lines.size() - most) + " more";
  return question;
}

RosterTable::RosterTable(WindowContext context) : context_(std::move(context)) {}

Outcome RosterTable::LoadRosterTable() {
  context_.slot.load();
  managers_ = {"no"};
  // A failed read of the managers does not stop the load; the choices are then just "no".
  if (auto managers = ReadManagers(context_.workspace, context_.slot.slot())) {
    for (const ManagerEntry& manager : *managers) managers_.push_back(manager.managerName);
  }
  batch_.clear();
  return listAgain();
}

// Replaces batch_, so marked cells must be settled before the call: RefreshRosterTable returns
// early while there are some. Damage does not by itself stop the listing but comes back as a
// warning.
Outcome RosterTable::listAgain() {
  Status damage;
  PW_ASSIGN(index_,
            RosterIndex::List(context_.workspace, context_.slot.slot(), kEveryField, &damage));
  // Made after index_ is assigned, since the batch must carry the version of the very rows its
  // edits are set against.
  batch_ = RosterBatch(index_.version());
  showRows();
  return WarnOfDamage(damage);
}

Outcome RosterTable::RefreshRosterTable() {
  if (index_.current(context_.workspace, context_.slot.slot())) return {};
  // Listing again would drop the marked cells. index_ stays at its old version, so the warning
  // returns at the next refresh until they are applied or discarded.
  if (edited()) {
    return Outcome().warn(
        "The roster was changed elsewhere; Apply asks before it writes over a wrestler "
        "changed there.");
  }
  return listAgain();
}

// Gives the lines as listed, without the edits in batch_, because a batch is handed the roster's
// own record beside each new line. index_ is stored by column, so the record is gathered across
// the columns; `row` must be below index_.size().
RosterRecord RosterTable::recordAt(std::size_t row) const {
  RosterRecord record;
  for (std::size_t f = 0; f < kRosterRecordLines; ++f) {
    record.lines[f] = index_.column(static_cast<RosterField>(f))[row];
  }
  return record;
}

// `shownRow` must be below rowCount(): recordOf does not check it.
std::string RosterTable::cell(std::size_t shownRow, RosterField field) const {
  const std::size_t row = recordOf(shownRow);
  const std::string* set = batch_.line(row, field);
  return ShownValue(field, set ? *set : index_.column(field)[row]);
}

// Sorts and filters by the lines in index_, not by the edits in batch_, so an edited row neither
// moves nor vanishes before it is applied.
void RosterTable::showRows() {
  std::vector<std::size_t> rows(index_.size());
  std::iota(rows.begin(), rows.end(), std::size_t{0});
  if (order_.by) {
    const std::vector<std::string>& column = index_.column(*order_.by);
    // Indexed by record row, so the keys cover the whole column whatever the filter hides. Each
    // line is parsed and folded once here rather than at every comparison.
    std::vector<SortKey> keys;
    keys.reserve(column.size());
    for (const std::string& line : column) {
      keys.push_back({ParseNumber(line), FoldForMatching(line)});
    }
    // Stable both ways: rows of one value stay in file order.
    if (order_.descending) {
      std::stable_sort(rows.begin(), rows.end(),
                       [&](std::size_t a, std::size_t b) { return keys[b] < keys[a]; });
    } else {
      std::stable_sort(rows.begin(), rows.end(),
                       [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    }
  }
  if (!filter_.empty()) {
    const std::vector<std::string>& names = index_.column(RosterField::name);
    // Erasing after the sort leaves the remaining rows in their sorted order.
    std::erase_if(rows, [&](std::size_t row) { return !filter_.matches(names[row]); });
  }
  shown_ = std::move(rows);
}

void RosterTable::ClickHeader(RosterField field) {
  // Another column starts ascending, whatever the direction of the last one.
  if (order_.by != field) {
    order_ = {field, false};
  } else if (!order_.descending) {
    order_.descending = true;
  } else {
    order_ = {};
  }
  showRows();
}

void RosterTable::Filter(std::string_view typed) {
  filter_.setText(typed);
  showRows();
}

void RosterTable::FilterNothing() {
  filter_.matchNothing();
  showRows();
}

Outcome RosterTable::EditCell(std::size_t shownRow, RosterField field, std::string_view typed) {
  if (shownRow >= shown_.size()) return {};
  const std::size_t row = recordOf(shownRow);
  // A refused value returns here, before batch_ is touched, which is why the cell keeps what it
  // showed.
  PW_ASSIGN(std::string line, LineForTyped(field, typed));
  batch_.set(row, recordAt(row), field, std::move(line));
  return {};
}

Outcome RosterTable::CannotHold(std::string why) const {
  return Fail(std::move(why) + "; the cell keeps what it showed.");
}

// Works in two steps: new lines are worked out into a local preview batch, and batch_ is touched
// only after a yes. A row that cannot take the value returns an error in the first step, so no row
// is left half done.
Outcome RosterTable::SetForSelected(const std::vector<std::size_t>& shownRows, RosterField field,
                                    std::string_view typed) {
  PW_ASSIGN(const SetForm form, ParseSetForm(field, typed));
  // Every row's new line first: one that cannot take it stops them all.
  RosterBatch preview;
  struct Line {
    std::size_t row;
    std::string line;
  };
  std::vector<Line> lines;
  for (const std::size_t shownRow : shownRows) {
    if (shownRow >= shown_.size()) continue;
    const std::size_t row = recordOf(shownRow);
    const std::string* set = batch_.line(row, field);
    // Sums build on the edit already set: a cell listed as 40 and edited to 45 becomes 50 with
    // "+5".
    const std::string& now = set ? *set : index_.column(field)[row];
    auto line = ApplySetForm(field, form, now);
    if (!line) return Fail(index_.column(RosterField::name)[row] + ": " + line.error());
    RosterRecord shown = recordAt(row);
    // The preview's old value must be what the cell shows, which may be an edit, not the line on
    // disk.
    shown[field] = now;
    preview.set(row, shown, field, *line);
    lines.push_back({row, std::move(*line)});
  }
  const std::vector<BatchLine> changes = preview.preview();
  if (changes.empty()) return Outcome().tell("Nothing to change: each already holds that value.");
  const std::string lead = "Set " + FieldName(field) + " for " + std::to_string(changes.size()) +
                           " wrestler" + (changes.size() == 1 ? "" : "s") + "?";
  // `lines` holds record rows, not shown rows, so sorting or filtering does not turn an entry
  // towards another wrestler.
  return Outcome().then(AskYesNo{std::string(kPreviewTitle), PreviewQuestion(lead, changes),
                                 [this, field, lines = std::move(lines)](bool yes) -> Outcome {
                                   if (!yes) return {};
                                   for (const Line& set : lines) {
                                     // Here the record is the one listed, unlike in the preview,
                                     // so batch_ goes on comparing with the roster and not with an
                                     // earlier edit.
                                     batch_.set(set.row, recordAt(set.row), field, set.line);
                                   }
                                   return {};
                                 }});
}

Outcome RosterTable::ApplyTable() { return applyBatch(batch_); }

Outcome RosterTable::applyBatch(RosterBatch& batch) {
  return batch.Apply(context_.workspace, context_.slot.slot(), [this] {
    importing_.reset();
    return ShownAfterSaving(listAgain());
  });
}

Outcome RosterTable::BeforeLeaving(const std::function<Outcome()>& then) {
  return AskBeforeLeaving(
      edited(), [this] { return ApplyTable(); }, [this] { DiscardEdits(); }, then);
}

Outcome RosterTable::ExportCsv() {
  return Outcome().then(ChooseFile{"Export the roster as a sheet", std::string(kSheetFilter),
                                   [this](std::optional<std::string> path) -> Outcome {
                                     return path ? ExportCsvTo(*path) : Outcome();
                                   },
                                   "exportSheet", /*save=*/true});
}

Outcome RosterTable::ExportCsvTo(const std::string& path) {
  // Held in a local until the function returns, so it spans the whole export.
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(ExportRosterSheet(context_.workspace, context_.slot.slot(), fs::path(path)));
  return Outcome().tell("The roster is in " + path + ".");
}

Outcome RosterTable::ImportCsv() {
  // Marked cells are settled first, because listing the roster after the import replaces batch_.
  return BeforeLeaving([this] {
    return Outcome().then(ChooseFile{"Import a sheet of the roster", std::string(kSheetFilter),
                                     [this](std::optional<std::string> path) -> Outcome {
                                       return path ? ImportCsvFrom(*path) : Outcome();
                                     },
                                     "importSheet"});
  });
}

Outcome RosterTable::ImportCsvFrom(const std::string& path) {
  PW_ASSIGN(SheetChanges changes,
            ReadRosterSheet(context_.workspace, context_.slot.slot(), fs::path(path)));
  // An old sheet that changes nothing needs no warning and goes straight on to say so.
  if (!changes.savedBeforeRoster || !changes.changesAnything()) {
    return importChanges(std::move(changes));
  }
  return Outcome().then(
      AskYesNo{"Older sheet", OlderSheetWarning(fs::path(path)) + ". Import it all the same?",
               [this, changes = std::make_shared<SheetChanges>(std::move(changes))](bool yes) {
                 // A value captured by this lambda would be const and could not be moved from;
                 // through the shared_ptr the changes can be. They are gone after the first yes.
                 return yes ? importChanges(std::move(*changes)) : Outcome();
               }});
}

Outcome RosterTable::importChanges(SheetChanges changes) {
  // The answers arrive after this function has returned, so the batch has to live in the object
  // and not in a local.
  importing_ = std::move(changes.batch);
  const auto preview = [this]() -> Outcome {
    const std::vector<BatchLine> lines = importing_->preview();
    if (lines.empty()) {
      importing_.reset();
      return Outcome().tell("The sheet changes nothing.");
    }
    return Outcome().then(AskYesNo{
        std::string(kPreviewTitle),
        PreviewQuestion("Apply " + std::to_string(lines.size()) + " changes of the sheet?", lines),
        [this](bool yes) { return yes ? applyBatch(*importing_) : Outcome(); }});
  };
  // Only the batch was moved out of `changes`; `missing` is still whole.
  if (changes.missing.empty()) return preview();
  std::vector<BatchLine> gone;
  for (const MissingRow& missing : changes.missing) {
    gone.push_back(
        {missing.row, missing.record[RosterField::name], RosterField::name, {}, {}, false, true});
  }
  return Outcome().then(
      AskYesNo{"Not in the sheet",
               PreviewQuestion(std::to_string(gone.size()) +
                                   " wrestlers of the roster are not in the sheet. Delete them?",
                               gone),
               [this, missing = std::move(changes.missing), preview](bool yes) {
                 if (yes) {
                   for (const MissingRow& row : missing) importing_->remove(row.row, row.record);
                 }
                 // A no keeps the missing wrestlers but still previews the sheet's other changes.
                 // After a yes the removals are already in importing_, so the preview takes them
                 // in.
                 return preview();
               }});
}

}  // namespace pwedit
