// trade FROM TO NAME [--as NAME] [--years TEXT]: the trading screen's move
// of one wrestler between the four federations of the slot.

#include <memory>

#include "cli/commands.h"
#include "cli/fed_words.h"
#include "cli/name_argument.h"
#include "cli/window_message.h"
#include "cli/window_runner.h"
#include "trading/trading_screen.h"

namespace pwedit::cli {

namespace {

struct TradeArguments {
  std::string from;
  std::string to;
  std::string name;
  std::string nameToUse;
  std::string years;
  CLI::Option* nameToUseGiven = nullptr;
  CLI::Option* yearsGiven = nullptr;
};

// The move of the trading screen's button, of NAME as the user selects him
// in the source's list, with the name box and the years box where given.
int Trade(CommandContext& ctx, TradingScreen& screen, const TradeArguments& args) {
  const TradeFed from = FedOfWord(args.from);
  const TradeFed to = FedOfWord(args.to);
  if (!ButtonFor(from, to))
    return ctx.fail("FROM and TO are the same federation; nothing was moved");
  const bool arriving = to == TradeFed::YourFed;
  if (!arriving && (args.nameToUseGiven->count() || args.yearsGiven->count())) {
    return ctx.fail("--as and --years belong to a move into yourfed; nothing was moved");
  }
  const auto given = [](const CLI::Option* option, const std::string& value) {
    return option->count() ? std::optional(value) : std::nullopt;
  };
  const Outcome moved =
      screen.TransferNamed(from, to, args.name, given(args.nameToUseGiven, args.nameToUse),
                           given(args.yearsGiven, args.years));
  return moved.ok() ? kExitOk : FailWith(ctx, moved);
}

}  // namespace

void RegisterTradeCommands(CommandTable& table) {
  auto args = std::make_shared<TradeArguments>();
  CLI::App* trade =
      table.add(table.app(), "trade",
                "Move the first wrestler named NAME from the federation FROM to TO, as the trading "
                "screen's button does",
                [args](CommandContext& ctx) {
                  return WithWindow<TradingScreen>(
                      ctx, [&](TradingScreen& screen) { return Trade(ctx, screen, *args); });
                });
  const std::string fedHelp =
      std::string("yourfed (the player's own federation), ") + kFedWordsHelp;
  const auto words = CLI::IsMember(FedWords(/*withYourFed=*/true));
  trade->add_option("FROM", args->from, "The federation he leaves: " + fedHelp)
      ->required()
      ->check(words);
  trade->add_option("TO", args->to, "The federation he joins: " + fedHelp)
      ->required()
      ->check(words);
  AddNameArgument(*trade, args->name, "The wrestler's name, exactly as listed");
  args->nameToUseGiven =
      trade->add_option("--as", args->nameToUse,
                        "Into yourfed: the name he arrives under (his own name when not given)");
  args->yearsGiven = trade->add_option("--years", args->years,
                                       "Into yourfed: the contract's length in years (default 5)");
}

}  // namespace pwedit::cli
