// preview FILE, import FILE [--replace | --as NEWNAME]: the export and
// import screen with FILE chosen in its dialog, and the name-conflict
// dialog answered by the option.

#include <array>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/window_runner.h"
#include "exchange/export_import.h"
#include "exchange/name_conflict.h"

namespace pwedit::cli {

namespace {

// What the name-conflict dialog is answered with: "Yes", or "No", the name
// typed and "Apply"; neither when no option was given.
struct ConflictAnswer {
  bool replace = false;
  std::optional<std::string> newName;
};

// "Choose File" with `file` picked in the dialog.
Outcome ChooseFileOn(ExportImport& screen, const std::string& file) {
  const Outcome asked = screen.ChooseExportFile();
  const ChooseFile* choice = asked.find<ChooseFile>();
  return choice ? choice->chosen(file) : asked;
}

int Preview(CommandContext& ctx, const std::string& file) {
  return WithWindow<ExportImport>(ctx, [&](ExportImport& screen) {
    PW_CLI_TRY(ctx, ChooseFileOn(screen, ctx.pathOf(file)));
    // The text is the preview as the screen shows it, its own line ends
    // included.
    if (ctx.format == Format::Text) {
      ctx.out << screen.preview();
    } else {
      ctx.show(std::array{"preview"}, std::array{screen.preview()});
    }
    return kExitOk;
  });
}

int AnswerConflict(CommandContext& ctx, const WindowArgs& args, const ConflictAnswer& answer) {
  if (!answer.replace && !answer.newName) {
    return ctx.fail("a wrestler named \"" + args.name +
                    "\" is already in the roster; give --replace or --as NEWNAME. Nothing was "
                    "imported.");
  }
  return WithWindow<NameConflict>(
      ctx,
      [&](NameConflict& dialog) {
        PW_CLI_TRY(ctx, dialog.LoadNameConflict());
        if (answer.replace) return ctx.check(dialog.ReplaceFromExport());
        dialog.PressNo();
        dialog.TypeNewName(*answer.newName);
        return ctx.check(dialog.ImportUnderNewName());
      },
      args);
}

// A file whose preview cannot be read is still the chosen one; the import
// reads it again and says why it cannot.
int Import(CommandContext& ctx, const std::string& file, const ConflictAnswer& answer) {
  return WithWindow<ExportImport>(ctx, [&](ExportImport& screen) {
    PW_CLI_TRY(ctx, screen.LoadForImport());
    (void)ChooseFileOn(screen, ctx.pathOf(file));
    const Outcome imported = screen.ImportWrestler();
    PW_CLI_TRY(ctx, imported);
    const OpenWindow* conflict = imported.find<OpenWindow>();
    return conflict ? AnswerConflict(ctx, conflict->args, answer) : kExitOk;
  });
}

}  // namespace

void RegisterExchangeCommands(CommandTable& table) {
  auto previewed = std::make_shared<std::string>();
  CLI::App* preview = table.add(
      table.app(), "preview", "Print the preview of the export file FILE, byte for byte",
      [previewed](CommandContext& ctx) { return Preview(ctx, *previewed); }, Needs::WorkingFolder);
  preview->add_option("FILE", *previewed, "An export file (.pwe)")->required();

  auto imported = std::make_shared<std::string>();
  auto answer = std::make_shared<ConflictAnswer>();
  CLI::App* import = table.add(
      table.app(), "import",
      "Add the wrestler of the export file FILE to the roster; a name already there needs "
      "--replace or --as",
      [imported, answer](CommandContext& ctx) { return Import(ctx, *imported, *answer); });
  import->add_option("FILE", *imported, "An export file (.pwe)")->required();
  CLI::Option* replace = import->add_flag(
      "--replace", answer->replace,
      "On a name conflict, put the import in place of every record of the name (\"Yes\")");
  import
      ->add_option("--as", answer->newName,
                   "On a name conflict, add the import under NEWNAME (\"No\", then \"Apply\")")
      ->option_text("NEWNAME")
      ->excludes(replace);
}

}  // namespace pwedit::cli
