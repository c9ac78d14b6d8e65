// report [--file F] [--title T] [--background C] [--text C] [--border B]
// [--hide LIST] [--order A,B,C]: the HTML Roster screen's flow. The screen
// loads, each option replaces the text of its box, the check boxes named
// by --hide are cleared, --order writes arrange.tmp, then "HTML IT!!!".

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/window_runner.h"
#include "report/report_screen.h"

namespace pwedit::cli {

namespace {

// Replays one command line on the HTML Roster screen. The option texts are checked while the line
// is parsed, kept in a shared ReportArguments, and typed into the loaded screen when the command
// runs. CheckHideList and CheckOrder do that early check, which lets WriteReport split the same
// texts again and use the parts untested. The screen must load first, because loading gives the
// values that the options then replace.
struct ReportArguments {
  // The five boxes in the order of kReportBoxes; a box not given keeps
  // what options.dat gave it.
  std::array<std::optional<std::string>, kReportBoxCount> boxes;
  std::optional<std::string> hide;
  // Without it WriteReport writes no section order.
  std::optional<std::string> order;
};

// Keeps empty parts and blanks: "a,,b" gives "a", "" and "b", and an empty text gives one empty
// part, so the result always has an element.
std::vector<std::string> SplitAtCommas(std::string_view text) {
  std::vector<std::string> parts;
  for (std::size_t from = 0;;) {
    const std::size_t comma = text.find(',', from);
    // With no comma left the length is far too large, and substr cuts it at the end of the text.
    // After a trailing comma, from equals the size, which substr still allows.
    parts.emplace_back(text.substr(from, comma - from));
    if (comma == std::string_view::npos) return parts;
    from = comma + 1;
  }
}

// Gives the index rather than the entry, since SetCheck takes a check box by its number.
std::optional<int> CheckNamed(std::string_view key) {
  for (int check = 0; check < kReportCheckCount; ++check) {
    if (kReportChecks[static_cast<std::size_t>(check)].key == key) return check;
  }
  return std::nullopt;
}

std::string CheckKeys() {
  std::string keys;
  for (const ReportCheck& check : kReportChecks) {
    keys += (keys.empty() ? "" : ", ") + std::string(check.key);
  }
  return keys;
}

bool IsSection(std::string_view name) {
  for (const std::string& section : kDefaultSectionOrder) {
    if (name == section) return true;
  }
  return false;
}

// An empty list hides nothing.
std::string CheckHideList(const std::string& text) {
  // Split, an empty text would give one empty key and be refused below.
  if (text.empty()) return {};
  for (const std::string& key : SplitAtCommas(text)) {
    if (!CheckNamed(key)) return "\"" + key + "\" is none of " + CheckKeys();
  }
  return {};
}

// As a validator it returns an empty string to accept and the message to refuse. Names may repeat:
// "Roster,Roster,Fueds" passes.
std::string CheckOrder(const std::string& text) {
  const std::vector<std::string> names = SplitAtCommas(text);
  // WriteReport reads names[0] to names[2] on the strength of this count.
  if (names.size() != 3) return "the order takes three section names, such as Titles,Roster,Fueds";
  for (const std::string& name : names) {
    if (!IsSection(name)) return "\"" + name + "\" is none of Roster, Titles, Fueds";
  }
  return {};
}

int WriteReport(CommandContext& ctx, const ReportArguments& args) {
  return WithWindow<ReportScreen>(ctx, [&](ReportScreen& screen) {
    PW_CLI_TRY(ctx, screen.LoadReportScreen());
    for (int box = 0; box < kReportBoxCount; ++box) {
      // Tests whether the option was given, not its text: an empty value still empties the box.
      if (const auto& text = args.boxes[static_cast<std::size_t>(box)]) screen.TypeBox(box, *text);
    }
    if (args.hide && !args.hide->empty()) {
      // The lookup is dereferenced untested because CheckHideList has already refused unknown
      // keys.
      for (const std::string& key : SplitAtCommas(*args.hide))
        screen.SetCheck(*CheckNamed(key), false);
    }
    if (args.order) {
      const std::vector<std::string> names = SplitAtCommas(*args.order);
      // Written before HtmlIt, so a failure here ends the command with no page made.
      const Status written = WriteSectionOrder(ctx.workspace, {names[0], names[1], names[2]});
      if (!written) return ctx.check(written);
    }
    return ctx.check(screen.HtmlIt());
  });
}

}  // namespace

void RegisterReportCommands(CommandTable& table) {
  // The options write into this object during the parse; the lambda's share keeps it alive after
  // this function returns.
  auto args = std::make_shared<ReportArguments>();
  CLI::App* report =
      table.add(table.app(), "report",
                "Write the HTML roster page as \"HTML IT!!!\" of the HTML Roster screen does, "
                "then keep the five texts in options.dat",
                [args](CommandContext& ctx) { return WriteReport(ctx, *args); });
  // The order must stay that of kReportBoxes, as the position here picks both the stored text and
  // the box typed into.
  const struct {
    const char* option;
    const char* help;
  } boxes[kReportBoxCount] = {
      {"--file",
       "The page's file (\"Filename \"); a relative name is taken from the working folder"},
      {"--title", "The page's title (\"Title\")"},
      {"--background",
       "The background colour (\"Background Color\"): Black, White, Blue, Red, "
       "Yellow or any text, such as a colour code"},
      {"--text", "The text colour (\"Text Color\"), as --background"},
      {"--border", "The roster table's border (\"Table Border Size\"), as typed"},
  };
  for (std::size_t box = 0; box < std::size(boxes); ++box) {
    report->add_option(boxes[box].option, args->boxes[box],
                       std::string(boxes[box].help) + "; options.dat's line when not given");
  }
  report
      ->add_option("--hide", args->hide,
                   "Check boxes to clear, separated by commas: " + CheckKeys())
      ->check(CLI::Validator(CheckHideList, "LIST"));
  report
      ->add_option("--order", args->order,
                   "The three sections in their order, separated by commas, written to "
                   "arrange.tmp: Roster, Titles, Fueds (one may stand twice)")
      ->check(CLI::Validator(CheckOrder, "A,B,C"));
}

}  // namespace pwedit::cli
