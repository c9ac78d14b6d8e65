#pragma once
// The roster editor: the player's wrestlers, the 19 boxes of the one
// selected, and the buttons that apply, add and delete.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/outcome.h"
#include "framework/record_to_show.h"
#include "framework/window_context.h"
#include "gamedata/roster_file.h"
#include "gamedata/roster_index.h"
#include "roster/roster_choices.h"

namespace pwedit {

inline constexpr std::string_view kRosterEditorTitle = "Editing Roster";
inline constexpr std::string_view kApplyCaption = "Apply Changes";
inline constexpr std::string_view kAddBlankCaption = "Add Blank Wrestler";
inline constexpr std::string_view kDeleteCaption = "Delete Selected Wrestler";
inline constexpr std::string_view kChangedTitle = "Changed elsewhere";
inline constexpr std::string_view kRenameTitle = "Name taken";

class RosterEditor {
 public:
  static constexpr WindowInfo kWindow{"save", SlotBinding::ReadEachOperation, true,
                                      "Roster Editor"};
  explicit RosterEditor(WindowContext context);

  // Lists the wrestlers and fills the manager choices, in one pass over the
  // roster. A roster file that is damaged (it ends inside a record, or does
  // not start with the header) is said in the outcome's warning; the editor
  // stays usable. An editor never loaded (a command) keeps no list: its
  // changes are written without one.
  Outcome LoadRosterEditor();
  // The user selected the list entry `index`, or clicked it again: the boxes
  // show the first wrestler of that name as he is on disk. With edits not
  // applied, asks "Apply, discard or cancel?" first, on the same entry too.
  Outcome ShowWrestler(int index);
  // The list lost its selection: "Delete Selected Wrestler" then deletes only
  // wrestlers whose name is empty, as with nothing ever selected.
  void ClearSelection() { selected_.reset(); }
  // Shows the first wrestler named `name` (the command line's way in). Fails
  // when no wrestler has that name.
  Outcome ShowWrestlerNamed(std::string_view name);
  // Another window's "Show": selects the record (asking first about edits
  // not applied, as selecting it by hand does) and asks the window's
  // controls for the focus on it.
  Outcome ShowRecord(const RecordToShow& record);
  // The list, once after ShowRecord selected its wrestler.
  std::optional<std::size_t> TakeFocus() { return focus_.take(); }
  // The user typed into a box: `text` is what it holds now, as file bytes.
  // For the card position and finisher type it is the choice box's caption.
  void TypeBox(RosterField field, std::string text);
  // The user typed into a box text that the files cannot hold; "Apply
  // Changes" refuses until the box is typed again. `why` names the problem.
  void TypeUnwritable(RosterField field, std::string why);
  // Writes the boxes over every wrestler of the shown name. When that
  // wrestler changed on disk since he was shown, asks first whether to
  // overwrite, reload or cancel; a rename to a name another wrestler has
  // asks too, since the two are then edited and deleted together.
  Outcome ApplyWrestlerChanges();
  // Edits not applied: the boxes differ from the wrestler as shown.
  bool edited() const;
  // The boxes as the wrestler was shown.
  void DiscardEdits();
  // Runs `then` once the edits not applied are applied or discarded.
  Outcome BeforeLeaving(const std::function<Outcome()>& then);
  // The roster changed elsewhere: the list is read again; the boxes show
  // the selected wrestler afresh unless they hold edits, which are kept
  // and the change said.
  Outcome RefreshRosterEditor();
  Outcome AddBlankWrestler();
  Outcome DeleteSelectedWrestler();

  const std::vector<std::string>& names() const { return index_.column(RosterField::name); }
  std::optional<int> selected() const { return selected_; }
  const std::string& key() const { return key_; }  // Text1
  // The text of a box by its field; for carder and finisherType the text of
  // the choice box (the caption).
  const std::string& box(RosterField field) const { return boxes_[field]; }
  const std::vector<std::string>& managerChoices() const { return managers_; }  // Combo4
  // The box holds text the files cannot hold, which only the user mends.
  bool unwritable(RosterField field) const { return unwritable_.contains(field); }

 private:
  // Fills the boxes from the first record named `name`; `found` tells
  // whether there was one.
  Outcome showFirstNamed(std::string_view name, bool& found);
  // Rewrites the roster through `edit` of every wrestler named `name`; the
  // list, when there is one, is the names the pass wrote, with nothing
  // selected.
  Status rewrite(const std::string& name, const RosterEdit& edit);
  Outcome showAt(int index);
  Outcome askChangedOnDisk();
  std::string goneMessage() const;
  Outcome applyUnlessMerging();
  Outcome writeBoxes();
  Status reloadNames();
  // Lists the names with the place of each record in one pass; with
  // `damage`, finds the damage too.
  Status listRoster(Status* damage);
  // The first wrestler named `name`, read where the list says he is while
  // the file is as it was listed; with `found`, where he was read.
  Result<std::optional<RosterRecord>> findNamed(std::string_view name,
                                                std::optional<RosterPlace>* found = nullptr);
  // The row of the first listed wrestler named `name`.
  std::optional<std::size_t> firstListed(std::string_view name) const;

  WindowContext context_;
  // The list: each wrestler's name and where his record begins, in the
  // version of the file listed or last written.
  RosterIndex index_;
  bool listed_ = false;  // loaded, so the index is the list on screen
  std::optional<int> selected_;
  std::string key_;
  RosterRecord boxes_;
  // The wrestler as read when shown, and the boxes as they showed him.
  std::optional<RosterRecord> shown_;
  std::optional<RosterPlace> shownPlace_;
  RosterRecord shownBoxes_;
  // The boxes holding text the files cannot hold, and why.
  std::map<RosterField, std::string> unwritable_;
  std::vector<std::string> managers_;
  FocusRequest focus_;
};

}  // namespace pwedit
