#pragma once
// The injury clinic: who is injured, for how long, and healing them all.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/outcome.h"
#include "framework/window_context.h"
#include "gamedata/roster_file.h"

namespace pwedit {

inline constexpr std::string_view kInjuryUnknown = "Out for ???";
inline constexpr std::string_view kHealAllCaption = "Fix Them all";

// Injured: not a header record, and an injury line that is a number of at
// least 1 read as a decimal number ("2.5" is). A line that is not a number
// is not an injury.
bool IsInjured(const RosterRecord& record);

class InjuryClinic {
 public:
  static constexpr WindowInfo kWindow{"doctor", SlotBinding::CopyOnLoad, true, "Injury Clinic"};
  explicit InjuryClinic(WindowContext context);

  // Copies the slot and lists the injured wrestlers, in one pass over the
  // roster; a damaged roster file is said in the outcome's warning.
  Outcome ListInjured();
  // The same, handing each injured name to `each` as it is read and keeping
  // none: how a command lists them, whatever the roster's length.
  using InjuredName = std::function<void(const std::string& name)>;
  Outcome ListInjured(const InjuredName& each);
  // Sets the label for the first wrestler named `name`.
  Outcome ShowInjury(std::string_view name);
  // Lists the injured as ListInjured(each) does, keeping none, and when
  // `name` is among them sets the label as ShowInjury(name) does, in the
  // same pass: how a command shows one wrestler's weeks reading the roster
  // once. `listed` tells whether he is among them.
  Outcome ShowListedInjury(std::string_view name, bool& listed);
  // The user selected the entry `row` of the list, or none.
  void Select(std::optional<std::size_t> row) { selected_ = row; }
  // The roster changed elsewhere: lists the injured afresh, in the same one
  // pass, keeping the selection on the same wrestler where he is still
  // listed, and the label his weeks as they are now; with him gone, nothing
  // is selected and the label is as on load.
  Outcome RefreshInjured();
  // Heals everyone, then the clinic closes. With `damage`, what
  // CheckRosterFile says of the roster, found by the pass that heals.
  Outcome HealAll(Status* damage = nullptr);

  const std::vector<std::string>& names() const { return names_; }
  const std::string& label() const { return label_; }
  std::optional<std::size_t> selected() const { return selected_; }
  SlotId slot() const { return context_.slot.slot(); }

 private:
  // One pass over the roster, each record to `each`.
  Outcome readRoster(const std::function<void(const RosterRecord&)>& each);

  WindowContext context_;
  std::vector<std::string> names_;
  std::optional<std::size_t> selected_;
  std::string label_{kInjuryUnknown};
};

}  // namespace pwedit
