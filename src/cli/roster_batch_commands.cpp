// roster set-many FILTER FIELD=VALUE... [--dry-run]: one field or more set
// for every wrestler the filter takes, as one change.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "gamedata/roster_file.h"
#include "roster/roster_batch.h"
#include "roster/roster_filter.h"
#include "roster/roster_values.h"

namespace pwedit::cli {

namespace {

// Changes many wrestlers in two stages: the filter and the assignments are parsed, then one read
// of the roster collects every new line in a RosterBatch. SetMany runs the stages in order and
// ends at the first failure, so a bad argument is refused before the roster is opened. The batch
// is applied only after the whole read has succeeded; a dry run lists its preview instead.
struct SetManyArguments {
  std::string filter;
  std::vector<std::string> assignments;
  bool dryRun = false;
};

// The text is parsed once into a form and applied to each wrestler in turn, since a form such as
// +N has a different result for each.
struct Assignment {
  RosterField field;
  SetForm form;
};

// Stops at the first text it cannot take, so a caller gets the complete list or an error.
Result<std::vector<Assignment>> ReadAssignments(const std::vector<std::string>& texts) {
  std::vector<Assignment> assignments;
  std::set<RosterField> given;
  for (const std::string& text : texts) {
    // Only the first equals sign divides the text: "FIELD=a=b" sets "a=b", and "FIELD=" sets an
    // empty text.
    const std::size_t equals = text.find('=');
    const auto field = equals == std::string::npos
                           ? std::nullopt
                           : RosterFieldByName(std::string_view(text).substr(0, equals));
    if (!field) return Fail("\"" + text + "\" is not FIELD=VALUE with FIELD a field of a wrestler");
    // A repeated field would not add up: both forms would be computed from the value in the file,
    // so +1 and +1 would not make +2.
    if (!given.insert(*field).second) {
      return Fail(text.substr(0, equals) + " is given twice; give each field once");
    }
    PW_ASSIGN(SetForm form, ParseSetForm(*field, std::string_view(text).substr(equals + 1)));
    assignments.push_back({*field, std::move(form)});
  }
  return assignments;
}

// Reads the roster once: every wrestler the filter takes gets each
// assignment, computed from his own value; the first he cannot take stops
// the command before anything is written.
Result<RosterBatch> BatchFor(const CommandContext& ctx, const RosterFilter& filter,
                             const std::vector<Assignment>& assignments, Status& damage,
                             std::size_t& taken) {
  // Taken before the read and compared after it, so that a change in between shows.
  const std::optional<FileVersion> version = RosterVersion(ctx.workspace, ctx.slot);
  RosterBatch batch(version);
  std::size_t row = 0;
  Status refused;
  PW_TRY(ReadRoster(
      ctx.workspace, ctx.slot,
      [&](const RosterRecord& record) {
        if (IsHeaderRecord(record)) return true;
        // Counts wrestlers the filter passes over too, but not the header: if only the third
        // wrestler is taken, at is 2. The batch finds its wrestler by this place, so the count
        // must move before the filter is asked.
        const std::size_t at = row++;
        if (!filter.passes(record)) return true;
        // Counts wrestlers, not changed fields; SetMany tells an empty match from it.
        ++taken;
        for (const Assignment& assignment : assignments) {
          auto line = ApplySetForm(assignment.field, assignment.form, record[assignment.field]);
          if (!line) {
            // The callback can only ask the read to stop, so the reason leaves through refused.
            refused = Fail(record[RosterField::name] + ": " + line.error());
            return false;
          }
          batch.set(at, record, assignment.field, std::move(*line));
        }
        return true;
      },
      kEveryField, &damage));
  // Must follow the read: this is where a wrestler's refusal becomes the result, and the
  // half-filled batch is dropped.
  PW_TRY(refused);
  // A file replaced while it was read gives no rows to rely on.
  if (RosterVersion(ctx.workspace, ctx.slot) != version) {
    return Fail("the roster changed while it was read; nothing was written");
  }
  return batch;
}

int SetMany(CommandContext& ctx, const SetManyArguments& args) {
  const auto filter = RosterFilter::Parse(args.filter);
  if (!filter) return ctx.fail(filter.error() + "; nothing was written");
  const auto assignments = ReadAssignments(args.assignments);
  if (!assignments) return ctx.fail(assignments.error() + "; nothing was written");
  Status damage;
  std::size_t taken = 0;
  auto batch = BatchFor(ctx, *filter, *assignments, damage, taken);
  if (!batch) return ctx.fail(batch.error() + "; nothing was written");
  // Stands before the count is tested, so damage found in the read is passed on for a dry run and
  // for a filter that takes no one as well.
  ctx.warn(WarnOfDamage(damage).warning());
  if (taken == 0) return ctx.fail("no wrestler passes " + args.filter + "; nothing was written");
  if (args.dryRun) {
    const std::vector<BatchLine> lines = batch->preview();
    return ctx.check(ctx.listed({{{"name"}, {"field"}, {"old"}, {"new"}}}, [&](Listing& listing) {
      for (const BatchLine& line : lines) {
        // The values follow the order of the four headings above; the field's enum value serves as
        // the index of its name.
        listing.row({line.name, kRosterFieldNames[static_cast<std::size_t>(line.field)], line.old,
                     line.now});
      }
      return Ok();
    }));
  }
  // The command holds its change from the reading on, so nothing can have
  // changed the roster since: no question is asked.
  return ctx.check(batch->Apply(ctx.workspace, ctx.slot, nullptr));
}

}  // namespace

void AddRosterSetManyCommand(CommandTable& table, CLI::App& roster) {
  // Shared with the lambda, which reads it after the parse has filled it and this function has
  // returned.
  auto args = std::make_shared<SetManyArguments>();
  CLI::App* setMany = table.add(
      roster, "set-many",
      "Set fields of every wrestler FILTER takes, each by his place in the roster, as one change",
      [args](CommandContext& ctx) { return SetMany(ctx, *args); });
  setMany
      ->add_option("FILTER", args->filter,
                   "name=TEXT, injured, FIELD<N, FIELD>N or FIELD=TEXT; several joined by \";\" "
                   "take the wrestlers that pass every one")
      ->required();
  // Being a list, it takes the words left after FILTER, one assignment each, so FILTER has to be
  // added first.
  setMany
      ->add_option("FIELD=VALUE", args->assignments,
                   "A field and its new text, as typed into the roster editor's box; a number "
                   "field also takes +N, -N and \xC3\x97P% (or xP%) of each wrestler's own value")
      ->required();
  // A dry run makes the same parse and read as a real one, so it meets the same refusals up to the
  // writing.
  setMany->add_flag(
      "--dry-run", args->dryRun,
      "Print NAME, FIELD, OLD and NEW of each change, a line each, and write nothing");
}

}  // namespace pwedit::cli
