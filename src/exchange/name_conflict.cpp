#include "exchange/name_conflict.h"

#include "exchange/export_import.h"
#include "gamedata/change.h"
#include "gamedata/export_file.h"
#include "gamedata/roster_file.h"
#include "gamedata/text.h"

namespace pwedit {

// newName_ is read from context_, not from the moved-from parameter; this relies on context_ being
// declared before newName_ in the class.
NameConflict::NameConflict(WindowContext context)
    : context_(std::move(context)), newName_(context_.args.name) {}

Status NameConflict::CheckOpened() const {
  if (context_.args.slot && !context_.args.path.empty()) return Ok();
  return Fail("This dialog was opened without an import to answer; nothing can be written.");
}

Outcome NameConflict::LoadNameConflict() {
  PW_TRY(CheckOpened());
  newName_ = name();
  return {};
}

std::string NameConflict::slotText() const {
  return context_.args.slot ? context_.args.slot->name() : std::string();
}

void NameConflict::TypeNewName(std::string name) {
  newName_ = std::move(name);
  // Typing again lifts the refusal that TypeUnwritable set.
  unwritable_.clear();
}

// The export file is read again at the answer: it may have been removed,
// shortened or written over with another wrestler since it was chosen, and
// then nothing is written.
Result<RosterRecord> NameConflict::ReadExported() const {
  PW_ASSIGN(RosterRecord exported, ReadExportFile(context_.workspace, exportPath()));
  const std::string& now = exported[RosterField::name];
  if (now != name()) {
    return Fail(exportPath() + ": now holds \"" + now + "\", not \"" + name() +
                "\"; choose it and import it again. Nothing was written.");
  }
  return exported;
}

Outcome NameConflict::ReplaceFromExport() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(CheckOpened());
  const SlotId slot = *context_.args.slot;
  PW_ASSIGN(const RosterRecord exported, ReadExported());
  // One pass: only the records of the name are read whole, and with none
  // left the roster stays as it is.
  RosterPick named = RosterNamed(name());
  named.noneChosen =
      "No wrestler named \"" + name() + "\" is in the roster any more; nothing was written.";
  PW_TRY(RewriteRoster(context_.workspace, slot, named,
                       [&](RosterRecord& record, bool&) { record = exported; }));
  return Outcome().then(CloseThisWindow{});
}

Outcome NameConflict::ImportUnderNewName() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(CheckOpened());
  if (!unlocked_) return Fail("Press \"No\" before \"Apply\"; nothing was written.");
  if (!unwritable_.empty()) return Fail(unwritable_ + ". Nothing was written.");
  // The name is typed, so it is written as one line. A record of the
  // header's name would be listed nowhere.
  const std::string typed = OneLine(newName_);
  if (typed == kHeaderName) {
    return Fail("\"" + typed +
                "\" marks the roster's header record and cannot be a wrestler's name; nothing "
                "was written.");
  }
  PW_ASSIGN(RosterRecord record, ReadExported());
  record[RosterField::name] = typed;
  PW_TRY(AppendRosterRecord(context_.workspace, *context_.args.slot, record));
  return Outcome()
      .then(HandBack{KindOf<ExportImport>(), record[RosterField::name], context_.args.slot})
      .then(CloseThisWindow{});
}

}  // namespace pwedit
