// injured, injury NAME, heal: the injury clinic of the slot.

#include <algorithm>
#include <memory>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "cli/window_runner.h"
#include "roster/injury_clinic.h"

namespace pwedit::cli {

namespace {

// Runs `use` on the clinic of the command's slot once it has listed the
// injured.
template <class Use>
int WithClinic(CommandContext& ctx, Use use) {
  return WithWindow<InjuryClinic>(ctx, [&](InjuryClinic& clinic) {
    PW_CLI_TRY(ctx, clinic.ListInjured());
    return use(clinic);
  });
}

// The clinic lets the user select only the names it lists.
int ShowInjury(CommandContext& ctx, InjuryClinic& clinic, const std::string& name) {
  const auto& names = clinic.names();
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    return ctx.fail("no injured wrestler is named " + name);
  }
  PW_CLI_TRY(ctx, clinic.ShowInjury(name));
  ctx.out << clinic.label() << '\n';
  return kExitOk;
}

}  // namespace

void RegisterInjuryCommands(CommandTable& table) {
  table.add(table.app(), "injured", "Print the names of the injured wrestlers, in file order",
            [](CommandContext& ctx) {
              return WithClinic(ctx, [&](InjuryClinic& clinic) {
                ctx.list(clinic.names());
                return kExitOk;
              });
            });

  auto name = std::make_shared<std::string>();
  CLI::App* injury = table.add(
      table.app(), "injury",
      "Print \"Out for N week(s)\" for the first injured wrestler named NAME",
      [name](CommandContext& ctx) {
        return WithClinic(ctx, [&](InjuryClinic& clinic) { return ShowInjury(ctx, clinic, *name); });
      });
  AddNameArgument(*injury, *name, "The injured wrestler's name, exactly as stored");

  table.add(table.app(), "heal", "Heal every injured wrestler (\"Fix Them all\")",
            [](CommandContext& ctx) {
              return WithClinic(ctx,
                                [&](InjuryClinic& clinic) { return ctx.check(clinic.HealAll().status()); });
            });
}

}  // namespace pwedit::cli
