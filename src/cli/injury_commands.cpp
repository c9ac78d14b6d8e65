// injured, injury NAME, heal: the injury clinic of the slot.

#include <memory>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "mainwindow/slot_source.h"
#include "roster/injury_clinic.h"

namespace pwedit::cli {

namespace {

// Runs `use` on a clinic opened on the command's slot, as the main window
// opens it.
template <class Use>
int WithClinic(CommandContext& ctx, Use use) {
  CurrentSlot current;
  current.set(ctx.slot);
  InjuryClinic clinic(ctx.workspace, SlotSource(current, WindowKind::InjuryClinic));
  if (!clinic.ListInjured()) return ctx.fail(clinic.message());
  return use(clinic);
}

}  // namespace

void RegisterInjuryCommands(CommandTable& table, CommandContext&) {
  table.add(table.app(), "injured", "Print the names of the injured wrestlers, in file order",
            [](CommandContext& ctx) {
              return WithClinic(ctx, [&](InjuryClinic& clinic) {
                ctx.list(clinic.names());
                return kExitOk;
              });
            });

  auto name = std::make_shared<std::string>();
  CLI::App* injury = table.add(table.app(), "injury",
                               "Print \"Out for N week(s)\" for the first wrestler named NAME",
                               [name](CommandContext& ctx) {
                                 return WithClinic(ctx, [&](InjuryClinic& clinic) {
                                   clinic.ShowInjury(*name);
                                   if (!clinic.message().empty()) return ctx.fail(clinic.message());
                                   ctx.out << clinic.label() << '\n';
                                   return kExitOk;
                                 });
                               });
  AddNameArgument(*injury, *name, "The wrestler's name, exactly as stored");

  table.add(table.app(), "heal", "Heal every injured wrestler (\"Fix Them all\")",
            [](CommandContext& ctx) {
              return WithClinic(ctx,
                                [&](InjuryClinic& clinic) { return ctx.check(clinic.HealAll()); });
            });
}

}  // namespace pwedit::cli
