/*
 * Lists the wrestlers of one slot's roster, exports one of them to a file, and brings a chosen
 * export file back into that roster. Choosing a file keeps its path and the record its preview was
 * made from. The import reads the file again and goes on only while the two records are equal. A
 * new name is then appended to the roster and the list, while a name already there goes to the
 * name-conflict dialog, whose added names come back through AddImportedName.
 */
#include "exchange/export_import.h"

#include "exchange/export_preview.h"
#include "exchange/name_conflict.h"
#include "framework/kept_selection.h"
#include "gamedata/change.h"
#include "gamedata/export_file.h"
#include "gamedata/roster_file.h"

namespace pwedit {

namespace {

constexpr std::string_view kChooseTitle = "Choose an export file";
constexpr std::string_view kChooseDialogName = "CommonDialog1";

// An export whose first line is the header's mark would be no wrestler in
// the roster: never listed, and matched by the header itself.
Status CheckImportable(const fs::path& path, const RosterRecord& record) {
  if (!IsHeaderRecord(record)) return Ok();
  return Fail(path.string() + ": its first line is \"" + std::string(kHeaderName) +
              "\", the mark of the roster's header, not a wrestler's name; nothing was imported");
}

}  // namespace

ExportImport::ExportImport(WindowContext context) : context_(std::move(context)) {}

Outcome ExportImport::LoadExportImport() {
  context_.slot.load();
  PW_TRY(listNames());
  // The selection is an index into names_, so it must not outlive the list it was made on.
  selected_.reset();
  return WarnOfDamage(CheckRosterFile(context_.workspace, slot()));
}

Outcome ExportImport::LoadForImport() {
  context_.slot.load();
  // The first record read says what a listing would say of a roster that
  // cannot be opened or read.
  return ReadRoster(
      context_.workspace, slot(), [](const RosterRecord&) { return false; }, RosterFields({}));
}

Status ExportImport::listNames() {
  PW_ASSIGN(names_, ListRosterNames(context_.workspace, slot()));
  return Ok();
}

Outcome ExportImport::ShowFilesAfresh() {
  // Copied before listNames overwrites names_: the index alone cannot tell which wrestler was
  // selected.
  const std::vector<std::string> before = names_;
  PW_TRY(listNames());
  selected_ = KeptSelection(before, selected_, names_);
  if (chosen_) PW_TRY(previewChosen());
  return WarnOfDamage(CheckRosterFile(context_.workspace, slot()));
}

Outcome ExportImport::ExportWrestler() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // Select stores a row unchecked, so the bound is tested here: with three names, row 3 is
  // refused.
  if (!selected_ || *selected_ >= names_.size()) {
    return Fail("Select a wrestler to export first; nothing was written.");
  }
  return ExportWrestlerNamed(names_[*selected_]);
}

Outcome ExportImport::ExportWrestlerNamed(std::string_view name) {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // The qualifier is needed: inside the class, plain ExportWrestler finds the member, which takes
  // no arguments.
  PW_ASSIGN(const fs::path written, pwedit::ExportWrestler(context_.workspace, slot(), name));
  return Outcome().tell(std::string(name) + " was exported to " + PathBytes(written) + ".");
}

Outcome ExportImport::ChooseExportFile() {
  return Outcome().then(ChooseFile{
      std::string(kChooseTitle), std::string(kExportFilter),
      [this](std::optional<std::string> path) { return ShowChosenFile(std::move(path)); },
      std::string(kChooseDialogName)});
}

Outcome ExportImport::ShowChosenFile(std::optional<std::string> path) {
  if (!path) return Outcome().warn("No file was chosen; the screen is as it was.");
  chosen_ = std::move(path);
  return previewChosen();
}

Status ExportImport::previewChosen() {
  // Both are emptied before the read, so a failed read leaves no earlier file's preview beside the
  // new path.
  preview_.clear();
  previewed_.reset();
  PW_ASSIGN(const RosterRecord record, ReadExportFile(context_.workspace, *chosen_));
  showPreview(record);
  return Ok();
}

void ExportImport::showPreview(const RosterRecord& record) {
  preview_ = ExportPreview(record);
  previewed_ = record;
}

bool ExportImport::AddImportedName(std::optional<SlotId> slot, std::string name) {
  // An empty `slot` never equals a real one, so it is refused too.
  if (slot != this->slot()) return false;
  names_.push_back(std::move(name));
  return true;
}

Outcome ExportImport::ImportWrestler() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  if (!chosen_) return Fail("Choose an export file first; nothing was imported.");
  const fs::path path(*chosen_);
  PW_ASSIGN(const RosterRecord record, ReadExportFile(context_.workspace, path));
  // An empty previewed_ equals no record. After a failed preview, the first import that can read
  // the file therefore only shows it, and the next one imports it.
  if (record != previewed_) {
    showPreview(record);
    return Fail(PathBytes(path) +
                " changed since its preview was shown; nothing was imported. The preview now "
                "shows the file as it is: press Import again to import that.");
  }
  PW_TRY(CheckImportable(path, record));
  const std::string& name = record[RosterField::name];
  // Looked up in the roster file rather than in names_, which can be out of date, or empty after
  // LoadForImport.
  PW_ASSIGN(const auto existing, FindRosterRecord(context_.workspace, slot(), name));
  if (existing) {
    // A dialog still open on an earlier conflict gives way to this one.
    return Outcome()
        .then(CloseWindows{{KindOf<NameConflict>()}})
        .then(OpenWindow{KindOf<NameConflict>(), WindowArgs{slot(), name, *chosen_}});
  }
  PW_TRY(AppendRosterRecord(context_.workspace, slot(), record));
  // Reached only once the append has succeeded, so the list never gains a name the roster refused.
  names_.push_back(name);
  return {};
}

}  // namespace pwedit
