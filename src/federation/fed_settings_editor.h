#pragma once
// The federation settings editor ("fededit", caption "Form1"): the slot's
// title on the main window and the header of its saved game, bound to the
// slot it was opened on.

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

namespace pwedit {

inline constexpr std::string_view kFedSettingsCaption = "Form1";
inline constexpr std::string_view kFedSettingsApplyCaption = "Apply Changes";

// The seven boxes from the top: Text1, Text2, Combo1, Combo2, Combo3, Text3,
// Text4.
enum class FedBox { title, commissioner, dayOfWeek, dayOfMonth, month, year, bankAccount };
inline constexpr int kFedBoxCount = 7;

// The boxes' names, in FedBox order, as the command line takes them.
inline constexpr std::array<std::string_view, kFedBoxCount> kFedBoxNames = {
    "title", "commissioner", "dayOfWeek", "dayOfMonth", "month", "year", "bankAccount"};
std::optional<FedBox> FedBoxByName(std::string_view name);

// What the choice boxes offer besides the shown text.
const std::vector<std::string>& DayOfWeekChoices();
const std::vector<std::string>& DayOfMonthChoices();
const std::vector<std::string>& MonthChoices();

class FedSettingsEditor {
 public:
  static constexpr WindowInfo kWindow{"fededit", SlotBinding::CopyOnLoad, false, "Fed Edit"};
  explicit FedSettingsEditor(WindowContext context);

  // Copies the slot and shows its title and header. A file that cannot be
  // read is said, its boxes stay empty, and "Apply Changes" refuses.
  Outcome LoadFederationSettings();
  // The user typed into a box: `text` is what it holds now, as file bytes.
  void TypeBox(FedBox box, std::string text);
  // The user typed text the files cannot hold; "Apply Changes" refuses
  // until the box is typed again. `why` names the problem.
  void TypeUnwritable(FedBox box, std::string why);
  // Writes the title as line N of saveslots.pw1, then the header; then the
  // main window loads again and this window comes back to the front. When
  // the title or the header on disk is no longer the one shown, asks first
  // whether to overwrite, reload or cancel.
  Outcome ApplyFederationSettings();
  // Edits not applied: the boxes differ from the title and header as shown.
  bool edited() const;
  // The boxes as the title and header were shown.
  void DiscardEdits();
  // Runs `then` once the edits not applied are applied or discarded.
  Outcome BeforeLeaving(const std::function<Outcome()>& then);
  // Another window's "Show" of box `row` (in FedBox order): the focus goes
  // to it; what the boxes hold stays.
  Outcome ShowRecord(const RecordToShow& record);
  // The box ShowRecord asked for, once.
  std::optional<std::size_t> TakeFocus() { return focus_.take(); }
  // The files changed elsewhere: the boxes show them afresh, on the slot
  // the window was opened on, unless they hold edits, which are kept and
  // the change said.
  Outcome RefreshFederationSettings();

  const std::string& box(FedBox box) const { return boxes_[Index(box)]; }
  // The box holds text the files cannot hold, which the window leaves shown.
  bool unwritable(FedBox box) const { return unwritable_.holds(static_cast<int>(box)); }
  SlotId slot() const { return context_.slot.slot(); }

 private:
  using Boxes = std::array<std::string, kFedBoxCount>;
  static std::size_t Index(FedBox box) { return static_cast<std::size_t>(box); }
  Outcome readSettings();
  Outcome writeSettings();
  Status writeHeader() const;

  WindowContext context_;
  Boxes boxes_;
  bool loaded_ = false;
  UnwritableBoxes unwritable_;
  // The boxes' record is the title and header as read: the boxes themselves.
  ShownRecord<Boxes, Boxes> shown_;
  FocusRequest focus_;
};

}  // namespace pwedit
