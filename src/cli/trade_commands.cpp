// trade FROM TO NAME [--as NAME] [--years TEXT]: the trading screen's move
// of one wrestler between the four federations of the slot.

#include <algorithm>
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

// The clicks a user makes: NAME in the source's list (which fills the name
// box with his name), the name box and the years box where given, then the
// button of the move.
int Trade(CommandContext& ctx, TradingScreen& screen, const TradeArguments& args) {
  const TradeFed from = FedOfWord(args.from);
  const TradeFed to = FedOfWord(args.to);
  const auto button = ButtonFor(from, to);
  if (!button) return ctx.fail("FROM and TO are the same federation; nothing was moved");
  const bool arriving = to == TradeFed::YourFed;
  if (!arriving && (args.nameToUseGiven->count() || args.yearsGiven->count())) {
    return ctx.fail("--as and --years belong to a move into yourfed; nothing was moved");
  }
  // A file that cannot be read empties only its own column, as on the
  // screen: the other columns still trade.
  const Outcome loaded = screen.LoadTradingScreen();
  const auto& names = screen.column(from).names;
  const auto listed = std::find(names.begin(), names.end(), args.name);
  if (listed == names.end()) {
    if (!loaded.ok()) return FailWith(ctx, loaded);
    return ctx.fail("no wrestler named \"" + args.name + "\" in " + screen.heading(from) +
                    "'s list" + CaseHint(CaseTwin(args.name, names)) + "; nothing was moved");
  }
  PW_CLI_TRY(ctx, screen.SelectWrestler(from, static_cast<std::size_t>(listed - names.begin())));
  if (args.nameToUseGiven->count()) screen.TypeName(from, args.nameToUse);
  if (args.yearsGiven->count()) screen.TypeYears(from, args.years);
  const Outcome moved = screen.Transfer(*button);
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
