#pragma once
// The roster reordering ("reorder"): the wrestlers in file order, and the
// selected one moved one place up or down by exchanging two whole records.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/outcome.h"
#include "framework/window_context.h"

namespace pwedit {

inline constexpr std::string_view kReorderCaption = "Re Order your Roster";
// The most records (the header included) a move takes on.
inline constexpr std::size_t kReorderLimit = 1000;

class RosterReorder {
 public:
  static constexpr WindowInfo kWindow{"reorder", SlotBinding::ReadEachOperation, false,
                                      "Reorder Roster", kShowsOnlyNames};
  explicit RosterReorder(WindowContext context);

  // Lists the wrestlers, selects the first when it is the file's first or
  // second record, and counts the records; a damaged roster is said in the
  // outcome's warning.
  Outcome LoadReorderList();
  // The roster changed elsewhere: lists the wrestlers and counts the
  // records afresh, as a load does, keeping the selection on the same
  // wrestler where he is still listed.
  Outcome RefreshReorderList();
  // Exchange the first record named `selectedName` with the one above or
  // below it. A move the stop tests refuse changes nothing and says nothing;
  // a name no record carries, too many records or a damaged file are said.
  Outcome MoveWrestlerUp(std::string_view selectedName);
  Outcome MoveWrestlerDown(std::string_view selectedName);

  // A refusal when the roster holds more records than a move can take,
  // said as a move says it, reading no further than the record after the
  // limit; Ok otherwise, also when the roster cannot be read (a move then
  // says why).
  Outcome RefuseTooLong() const;

  // The user selected the entry `row` of the list, or none.
  void Select(std::optional<std::size_t> row) { selected_ = row; }

  const std::vector<std::string>& names() const { return names_; }
  // How many times the names were read: a move refused reads none, and the
  // list shown need not be drawn again.
  std::size_t listings() const { return listings_; }
  std::optional<std::size_t> selected() const { return selected_; }
  // The hidden boxes: the name of the last move, the records counted on load.
  const std::string& movedName() const { return movedName_; }
  const std::string& loadedCount() const { return loadedCount_; }

 private:
  enum class Direction { Up, Down };
  Outcome Move(std::string_view selectedName, Direction direction);
  std::optional<std::size_t> Neighbour(std::size_t index, std::size_t records,
                                       Direction direction) const;
  Outcome Relist();
  Outcome TooLong() const;
  // Reads the names and counts the records; gives the place of the first
  // wrestler when he is the file's first or second record.
  Result<std::optional<std::size_t>> readList();

  WindowContext context_;
  std::vector<std::string> names_;
  std::optional<std::size_t> selected_;
  std::string movedName_{"Text1"};
  std::string loadedCount_{"Text2"};
  std::size_t loadedRecords_ = 0;
  std::size_t listings_ = 0;
};

}  // namespace pwedit
