// check [--all] [--fix RULE...]: every inconsistency across a slot's files,
// one finding a line, and the safe fixes as one change of the history.

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "check/check_fixes.h"
#include "check/slot_check.h"
#include "cli/command_needs.h"
#include "cli/commands.h"
#include "cli/decimal_number.h"
#include "gamedata/game_folder.h"

namespace pwedit::cli {

namespace {

// Something was found: neither a success nor a failure of the check.
constexpr int kExitFound = 3;
// The word that stands for every rule at once; FixWords offers it and Fix looks for it.
constexpr std::string_view kAllSafe = "safe";

// What the parser fills in and RunCheck reads. `fixing` and `fix` come from separate arguments, so
// they can disagree until RunCheck has compared them.
struct CheckArguments {
  bool all = false;
  bool fixing = false;
  std::vector<std::string> fix;  // the rules --fix names
  std::size_t each = kKeptPerRule;
};

// Serves both the help text and the check on RULE, so the words shown are the words accepted.
// Rules without a safe fix are left out and cannot be named.
std::vector<std::string> FixWords() {
  std::vector<std::string> words{std::string(kAllSafe)};
  for (const RuleInfo& info : Rules()) {
    if (info.safeFix) words.emplace_back(info.id);
  }
  return words;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  // The separator goes before each word but the first: "safe" and "x" give "safe, x".
  for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
  return joined;
}

std::string RulesFooter() {
  std::string footer =
      "Exit status: 0 when nothing was found, 3 when something was, 1 when the "
      "check failed.\nRules (severity, id, what it finds; * has a safe fix):";
  for (const RuleInfo& info : Rules()) {
    footer += "\n  " + std::string(SeverityWord(info.severity)) + " " + std::string(info.id) +
              (info.safeFix ? " *" : "") + ": " + std::string(info.summary);
  }
  return footer;
}

// The findings of one slot in the listing; with `slotPrefix` the slot's
// files are named below their slot folder, and a finding of a file every
// slot shares that was listed already is left out.
void ListFindings(Listing& listing, const SlotCheck& check, bool slotPrefix, Format format,
                  std::set<std::string>& listed) {
  for (const Finding& finding : check.findings) {
    // These files get no slot folder in front of their name, even under --all.
    const bool shared =
        finding.file == CheckedFile::SlotTitles || finding.file == CheckedFile::AlterEgos;
    const std::string file =
        slotPrefix && !shared ? check.slot.name() + "/" + finding.fileName : finding.fileName;
    const std::string place = PlaceText(finding.place);
    // insert gives false when the same file, place and text were put in before, by an earlier slot
    // or this one, and the row is then skipped. Without `slotPrefix` nothing is recorded or
    // skipped.
    if (slotPrefix && finding.file == CheckedFile::SlotTitles &&
        !listed.insert(file + place + finding.what).second) {
      continue;
    }
    const std::string severity(SeverityWord(finding.severity()));
    // How the command line applies it.
    const bool mended = finding.safe || (finding.more != 0 && InfoOf(finding.rule).safeFix);
    // The --fix hint also goes on a row with a nonzero `more` when its rule has a safe fix, even
    // if the finding itself is not marked safe. The JSON safeFix cell still follows `finding.safe`
    // alone.
    const std::string fix =
        mended ? finding.fix + " (--fix " + std::string(InfoOf(finding.rule).id) + ")"
               : finding.fix;
    if (format == Format::Text) {
      listing.row({severity, file, place, finding.what, fix});
      continue;
    }
    // The cells must stay in the order of FindingColumns: the five of the text form, then the
    // eight that JSON adds. A record, line or `more` of 0 means there is none and is written as an
    // empty cell.
    listing.row({severity, file, place, finding.what, fix, InfoOf(finding.rule).id,
                 check.slot.name(),
                 finding.place.record ? std::to_string(finding.place.record) : "",
                 finding.place.line ? std::to_string(finding.place.line) : "", finding.place.field,
                 finding.name, finding.safe ? "yes" : "no",
                 finding.more ? std::to_string(finding.more) : ""});
  }
}

Columns FindingColumns(Format format) {
  Columns columns{{{"severity"}, {"file"}, {"place"}, {"what"}, {"fix"}}};
  if (format == Format::Json) {
    for (const char* more :
         {"rule", "slot", "record", "line", "field", "name", "safeFix", "more"}) {
      columns.columns.push_back({more});
    }
  }
  return columns;
}

// The slots --all checks: those holding a saved game.
Result<std::vector<SlotId>> SavedSlots(const Workspace& ws) {
  PW_ASSIGN(const std::string gameFolder, ReadGamePath(ws));
  PW_ASSIGN(const SlotTitles titles, ReadSlotTitles(ws, gameFolder));
  std::vector<SlotId> slots;
  // Slots count from 1 and titles from 0, so slot 4 reads titles[3]. The range is fixed here,
  // which is why the result of FromNumber is used without a test.
  for (int number = 1; number <= 4; ++number) {
    if (titles[static_cast<std::size_t>(number - 1)] != kEmptySlotTitle) {
      slots.push_back(*SlotId::FromNumber(number));
    }
  }
  return slots;
}

// The safe fixes of the rules named, within the change the command holds.
Status Fix(const Workspace& ws, SlotId slot, const std::vector<std::string>& words) {
  const bool every = std::find(words.begin(), words.end(), kAllSafe) != words.end();
  FixChoice choice;
  // Walking the rules rather than the words takes each rule once, in the table's order, even if a
  // word was given twice.
  for (const RuleInfo& info : Rules()) {
    if (every || std::find(words.begin(), words.end(), info.id) != words.end()) {
      choice.rules.push_back(info.rule);
    }
  }
  PW_TRY(ApplySafeFixes(ws, slot, choice));
  return Ok();
}

// Arguments are judged first, then the slots are settled, then fixes are applied, and only then
// are files checked and listed. A refused combination of arguments therefore changes nothing.
int RunCheck(CommandContext& ctx, const CheckArguments& args) {
  // True when just one of the two was given: --fix without rules, or rules without --fix.
  if (args.fixing != !args.fix.empty()) {
    return ctx.fail(args.fixing ? "--fix needs the rules to fix, or \"safe\" for every one"
                                : "the rules to fix follow --fix");
  }
  if (args.all && args.fixing) {
    return ctx.fail("--fix mends one slot at a time: give --slot N instead of --all");
  }
  std::vector<SlotId> slots{ctx.slot};
  // The command is registered as needing only the game folder, since --all does not depend on the
  // chosen slot. Without --all the slot's own needs are checked here instead.
  if (args.all) {
    auto saved = SavedSlots(ctx.workspace);
    if (!saved) return ctx.fail(saved.error());
    slots = *saved;
  } else if (const Status ready = CheckNeeds(ctx.workspace, ctx.slot, Needs::Slot); !ready) {
    return ctx.fail(ready.error());
  }
  // Done before the listing, so that the rows and the exit status describe what is left after the
  // fixes.
  if (!args.fix.empty()) {
    if (const Status fixed = Fix(ctx.workspace, ctx.slot, args.fix); !fixed) {
      return ctx.fail(fixed.error());
    }
  }
  std::size_t found = 0;
  std::set<std::string> listed;
  const Status listedAll = ctx.listed(FindingColumns(ctx.format), [&](Listing& listing) -> Status {
    for (SlotId slot : slots) {
      // A slot that cannot be checked ends the loop; the rows of the slots before it are still
      // printed, and the command then fails with 1, not 3.
      PW_ASSIGN(const SlotCheck check, CheckSlot(ctx.workspace, slot, {args.each}));
      // Repeats that ListFindings leaves out are counted too, which does no harm because only zero
      // or not zero matters in the end.
      found += check.total();
      ListFindings(listing, check, args.all, ctx.format, listed);
    }
    return Ok();
  });
  if (!listedAll) return ctx.fail(listedAll.error());
  return found == 0 ? kExitOk : kExitFound;
}

}  // namespace

void RegisterCheckCommands(CommandTable& table) {
  auto args = std::make_shared<CheckArguments>();
  CLI::App* check = table.add(
      table.app(), "check",
      "Check the slot's files against one another and print each finding as SEVERITY, FILE, "
      "PLACE, WHAT and FIX, separated by tabs",
      [args](CommandContext& ctx) { return RunCheck(ctx, *args); }, Needs::GameFolder);
  check->add_flag("--all", args->all, "Check every slot that holds a saved game");
  check
      ->add_option("--each", args->each,
                   "Findings listed of each rule in each file, the others counted in one row "
                   "(default " +
                       std::to_string(kKeptPerRule) +
                       "; 0 lists every one, holding them all in memory)")
      ->transform(DecimalNumber())
      ->check(CLI::Validator(
          [](const std::string& text) {
            // DecimalNumber has already rewritten the text, so "020" arrives as "20". A minus sign
            // is refused here, before the text is converted to the unsigned `each`.
            return text.rfind('-', 0) == 0 ? "\"" + text + "\" is below 0" : std::string();
          },
          ""))
      ->option_text("N");
  // A plain flag: the rules after it are parsed as the positional RULE, so the parser alone cannot
  // tie the two together and RunCheck does.
  check->add_flag("--fix", args->fixing,
                  "Apply the safe fixes of the rules named (\"safe\": of every rule) as one "
                  "change of the history, then print what is left");
  check->add_option("RULE", args->fix, "A rule to fix, after --fix: " + Joined(FixWords()))
      ->check(CLI::IsMember(FixWords()));
  check->footer(RulesFooter());
}

}  // namespace pwedit::cli
