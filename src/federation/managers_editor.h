#pragma once
// The managers editor ("mansave"): the list of the federation's managers,
// the name and sex boxes of the one selected, and the buttons that add,
// change and delete.

#include <array>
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
#include "gamedata/managers_file.h"

namespace pwedit {

inline constexpr std::string_view kAddManagerCaption = "Add Manager";
inline constexpr std::string_view kDeleteManagerCaption = "Delete Manager";
inline constexpr std::string_view kManagersApplyCaption = "Apply Changes";

// The sex box (Combo1) offers these words.
const std::vector<std::string>& SexChoices();

class ManagersEditor {
 public:
  static constexpr WindowInfo kWindow{"mansave", SlotBinding::ReadEachOperation, true, "Managers"};
  explicit ManagersEditor(WindowContext context);

  // Lists the managers in file order. A slot without a managers file, or
  // whose federation has none, is said; the list stays empty and every
  // button refuses, writing nothing.
  Outcome LoadManagers();
  // The user selected list entry `index`: the key and the name box get the
  // first manager of that name, the sex box its sex word ("male", "female";
  // another code leaves the box as it was). With edits not applied, asks
  // "Apply, discard or cancel?" first.
  Outcome SelectManager(int index);
  // The list lost its selection.
  void ClearSelection() { selected_.reset(); }
  // Another window's "Show": selects the record (asking first about edits
  // not applied, as selecting it by hand does) and asks the window's
  // controls for the focus on it.
  // The first manager of the name, or without a name the entry at `row`.
  Outcome ShowRecord(const RecordToShow& record);
  // The list, once after ShowRecord selected its manager.
  std::optional<std::size_t> TakeFocus() { return focus_.take(); }
  void TypeName(std::string text);
  void TypeSex(std::string text);
  // The user typed text the files cannot hold into the name (box 0) or sex
  // (box 1) box; "Apply Changes" refuses until it is typed again.
  void TypeUnwritable(int box, std::string why);

  // Appends the manager "manager", "m"; the boxes keep what they hold and
  // nothing is selected.
  Outcome AddManager();
  // Every manager named as the key gets the name box's text and, for the
  // words "male" and "female", its sex; then the boxes and the key empty.
  // When that manager changed on disk since shown, asks first whether to
  // overwrite, reload or cancel; a rename to a name another manager has
  // asks too, since the two are then edited and deleted together.
  Outcome ApplyManagerChanges();
  // Deletes every manager named as the selected entry (with nothing
  // selected, those with an empty name); then the boxes and the key empty.
  Outcome DeleteManager();
  // Edits not applied: the boxes differ from the manager as shown.
  bool edited() const;
  // The boxes as the manager was shown.
  void DiscardEdits();
  // Runs `then` once the edits not applied are applied or discarded.
  Outcome BeforeLeaving(const std::function<Outcome()>& then);
  // The managers file changed elsewhere: the list is read again, the
  // selection kept on the same entry (KeptSelection); the boxes show the manager
  // afresh unless they hold edits, which are kept and the change said.
  Outcome RefreshManagers();

  const std::vector<std::string>& names() const { return names_; }
  std::optional<int> selected() const { return selected_; }
  const std::string& key() const { return key_; }    // Text1, never shown
  const std::string& name() const { return name_; }  // Text2
  const std::string& sex() const { return sex_; }    // Combo1
  // The name (0) or sex (1) box holds text the files cannot hold, which the
  // window leaves shown.
  bool unwritable(int box) const { return unwritable_.holds(box); }
  SlotId slot() const { return context_.slot.slot(); }

 private:
  // The name box and the sex box.
  using Boxes = std::array<std::string, 2>;
  Boxes boxes() const { return {name_, sex_}; }
  // Where the boxes' changes go: the shown manager's slot, else the main
  // window's.
  SlotId editSlot() const;
  Outcome selectAt(int index);
  // SelectManager, asking the focus for the list once selected.
  Outcome selectAsking(int index, bool focus);
  void showManager(const ManagerEntry& found);
  ShownWords words() const;
  bool listsUnnamed() const;
  Outcome reloadShown();
  Outcome applyUnlessMerging();
  Outcome writeBoxes();
  Status reloadNames();
  void emptyBoxes();

  WindowContext context_;
  std::vector<std::string> names_;
  std::optional<int> selected_;
  std::string key_;
  std::string name_;
  std::string sex_;
  UnwritableBoxes unwritable_;
  // The manager as read when shown (none once he is gone from the file).
  ShownRecord<std::optional<ManagerEntry>, Boxes> shown_;
  // The slot the shown manager was read from, which "Apply Changes" writes:
  // the main window's, unless a reload of the main window moved that while
  // this window kept its edits.
  SlotId shownSlot_ = kFirstSlot;
  FocusRequest focus_;
};

}  // namespace pwedit
