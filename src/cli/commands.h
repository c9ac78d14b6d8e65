#pragma once
// The command groups of pwedit-cli. Each lives in a file of its own and
// registers its commands in the table; cli.cpp lists them all.

#include "cli/command_table.h"

namespace pwedit::cli {

void RegisterPathCommands(CommandTable& table);
void RegisterSlotCommands(CommandTable& table);
void RegisterRosterCommands(CommandTable& table);
void RegisterInjuryCommands(CommandTable& table);
void RegisterBackgroundCommands(CommandTable& table);
void RegisterManagerCommands(CommandTable& table);
void RegisterAlterEgoCommands(CommandTable& table);
void RegisterExportCommands(CommandTable& table);
void RegisterDemoCommands(CommandTable& table);
void RegisterExchangeCommands(CommandTable& table);
void RegisterReorderCommands(CommandTable& table);
void RegisterReportCommands(CommandTable& table);
void RegisterTradeCommands(CommandTable& table);
void RegisterHeaderCommands(CommandTable& table);
void RegisterTitleCommands(CommandTable& table);
void RegisterFeudCommands(CommandTable& table);
void RegisterBackupCommands(CommandTable& table);  // history, undo, redo, backups
void RegisterCheckCommands(CommandTable& table);
void RegisterHelpCommands(CommandTable& table);

// "roster set", registered by the roster group in the group it makes.
void AddRosterSetCommand(CommandTable& table, CLI::App& roster);
// "roster set-many".
void AddRosterSetManyCommand(CommandTable& table, CLI::App& roster);
// "roster export-csv" and "roster import-csv".
void AddRosterSheetCommands(CommandTable& table, CLI::App& roster);

using RegisterCommands = void (*)(CommandTable&);

inline constexpr RegisterCommands kCommandGroups[] = {
    RegisterPathCommands,     RegisterSlotCommands,       RegisterRosterCommands,
    RegisterInjuryCommands,   RegisterBackgroundCommands, RegisterManagerCommands,
    RegisterAlterEgoCommands, RegisterExportCommands,     RegisterDemoCommands,
    RegisterExchangeCommands, RegisterReorderCommands,    RegisterReportCommands,
    RegisterTradeCommands,    RegisterHeaderCommands,     RegisterTitleCommands,
    RegisterFeudCommands,     RegisterBackupCommands,     RegisterCheckCommands,
    RegisterHelpCommands,
};

}  // namespace pwedit::cli
