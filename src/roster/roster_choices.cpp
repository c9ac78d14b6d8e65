// The choice boxes of the roster editor and the codes behind two of them.

#include "roster/roster_choices.h"

#include <algorithm>

#include "gamedata/field_values.h"
#include "gamedata/text.h"

namespace pwedit {

namespace {

// A caption and the code it stands for; captions compare exactly.
template <class Code>
struct Coded {
  std::string_view caption;
  Code code;
};

// Both directions of the coding read these rows, so a caption and its code are changed in one
// place. Row order is also the order of the choice list. Card positions are numbers and finisher
// types are text, which is why their lookups compare differently.
constexpr Coded<int> kCarders[] = {{"Upper Carder", 3}, {"Middle Carder", 2}, {"Lower Carder", 1}};
constexpr Coded<std::string_view> kFinisherTypes[] = {{"Power Move", "p"}, {"Submission", "s"}};

template <class Code, std::size_t N>
std::vector<std::string> Captions(const Coded<Code> (&table)[N]) {
  std::vector<std::string> captions;
  for (const auto& entry : table) captions.emplace_back(entry.caption);
  return captions;
}

// The pointer leads into a table that lasts as long as the program, so callers may keep it; null
// means no caption matched.
template <class Code, std::size_t N>
const Coded<Code>* ByCaption(const Coded<Code> (&table)[N], std::string_view caption) {
  const auto* found = std::find_if(std::begin(table), std::end(table),
                                   [&](const auto& entry) { return entry.caption == caption; });
  return found == std::end(table) ? nullptr : found;
}

}  // namespace

// Blanks are trimmed only from a label: "Entertainment " is given as "Entertainment", while an
// unlabelled name is returned as written.
std::string_view RosterBox::accessibleName() const {
  return label.empty() ? unlabelledName : TrimBlanks(label);
}

// The empty list is static because a reference to it is returned; the manager box and the text
// boxes get it.
const std::vector<std::string>& RosterBox::choices() const {
  static const std::vector<std::string> none;
  return choiceList ? choiceList() : none;
}

const std::vector<RosterBox>& RosterBoxes() {
  using enum RosterField;
  using enum BoxKind;
  // Entries are filled by position: the fifth value is the function that gives the list, the sixth
  // the name for a box without a label. A new box with an empty label needs that sixth value, or
  // its accessible name is empty.
  static const std::vector<RosterBox> boxes = {
      {"Text2", "Name", name, Line},
      {"Text3", "Draw", draw, Line},
      {"Text4", "Entertainment ", ent, Line},
      {"Text5", "Wages", wages, Line},
      {"Text6", "Value", value, Line},
      {"Combo1", "", carder, Choice, &CarderChoices, "Card position"},
      {"Combo2", "", align, Choice, &AlignChoices, "Alignment"},
      {"Text7", "Discription", description, Lines},
      {"Text8", "Contract Length", contract, Line},
      {"Text9", "Finsher", finisher, Line},
      {"Combo3", "Type of Finsher", finisherType, Choice, &FinisherTypeChoices},
      {"Text10", "Tag Team Name", tagTeam, Line},
      {"Text11", "Injuried for ? weeks", injury, Line},
      {"Text12", "Morale", morale, Line},
      {"Text13", "Stable", stable, Line},
      {"Combo4", "Manager", manager, Choice},
      {"Text15", "Weapon of choice", weapon, Line},
      {"Combo5", "Wrestling Style", style, Choice, &StyleChoices},
      {"Text14", "Years till retirement", yearsLeft, Line},
  };
  return boxes;
}

const std::vector<std::string>& CarderChoices() {
  static const std::vector<std::string> choices = Captions(kCarders);
  return choices;
}

const std::vector<std::string>& AlignChoices() { return AlignValues(); }

const std::vector<std::string>& FinisherTypeChoices() {
  static const std::vector<std::string> choices = Captions(kFinisherTypes);
  return choices;
}

const std::vector<std::string>& StyleChoices() { return StyleValues(); }

// Compares as a number, not as text, so a line " 3 " still gives "Upper Carder".
std::optional<std::string> CarderCaption(std::string_view carderLine) {
  for (const auto& entry : kCarders) {
    if (NumberEquals(carderLine, entry.code)) return std::string(entry.caption);
  }
  return std::nullopt;
}

// The box takes free text, so a caption that isn't in the table is ordinary input: "upper carder"
// gives nothing, "Upper Carder" gives 3.
std::optional<int> CarderFromCaption(std::string_view caption) {
  const auto* entry = ByCaption(kCarders, caption);
  return entry ? std::optional<int>(entry->code) : std::nullopt;
}

// Unlike the card position, the code must match to the letter: "p" gives "Power Move", "P" or "p "
// nothing.
std::optional<std::string> FinisherTypeCaption(std::string_view code) {
  for (const auto& entry : kFinisherTypes) {
    if (entry.code == code) return std::string(entry.caption);
  }
  return std::nullopt;
}

std::optional<std::string> FinisherTypeFromCaption(std::string_view caption) {
  const auto* entry = ByCaption(kFinisherTypes, caption);
  return entry ? std::optional<std::string>(entry->code) : std::nullopt;
}

}  // namespace pwedit
