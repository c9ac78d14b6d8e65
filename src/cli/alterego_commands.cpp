// alterego list, alterego lookup NAME: the editor's own alter egos
// (alterego.dat in the working folder); alterego add, set, delete and show:
// the alter-ego editor's buttons and its click on a name.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "cli/window_message.h"
#include "cli/window_runner.h"
#include "gamedata/alterego_file.h"
#include "trading/alter_ego_editor.h"

namespace pwedit::cli {

namespace {

// What a command's quick way gives back when the editor has to be loaded.
constexpr int kNotDone = -1;

struct EgoArguments {
  std::string name;
  std::string alterEgo;
};

// The row of `name` in a list of the editor, as the user would click it.
std::optional<std::size_t> RowOf(const std::vector<std::string>& names, const std::string& name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<std::size_t>(found - names.begin());
}

// Runs `use` on the editor once it has loaded; a file it could not read
// stops the command.
template <class Use>
int WithEditor(CommandContext& ctx, Use use) {
  return WithWindow<AlterEgoEditor>(ctx, [&](AlterEgoEditor& editor) {
    if (const Outcome loaded = editor.LoadAlterEgoScreen(); !loaded.ok()) {
      return FailWith(ctx, loaded);
    }
    return use(editor);
  });
}

// Selects NAME in the editor's list of entries (List1). The left half
// needs only alterego.dat, so no slot file is read.
int WithEntry(CommandContext& ctx, const std::string& name,
              const std::function<int(AlterEgoEditor&)>& use) {
  return WithWindow<AlterEgoEditor>(ctx, [&](AlterEgoEditor& editor) {
    PW_CLI_TRY(ctx, editor.ListEntries());
    const auto row = RowOf(editor.entryNames(), name);
    if (!row) {
      return ctx.fail("alterego.dat holds no entry for \"" + name + "\"" +
                      CaseHint(CaseTwin(name, editor.entryNames())));
    }
    PW_CLI_TRY(ctx, editor.SelectEntry(row));
    return use(editor);
  });
}

// The wrestler is found without the lists; only a name they would not show
// (or a file that cannot be read) loads the editor, to say why as it does.
int AddEgo(CommandContext& ctx, const EgoArguments& args) {
  const int added = WithWindow<AlterEgoEditor>(ctx, [&](AlterEgoEditor& editor) {
    const auto done = editor.AddAlterEgoFor(args.name, args.alterEgo);
    return done ? ctx.check(done->status()) : kNotDone;
  });
  if (added != kNotDone) return added;
  return WithEditor(ctx, [&](AlterEgoEditor& editor) {
    const auto row = RowOf(editor.wrestlers(), args.name);
    if (!row) {
      return ctx.fail("no wrestler of slot " + std::to_string(ctx.slot.number()) + " is named \"" +
                      args.name + "\"" + CaseHint(CaseTwin(args.name, editor.wrestlers())));
    }
    editor.SelectWrestler(row);
    editor.Type(AlterEgoEditor::Text1, args.alterEgo);
    return ctx.check(editor.AddAlterEgo());
  });
}

int SetEgo(CommandContext& ctx, const EgoArguments& args) {
  const int changed = WithWindow<AlterEgoEditor>(ctx, [&](AlterEgoEditor& editor) {
    const auto done = editor.ChangeAlterEgoOf(args.name, args.alterEgo);
    return done ? ctx.check(done->status()) : kNotDone;
  });
  if (changed != kNotDone) return changed;
  return WithEntry(ctx, args.name, [&](AlterEgoEditor& editor) {
    editor.Type(AlterEgoEditor::Text2, args.alterEgo);
    return ctx.check(editor.ChangeAlterEgo());
  });
}

int DeleteEgo(CommandContext& ctx, const EgoArguments& args) {
  return WithEntry(ctx, args.name,
                   [&](AlterEgoEditor& editor) { return ctx.check(editor.DeleteAlterEgo()); });
}

void ShowAlterEgo(const CommandContext& ctx, const std::string& name, const std::string& ego) {
  if (ctx.format == Format::Text) {
    ctx.show(std::array{"alterEgo"}, std::array{ego});
  } else {
    ctx.show(std::array{"name", "alterEgo"}, std::array{name, ego});
  }
}

int ShowEgo(CommandContext& ctx, const EgoArguments& args) {
  return WithEntry(ctx, args.name, [&](AlterEgoEditor& editor) {
    // The text shows the alter ego alone; JSON names the wrestler too.
    ShowAlterEgo(ctx, args.name, editor.text(AlterEgoEditor::Text2));
    return kExitOk;
  });
}

// A command of the editor: NAME, and EGO where it takes one.
void AddEgoCommand(CommandTable& table, CLI::App& group, const std::string& name,
                   const std::string& description, bool takesEgo,
                   int (*run)(CommandContext&, const EgoArguments&), Needs needs) {
  auto args = std::make_shared<EgoArguments>();
  CLI::App* command = table.add(
      group, name, description, [args, run](CommandContext& ctx) { return run(ctx, *args); },
      needs);
  AddNameArgument(*command, args->name, "The wrestler's name, exactly as listed");
  if (takesEgo) command->add_option("EGO", args->alterEgo, "The alter ego")->required();
}

}  // namespace

void RegisterAlterEgoCommands(CommandTable& table) {
  CLI::App* alterEgo =
      table.group(table.app(), "alterego",
                  "The alter egos in alterego.dat of the working folder: list, lookup NAME, "
                  "add NAME EGO, set NAME EGO, delete NAME, show NAME");
  table.add(
      *alterEgo, "list", "Print the wrestler's name of every entry, in file order",
      [](CommandContext& ctx) {
        // Each name is printed as it is read, so that no list is held.
        return ctx.check(ctx.listed({{{"name"}}}, [&](Listing& listing) {
          return VisitAlterEgoNames(ctx.workspace,
                                    [&](const std::string& name) { listing.line(name); });
        }));
      },
      Needs::WorkingFolder);

  auto name = std::make_shared<std::string>();
  CLI::App* lookup = table.add(
      *alterEgo, "lookup", "Print the alter ego of the last entry for NAME, or \"no\"",
      [name](CommandContext& ctx) {
        auto found = LookupAlterEgo(ctx.workspace, *name);
        if (!found) return ctx.fail(found.error());
        ShowAlterEgo(ctx, *name, *found);
        return kExitOk;
      },
      Needs::WorkingFolder);
  AddNameArgument(*lookup, *name, "The wrestler's name, exactly as stored");

  AddEgoCommand(table, *alterEgo, "add",
                "Give NAME, a wrestler of the slot, the alter ego EGO (\"Add Alter Ego\")",
                /*takesEgo=*/true, &AddEgo, Needs::Slot);
  AddEgoCommand(table, *alterEgo, "set",
                "Change the alter ego of every entry for NAME to EGO (\"Change Alter Ego\")",
                /*takesEgo=*/true, &SetEgo, Needs::WorkingFolder);
  AddEgoCommand(table, *alterEgo, "delete", "Delete every entry for NAME (\"Delete Alter Ego\")",
                /*takesEgo=*/false, &DeleteEgo, Needs::WorkingFolder);
  AddEgoCommand(table, *alterEgo, "show",
                "Print the alter ego of the first entry for NAME, as the editor shows it",
                /*takesEgo=*/false, &ShowEgo, Needs::WorkingFolder);
}

}  // namespace pwedit::cli
