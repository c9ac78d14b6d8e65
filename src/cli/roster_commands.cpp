// roster list, roster show NAME, roster add, roster delete NAME: the
// player's wrestlers in Controlled/yourfed.pw1 of the slot. The group also
// holds roster set, which lives in roster_set_commands.cpp.

#include <memory>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "gamedata/roster_file.h"

namespace pwedit::cli {

std::optional<std::string> RosterCaseTwin(const CommandContext& ctx, const std::string& name) {
  return CaseTwin(name, [&](const auto& see) { VisitRosterNames(ctx, see); });
}

std::string NotInRoster(const CommandContext& ctx, const std::string& name) {
  return "no wrestler named \"" + name + "\" in the roster" + CaseHint(RosterCaseTwin(ctx, name));
}

namespace {

// Each name is printed as it is read, so that no roster is held whole. The
// same pass finds a roster that ends inside a record, as the roster editor
// does when it loads.
int ListRoster(CommandContext& ctx) {
  Status damage;
  const int code = ctx.check(ctx.listed({{{"name"}}}, [&](Listing& listing) {
    return ReadRoster(
        ctx.workspace, ctx.slot,
        [&](const RosterRecord& record) {
          if (!IsHeaderRecord(record)) listing.line(record[RosterField::name]);
          return true;
        },
        RosterFields({RosterField::name}), &damage);
  }));
  return code == kExitOk ? ctx.check(WarnOfDamage(damage)) : code;
}

int ShowWrestler(CommandContext& ctx, const std::string& name) {
  auto record = FindRosterRecord(ctx.workspace, ctx.slot, name);
  if (!record) return ctx.fail(record.error());
  if (!*record) return ctx.fail(NotInRoster(ctx, name));
  ctx.show(kRosterFieldNames, (*record)->lines);
  return kExitOk;
}

// A name that is not there is refused, as every command that takes one
// refuses it, and nothing is written.
// The records before the first one found are copied as they stand.
int DeleteWrestlers(CommandContext& ctx, const std::string& name) {
  const auto version = RosterVersion(ctx.workspace, ctx.slot);
  std::uint64_t place = 0;
  auto record = FindRosterRecord(ctx.workspace, ctx.slot, name, &place);
  if (!record) return ctx.fail(record.error());
  // The header record is never a wrestler to delete.
  if (!*record || IsHeaderRecord(**record)) {
    return ctx.fail(NotInRoster(ctx, name) + "; nothing was deleted");
  }
  std::optional<RosterPlace> first;
  if (version) first = RosterPlace{*version, place};
  return ctx.check(DeleteRosterRecords(ctx.workspace, ctx.slot, name, first));
}

}  // namespace

void RegisterRosterCommands(CommandTable& table) {
  CLI::App* roster = table.group(
      table.app(), "roster",
      "The player's wrestlers in Controlled/yourfed.pw1: list, show NAME, add, "
      "delete NAME, set KEY FIELD=VALUE..., set-many FILTER FIELD=VALUE..., export-csv FILE, "
      "import-csv FILE");
  table.add(*roster, "list", "Print the name of every wrestler, in file order", ListRoster);

  auto shown = std::make_shared<std::string>();
  CLI::App* show = table.add(*roster, "show", "Print the 19 lines of the first wrestler named NAME",
                             [shown](CommandContext& ctx) { return ShowWrestler(ctx, *shown); });
  AddNameArgument(*show, *shown, "The wrestler's name, exactly as stored");

  table.add(*roster, "add", "Append a blank wrestler (\"Your Wrestler\")", [](CommandContext& ctx) {
    return ctx.check(AppendBlankWrestler(ctx.workspace, ctx.slot));
  });

  auto deleted = std::make_shared<std::string>();
  CLI::App* remove =
      table.add(*roster, "delete", "Delete every wrestler named NAME",
                [deleted](CommandContext& ctx) { return DeleteWrestlers(ctx, *deleted); });
  AddNameArgument(*remove, *deleted, "The wrestler's name, exactly as stored");

  AddRosterSetCommand(table, *roster);
  AddRosterSetManyCommand(table, *roster);
  AddRosterSheetCommands(table, *roster);
}

}  // namespace pwedit::cli
