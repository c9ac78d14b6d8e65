#pragma once
// The boxes of the roster editor in the order of the screen, the fixed
// lists of its choice boxes, and the codes behind two of them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/roster_file.h"

namespace pwedit {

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

}  // namespace pwedit
