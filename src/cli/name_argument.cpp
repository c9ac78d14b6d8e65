#include "cli/name_argument.h"

#include <algorithm>

#include "gamedata/alterego_file.h"
#include "gamedata/background_file.h"
#include "gamedata/codepage.h"
#include "gamedata/managers_file.h"
#include "gamedata/roster_file.h"
#include "gamedata/trade_feds.h"

namespace pwedit::cli {

namespace {

// The options that hold a stored name.
constexpr const char* kNameOptions[] = {"NAME", "KEY"};

// The file bytes a name given in UTF-8 spells, where they differ from the
// bytes as given: nothing for a name of ASCII alone, one that is not UTF-8
// or one with a character the files have no byte for.
std::optional<std::string> StoredBytesOf(const std::string& given) {
  if (std::all_of(given.begin(), given.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return std::nullopt;
  }
  auto bytes = Utf8ToBytes(given);
  if (!bytes || *bytes == given) return std::nullopt;
  return std::move(*bytes);
}

// Hands `see` every stored name a command may look for; a file that cannot
// be read hands none (the command itself then says why).
void VisitStoredNames(const CommandContext& ctx,
                      const std::function<void(const std::string&)>& see) {
  VisitRosterNames(ctx, see);
  for (const TradeFed fed : {TradeFed::OtherBig, TradeFed::Ecw, TradeFed::OtherIndy}) {
    if (const auto file = BackgroundFileOf(ctx.workspace, ctx.slot, fed)) {
      (void)VisitBackgroundNames(ctx.workspace, ctx.slot, *file, see);
    }
  }
  if (const auto managers = ReadManagers(ctx.workspace, ctx.slot)) {
    for (const ManagerEntry& manager : *managers) see(manager.managerName);
  }
  (void)VisitAlterEgoNames(ctx.workspace, see);
}

}  // namespace

void TakeNamesAsStored(const CommandContext& ctx, CLI::App& command) {
  for (const char* option : kNameOptions) {
    CLI::Option* given = command.get_option_no_throw(option);
    if (given == nullptr || given->count() != 1) continue;
    const std::string name = given->results().front();
    const std::optional<std::string> bytes = StoredBytesOf(name);
    if (!bytes) continue;
    bool asGiven = false;
    bool asSpelt = false;
    VisitStoredNames(ctx, [&](const std::string& stored) {
      asGiven = asGiven || stored == name;
      asSpelt = asSpelt || stored == *bytes;
    });
    if (asGiven || !asSpelt) continue;
    given->clear();
    given->add_result(*bytes);
    given->run_callback();
  }
}

void VisitRosterNames(const CommandContext& ctx,
                      const std::function<void(const std::string&)>& see) {
  (void)ReadRoster(
      ctx.workspace, ctx.slot,
      [&](const RosterRecord& record) {
        if (!IsHeaderRecord(record)) see(record[RosterField::name]);
        return true;
      },
      RosterFields({RosterField::name}));
}

}  // namespace pwedit::cli
