// managers list, add, set, show, delete: the managers of the slot's
// federation, each through the managers window.

#include <algorithm>
#include <array>
#include <memory>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "cli/window_message.h"
#include "cli/window_runner.h"
#include "federation/managers_editor.h"

namespace pwedit::cli {

namespace {

// Runs `use` on the managers window of the command's slot once it listed
// the managers.
template <class Use>
int WithManagers(CommandContext& ctx, Use use) {
  return WithWindow<ManagersEditor>(ctx, [&](ManagersEditor& editor) {
    PW_CLI_TRY(ctx, editor.LoadManagers());
    return use(editor);
  });
}

// The window lets the user select only the names it lists; the first entry
// of the name is selected.
template <class Use>
int WithManagerSelected(CommandContext& ctx, const std::string& name, Use use) {
  return WithManagers(ctx, [&](ManagersEditor& editor) {
    const auto& names = editor.names();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
      return ctx.fail("no manager is named " + name + CaseHint(CaseTwin(name, names)));
    }
    PW_CLI_TRY(ctx, editor.SelectManager(static_cast<int>(found - names.begin())));
    return use(editor);
  });
}

struct SetManagerArguments {
  std::string oldName;
  std::string newName;
  std::string sex;
};

void AddSetCommand(CommandTable& table, CLI::App& managers) {
  auto args = std::make_shared<SetManagerArguments>();
  CLI::App* set = table.add(
      managers, "set",
      "Select OLD, type NEW and SEX into the name and sex boxes and \"Apply Changes\": every "
      "manager named OLD is renamed; SEX \"male\" or \"female\" sets the sex, any other keeps it",
      [args](CommandContext& ctx) {
        return WithManagerSelected(ctx, args->oldName, [&](ManagersEditor& editor) {
          editor.TypeName(args->newName);
          editor.TypeSex(args->sex);
          // The command names its change outright: a rename to a name taken
          // is made as asked, as it always was.
          Outcome applied = editor.ApplyManagerChanges();
          if (const auto* rename = applied.find<AskYesNo>()) applied = rename->answer(true);
          return ctx.check(applied);
        });
      });
  set->add_option("OLD", args->oldName, "The manager's name, exactly as stored")->required();
  set->add_option("NEW", args->newName, "The new name, written as given")->required();
  set->add_option("SEX", args->sex, "The sex box's text: \"male\", \"female\", \"\" or any text")
      ->required();
  set->footer(kNameFooter);
}

}  // namespace

void RegisterManagerCommands(CommandTable& table) {
  CLI::App* managers = table.group(table.app(), "managers",
                                   "The managers of the player's federation: list, add, set, "
                                   "show, delete");
  // The window's list, so that a missing file is refused as every other
  // managers command refuses it, not listed as empty.
  table.add(*managers, "list", "Print the name of every manager, in file order",
            [](CommandContext& ctx) {
              return WithManagers(ctx, [&](ManagersEditor& editor) {
                ctx.list("managerName", editor.names());
                return kExitOk;
              });
            });

  table.add(*managers, "add", "Add the manager \"manager\", male, at the end (\"Add Manager\")",
            [](CommandContext& ctx) {
              return WithManagers(
                  ctx, [&](ManagersEditor& editor) { return ctx.check(editor.AddManager()); });
            });

  AddSetCommand(table, *managers);

  auto shown = std::make_shared<std::string>();
  CLI::App* show = table.add(
      *managers, "show", "Print the name and the sex box's word of the first manager named NAME",
      [shown](CommandContext& ctx) {
        return WithManagerSelected(ctx, *shown, [&](ManagersEditor& editor) {
          ctx.show(std::array{"managerName", "sex"}, std::array{editor.name(), editor.sex()});
          return kExitOk;
        });
      });
  AddNameArgument(*show, *shown, "The manager's name, exactly as stored");

  auto deleted = std::make_shared<std::string>();
  CLI::App* remove =
      table.add(*managers, "delete", "Delete every manager named NAME (\"Delete Manager\")",
                [deleted](CommandContext& ctx) {
                  return WithManagerSelected(ctx, *deleted, [&](ManagersEditor& editor) {
                    return ctx.check(editor.DeleteManager());
                  });
                });
  AddNameArgument(*remove, *deleted, "The manager's name, exactly as stored");
}

}  // namespace pwedit::cli
