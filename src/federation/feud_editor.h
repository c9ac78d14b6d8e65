#pragma once
// The feud editor ("fuededit"): the five feuds of the saved game, each a
// name and a level bar; a feud is deleted after a yes/no question, and
// "Apply Change" writes the five.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "framework/changed_elsewhere.h"
#include "framework/outcome.h"
#include "framework/record_to_show.h"
#include "framework/window_context.h"
#include "gamedata/saved_game_file.h"

namespace pwedit {

inline constexpr long long kMinFeudLevel = 15;
inline constexpr long long kMaxFeudLevel = 10600;
inline constexpr std::string_view kFeudApplyCaption = "Apply Change";
inline constexpr std::string_view kDeleteFeudTitle = "Delete Fued?";

// Where the bar stands for a level: the level, or the nearer end of the bar.
long long BarLevel(long long level);

class FeudEditor {
 public:
  static constexpr WindowInfo kWindow{"fuededit", SlotBinding::ReadEachOperation, true,
                                      "Fued Editor"};
  explicit FeudEditor(WindowContext context);

  // Shows the five feuds. A level outside the bar's range is shown at the
  // bar's nearer end and said; unless its bar is moved it is written back
  // as it was stored. A saved game that cannot be read (a level that is no
  // number included) is said, the rows stay empty and "Apply Change"
  // refuses.
  Outcome LoadFeuds();
  // The user moved bar `row` (0 to 4) to `level`. The bar of a row without
  // a name is disabled: it cannot move, and is refused.
  Outcome MoveLevel(int row, long long level);
  // The user clicked label `row`: the question "Do you want to delete
  // <name>?", whose "Yes" deletes the feud on the screen.
  Outcome ClickFeud(int row);
  // Empties row `row` and sets its bar to 15; the file changes on "Apply
  // Change".
  void DeleteFeud(int row);
  // Writes the five names and levels, each level after the mark 33023.
  // When the feuds on disk are no longer those shown, asks first whether
  // to overwrite, reload or cancel.
  Outcome ApplyFeuds();
  // Edits not applied: a bar moved or a feud deleted since the feuds were
  // shown.
  bool edited() const { return shown_.edited(rows_); }
  // The rows as the feuds were shown.
  void DiscardEdits() { rows_ = shown_.boxes(); }
  // Runs `then` once the edits not applied are applied or discarded.
  Outcome BeforeLeaving(const std::function<Outcome()>& then);
  // Another window's "Show" of feud `row` (0 to 4): the focus goes to its
  // row; the rows stay as they are.
  Outcome ShowRecord(const RecordToShow& record);
  // The box ShowRecord asked for, once.
  std::optional<std::size_t> TakeFocus() { return focus_.take(); }
  // The saved game changed elsewhere: the feuds are shown afresh, unless
  // the rows hold edits, which are kept and the change said.
  Outcome RefreshFeuds();

  const std::string& name(int row) const { return rows_[Index(row)].feudName; }
  // The level written for the row (the stored one until the bar moves).
  long long level(int row) const { return rows_[Index(row)].feudLevel; }
  // Where the row's bar stands.
  long long bar(int row) const { return BarLevel(level(row)); }
  // A row without a name has its bar disabled.
  bool enabled(int row) const { return !name(row).empty(); }

 private:
  static std::size_t Index(int row) { return static_cast<std::size_t>(row); }
  static bool IsRow(int row) { return row >= 0 && row < kFeudCount; }
  Outcome readFeuds();
  Outcome writeFeuds();

  WindowContext context_;
  Feuds rows_{};
  bool loaded_ = false;
  ShownRecord<Feuds, Feuds> shown_;
  FocusRequest focus_;
  // The slot the rows were read from, which Apply Change writes. It is the
  // main window's slot, unless a reload of the main window moved that while
  // this window kept its edits: they are then still written where they
  // came from.
  SlotId shownSlot_ = kFirstSlot;
};

}  // namespace pwedit
