/*
 * Holds one fixed table of rules and answers lookups on it, by enum value or by id. The table is
 * the single source for a rule's id, severity, summary and whether it can have a safe fix, so a
 * finding's severity follows from its rule and the rules for fixing everything at once come from
 * the same rows. Both lookups walk from the top and stop at the first match, so a second row with
 * the same rule or id would not be found.
 */
#include "check/check_rules.h"

#include <algorithm>

namespace pwedit {

// The empty string after the switch is reached only by a value cast from outside the enum, as the
// cases cover all three severities.
std::string_view SeverityWord(Severity severity) {
  switch (severity) {
    case Severity::Error:
      return "error";
    case Severity::Warning:
      return "warning";
    case Severity::Note:
      return "note";
  }
  return "";
}

const std::vector<RuleInfo>& Rules() {
  using enum Rule;
  using enum Severity;
  // Built on the first call and kept until the program ends, so references to its rows stay valid.
  // Both enums are opened by `using enum`, so a rule could not share a name such as Error with a
  // severity.
  static const std::vector<RuleInfo> rules = {
      {FedTwice, "fed-twice", Error, "a wrestler in more than one federation of the slot", true},
      {NameTwice, "name-twice", Warning,
       "two records of one name in one roster (the editor changes and deletes both at once)",
       false},
      {HolderMissing, "holder-missing", Warning,
       "a title holder who is in no roster of the slot and is not \"Vacant\"", true},
      {TagChampionMissing, "tag-champion-missing", Warning,
       "a tag team champion who is in no roster of the slot", false},
      {ManagerMissing, "manager-missing", Warning,
       "a wrestler's manager that is neither \"no\" nor a manager of the federation", true},
      {AlterEgoOrphan, "alterego-orphan", Note,
       "an alter-ego entry whose name is in no roster of the slot", true},
      {AlterEgoTwice, "alterego-twice", Warning,
       "a name with several alter-ego entries (a trade takes the last, the editor shows the "
       "first)",
       true},
      {ChoiceCode, "choice-code", Error,
       "a card position or finisher type the roster editor cannot show", false},
      {ChoiceValue, "choice-value", Warning,
       "an alignment or wrestling style that none of the roster editor's choices names", false},
      {NotANumber, "not-a-number", Error, "a number field that cannot be read as a number", false},
      {FeudLevel, "feud-level", Error, "a feud level that is not a whole number from 15 to 10600",
       false},
      {FeudMark, "feud-mark", Warning, "a feud mark line that is not \" 33023 \"", false},
      {HeaderNumber, "header-number", Error,
       "a year or bank account that cannot be read as a number", false},
      {HeaderChoice, "header-choice", Warning,
       "a day of the week, day of the month or month the settings editor does not offer", false},
      {FedKey, "fed-key", Error, "a saved game whose federation (line 2) is neither WWF nor WCW",
       false},
      {BackgroundMissing, "background-missing", Error,
       "a background roster of the slot's federations that is missing (the game cannot load the "
       "slot without it)",
       false},
      {CutRecord, "cut-record", Error, "a file that ends inside its last record or entry", false},
      {RosterHeader, "roster-header", Error, "a roster whose first record is not the header record",
       false},
      {ShortSavedGame, "short-saved-game", Error, "a saved game of fewer than 30 lines", false},
      {SlotTitles, "slot-titles", Error, "a saveslots.pw1 of fewer than four lines", false},
      {LineEnds, "line-ends", Note,
       "a file whose lines end both by CR LF and by a lone CR (read correctly)", false},
      {ManagersStep, "managers-step", Error,
       "a managers file read out of step: a manager's sex code that is neither \"m\" nor \"f\", "
       "after a name with a comma or a leading double quote",
       false},
  };
  return rules;
}

// Needs a row in Rules() for each Rule, since the search result is dereferenced without a test for
// the end. A new enumerator must therefore get its row in the same change.
const RuleInfo& InfoOf(Rule rule) {
  const auto& rules = Rules();
  return *std::find_if(rules.begin(), rules.end(),
                       [&](const RuleInfo& info) { return info.rule == rule; });
}

// The match is exact, case included: "fed-twice" gives FedTwice, while "Fed-Twice" or an empty id
// gives nullopt.
std::optional<Rule> RuleById(std::string_view id) {
  for (const RuleInfo& info : Rules()) {
    if (info.id == id) return info.rule;
  }
  return std::nullopt;
}

}  // namespace pwedit
