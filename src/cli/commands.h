#pragma once
// The command groups of pwedit-cli. Each lives in a file of its own and
// registers its commands in the table; cli.cpp lists them all.

#include "cli/command_table.h"

namespace pwedit::cli {

void RegisterPathCommands(CommandTable& table, CommandContext& ctx);
void RegisterSlotCommands(CommandTable& table, CommandContext& ctx);
void RegisterRosterCommands(CommandTable& table, CommandContext& ctx);
void RegisterInjuryCommands(CommandTable& table, CommandContext& ctx);
void RegisterBackgroundCommands(CommandTable& table, CommandContext& ctx);
void RegisterManagerCommands(CommandTable& table, CommandContext& ctx);
void RegisterAlterEgoCommands(CommandTable& table, CommandContext& ctx);
void RegisterExportCommands(CommandTable& table, CommandContext& ctx);
void RegisterDemoCommands(CommandTable& table, CommandContext& ctx);

// "roster set", registered by the roster group in the group it makes.
void AddRosterSetCommand(CommandTable& table, CLI::App& roster);

using RegisterCommands = void (*)(CommandTable&, CommandContext&);

inline constexpr RegisterCommands kCommandGroups[] = {
    RegisterPathCommands,       RegisterSlotCommands,    RegisterRosterCommands,
    RegisterInjuryCommands,     RegisterBackgroundCommands, RegisterManagerCommands,
    RegisterAlterEgoCommands,   RegisterExportCommands,  RegisterDemoCommands,
};

}  // namespace pwedit::cli
