// background list FED, background show FED NAME: the rosters of the
// computer federations in the slot's Background folder.

#include <memory>
#include <vector>

#include "cli/commands.h"
#include "cli/fed_words.h"
#include "cli/name_argument.h"
#include "gamedata/background_file.h"
#include "gamedata/trade_feds.h"

namespace pwedit::cli {

namespace {

// The background file a FED word (checked against kFedWords) stands for in
// the current slot.
Result<std::string> BackgroundFileFor(const CommandContext& ctx, const std::string& fed) {
  // An error from BackgroundFileOf is handed on from here, so both commands report it through
  // ctx.fail.
  PW_ASSIGN(const std::string_view file, BackgroundFileOf(ctx.workspace, ctx.slot, FedOfWord(fed)));
  // Copied out of the view, so the caller owns the name whatever the view points into.
  return std::string(file);
}

int ListFederation(CommandContext& ctx, const std::string& fed) {
  auto file = BackgroundFileFor(ctx, fed);
  if (!file) return ctx.fail(file.error());
  // Each name is printed as it is read, so that no roster is held whole.
  return ctx.check(ctx.listed({{{"name"}}}, [&](Listing& listing) {
    return VisitBackgroundNames(ctx.workspace, ctx.slot, *file,
                                [&](const std::string& name) { listing.line(name); });
  }));
}

// Three outcomes are told apart: a file that cannot be read, a file read well that lacks the name,
// and a record found. The first two both end in the failure code.
int ShowWrestler(CommandContext& ctx, const std::string& fed, const std::string& name) {
  auto file = BackgroundFileFor(ctx, fed);
  if (!file) return ctx.fail(file.error());
  auto record = FindBackgroundRecord(ctx.workspace, ctx.slot, *file, name);
  if (!record) return ctx.fail(record.error());
  // The outer result holds a read error; an empty inner value means that the search ran and
  // matched nothing.
  if (!*record) {
    // Only a miss pays for this second walk over the names. If the walk fails its error is
    // dropped, since the missing name is reported either way.
    const auto twin = CaseTwin(name, [&](const auto& see) {
      (void)VisitBackgroundNames(ctx.workspace, ctx.slot, *file, see);
    });
    return ctx.fail("no wrestler named \"" + name + "\" in " + *file + CaseHint(twin));
  }
  ctx.show(kBackgroundFieldNames, (*record)->lines);
  return kExitOk;
}

// The parser writes into `fed` later, so the string must outlive this call. IsMember refuses other
// words during parsing, which is why ListFederation and ShowWrestler look the word up without
// checking it.
void AddFedArgument(CLI::App& command, std::string& fed) {
  command.add_option("FED", fed, kFedWordsHelp)
      ->required()
      ->check(CLI::IsMember(FedWords(/*withYourFed=*/false)));
}

}  // namespace

void RegisterBackgroundCommands(CommandTable& table) {
  CLI::App* background = table.group(
      table.app(), "background",
      "The computer federations' wrestlers in the Background folder: list FED, show FED NAME");

  // Shared with the action, because parsing and the action both happen after this function has
  // returned.
  auto listed = std::make_shared<std::string>();
  CLI::App* list =
      table.add(*background, "list", "Print the name of every wrestler of FED",
                [listed](CommandContext& ctx) { return ListFederation(ctx, *listed); });
  AddFedArgument(*list, *listed);

  auto shownFed = std::make_shared<std::string>();
  auto shownName = std::make_shared<std::string>();
  CLI::App* show =
      table.add(*background, "show", "Print the 16 lines of the first wrestler of FED named NAME",
                [shownFed, shownName](CommandContext& ctx) {
                  return ShowWrestler(ctx, *shownFed, *shownName);
                });
  AddFedArgument(*show, *shownFed);
  AddNameArgument(*show, *shownName, "The wrestler's name, exactly as stored");
}

}  // namespace pwedit::cli
