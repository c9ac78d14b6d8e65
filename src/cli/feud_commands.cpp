// feuds, feuds level N LEVEL, feuds delete N: the five feuds of the slot, as
// the feud window shows them, moves a bar, deletes a feud and applies.

#include <memory>

#include "cli/commands.h"
#include "cli/decimal_number.h"
#include "cli/window_runner.h"
#include "federation/feud_editor.h"

namespace pwedit::cli {

namespace {

// Runs `use` on the feud window of the command's slot once it loaded; after
// a change, "Apply Change".
template <class Use>
int WithFeuds(CommandContext& ctx, Use use) {
  return WithWindow<FeudEditor>(ctx, [&](FeudEditor& editor) {
    PW_CLI_TRY(ctx, editor.LoadFeuds());
    return use(editor);
  });
}

// Both changing subcommands pass through here. `change` works on the loaded window, and its
// outcome is tested before ApplyFeuds, so a change that failed is never applied.
int ChangeFeuds(CommandContext& ctx, const std::function<Outcome(FeudEditor&)>& change) {
  return WithFeuds(ctx, [&](FeudEditor& editor) {
    PW_CLI_TRY(ctx, change(editor));
    return ctx.check(editor.ApplyFeuds());
  });
}

// The window's question, answered "Yes".
Outcome DeleteFeud(FeudEditor& editor, int row) {
  // The click either yields a question or is itself the result: with no question to answer, its
  // outcome goes back as it is, so ChangeFeuds still sees an error.
  const Outcome asked = editor.ClickFeud(row);
  const AskYesNo* question = asked.find<AskYesNo>();
  return question ? question->answer(true) : asked;
}

// `feud` holds the number as typed, counted from 1; the callbacks take 1 off it for the editor's
// row, so 5 becomes row 4. `delete` uses no level.
struct FeudArguments {
  int feud = 1;
  long long level = kMinFeudLevel;
};

// `feud` is bound by reference and written while the line is parsed, so it must outlive this call.
// DecimalNumber, a transform, handles the typed text before the range check sees it.
void AddFeudNumber(CLI::App& command, int& feud) {
  command.add_option("N", feud, "The feud, 1 to 5 from the top")
      ->required()
      ->transform(DecimalNumber())
      ->check(CLI::Range(1, kFeudCount));
}

}  // namespace

void RegisterFeudCommands(CommandTable& table) {
  CLI::App* feuds =
      table.add(table.app(), "feuds",
                "Print the five feuds, one LEVEL<TAB>NAME a line (an empty NAME is no feud)",
                [](CommandContext& ctx) {
                  return WithFeuds(ctx, [&](FeudEditor& editor) {
                    return ctx.listed({{{"level"}, {"name"}}}, [&](Listing& listing) {
                      // A row without a feud is printed too, so the line's place in the list stays
                      // the N that `level` and `delete` take.
                      for (int row = 0; row < kFeudCount; ++row) {
                        listing.row({std::to_string(editor.level(row)), editor.name(row)});
                      }
                      return kExitOk;
                    });
                  });
                });

  // The callback's copy of the pointer keeps the arguments alive once this function has returned;
  // parsing fills them only later.
  auto level = std::make_shared<FeudArguments>();
  CLI::App* setLevel =
      table.add(*feuds, "level", "Set feud N's level bar to LEVEL, then \"Apply Change\"",
                [level](CommandContext& ctx) {
                  return ChangeFeuds(ctx, [&](FeudEditor& editor) {
                    return editor.MoveLevel(level->feud - 1, level->level);
                  });
                });
  AddFeudNumber(*setLevel, level->feud);
  setLevel->add_option("LEVEL", level->level, "The level, 15 to 10600")
      ->required()
      ->transform(DecimalNumber())
      ->check(CLI::Range(kMinFeudLevel, kMaxFeudLevel));

  auto deleted = std::make_shared<FeudArguments>();
  CLI::App* remove = table.add(
      *feuds, "delete",
      "Delete feud N, answering \"Yes\" to \"Delete Fued?\", then \"Apply Change\"",
      [deleted](CommandContext& ctx) {
        return ChangeFeuds(
            ctx, [&](FeudEditor& editor) { return DeleteFeud(editor, deleted->feud - 1); });
      });
  AddFeudNumber(*remove, deleted->feud);
}

}  // namespace pwedit::cli
