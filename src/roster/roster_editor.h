#pragma once
// The roster editor: the player's wrestlers, the 19 boxes of the one
// selected, and the buttons that apply, add and delete.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/roster_file.h"
#include "mainwindow/slot_source.h"

namespace pwedit {

inline constexpr std::string_view kRosterEditorTitle = "Editing Roster";
inline constexpr std::string_view kApplyCaption = "Apply Changes";
inline constexpr std::string_view kAddBlankCaption = "Add Blank Wrestler";
inline constexpr std::string_view kDeleteCaption = "Delete Selected Wrestler";

enum class BoxKind {
  Line,    // a one-line text box
  Lines,   // a text box of several lines with a vertical scroll bar
  Choice,  // an editable choice box: an entry of its list or any text
};

// The choice lists of the choice boxes with fixed entries.
const std::vector<std::string>& CarderChoices();        // Combo1
const std::vector<std::string>& AlignChoices();         // Combo2
const std::vector<std::string>& FinisherTypeChoices();  // Combo3
const std::vector<std::string>& StyleChoices();         // Combo5

// A box of the editor: the control, its label ("" where none stands), the
// name a screen reader gives it, the field it shows, its kind and, for a
// choice box with fixed entries, its list. Listed in the order of the screen.
struct RosterBox {
  using ChoiceList = const std::vector<std::string>& (*)();

  std::string_view control;
  std::string_view label;
  RosterField field;
  BoxKind kind;
  ChoiceList choiceList = nullptr;
  // What a screen reader calls a box that has no label.
  std::string_view unlabelledName = "";

  // The label without the blanks around it, or the name of an unlabelled box.
  std::string_view accessibleName() const;
  // The fixed entries of the box's list; none for the manager box, whose
  // entries come from the managers file, and for a text box.
  const std::vector<std::string>& choices() const;
};
const std::vector<RosterBox>& RosterBoxes();

// "Upper Carder" for a line that equals 3, and so on; nothing otherwise.
std::optional<std::string> CarderCaption(std::string_view carderLine);
// 3, 2 or 1 for the exact captions; nothing otherwise.
std::optional<int> CarderFromCaption(std::string_view caption);
std::optional<std::string> FinisherTypeCaption(std::string_view code);
std::optional<std::string> FinisherTypeFromCaption(std::string_view caption);

class RosterEditor {
 public:
  RosterEditor(Workspace ws, SlotSource slot);

  Status LoadRosterEditor();
  // The user selected the list entry `index`.
  void ShowWrestler(int index);
  // The list lost its selection: "Delete Selected Wrestler" then deletes only
  // wrestlers whose name is empty, as with nothing ever selected.
  void ClearSelection() { selected_.reset(); }
  // Shows the first wrestler named `name` (the command line's way in);
  // false when no record has that name.
  bool ShowWrestler(std::string_view name);
  Status ApplyWrestlerChanges();
  Status AddBlankWrestler();
  Status DeleteSelectedWrestler();

  // What the window shows. The GUI copies the boxes it edits into `box`
  // before an event and shows them all after it.
  const std::vector<std::string>& names() const { return names_; }
  std::optional<int> selected() const { return selected_; }
  const std::string& key() const { return key_; }  // Text1
  // The text of a box by its field; for carder and finisherType the text of
  // the choice box (the caption).
  std::string& box(RosterField field) { return boxes_[field]; }
  const std::string& box(RosterField field) const { return boxes_[field]; }
  const std::vector<std::string>& managerChoices() const { return managers_; }  // Combo4
  // The message of the last failure, empty when the last event succeeded.
  const std::string& message() const { return message_; }

 private:
  // Fills the boxes from the first record named `name`; false when there is
  // none or the file cannot be read.
  bool showFirstNamed(std::string_view name);
  Status reloadNames();
  Status remember(Status status);

  Workspace ws_;
  SlotSource slot_;
  std::vector<std::string> names_;
  std::optional<int> selected_;
  std::string key_;
  RosterRecord boxes_;
  std::vector<std::string> managers_;
  std::string message_;
};

}  // namespace pwedit
