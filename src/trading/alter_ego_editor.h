#pragma once
// The alter-ego editor ("alterego", "Form1"): on the left the names of
// alterego.dat, whose alter ego is shown, changed or deleted; on the right
// every wrestler of the slot's four federations, who can be given one.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/changed_elsewhere.h"
#include "framework/outcome.h"
#include "framework/record_to_show.h"
#include "framework/unwritable_boxes.h"
#include "framework/window_context.h"

namespace pwedit {

inline constexpr std::string_view kAlterEgoEditorCaption = "Form1";
inline constexpr std::string_view kAddAlterEgoCaption = "Add Alter Ego";
inline constexpr std::string_view kChangeAlterEgoCaption = "Change Alter Ego";
inline constexpr std::string_view kDeleteAlterEgoCaption = "Delete Alter Ego";

class AlterEgoEditor {
 public:
  static constexpr WindowInfo kWindow{"alterego", SlotBinding::CopyOnLoad, false, "Alter Egos"};
  // The boxes that take typed text.
  enum Box { Text1, Text2 };

  explicit AlterEgoEditor(WindowContext context);

  // Lists the entries' names, and the wrestlers of the main window's slot
  // as they are now: the roster, ECW, the other big federation (none for a
  // key other than WWF and WCW) and the independents. A file that cannot be
  // read lists nothing and is said; the others are listed all the same.
  Outcome LoadAlterEgoScreen();
  // Fills List1 again from alterego.dat, nothing selected: the half of the
  // load that the left half's buttons need.
  Outcome ListEntries();

  // The user selected the entry `row` of List1 (its first entry's alter ego
  // goes into Text2; an empty box when the file no longer holds the name),
  // or of List2, or none. With Text2 edited and not applied, another entry
  // of List1 (or none) asks "Apply, discard or cancel?" first.
  Outcome SelectEntry(std::optional<std::size_t> row);
  void SelectWrestler(std::optional<std::size_t> row);
  // Another window's "Show": selects the record (asking first about edits
  // not applied, as selecting it by hand does) and asks the window's
  // controls for the focus on it.
  // The first entry of the name in List1 (its names are sorted, so a place
  // in the file tells none).
  Outcome ShowRecord(const RecordToShow& record);
  // List1, once after ShowRecord selected its entry.
  std::optional<std::size_t> TakeFocus() { return focus_.take(); }
  // The user typed into Text1 or Text2: file bytes, or, where a character
  // has no byte, why the box cannot be written.
  void Type(Box box, std::string text);
  void TypeUnwritable(Box box, std::string why);
  // Whether the box holds such text: the window keeps it shown as typed,
  // for the user to mend, instead of the last text the files can hold.
  bool HoldsUnwritable(Box box) const { return unwritable_[box].holds(box); }

  // "Add Alter Ego": the selected wrestler (none: an empty name) and Text1.
  // It lists the entries again with none selected, so an edit of Text2 not
  // applied asks first.
  Outcome AddAlterEgo();
  // "Change Alter Ego": every entry of the selected name takes Text2. When
  // those entries changed on disk since they were shown, asks first whether
  // to overwrite, reload or cancel; an entry gone is refused.
  Outcome ChangeAlterEgo();
  // "Delete Alter Ego": every entry of the selected name goes.
  Outcome DeleteAlterEgo();

  // The command line's "Add Alter Ego" for the wrestler `name` with Text1
  // `alterEgo`, as selecting him in List2 and pressing it do, nothing
  // listed: he is searched for in the four federations in List2's order,
  // each search stopping at him. Nothing when none holds him or a file
  // searched cannot be read: the window's load then says why.
  std::optional<Outcome> AddAlterEgoFor(std::string_view name, std::string_view alterEgo);
  // The command line's "Change Alter Ego" of the entries of `name` to
  // `alterEgo`, as selecting him in List1, typing Text2 and pressing it do,
  // nothing listed. Nothing when alterego.dat holds no entry of his or
  // cannot be read: the window's list then says why.
  std::optional<Outcome> ChangeAlterEgoOf(std::string_view name, std::string_view alterEgo);

  // The files changed elsewhere: both lists are read again, each keeping
  // its selected name where it is still there; Text2 shows the selected
  // entry afresh unless it holds an edit, which is kept and the change said.
  // Text1 stays as typed.
  Outcome ShowFilesAfresh();
  // Edits not applied: Text2 differs from the selected entry's alter ego as
  // shown, or Text1 from what it held when loaded or last added, with a
  // wrestler selected to add it for.
  bool edited(Box box) const;
  bool edited() const { return edited(Text1) || edited(Text2); }
  // Both boxes as shown.
  void DiscardEdits();
  // Runs `then` once the edits not applied are applied (Change, then Add)
  // or discarded.
  Outcome BeforeLeaving(const std::function<Outcome()>& then);

  const std::vector<std::string>& entryNames() const { return entryNames_; }
  const std::vector<std::string>& wrestlers() const { return wrestlers_; }
  std::optional<std::size_t> selectedEntry() const { return selectedEntry_; }
  std::optional<std::size_t> selectedWrestler() const { return selectedWrestler_; }
  const std::string& text(Box box) const { return box == Text1 ? newAlterEgo_ : alterEgo_; }
  SlotId slot() const { return context_.slot.slot(); }

 private:
  std::string SelectedEntryName() const;
  // The wrestlers of the four federations of the window's slot; what could
  // not be read goes to `problems`.
  void listWrestlers(std::vector<std::string>& problems);
  // Whether `name` is a wrestler of the window's slot, as List2 would
  // list him; nothing when that cannot be told without the whole list.
  std::optional<bool> holdsWrestler(std::string_view name) const;
  Outcome showEntry(std::optional<std::size_t> row);
  // SelectEntry, asking the focus for List1 once selected.
  Outcome selectAsking(std::optional<std::size_t> row, bool focus);
  // Fills Text2 from the selected entry's alter egos as read now.
  void showAlterEgos(std::vector<std::string> alterEgos);
  void discard(Box box);
  ShownWords words() const;
  Outcome reloadShown();
  Outcome writeAlterEgo();
  Outcome addAlterEgo();
  // Appends the entry, refused for a name that has one already.
  Status addEntry(std::string_view name, std::string_view alterEgo) const;

  WindowContext context_;
  std::vector<std::string> entryNames_;  // List1
  std::vector<std::string> wrestlers_;   // List2
  std::optional<std::size_t> selectedEntry_;
  std::optional<std::size_t> selectedWrestler_;
  std::string newAlterEgo_;  // Text1
  std::string alterEgo_;     // Text2
  // The selected entry's alter egos as read when shown, and Text2 as it
  // showed them; Text1 as loaded or last added.
  ShownRecord<std::vector<std::string>, std::string> shown_;
  std::string shownNewAlterEgo_;
  // Each button writes one box, so each box refuses only its own button.
  std::array<UnwritableBoxes, 2> unwritable_;
  FocusRequest focus_;
};

}  // namespace pwedit
