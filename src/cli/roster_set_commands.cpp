// roster set KEY FIELD=VALUE...: change a wrestler as the roster editor does,
// by selecting him, typing into the boxes and applying.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/name_argument.h"
#include "cli/window_runner.h"
#include "roster/roster_editor.h"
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

// Types each assignment into its box; checked while parsing, so every
// assignment is well formed here.
void TypeAssignments(RosterEditor& editor, const std::vector<std::string>& assignments) {
  for (const std::string& text : assignments) {
    if (const auto assignment = ParseAssignment(text))
      editor.TypeBox(assignment->field, assignment->value);
  }
}

int SetWrestler(CommandContext& ctx, const SetArguments& args) {
  // The command shows no list, so the editor is not loaded: it selects the
  // wrestler and rewrites the roster, one pass each, holding no names.
  return WithWindow<RosterEditor>(ctx, [&](RosterEditor& editor) {
    if (const Outcome shown = editor.ShowWrestlerNamed(args.key); !shown.ok()) {
      return ctx.fail(shown.status().error() + CaseHint(RosterCaseTwin(ctx, args.key)));
    }
    TypeAssignments(editor, args.assignments);
    // The command names its change outright: a rename to a name taken is
    // made as asked, as it always was.
    Outcome applied = editor.ApplyWrestlerChanges();
    if (const auto* rename = applied.find<AskYesNo>()) applied = rename->answer(true);
    return ctx.check(applied);
  });
}

}  // namespace

void AddRosterSetCommand(CommandTable& table, CLI::App& roster) {
  auto args = std::make_shared<SetArguments>();
  CLI::App* set = table.add(roster, "set",
                            "Change every wrestler named KEY as \"Apply Changes\" of the roster "
                            "editor does; fields not given keep the first one's values",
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
