// injured, injury NAME, heal: the injury clinic of the slot.

#include <array>
#include <memory>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "cli/window_runner.h"
#include "gamedata/roster_file.h"
#include "roster/injury_clinic.h"

namespace pwedit::cli {

namespace {

// The clinic lets the user select only the names it lists: the listing and
// the label come from one pass.
int ShowInjury(CommandContext& ctx, InjuryClinic& clinic, const std::string& name) {
  bool listed = false;
  PW_CLI_TRY(ctx, clinic.ShowListedInjury(name, listed));
  if (!listed) {
    const auto twin = CaseTwin(name, [&](const auto& see) { (void)clinic.ListInjured(see); });
    return ctx.fail("no injured wrestler is named " + name + CaseHint(twin));
  }
  if (ctx.format == Format::Text) {
    ctx.show(std::array{"label"}, std::array{clinic.label()});
  } else {
    ctx.show(std::array{"name", "label"}, std::array{name, clinic.label()});
  }
  return kExitOk;
}

}  // namespace

void RegisterInjuryCommands(CommandTable& table) {
  // Each name is printed as the clinic reads it, so that no list is held.
  table.add(table.app(), "injured", "Print the names of the injured wrestlers, in file order",
            [](CommandContext& ctx) {
              return WithWindow<InjuryClinic>(ctx, [&](InjuryClinic& clinic) {
                const Outcome listed = ctx.listed({{{"name"}}}, [&](Listing& listing) {
                  return clinic.ListInjured([&](const std::string& name) { listing.line(name); });
                });
                PW_CLI_TRY(ctx, listed);
                return kExitOk;
              });
            });

  auto name = std::make_shared<std::string>();
  CLI::App* injury =
      table.add(table.app(), "injury",
                "Print \"Out for N week(s)\" for the first injured wrestler named NAME",
                [name](CommandContext& ctx) {
                  return WithWindow<InjuryClinic>(
                      ctx, [&](InjuryClinic& clinic) { return ShowInjury(ctx, clinic, *name); });
                });
  AddNameArgument(*injury, *name, "The injured wrestler's name, exactly as stored");

  // "Fix Them all" heals in the one pass that rewrites the roster. The
  // window said a damaged roster when it opened; the command says it after,
  // as that same pass found it.
  table.add(table.app(), "heal", "Heal every injured wrestler (\"Fix Them all\")",
            [](CommandContext& ctx) {
              return WithWindow<InjuryClinic>(ctx, [&](InjuryClinic& clinic) {
                Status damage;
                PW_CLI_TRY(ctx, clinic.HealAll(&damage));
                return ctx.check(WarnOfDamage(damage));
              });
            });
}

}  // namespace pwedit::cli
