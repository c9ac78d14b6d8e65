// history, history restore ID, history diff ID, undo, redo: the change
// history of every slot; backups, backups restore NAME: the same entries
// (and the backups of the earlier form) by name, as before.

#include <array>
#include <memory>

#include "cli/commands.h"
#include "gamedata/history_actions.h"

namespace pwedit::cli {

namespace {

int ListHistory(CommandContext& ctx) {
  const auto entries = ReadHistory(ctx.workspace);
  if (!entries) return ctx.fail(entries.error());
  return ctx.listed({{{"name"}, {"time"}, {"slot"}, {"change"}}}, [&](Listing& listing) {
    // Walks the list from its end, newest first. The test comes before the decrement, so the
    // unsigned index cannot wrap inside the loop: three entries give 2, 1, 0, and an empty list
    // gives none.
    for (std::size_t i = entries->size(); i-- > 0;) {
      const HistoryEntry& entry = (*entries)[i];
      // An entry whose change cannot be worked out still gets its row, with the reason in the last
      // column, so one such entry does not end the listing.
      const auto what = WhatOf(ctx.workspace, *entries, i);
      listing.row({entry.name, entry.time, entry.slot.name(),
                   what ? *what : "(cannot be told: " + what.error() + ")"});
    }
    return kExitOk;
  });
}

// Adds up the sizes of the entry's stored files. A file whose version cannot be read adds nothing,
// and an entry holding no files gives 0.
std::uintmax_t SizeOf(FileSystem& files, const HistoryEntry& entry) {
  std::uintmax_t size = 0;
  for (const std::string& stored : entry.held) {
    if (const auto version = files.versionOf(entry.storedPath(stored))) size += version->size;
  }
  return size;
}

// Both sources are read before the listing begins, so a failure of either is reported with no rows
// printed.
int ListBackups(CommandContext& ctx) {
  const auto entries = ReadHistory(ctx.workspace);
  if (!entries) return ctx.fail(entries.error());
  const auto legacy = ReadLegacyBackups(ctx.workspace);
  if (!legacy) return ctx.fail(legacy.error());
  // The last column is left out of a text row when the entry has no damage: such a row ends in
  // "120 bytes", a damaged one in "120 bytes  damaged: " and the reason. JSON carries the field
  // either way.
  const Columns columns{{{"name"},
                         {"slot"},
                         {"time"},
                         {"size", " bytes"},
                         {"damage", "", "damaged: ", /*textWhenEmpty=*/false}},
                        "  "};
  return ctx.listed(columns, [&](Listing& listing) {
    const auto row = [&](const HistoryEntry& entry) {
      listing.row({entry.name, entry.slot.name(), entry.time,
                   std::to_string(SizeOf(*ctx.workspace.files, entry)), entry.damage});
    };
    // The history is turned round; the legacy backups follow in the order they were read, not
    // merged in by time.
    for (auto it = entries->rbegin(); it != entries->rend(); ++it) row(*it);
    for (const HistoryEntry& backup : *legacy) row(backup);
    return kExitOk;
  });
}

int Diff(CommandContext& ctx, const std::string& name) {
  const auto entry = FindEntry(ctx.workspace, name);
  if (!entry) return ctx.fail(entry.error());
  // A damaged entry is turned down with its name and reason before any difference is worked out
  // from it.
  if (entry->damaged()) {
    return ctx.fail("entry " + entry->name + " is damaged (" + entry->damage + ")");
  }
  const auto difference = RestoreDifference(ctx.workspace, *entry);
  if (!difference) return ctx.fail(difference.error());
  ctx.list("difference", DifferenceLines(*difference));
  return kExitOk;
}

// Builds one message of several lines: what changed outside, the changes the step would make, each
// on an indented line, then the hint about --force. `step` is "undo" or "redo", put into the
// sentence as a verb.
int Refused(CommandContext& ctx, std::string_view step, const Refusal& refused) {
  std::string message = OutsideChangesSaid(refused, ctx.slot) + "; " + std::string(step) +
                        " would make these changes:";
  for (const std::string& line : refused.differences) message += "\n  " + line;
  message += "\nGive --force to " + std::string(step) + " all the same.";
  return ctx.fail(message);
}

using StepAction = Result<std::optional<std::string>> (*)(const Workspace&, SlotId, bool, Refusal&,
                                                          const HistoryClock&);

// Shared by undo and redo, which differ only in `act` and the word. A refusal comes back through
// `refused` and not as an error, so it is tested before the result is read as a change or as
// nothing to do.
int Step(CommandContext& ctx, StepAction act, std::string_view step, bool force) {
  Refusal refused;
  const auto done = act(ctx.workspace, ctx.slot, force, refused, LocalTimeText);
  if (!done) return ctx.fail(done.error());
  if (refused.refused()) return Refused(ctx, step, refused);
  if (!*done) return ctx.fail("nothing to " + std::string(step) + " in " + ctx.slot.name());
  ctx.show(std::array{"change"}, std::array{**done});
  return kExitOk;
}

}  // namespace

void RegisterBackupCommands(CommandTable& table) {
  CLI::App* history =
      table.add(table.app(), "history",
                "List the change history of every slot, newest first: ID, time, slot, what changed",
                ListHistory, Needs::WorkingFolder);
  auto id = std::make_shared<std::string>();
  CLI::App* restore = table.add(
      *history, "restore",
      "Put the slot back as it was before the change ID (itself a change that can be undone)",
      [id](CommandContext& ctx) { return ctx.check(RestoreTo(ctx.workspace, *id)); },
      Needs::GameFolder);
  restore->add_option("ID", *id, "The entry's ID, as \"history\" lists it")->required();
  auto diffId = std::make_shared<std::string>();
  CLI::App* diff = table.add(
      *history, "diff", "Print what restoring the entry ID would change, record by record",
      [diffId](CommandContext& ctx) { return Diff(ctx, *diffId); }, Needs::GameFolder);
  diff->add_option("ID", *diffId, "The entry's ID, as \"history\" lists it")->required();

  // Stays false unless --force is given; undo and redo each have a flag of their own, so neither
  // can set the other's.
  auto forceUndo = std::make_shared<bool>(false);
  CLI::App* undo = table.add(
      table.app(), "undo", "Undo the latest change of the slot (--slot), not undone yet",
      [forceUndo](CommandContext& ctx) { return Step(ctx, UndoChange, "undo", *forceUndo); });
  undo->add_flag("--force", *forceUndo,
                 "Undo even when the slot's files changed outside the program since");
  auto forceRedo = std::make_shared<bool>(false);
  CLI::App* redo = table.add(
      table.app(), "redo", "Redo the change of the slot (--slot) undone last",
      [forceRedo](CommandContext& ctx) { return Step(ctx, RedoChange, "redo", *forceRedo); });
  redo->add_flag("--force", *forceRedo,
                 "Redo even when the slot's files changed outside the program since");

  CLI::App* backups = table.add(
      table.app(), "backups",
      "List the history's entries and the backups of earlier versions, newest first: name, "
      "slot, time, size",
      ListBackups, Needs::WorkingFolder);
  auto name = std::make_shared<std::string>();
  // Calls the same RestoreTo as `history restore`, so both commands look a name up in the same
  // way.
  CLI::App* putBack = table.add(
      *backups, "restore",
      "Put the entry or backup NAME back into its slot (itself a change that can be undone)",
      [name](CommandContext& ctx) { return ctx.check(RestoreTo(ctx.workspace, *name)); },
      Needs::GameFolder);
  putBack->add_option("NAME", *name, "The name, as \"backups\" lists it")->required();
}

}  // namespace pwedit::cli
