// roster export-csv FILE [--fed FED], roster import-csv FILE [--dry-run]
// [--delete-missing]: the roster as a sheet for a spreadsheet, and the
// sheet's changes back as one change.

#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/fed_words.h"
#include "gamedata/trade_feds.h"
#include "roster/roster_sheet.h"

namespace pwedit::cli {

namespace {

struct ExportArguments {
  std::string file;
  // Stands when --fed is not given, so FedOfWord has a word in either case; the help text of --fed
  // names this default too, and the two change together.
  std::string fed = "yourfed";
};

struct ImportArguments {
  std::string file;
  bool dryRun = false;
  bool deleteMissing = false;
  bool force = false;
};

// The player's roster is exported from the workspace and slot alone. A computer federation's
// background file has to be found first, and a failure there ends the command before an export
// starts.
int ExportSheet(CommandContext& ctx, const ExportArguments& args) {
  const fs::path target = ctx.pathOf(args.file);
  const TradeFed fed = FedOfWord(args.fed);
  if (fed == TradeFed::YourFed) {
    return ctx.check(ExportRosterSheet(ctx.workspace, ctx.slot, target));
  }
  const auto file = BackgroundFileOf(ctx.workspace, ctx.slot, fed);
  if (!file) return ctx.fail(file.error());
  return ctx.check(ExportBackgroundSheet(ctx.workspace, ctx.slot, *file, target));
}

// Added and removed are tested first, since such a line stands for a whole wrestler and not for
// one field. Otherwise the field's number is the index into kRosterFieldNames, so the names must
// keep the order of the enum.
std::string_view FieldWord(const BatchLine& line) {
  if (line.added) return "added";
  if (line.removed) return "removed";
  return kRosterFieldNames[static_cast<std::size_t>(line.field)];
}

// The wrestlers the sheet no longer holds, said by name.
std::string MissingNames(const std::vector<MissingRow>& missing) {
  std::string names;
  // Three names at most keep the message short: five missing wrestlers A to E read "A, B, C, ...",
  // while exactly three get no dots.
  for (std::size_t i = 0; i < missing.size() && i < 3; ++i) {
    names += (i == 0 ? "" : ", ") + missing[i].record[RosterField::name];
  }
  if (missing.size() > 3) names += ", ...";
  return names;
}

// The order matters: the sheet is read into a batch, the missing wrestlers are added to it as
// removals, the sheet's age is judged, and only then is the batch listed or applied. Each refusal
// comes before Apply.
int ImportSheet(CommandContext& ctx, const ImportArguments& args) {
  // Without --delete-missing a wrestler not in the sheet refuses it, before
  // the rows to add are read.
  const MissingCheck refuseMissing = [](const std::vector<MissingRow>& missing) -> Status {
    if (missing.empty()) return Ok();
    return Fail(std::to_string(missing.size()) + " wrestlers of the roster are not in the sheet (" +
                MissingNames(missing) + "); give --delete-missing to delete them");
  };
  // With --delete-missing an empty check is passed, and the wrestlers not in the sheet are dealt
  // with from changes->missing below.
  auto changes = ReadRosterSheet(ctx.workspace, ctx.slot, ctx.pathOf(args.file),
                                 args.deleteMissing ? MissingCheck() : refuseMissing);
  if (!changes) return ctx.fail(changes.error() + "; nothing was written");
  const bool older = changes->savedBeforeRoster && changes->changesAnything();
  // Removals join the same batch as the cell changes, so the preview lists them and Apply makes
  // them together with the rest.
  for (const MissingRow& missing : changes->missing) {
    changes->batch.remove(missing.row, missing.record);
  }
  if (older && args.dryRun) ctx.warn(OlderSheetWarning(ctx.pathOf(args.file)));
  // A dry run of an older sheet only warns, as it writes nothing; a real import stops here unless
  // --force is given.
  if (older && !args.dryRun && !args.force) {
    return ctx.fail(OlderSheetWarning(ctx.pathOf(args.file)) +
                    "; --dry-run lists the changes, --force makes them; nothing was written");
  }
  if (args.dryRun) {
    const std::vector<BatchLine> lines = changes->batch.preview();
    return ctx.check(ctx.listed({{{"name"}, {"field"}, {"old"}, {"new"}}}, [&](Listing& listing) {
      for (const BatchLine& line : lines) {
        // A wrestler added or removed as a whole has no single old or new text, so both columns
        // stay empty.
        const bool whole = line.added || line.removed;
        listing.row({line.name, FieldWord(line), whole ? "" : line.old, whole ? "" : line.now});
      }
      return Ok();
    }));
  }
  // The command holds its change from the reading on: no question comes.
  return ctx.check(changes->batch.Apply(ctx.workspace, ctx.slot, nullptr));
}

}  // namespace

void AddRosterSheetCommands(CommandTable& table, CLI::App& roster) {
  // The callback and the bound options use these arguments after this function has returned, so
  // the lambda shares ownership of them. The same holds for the import below.
  auto exported = std::make_shared<ExportArguments>();
  CLI::App* exportCsv = table.add(
      roster, "export-csv",
      "Write the roster to FILE as a sheet: CSV in UTF-8, a row per wrestler, his place first",
      [exported](CommandContext& ctx) { return ExportSheet(ctx, *exported); });
  exportCsv->add_option("FILE", exported->file, "The sheet to write (such as roster.csv)")
      ->required();
  exportCsv
      ->add_option("--fed", exported->fed,
                   "yourfed (the player's roster, the default), or a computer federation's, "
                   "whose sheet is only to read: " +
                       std::string(kFedWordsHelp))
      ->check(CLI::IsMember(FedWords(/*withYourFed=*/true)));

  auto imported = std::make_shared<ImportArguments>();
  CLI::App* importCsv =
      table.add(roster, "import-csv",
                "Change the roster as the sheet FILE says, cell by cell, as one change; a row "
                "without a place adds a wrestler",
                [imported](CommandContext& ctx) { return ImportSheet(ctx, *imported); });
  importCsv->add_option("FILE", imported->file, "A sheet export-csv wrote, edited or not")
      ->required();
  importCsv->add_flag("--dry-run", imported->dryRun,
                      "Print NAME, FIELD, OLD and NEW of each change, a line each, and write "
                      "nothing");
  importCsv->add_flag("--delete-missing", imported->deleteMissing,
                      "Delete the wrestlers the sheet no longer holds (refused without it)");
  importCsv->add_flag("--force", imported->force,
                      "Import a sheet saved before the roster last changed (refused without it)");
}

}  // namespace pwedit::cli
