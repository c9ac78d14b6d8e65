// roster set KEY FIELD=VALUE...: the fields given of every wrestler named
// KEY, each written as the roster editor writes its box; every other line of
// theirs stays byte for byte as it stands.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "gamedata/change.h"
#include "gamedata/roster_file.h"
#include "roster/roster_values.h"

namespace pwedit::cli {

namespace {

struct Assignment {
  RosterField field;
  std::string value;
};

struct SetArguments {
  std::string key;
  std::vector<std::string> assignments;
};

// FIELD and VALUE split at the first "=": a value may hold more of them.
std::optional<Assignment> ParseAssignment(const std::string& text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const auto field = RosterFieldByName(std::string_view(text).substr(0, equals));
  if (!field) return std::nullopt;
  return Assignment{*field, text.substr(equals + 1)};
}

std::string CheckAssignment(const std::string& text) {
  if (text.find('=') == std::string::npos) return "\"" + text + "\" is not FIELD=VALUE";
  const auto assignment = ParseAssignment(text);
  if (!assignment) {
    return "\"" + text.substr(0, text.find('=')) + "\" is not a field of a wrestler";
  }
  if (const Status number = CheckNumber(assignment->field, assignment->value); !number) {
    return number.error();
  }
  return {};
}

std::string FieldList() {
  std::string list;
  for (std::string_view name : kRosterFieldNames)
    list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

struct FieldLine {
  RosterField field;
  std::string line;
};

// The line each assignment writes, as the editor writes the text of its
// box; a field given twice takes the later text, as a box typed over does.
// Assignments are checked while parsing, so every one is well formed here.
Result<std::vector<FieldLine>> LinesFor(const std::vector<std::string>& assignments) {
  std::vector<FieldLine> lines;
  for (const std::string& text : assignments) {
    const auto assignment = ParseAssignment(text);
    if (!assignment) continue;
    PW_ASSIGN(std::string line, LineForTyped(assignment->field, assignment->value));
    std::erase_if(lines, [&](const FieldLine& given) { return given.field == assignment->field; });
    lines.push_back({assignment->field, std::move(line)});
  }
  return lines;
}

std::string NoWrestlerNamed(const std::string& key) {
  return "no wrestler named \"" + key + "\" in the roster";
}

// One pass: only the name is read of the wrestlers of other names, and a
// key no wrestler has leaves the roster as it is.
Status SetFields(const CommandContext& ctx, const std::string& key,
                 const std::vector<FieldLine>& lines) {
  PW_ASSIGN(const Change change, BeginChange(ctx.workspace));
  RosterPick named = RosterNamed(key);
  named.noneChosen = NoWrestlerNamed(key);
  return RewriteRoster(ctx.workspace, ctx.slot, named, [&](RosterRecord& wrestler, bool&) {
    for (const FieldLine& given : lines) wrestler[given.field] = given.line;
  });
}

int SetWrestler(CommandContext& ctx, const SetArguments& args) {
  const auto lines = LinesFor(args.assignments);
  if (!lines) return ctx.fail(lines.error() + "; nothing was written");
  const Status set = SetFields(ctx, args.key, *lines);
  if (!set.ok() && set.error() == NoWrestlerNamed(args.key)) {
    return ctx.fail(set.error() + CaseHint(RosterCaseTwin(ctx, args.key)));
  }
  return ctx.check(set);
}

}  // namespace

void AddRosterSetCommand(CommandTable& table, CLI::App& roster) {
  auto args = std::make_shared<SetArguments>();
  CLI::App* set = table.add(roster, "set",
                            "Set the fields given of every wrestler named KEY, each as the roster "
                            "editor writes its box; every other field keeps its line",
                            [args](CommandContext& ctx) { return SetWrestler(ctx, *args); });
  set->add_option("KEY", args->key, "The wrestler's name, exactly as stored")->required();
  set->add_option("FIELD=VALUE", args->assignments,
                  "A field and its new text; carder and finisherType take the caption of their "
                  "choice box (\"Upper Carder\", \"Submission\")")
      ->required()
      ->check(CLI::Validator(CheckAssignment, ""));
  set->footer("Fields: " + FieldList() +
              ".\nAn empty tagTeam or stable is written as \"no\". "
              "A KEY that begins with \"-\" goes after \"--\".");
}

}  // namespace pwedit::cli
