#pragma once
// The titles editor: five title captions by the federation, and a choice
// box for each holder offering "Vacant" and every wrestler of the roster.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/changed_elsewhere.h"
#include "framework/outcome.h"
#include "framework/record_to_show.h"
#include "framework/unwritable_boxes.h"
#include "framework/window_context.h"
#include "gamedata/saved_game_file.h"

namespace pwedit {

inline constexpr std::string_view kTitlesApplyCaption = "Apply Changes";

class TitlesEditor {
 public:
  static constexpr WindowInfo kWindow{"titles", SlotBinding::CopyOnLoad, true, "Titles",
                                      kShowsOnlyNames};
  explicit TitlesEditor(WindowContext context);

  // Copies the slot, fills the choices and shows the five holders. A roster
  // that cannot be read leaves only "Vacant" to choose; a saved game that
  // cannot be read leaves the boxes empty and "Apply Changes" refuses.
  Outcome LoadTitles();
  // The same without the choices ("Vacant" alone): the five holders and
  // their captions, all the command line shows or writes.
  Outcome LoadHolders();
  // The user typed into or chose in box `title` (0 to 4): file bytes.
  void TypeHolder(int title, std::string text);
  // The user typed into box `title` text the files cannot hold; "Apply
  // Changes" refuses until the box is typed again. `why` names the problem.
  void TypeUnwritable(int title, std::string why);
  // Writes the five boxes as lines 8 to 12. When the holders on disk are
  // no longer those shown, asks first whether to overwrite, reload or
  // cancel.
  Outcome ApplyTitles();
  // Edits not applied: the boxes differ from the holders as shown.
  bool edited() const;
  // The boxes as the holders were shown.
  void DiscardEdits();
  // Runs `then` once the edits not applied are applied or discarded.
  Outcome BeforeLeaving(const std::function<Outcome()>& then);
  // Another window's "Show" of title `row` (0 to 4): the focus goes to its
  // holder box; what the boxes hold stays.
  Outcome ShowRecord(const RecordToShow& record);
  // The box ShowRecord asked for, once.
  std::optional<std::size_t> TakeFocus() { return focus_.take(); }
  // The files changed elsewhere: the choices are the roster afresh; the
  // boxes show the holders afresh unless they hold edits, which are kept
  // and the change said.
  Outcome RefreshTitles();

  const std::vector<std::string>& choices() const { return choices_; }
  const std::array<std::string, kTitleCount>& holders() const { return holders_; }
  // Box `title` holds text the files cannot hold, which the window leaves
  // shown.
  bool unwritable(int title) const { return unwritable_.holds(title); }
  const std::array<std::string_view, kTitleCount>& captions() const { return captions_; }
  SlotId slot() const { return context_.slot.slot(); }
  // Whether the holders were read, so that "Apply Changes" can write.
  bool holdersRead() const { return holdersRead_; }

 private:
  using Holders = std::array<std::string, kTitleCount>;
  Outcome readTitles(bool withChoices = true);
  Status readChoices();
  Outcome writeHolders();

  WindowContext context_;
  std::vector<std::string> choices_{std::string(kVacant)};
  std::array<std::string, kTitleCount> holders_;
  std::array<std::string_view, kTitleCount> captions_{};
  bool holdersRead_ = false;
  UnwritableBoxes unwritable_;
  ShownRecord<TitleHolders, Holders> shown_;
  FocusRequest focus_;
};

}  // namespace pwedit
