#pragma once
// The injury clinic: who is injured, for how long, and healing them all.

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/roster_file.h"
#include "mainwindow/slot_source.h"

namespace pwedit {

inline constexpr std::string_view kInjuryUnknown = "Out for ???";
inline constexpr std::string_view kHealAllCaption = "Fix Them all";

// Injured: not a header record, and an injury line that is a number of at
// least 1. A line that is not a number is not an injury.
bool IsInjured(const RosterRecord& record);

class InjuryClinic {
 public:
  InjuryClinic(Workspace ws, SlotSource slot);

  // Copies the slot and lists the injured wrestlers.
  Status ListInjured();
  // Sets the label for the first wrestler named `name`.
  void ShowInjury(std::string_view name);
  // Heals everyone; on success the clinic should close.
  Status HealAll();

  const std::vector<std::string>& names() const { return names_; }
  const std::string& label() const { return label_; }
  SlotId slot() const { return slot_.slot(); }
  const std::string& message() const { return message_; }

 private:
  Workspace ws_;
  SlotSource slot_;
  std::vector<std::string> names_;
  std::string label_{kInjuryUnknown};
  std::string message_;
};

}  // namespace pwedit
