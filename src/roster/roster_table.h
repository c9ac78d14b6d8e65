#pragma once
// The Roster Table: every wrestler of the slot's roster as a row, every
// field as a column under the roster editor's caption, sorted by a column
// or in file order, filtered by name; cells edited in place and one field
// set for many rows at once, marked until Apply writes them all as one
// change. Rows are records, not names: two of one name stay apart.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/name_filter.h"
#include "framework/outcome.h"
#include "framework/window_context.h"
#include "gamedata/roster_index.h"
#include "roster/roster_batch.h"
#include "roster/roster_sheet.h"

namespace pwedit {

inline constexpr std::string_view kRosterTableApply = "Apply";
inline constexpr std::string_view kSortByFieldCaption = "Sort by";
inline constexpr std::string_view kSetForSelectedCaption = "Set for selected\xE2\x80\xA6";
inline constexpr std::string_view kExportCsvCaption = "Export CSV\xE2\x80\xA6";
inline constexpr std::string_view kImportCsvCaption = "Import CSV\xE2\x80\xA6";
inline constexpr std::string_view kSheetFilter = "Sheets (*.csv)";
inline constexpr std::string_view kPreviewTitle = "Preview";

// How the rows stand: in file order, or by a column up or down.
struct TableOrder {
  std::optional<RosterField> by;
  bool descending = false;
  bool operator==(const TableOrder&) const = default;
};

class RosterTable {
 public:
  static constexpr WindowInfo kWindow{"rostertable", SlotBinding::ReadEachOperation, true,
                                      "Roster Table"};
  explicit RosterTable(WindowContext context);

  // Lists every wrestler with all his fields in one pass over the roster;
  // a damaged roster is said in the outcome's warning.
  Outcome LoadRosterTable();
  // The roster changed elsewhere: read again unless cells are marked, which
  // are kept and the change said (Apply asks before it writes over it).
  Outcome RefreshRosterTable();

  // The rows shown, in the order and under the filter chosen.
  std::size_t rowCount() const { return shown_.size(); }
  // The record (its row in the roster) a shown row stands for.
  std::size_t recordOf(std::size_t shownRow) const { return shown_[shownRow]; }
  // What a cell shows: the line set for it, else the line listed; the card
  // position and finisher type as their choice words where they stand for
  // one.
  std::string cell(std::size_t shownRow, RosterField field) const;
  // Whether the record of a shown row has edits not applied.
  bool marked(std::size_t shownRow) const { return batch_.edited(recordOf(shownRow)); }
  const std::vector<std::string>& managerChoices() const { return managers_; }

  // A click on a column's header: up, then down, then file order again.
  void ClickHeader(RosterField field);
  const TableOrder& order() const { return order_; }
  // The filter box (file bytes): the rows whose name holds the text.
  void Filter(std::string_view typed);
  // Text typed into the filter box that no file byte can hold.
  void FilterNothing();

  // A cell typed into, `typed` as a box of the roster editor holds it (the
  // caption for a choice box). Refused as the editor refuses it; the cell
  // keeps what it showed.
  Outcome EditCell(std::size_t shownRow, RosterField field, std::string_view typed);
  // Text typed into a cell that the files cannot hold; `why` names it.
  Outcome CannotHold(std::string why) const;
  // "Set for selected…": `typed` (a value, or "+N", "-N", "×P%" for a
  // number field) for `field` of every shown row given. Asks first, showing
  // each record's old and new value; refused whole when one cannot take it.
  Outcome SetForSelected(const std::vector<std::size_t>& shownRows, RosterField field,
                         std::string_view typed);
  // Writes every marked cell in one rewrite and one history entry, asking
  // first when a marked record changed on disk since it was shown.
  Outcome ApplyTable();
  bool edited() const { return !batch_.empty(); }
  void DiscardEdits() { batch_.clear(); }
  Outcome BeforeLeaving(const std::function<Outcome()>& then);

  // "Export CSV…": asks for the sheet's name, then writes the roster as
  // it is on disk.
  Outcome ExportCsv();
  // "Import CSV…": asks for the sheet, shows what it changes and asks
  // before writing; a wrestler the sheet no longer holds is deleted only
  // when the player says so.
  Outcome ImportCsv();
  // The same from a chosen sheet (the dialog's answer).
  Outcome ExportCsvTo(const std::string& path);
  Outcome ImportCsvFrom(const std::string& path);

  // The batch as it stands, for the window to show a preview.
  std::vector<BatchLine> preview() const { return batch_.preview(); }

 private:
  // The sheet's changes: the wrestlers it no longer holds asked about, then
  // the preview.
  Outcome importChanges(SheetChanges changes);
  RosterRecord recordAt(std::size_t row) const;
  void showRows();
  Outcome listAgain();
  Outcome applyBatch(RosterBatch& batch);

  WindowContext context_;
  RosterIndex index_;
  RosterBatch batch_;
  std::vector<std::string> managers_;
  std::vector<std::size_t> shown_;
  TableOrder order_;
  NameFilter filter_;
  // A sheet read for import, while its questions are asked.
  std::optional<RosterBatch> importing_;
};

// The question that previews `lines`: each record's old and new value, a
// line each, at most `most` of them; in file bytes, as every question.
std::string PreviewQuestion(std::string_view lead, const std::vector<BatchLine>& lines,
                            std::size_t most = 20);

}  // namespace pwedit
