/*
 * Keeps two sorted lists, the names of alterego.dat and the wrestlers of the slot's federations,
 * and adds, changes and deletes alter egos through them. Selections are row numbers into those
 * lists, so whoever refills a list must clear its selection or map it to the new rows. Each text
 * box has a baseline, shown_ for Text2 and shownNewAlterEgo_ for Text1, and edited() compares the
 * box with it. Selecting another entry, adding and leaving ask first when an edit would be lost.
 * AddAlterEgoFor and ChangeAlterEgoOf work on a name alone and touch neither list nor box.
 */
#include "trading/alter_ego_editor.h"

#include <algorithm>

#include "framework/kept_selection.h"
#include "framework/unapplied_edits.h"
#include "gamedata/alterego_file.h"
#include "gamedata/background_file.h"
#include "gamedata/change.h"
#include "gamedata/roster_file.h"
#include "gamedata/saved_game_file.h"
#include "gamedata/text.h"
#include "gamedata/trade_feds.h"
#include "trading/name_order.h"

namespace pwedit {

namespace {

// The wrestlers of a slot in the order the list takes them in: the roster,
// ECW, the other big federation, the independents.
constexpr TradeFed kListOrder[] = {TradeFed::YourFed, TradeFed::Ecw, TradeFed::OtherBig,
                                   TradeFed::OtherIndy};

// A key that picks no file gives an empty list, not an error, so such a federation adds no message
// to the problems gathered.
Result<std::vector<std::string>> NamesOf(const Workspace& ws, SlotId slot, TradeFed fed,
                                         const std::string& fedKey) {
  if (fed == TradeFed::YourFed) return ListRosterNames(ws, slot);
  const auto file = BackgroundFileForKey(fed, fedKey);
  if (!file) return std::vector<std::string>();
  return ListBackgroundNames(ws, slot, *file);
}

void Append(std::vector<std::string>& to, std::vector<std::string> names) {
  to.insert(to.end(), std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
}

// Every file that could not be read, one a line; a failure when there is any.
Outcome Problems(const std::vector<std::string>& problems) {
  if (problems.empty()) return {};
  std::string message;
  // The line break goes before each message but the first, so problems a and b become "a", a
  // break, "b", with none at the end.
  for (const std::string& problem : problems) message += (message.empty() ? "" : "\n") + problem;
  return Fail(message);
}

}  // namespace

AlterEgoEditor::AlterEgoEditor(WindowContext context) : context_(std::move(context)) {}

Outcome AlterEgoEditor::LoadAlterEgoScreen() {
  std::vector<std::string> problems;
  if (const Outcome listed = ListEntries(); !listed.ok()) problems.push_back(listed.message());
  // The slot is loaded before the wrestlers are listed, because listWrestlers reads the key and
  // the federation files through slot().
  context_.slot.load();
  selectedWrestler_.reset();
  listWrestlers(problems);
  return Problems(problems);
}

void AlterEgoEditor::listWrestlers(std::vector<std::string>& problems) {
  const Workspace& ws = context_.workspace;
  wrestlers_.clear();
  // Without a key only the other big federation's file is unknown.
  std::string fedKey;
  if (auto key = ReadFedKey(ws, slot())) {
    fedKey = std::move(key).value();
  } else {
    problems.push_back(key.error());
  }
  for (TradeFed fed : kListOrder) {
    auto names = NamesOf(ws, slot(), fed, fedKey);
    if (names) {
      Append(wrestlers_, std::move(names).value());
    } else {
      problems.push_back(names.error());
    }
  }
  // Sorting comes after the federations are gathered, so kListOrder decides only the order of
  // reading and of the messages. A name held by two federations stands twice, side by side.
  wrestlers_ = SortedNames(std::move(wrestlers_));
}

Outcome AlterEgoEditor::ListEntries() {
  // Cleared before the read, so a failed read leaves an empty list and no row pointing into it.
  // Text2 keeps its text, but with no entry selected it no longer counts as edited.
  selectedEntry_.reset();
  entryNames_.clear();
  PW_ASSIGN(std::vector<std::string> names, ListAlterEgoNames(context_.workspace));
  entryNames_ = SortedNames(std::move(names));
  return {};
}

std::string AlterEgoEditor::SelectedEntryName() const {
  return selectedEntry_ ? entryNames_[*selectedEntry_] : std::string();
}

Outcome AlterEgoEditor::SelectEntry(std::optional<std::size_t> row) {
  return selectAsking(row, false);
}

Outcome AlterEgoEditor::selectAsking(std::optional<std::size_t> row, bool focus) {
  if (row && *row >= entryNames_.size()) row.reset();
  // The row and focus are captured by value because AskBeforeLeaving gets this as a callback;
  // references would tie it to the locals of this call.
  const auto show = [this, row, focus] {
    if (focus) focus_.ask();
    return showEntry(row);
  };
  if (!edited(Text2)) return show();
  // Selecting the same entry again while Text2 is edited keeps the edit, without a question or a
  // read. Unedited, the same row has gone through show above and been read afresh.
  if (row == selectedEntry_) {
    if (focus) focus_.ask();
    return {};
  }
  return AskBeforeLeaving(
      true, [this] { return ChangeAlterEgo(); }, [this] { discard(Text2); }, show);
}

Outcome AlterEgoEditor::ShowRecord(const RecordToShow& record) {
  if (record.name.empty()) return {};
  // The match is byte for byte, although the list is sorted without regard to case and accents:
  // "abe" does not find "Abe".
  const auto found = std::find(entryNames_.begin(), entryNames_.end(), record.name);
  if (found == entryNames_.end()) {
    return Fail("no alter-ego entry of \"" + record.name + "\" in alterego.dat");
  }
  return selectAsking(static_cast<std::size_t>(found - entryNames_.begin()), true);
}

Outcome AlterEgoEditor::showEntry(std::optional<std::size_t> row) {
  selectedEntry_ = row;
  if (!row) return {};
  // Emptied before the read, so that a failed read does not leave the previous entry's alter ego
  // standing under the new name.
  showAlterEgos({});
  PW_ASSIGN(std::vector<std::string> alterEgos, AlterEgosOf(context_.workspace, entryNames_[*row]));
  showAlterEgos(std::move(alterEgos));
  return {};
}

// The box shows the first alter ego while shown_ keeps them all: entries holding "A" and "B" show
// "A", and a later change to either can still be noticed. The front is copied out before the
// vector is moved, and shown_ takes the new box text as its baseline, so nothing counts as edited
// afterwards.
void AlterEgoEditor::showAlterEgos(std::vector<std::string> alterEgos) {
  alterEgo_ = alterEgos.empty() ? std::string() : alterEgos.front();
  unwritable_[Text2].typed(Text2);
  shown_.show(std::move(alterEgos), alterEgo_);
}

// No question is needed here, since Text1 stays as it is. The selection does decide whether its
// text counts as an edit: "X" typed with no wrestler selected is none until one is selected.
void AlterEgoEditor::SelectWrestler(std::optional<std::size_t> row) {
  if (row && *row >= wrestlers_.size()) row.reset();
  selectedWrestler_ = row;
}

void AlterEgoEditor::Type(Box box, std::string text) {
  (box == Text1 ? newAlterEgo_ : alterEgo_) = std::move(text);
  unwritable_[box].typed(box);
}

void AlterEgoEditor::TypeUnwritable(Box box, std::string why) {
  unwritable_[box].unwritable(box, std::move(why));
}

Outcome AlterEgoEditor::AddAlterEgo() {
  return AskBeforeLeaving(
      edited(Text2), [this] { return ChangeAlterEgo(); }, [this] { discard(Text2); },
      [this] { return addAlterEgo(); });
}

Outcome AlterEgoEditor::addAlterEgo() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  const std::string name = selectedWrestler_ ? wrestlers_[*selectedWrestler_] : std::string();
  PW_TRY(unwritable_[Text1].check());
  PW_TRY(addEntry(name, newAlterEgo_));
  // Reached only when the entry was added. Text1 keeps its text but now equals its baseline, so it
  // is not offered for adding again.
  shownNewAlterEgo_ = newAlterEgo_;
  return ShownAfterSaving(ListEntries());
}

Outcome AlterEgoEditor::ChangeAlterEgo() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  PW_TRY(unwritable_[Text2].check());
  if (selectedEntry_) {
    // The file is read again here, so the comparison is with what the entries hold now and not
    // with what the list was filled from.
    PW_ASSIGN(const auto now, AlterEgosOf(context_.workspace, SelectedEntryName()));
    if (now.empty()) {
      return Fail(SelectedEntryName() +
                  " has no entry in alterego.dat any more; it changed elsewhere. Nothing was "
                  "written.");
    }
    // Overwriting and reloading are handed over as callbacks, and which of them runs is settled by
    // applyOver.
    return shown_.applyOver(
        now, words(), [this] { return writeAlterEgo(); }, [this] { return reloadShown(); });
  }
  // With nothing selected there is no shown entry to compare with, and the write goes on with an
  // empty name.
  return writeAlterEgo();
}

ShownWords AlterEgoEditor::words() const {
  return {"The alter ego of " + SelectedEntryName() + " was", "it", kChangeAlterEgoCaption};
}

// Reload shows the entry as it is now.
Outcome AlterEgoEditor::reloadShown() {
  PW_ASSIGN(std::vector<std::string> now, AlterEgosOf(context_.workspace, SelectedEntryName()));
  if (now.empty()) return Fail(SelectedEntryName() + " has no entry in alterego.dat any more.");
  showAlterEgos(std::move(now));
  return {};
}

// Text2 then shows what every entry of the name holds.
Outcome AlterEgoEditor::writeAlterEgo() {
  // This also serves as a callback of applyOver, so it begins its own Change instead of relying on
  // the caller still holding one.
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  const std::string name = SelectedEntryName();
  // Read for the number of entries: a name with three gets a baseline of three copies of the new
  // text. With another count, the next change would look like one made elsewhere.
  PW_ASSIGN(const auto before, AlterEgosOf(context_.workspace, name));
  // The qualified name is needed because the member ChangeAlterEgo hides the free function.
  PW_TRY(::pwedit::ChangeAlterEgo(context_.workspace, name, alterEgo_));
  shown_.show(std::vector<std::string>(before.size(), OneLine(alterEgo_)), alterEgo_);
  return {};
}

Outcome AlterEgoEditor::DeleteAlterEgo() {
  PW_ASSIGN(const Change change, BeginChange(context_.workspace));
  // A failed deletion returns here, before the box is emptied, so the alter ego and the selection
  // stay shown.
  PW_TRY(::pwedit::DeleteAlterEgo(context_.workspace, SelectedEntryName()));
  // The box no longer shows the alter ego deleted.
  showAlterEgos({});
  return ShownAfterSaving(ListEntries());
}

// An unreadable file ends the search with nothing rather than false, even if a later file might
// hold him. False is returned only after every federation has been gone through, where one without
// a file for the key counts as empty.
std::optional<bool> AlterEgoEditor::holdsWrestler(std::string_view name) const {
  const Workspace& ws = context_.workspace;
  auto key = ReadFedKey(ws, slot());
  if (!key) return std::nullopt;
  for (TradeFed fed : kListOrder) {
    if (fed == TradeFed::YourFed) {
      const auto found = FindRosterWrestler(ws, slot(), name);
      if (!found) return std::nullopt;
      if (*found) return true;
      continue;
    }
    const auto file = BackgroundFileForKey(fed, *key);
    if (!file) continue;
    const auto found = FindBackgroundRecord(ws, slot(), *file, name);
    if (!found) return std::nullopt;
    if (*found) return true;
  }
  return false;
}

std::optional<Outcome> AlterEgoEditor::AddAlterEgoFor(std::string_view name,
                                                      std::string_view alterEgo) {
  auto change = BeginChange(context_.workspace);
  if (!change) return Outcome(change.takeError());
  context_.slot.load();
  // Comparing the optional with true turns away both answers that are not a find: false and
  // nothing.
  if (holdsWrestler(name) != true) return std::nullopt;
  return Outcome(addEntry(name, alterEgo));
}

// A second entry for a name would part what the editor shows (the first)
// from what a transfer writes (the last), and the check reports it: the
// alter ego a name has is changed, not added again.
Status AlterEgoEditor::addEntry(std::string_view name, std::string_view alterEgo) const {
  PW_ASSIGN(const std::optional<std::string> held, AlterEgoOf(context_.workspace, name));
  if (held) {
    return Fail(std::string(name) + " already has the alter ego \"" + *held +
                "\" in alterego.dat; change that one instead. Nothing was added.");
  }
  return ::pwedit::AddAlterEgo(context_.workspace, name, alterEgo);
}

std::optional<Outcome> AlterEgoEditor::ChangeAlterEgoOf(std::string_view name,
                                                        std::string_view alterEgo) {
  auto change = BeginChange(context_.workspace);
  if (!change) return Outcome(change.takeError());
  // Read up to his first entry, from which the change goes on.
  std::optional<AlterEgoPlace> first;
  // The place of the first entry is passed on to ChangeAlterEgo below, so it must come from this
  // same reading, within the same Change.
  const auto held = HoldsAlterEgo(context_.workspace, name, &first);
  if (!held || !*held) return std::nullopt;
  return Outcome(::pwedit::ChangeAlterEgo(context_.workspace, name, alterEgo, first));
}

bool AlterEgoEditor::edited(Box box) const {
  if (box == Text2) {
    // The mark for unwritable text is asked as well, because TypeUnwritable leaves the stored text
    // alone and that may still equal the baseline.
    return selectedEntry_ && (shown_.edited(alterEgo_) || unwritable_[Text2].holds(Text2));
  }
  return selectedWrestler_ &&
         (newAlterEgo_ != shownNewAlterEgo_ || unwritable_[Text1].holds(Text1));
}

void AlterEgoEditor::discard(Box box) {
  if (box == Text1) {
    newAlterEgo_ = shownNewAlterEgo_;
  } else {
    alterEgo_ = shown_.boxes();
  }
  // Without clearing the mark, edited() would stay true after the text is back at its baseline.
  unwritable_[box].typed(box);
}

void AlterEgoEditor::DiscardEdits() {
  discard(Text1);
  discard(Text2);
}

Outcome AlterEgoEditor::BeforeLeaving(const std::function<Outcome()>& then) {
  return AskBeforeLeaving(
      edited(),
      [this] {
        // Text2 must go first: addAlterEgo lists the entries again and clears the selection, after
        // which edited(Text2) is false and the change would be dropped silently.
        if (edited(Text2)) {
          Outcome changed = ChangeAlterEgo();
          // A failure, or an outcome that still carries steps, ends here, so the add does not run
          // ahead of an unsettled change.
          if (!changed.ok() || !changed.steps().empty()) return changed;
        }
        return edited(Text1) ? addAlterEgo() : Outcome();
      },
      [this] { DiscardEdits(); }, then);
}

Outcome AlterEgoEditor::ShowFilesAfresh() {
  const std::vector<std::string> entriesBefore = entryNames_;
  const std::optional<std::size_t> entryBefore = selectedEntry_;
  const std::vector<std::string> wrestlersBefore = wrestlers_;
  const std::optional<std::size_t> wrestlerBefore = selectedWrestler_;
  // This and the name are taken before ListEntries, which clears the selection both depend on.
  const bool editedBefore = edited(Text2);
  const std::string name = SelectedEntryName();
  std::vector<std::string> problems;
  if (const Outcome listed = ListEntries(); !listed.ok()) problems.push_back(listed.message());
  selectedEntry_ = KeptSelection(entriesBefore, entryBefore, entryNames_);
  listWrestlers(problems);
  selectedWrestler_ = KeptSelection(wrestlersBefore, wrestlerBefore, wrestlers_);
  // Problems are returned only after both selections are mapped to the new lists.
  PW_TRY(Problems(problems).status());
  if (!selectedEntry_) {
    // No entry is selected now, either because none was before or because its name is gone. Only a
    // lost edit is worth a warning.
    if (!editedBefore) return {};
    return Outcome().warn(name +
                          " is no longer in alterego.dat; it changed elsewhere, and "
                          "Change Alter Ego has no entry to write to.");
  }
  PW_ASSIGN(std::vector<std::string> now, AlterEgosOf(context_.workspace, name));
  // With the selection restored, edited() again compares Text2 with the old baseline, so a kept
  // edit is not overwritten by the fresh text.
  if (edited(Text2)) return shown_.keepEdits(now, words());
  showAlterEgos(std::move(now));
  return {};
}

}  // namespace pwedit
