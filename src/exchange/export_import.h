#pragma once
// The export and import screen ("impsave"): the roster of the slot it
// copied on load, "Export" for the selected wrestler, "Choose File" with
// the preview of the chosen export file, and "Import" of that file, which
// hands a name already in the roster over to the name-conflict dialog.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/outcome.h"
#include "framework/window_context.h"
#include "gamedata/roster_file.h"

namespace pwedit {

inline constexpr std::string_view kExportCaption = "Export";
inline constexpr std::string_view kChooseFileCaption = "Choose File";
inline constexpr std::string_view kImportCaption = "Import";
inline constexpr std::string_view kExportFilter = "Promotion Wars Export (*.pwe)";

class ExportImport {
 public:
  static constexpr WindowInfo kWindow{"impsave", SlotBinding::CopyOnLoad, true, "Export and Import",
                                      kShowsOnlyNames};
  explicit ExportImport(WindowContext context);

  // Copies the slot and lists its wrestlers; a damaged roster is said in
  // the outcome's warning.
  Outcome LoadExportImport();
  // The load an import from the command line needs: the slot copied and the
  // roster opened, as the load opens it, but not listed: the import finds
  // the name itself.
  Outcome LoadForImport();
  // The files changed elsewhere: the list is read again, keeping the
  // selected wrestler where he is still there, and the chosen file's
  // preview is read again.
  Outcome ShowFilesAfresh();
  // The user selected the entry `row` of the list, or none.
  void Select(std::optional<std::size_t> row) { selected_ = row; }
  // Writes every record of the selected wrestler to his export file in the
  // working folder; with nothing selected nothing is written, nor when no
  // wrestler of his name is in the roster any more.
  Outcome ExportWrestler();
  // Export with the wrestler `name` selected, the screen not loaded: the
  // command line's way, which holds no list of names.
  Outcome ExportWrestlerNamed(std::string_view name);
  // Asks for an export file; the answer goes to ShowChosenFile.
  Outcome ChooseExportFile();
  // The file the user chose (in the dialog or by a drop), or nothing when
  // the dialog was cancelled, which keeps the earlier choice. A chosen file
  // is kept for "Import" even where its preview cannot be read.
  Outcome ShowChosenFile(std::optional<std::string> path);
  // Imports the chosen file: appended when its name is new, else the
  // name-conflict dialog opens on it and nothing is written here. A file
  // that no longer holds the wrestler its preview shows is refused and
  // shown afresh, so the next "Import" takes what the preview shows.
  Outcome ImportWrestler();
  // A name the name-conflict dialog imported into `slot`, added at the end
  // of the list when that is this screen's slot; false when it is not (the
  // screen was opened again on another slot while the dialog stayed open).
  bool AddImportedName(std::optional<SlotId> slot, std::string name);

  const std::vector<std::string>& names() const { return names_; }
  std::optional<std::size_t> selected() const { return selected_; }
  const std::string& preview() const { return preview_; }
  const std::optional<std::string>& chosenFile() const { return chosen_; }
  SlotId slot() const { return context_.slot.slot(); }

 private:
  WindowContext context_;
  std::vector<std::string> names_;
  std::optional<std::size_t> selected_;
  // Reads the chosen file and shows its preview.
  Status previewChosen();
  // Shows `record` as the chosen file's preview.
  void showPreview(const RosterRecord& record);
  Status listNames();

  std::optional<std::string> chosen_;
  // The wrestler of the chosen file as its preview shows him.
  std::optional<RosterRecord> previewed_;
  std::string preview_;
};

}  // namespace pwedit
