#pragma once
// The name-conflict dialog ("yesno"), opened by an import whose wrestler's
// name is already in the roster: "Yes" puts the exported wrestler in place
// of every record of the name; "No" unlocks the new name, and "Apply"
// adds the exported wrestler under it and hands it back to the export and
// import screen. Closing the dialog writes nothing.

#include <string>
#include <string_view>

#include "framework/outcome.h"
#include "framework/window_context.h"
#include "gamedata/roster_file.h"

namespace pwedit {

inline constexpr std::string_view kNameConflictQuestion =
    "Name is already present in database. Do you wish to update the wrestler (Press Yes) or "
    "name the import name of the wrestler something else (press no)";
inline constexpr std::string_view kConflictYesCaption = "Yes";
inline constexpr std::string_view kConflictNoCaption = "No";
inline constexpr std::string_view kConflictApplyCaption = "Apply";

class NameConflict {
 public:
  static constexpr WindowInfo kWindow{"yesno", SlotBinding::None, false, "Name Conflict"};
  // Opened with the import's slot, the conflicting name and the export
  // file's path in its arguments.
  explicit NameConflict(WindowContext context);

  // Fills the hidden boxes and the new name from the arguments; fails when
  // the opener gave no slot or no file.
  Outcome LoadNameConflict();
  // "Yes": every record of the name becomes the export file's wrestler,
  // then the dialog closes.
  Outcome ReplaceFromExport();
  // "No": the new name can be applied.
  void PressNo() { unlocked_ = true; }
  // The user typed the new name: file bytes.
  void TypeNewName(std::string name);
  // The user typed a name the files cannot hold; "Apply" refuses until the
  // name is typed again. `why` names the problem.
  void TypeUnwritable(std::string why) { unwritable_ = std::move(why); }
  // "Apply": the export file's wrestler is added under the new name, which
  // goes back to the export and import screen; then the dialog closes. The
  // header's name "name" is refused: no list would show the wrestler.
  Outcome ImportUnderNewName();

  bool applyEnabled() const { return unlocked_; }
  // The hidden boxes: the slot, the conflicting name, the export file.
  std::string slotText() const;
  const std::string& name() const { return context_.args.name; }
  const std::string& exportPath() const { return context_.args.path; }
  const std::string& newName() const { return newName_; }

 private:
  Status CheckOpened() const;
  // The export file's wrestler, while it is still the one of the name.
  Result<RosterRecord> ReadExported() const;

  WindowContext context_;
  std::string newName_;
  std::string unwritable_;
  bool unlocked_ = false;
};

}  // namespace pwedit
